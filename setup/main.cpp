/*
 * Starts the sound setup: it checks the option, opens the window, prepares the settings and hands
 * over to the dialog, whose result becomes the exit status. If a configuration file exists, it is
 * backed up before the dialog can change it, and sound is started first unless the option forbids
 * that.
 */
#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "assets/setup/setup_data.h"
#include "platform/files.h"
#include "platform/mouse.h"
#include "platform/signals.h"
#include "platform/window.h"
#include "setup/backup.h"
#include "setup/colors.h"
#include "setup/config.h"
#include "setup/dialog.h"
#include "setup/sound.h"

namespace {

constexpr const char* usage =
    "setup [options]\n"
    "\n"
    "Valid options are:\n"
    "       -nodetect       Bypasses automatic soundcard detection on startup\n";

// After a failure, allegro_error says why.
bool open_screen(const char* program_path) {
    // The library comes first, because the keyboard, the timer and the window all depend on it.
    if (platform::start_library(program_path) != 0) return false;
    platform::start_mouse();
    install_keyboard();
    install_timer();
    if (platform::open_window("Quelvane Sound Setup") != 0) return false;
    // The palette can only be set once a graphics mode is open.
    set_palette(static_cast<RGB*>(setup_data[SETUP_PALETTE].dat));
    set_mouse_sprite(nullptr);  // Allegro draws its pointer anew, in this palette
    gui_bg_color = light_yellow;
    gui_fg_color = black;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool detect = argc < 2;
    // Only the first argument is examined. Anything but the exact option prints the usage and ends
    // with a failure, before a window opens.
    if (!detect && std::string(argv[1]) != "-nodetect") {
        std::fputs(usage, stdout);
        return EXIT_FAILURE;
    }
    if (!open_screen(argv[0])) {
        std::printf("Error setting graphics mode\n%s\n", allegro_error);
        return EXIT_FAILURE;
    }
    platform::defer_interruptions();
    if (platform::is_file(config_name)) {
        // The result is ignored: if sound fails to start, the dialog simply opens with its default
        // settings.
        if (detect) start_sound();
        back_up_config();
    }
    return run_main_dialog() ? EXIT_SUCCESS : EXIT_FAILURE;
}
