// Reading files, and replacing them wholly or not at all.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The size of a buffer that holds any path of the system, with its end mark.
constexpr int path_size = 4096;

// Works on the handle of an open file, and tells whether all went well.
using FileTask = std::function<bool(int handle)>;

// False when the path names no ordinary file that may be read, or when `read` fails.
[[nodiscard]] bool read_file(const std::string& path, const FileTask& read);
[[nodiscard]] std::optional<std::string> read_bytes(const std::string& path);

// Has `write` fill a new file beside `path`, flushes it, and only then renames it. After a failure
// the earlier file is intact and nothing is left behind. A file that may not be written is refused.
// An earlier file keeps its permissions and the symbolic links to it; a new one gets `permissions`,
// less the umask.
[[nodiscard]] bool replace_file(const std::string& path, unsigned permissions,
                                const FileTask& write);
[[nodiscard]] bool replace_bytes(const std::string& path, unsigned permissions,
                                 std::string_view bytes);

// Whether the path names an ordinary file.
bool is_file(const std::string& path);

// Whether the file is absent afterwards.
bool remove_file(const std::string& path);

}  // namespace platform
