#include "platform/data_file.h"

#include <allegro.h>

namespace platform {
namespace {

// Allegro's reader leaves the sign out where a long has 64 bits.
int read_number(PACKFILE* file) {
    return static_cast<int>(pack_mgetl(file));
}

bool skip(PACKFILE* file, int size) {
    while (size > 0 && pack_getc(file) != EOF) --size;
    return size == 0;
}

// An object is its properties (a mark, a name, a size, a text), then its type, its stored size,
// its full size and its bytes. The full size is negative if they are compressed.
bool skip_object(PACKFILE* file) {
    int type = 0;
    while ((type = read_number(file)) == DAT_PROPERTY) {
        read_number(file);
        if (!skip(file, read_number(file))) return false;
    }
    const int stored_size = read_number(file);
    const int full_size = read_number(file);
    const bool sizes_agree = full_size < 0 || full_size == stored_size;
    return type != DAT_END && sizes_agree && skip(file, stored_size);
}

}  // namespace

bool is_whole_data_file(const char* path) {
    PACKFILE* file = pack_fopen(path, F_READ_PACKED);
    if (!file) return false;
    int remaining = read_number(file) == DAT_MAGIC ? read_number(file) : -1;
    while (remaining > 0 && skip_object(file)) --remaining;
    pack_fclose(file);
    return remaining == 0;
}

}  // namespace platform
