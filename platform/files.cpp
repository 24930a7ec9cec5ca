/*
 * Lends open handles to callbacks for reading, and replaces a file by way of a temporary one. A
 * replacement follows links, checks the target, writes and flushes the temporary file, renames it
 * over the target and then flushes the folder. Handles are closed here, so a callback must leave
 * its own open.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <filesystem>

namespace platform {
namespace {

namespace fs = std::filesystem;

static_assert(path_size >= PATH_MAX);

// A rename onto a link would replace the link itself. A file that does not exist yet cannot be
// resolved, and keeps its path as given.
fs::path follow_links(const std::string& path) {
    std::error_code error;
    const fs::path target = fs::canonical(path, error);
    return error ? fs::path(path) : target;
}

// It shares the target's folder because a rename cannot cross file systems.
fs::path temporary_beside(const fs::path& target) {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    const std::string name = ".quelvane-" + std::to_string(getpid()) + '-' + std::to_string(now);
    return target.parent_path() / name;
}

bool may_replace(const fs::path& target) {
    struct stat status = {};
    // A missing target may be created; any other error refuses the replacement.
    if (stat(target.c_str(), &status) != 0) return errno == ENOENT;
    // A rename asks for rights on the folder alone, so without this test a read-only file would be
    // replaced.
    return S_ISREG(status.st_mode) && access(target.c_str(), W_OK) == 0;
}

// Some file systems keep no permissions, which is no reason to fail.
void copy_permissions(const fs::path& from, int handle) {
    struct stat status = {};
    if (stat(from.c_str(), &status) == 0) fchmod(handle, status.st_mode & 0777);
}

// Makes a rename survive a power cut, where the file system can.
void flush_folder_of(const fs::path& file) {
    // The dot serves a bare file name, whose parent path is empty: the folder opened is then the
    // current one.
    const int handle = open((file.parent_path() / ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}  // namespace

bool read_file(const std::string& path, const FileTask& read) {
    // The kind is tested before opening, since opening a pipe could block.
    const int handle = is_file(path) ? open(path.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (handle < 0) return false;
    const bool done = read(handle);
    close(handle);
    return done;
}

std::optional<std::string> read_bytes(const std::string& path) {
    std::string bytes;
    const bool done = read_file(path, [&](int handle) {
        char block[4096];
        ssize_t count = 0;
        while ((count = read(handle, block, sizeof block)) > 0) bytes.append(block, block + count);
        // Zero is the end of the file and -1 an error. An empty file thus gives an empty string,
        // not nullopt.
        return count == 0;
    });
    return done ? std::optional(bytes) : std::nullopt;
}

bool replace_file(const std::string& path, unsigned permissions, const FileTask& write) {
    std::signal(SIGXFSZ, SIG_IGN);  // a limit on file sizes is a failed write, not our end
    const fs::path target = follow_links(path);
    if (!may_replace(target)) return false;

    const fs::path temporary = temporary_beside(target);
    const int handle =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
    if (handle < 0) return false;
    copy_permissions(target, handle);
    // The flush must come before the rename, or a power cut could leave the new name on missing
    // data.
    const bool written = write(handle) && fsync(handle) == 0;
    const bool closed = close(handle) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), target.c_str()) != 0) {
        remove_file(temporary);
        return false;
    }
    flush_folder_of(target);
    return true;
}

bool replace_bytes(const std::string& path, unsigned permissions, std::string_view bytes) {
    return replace_file(path, permissions, [&](int handle) {
        // A short write, as on a full disk, counts as a failure.
        return write(handle, bytes.data(), bytes.size()) == std::ssize(bytes);
    });
}

bool is_file(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool remove_file(const std::string& path) {
    return unlink(path.c_str()) == 0 || !is_file(path);
}

}  // namespace platform
