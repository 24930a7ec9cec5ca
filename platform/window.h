// The library's start, and the 640x480 screen as a window on the desktop.
#pragma once

namespace platform {

// allegro_init, with UTF-8 file names and the configuration found. 0 when the library is ready;
// otherwise allegro_error says why.
[[nodiscard]] int start_library(const char* program_path);

// A window in 256 colours, unless the configuration names a graphics driver. Results as above.
[[nodiscard]] int open_window(const char* title);

// Leaves the graphics mode, then shuts the library down.
void stop_library();

// Whether the window's close button has been pressed. Taking the request clears it.
bool close_requested();
bool take_close_request();

// A task for on_dialog_poll.
void treat_closing_as_escape(bool closing);

}  // namespace platform
