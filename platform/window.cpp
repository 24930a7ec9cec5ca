#include "platform/window.h"

#include <allegro.h>
#include <xalleg.h>

#include <atomic>
#include <cstdio>

#include "platform/configuration.h"
#include "platform/console.h"

namespace platform {
namespace {

std::atomic<bool> close_request = false;

// For a while after a mode is set, Allegro would keep pulling the desktop's pointer to the
// middle of the window, and clicks would land somewhere else.
void release_pointer() {
    acquire_screen();
    _xwin.mouse_warped = 0;
    release_screen();
}

}  // namespace

int start_library(const char* program_path) {
    const int result = allegro_init();
    restore_console_on_signals();
    if (result != 0) {
        std::snprintf(allegro_error, ALLEGRO_ERROR_SIZE, "Cannot open the X11 display");
        return result;
    }
    set_filename_encoding(U_UTF8);
    find_configuration(program_path);
    return 0;
}

int open_window(const char* title) {
    set_window_title(title);
    // Left to itself, Allegro would take the whole screen.
    const int named = get_config_id(section_holding("graphics", "gfx_card"), "gfx_card", 0);
    const int card = named == GFX_AUTODETECT ? GFX_AUTODETECT_WINDOWED : named;
    if (const int result = set_gfx_mode(card, 640, 480, 0, 0)) return result;
    release_pointer();
    set_close_button_callback([] { close_request = true; });
    return 0;
}

void stop_library() {
    if (screen) set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    allegro_exit();
}

bool close_requested() {
    return close_request;
}

bool take_close_request() {
    return close_request.exchange(false);
}

void treat_closing_as_escape(bool closing) {
    if (closing) simulate_ukeypress('\033', KEY_ESC);
}

}  // namespace platform
