// Allegro trusts the sizes that a data file states, and crashes when they are wrong.
#pragma once

namespace platform {

// Whether the path names a data file that holds each of its objects in full.
bool is_whole_data_file(const char* path);

}  // namespace platform
