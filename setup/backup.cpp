/*
 * Keeps the configuration's bytes in memory once back_up_config has run, with a second copy on
 * disk. Restoring writes them back and then deletes that copy. If back_up_config was not called,
 * restoring uses a copy already on disk, or else removes the configuration.
 */
#include "setup/backup.h"

#include "platform/files.h"
#include "setup/config.h"

namespace {

constexpr const char* backup_name = "sound.bak";

// Set even when the read yields nothing: this tells a configuration that could not be read from
// one that back_up_config was not asked to keep.
bool had_config = false;
std::optional<std::string> config_at_start;

// A file that already holds the bytes needs no writing, and so cannot fail.
bool put_in_file(const char* name, const std::string& bytes) {
    // A file that could not be read equals no bytes, so it gets written.
    return platform::read_bytes(name) == bytes ||
           platform::replace_bytes(name, config_permissions, bytes);
}

bool copy_file(const char* source, const char* destination) {
    const auto bytes = platform::read_bytes(source);
    return bytes && put_in_file(destination, *bytes);
}

bool put_config_back() {
    if (had_config) return put_in_file(config_name, *config_at_start);
    if (platform::is_file(backup_name)) return copy_file(backup_name, config_name);
    return platform::remove_file(config_name);
}

}  // namespace

void back_up_config() {
    had_config = true;
    config_at_start = platform::read_bytes(config_name);
    if (config_at_start) put_in_file(backup_name, *config_at_start);
}

bool config_can_be_restored() {
    return !had_config || config_at_start;
}

bool restore_config() {
    if (!config_can_be_restored()) return true;  // it has not been touched
    if (!put_config_back()) return false;
    drop_backup();
    return true;
}

bool backup_is_on_disk() {
    if (!had_config) return platform::is_file(backup_name);
    return platform::read_bytes(backup_name) == config_at_start;
}

void drop_backup() {
    platform::remove_file(backup_name);
}
