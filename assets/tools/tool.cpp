/*
 * Wraps the few Allegro calls that the tools need, ending the program on failure so that callers
 * need not check results.
 */
#include "assets/tools/tool.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace assets {

void start_allegro() {
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) fail("cannot start Allegro");
}

void fail(const std::string& message) {
    std::fprintf(stderr, "error: %s\n", message.c_str());
    // Exiting this way still runs the Allegro shutdown registered through atexit.
    std::exit(EXIT_FAILURE);
}

Bitmap make_bitmap(int width, int height, int colour) {
    // The depth is given explicitly, since no graphics mode has been set to supply it.
    Bitmap bitmap(create_bitmap_ex(8, width, height));
    if (!bitmap) fail("out of memory");
    clear_to_color(bitmap.get(), colour);
    return bitmap;
}

void write_bmp(const std::string& path, const Bitmap& bitmap, const RGB* palette) {
    if (save_bmp(path.c_str(), bitmap.get(), palette) != 0) fail("cannot write " + path);
}

}  // namespace assets
