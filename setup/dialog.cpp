/*
 * Runs the main window of the setup: a table of Allegro objects whose texts belong to the shared
 * setup state, so what is typed lands where config_text reads it. A button either runs an action
 * and redraws, or tries to leave. Leaving with the changes saves them and then drops the backup;
 * leaving without them goes through abandon_changes, as does an interruption served while a dialog
 * is polled. When a button may not leave, the dialog stays open for another try.
 */
#include "setup/dialog.h"

#include <allegro.h>

#include <cstdio>

#include "platform/mouse.h"
#include "platform/signals.h"
#include "platform/window.h"
#include "setup/backup.h"
#include "setup/colors.h"
#include "setup/config.h"
#include "setup/lists.h"
#include "setup/sound.h"
#include "setup/state.h"

namespace {

// Turns false when the program is allowed to end with the old configuration left in the backup
// only.
bool exit_succeeded = true;

// Whether the program may end: not while the only copy of the old configuration is in memory.
bool abandon_changes(void (*report)(const char* first_line, const char* second_line)) {
    if (restore_config()) return true;
    // Without a good copy on disk, ending would lose the old contents, so the answer is no. With
    // one, ending is allowed but counts as a failure.
    if (!backup_is_on_disk()) {
        report("Cannot restore sound.cfg!", "Check the folder and the disk, then try again.");
        return false;
    }
    report("Cannot restore sound.cfg!", "Its old contents are in sound.bak.");
    exit_succeeded = false;
    return true;
}

void print_error(const char* first_line, const char* second_line) {
    std::fprintf(stderr, "%s\n%s\n", first_line, second_line);
}

// The ways out that come from the desktop or the terminal, whichever box is open.
void serve_outside_requests(bool closing) {
    // Escape is the shortcut of "Exit Without Saving", so closing the window in the main dialog
    // takes the same path as that button.
    platform::treat_closing_as_escape(closing);
    // Unlike tell, print_error opens no box, so the report does not start a dialog inside the one
    // being polled.
    platform::serve_interruption([] { return abandon_changes(print_error); });
}

// Buttons never take the keyboard focus: whatever else d_button_proc answers is dropped.
bool is_pressed(int msg, DIALOG* d, int c) {
    // On a press, d_button_proc answers D_CLOSE only for an object that has D_EXIT, which button
    // sets.
    return d_button_proc(msg, d, c) == D_CLOSE;
}

template <void (*action)()>
int action_button_proc(int msg, DIALOG* d, int c) {
    if (!is_pressed(msg, d, c)) return D_O_K;
    action();
    return D_REDRAW;
}

constexpr DIALOG_PROC digi_card_proc = action_button_proc<choose_digi_card>;
constexpr DIALOG_PROC midi_card_proc = action_button_proc<choose_midi_card>;
constexpr DIALOG_PROC freq_proc = action_button_proc<choose_frequency>;
constexpr DIALOG_PROC autodetect_proc = action_button_proc<autodetect>;
constexpr DIALOG_PROC test_proc = action_button_proc<test_settings>;

int exit_save_proc(int msg, DIALOG* d, int c) {
    if (!is_pressed(msg, d, c)) return D_O_K;
    // The backup goes only after a successful save; until then, leaving without saving may still
    // need it.
    if (!save_config()) return D_REDRAW;
    drop_backup();
    return D_CLOSE;
}

int exit_nosave_proc(int msg, DIALOG* d, int c) {
    if (!is_pressed(msg, d, c)) return D_O_K;
    return abandon_changes(tell) ? D_CLOSE : D_REDRAW;
}

// An object in white on `bg`. Allegro writes only to the texts of edit fields.
DIALOG object(DIALOG_PROC proc, int x, int y, int w, int h, color bg, const char* text = nullptr) {
    // The four zeros are key, flags, d1 and d2; button and field fill in those they need.
    return {proc, x, y, w, h, white, bg, 0, 0, 0, 0, const_cast<char*>(text), nullptr, nullptr};
}

DIALOG button(DIALOG_PROC proc, int x, int y, int w, const char* caption, int shortcut = 0) {
    DIALOG d = object(proc, x, y, w, 25, dark_grey, caption);
    d.key = shortcut;
    d.flags = D_EXIT;
    return d;
}

DIALOG field(int x, int y, int greatest_length, char* text) {
    DIALOG d = object(d_edit_proc, x, y, 120, 15, grey, text);
    // The limit leaves out the final zero, so the buffer needs one byte more: 4 for a port of 3
    // digits.
    d.d1 = greatest_length;
    return d;
}

constexpr int escape = 27;
// An index into main_dialog, counted from 0: adding or removing an object above the check box
// shifts it.
constexpr int flip_stereo_box = 17;

// clang-format off
DIALOG main_dialog[] = {
    object(d_clear_proc,       0,   0,   0,   0, dark_blue),
    object(d_box_proc,        40,  40, 160, 220, grey),
    object(d_box_proc,       440,  40, 160, 220, grey),
    object(d_ctext_proc,     320,   4,   1,   1, dark_blue, "Quelvane Sound Setup"),
    object(d_ctext_proc,     320,  15,   1,   1, dark_blue, "by the Quelvane team"),
    object(d_text_proc,       55,  25,   1,   1, dark_blue, "Digital Settings"),
    object(d_text_proc,      470,  25,   1,   1, dark_blue, "Midi Settings"),
    button(exit_nosave_proc, 240, 440, 160,                 "Exit Without Saving", escape),
    button(autodetect_proc,  240,  40, 160,                 "Autodetect Settings", 'a'),
    object(d_text_proc,       50,  60, 160,  15, grey,      "Card Name:"),
    button(digi_card_proc,    50,  70, 140,                 digi_name),
    object(d_text_proc,       50, 100, 160,  15, grey,      "Base Address:"),
    field(                    50, 110,                      3, sb_port_text),
    object(d_text_proc,       50, 130, 120,  15, grey,      "IRQ:"),
    field(                    50, 140,                      1, sb_irq_text),
    object(d_text_proc,       50, 160, 120,  15, grey,      "DMA:"),
    field(                    50, 170,                      1, sb_dma_text),
    object(d_check_proc,      50, 190, 140,  12, grey,      "Flip Stereo:"),
    button(test_proc,        240, 360, 160,                 "Test Settings"),
    button(exit_save_proc,   240, 400, 160,                 "Exit and Save"),
    object(d_text_proc,      450,  60, 160,  15, grey,      "Card Name:"),
    button(midi_card_proc,   450,  70, 140,                 midi_name),
    object(d_text_proc,      450, 100, 160,  15, grey,      "Port:"),
    field(                   450, 110,                      3, midi_port_text),
    object(d_text_proc,       50, 215, 120,  15, grey,      "Mixing Frequency:"),
    button(freq_proc,         50, 230, 140,                 sb_freq_text),
    {},
};
// clang-format on

}  // namespace

bool run_main_dialog() {
    // Has to come before do_dialog, which returns only once the dialog has closed.
    platform::on_dialog_poll(serve_outside_requests);
    do_dialog(main_dialog, -1);
    return exit_succeeded;
}

bool flip_stereo_selected() {
    // The check box itself holds the setting, in its flags; config_text writes the answer as 1 or
    // 0.
    return main_dialog[flip_stereo_box].flags & D_SELECTED;
}

void select_flip_stereo() {
    main_dialog[flip_stereo_box].flags |= D_SELECTED;
}

// Waits until the box is dismissed. It has a single button, so what alert returns is of no use.
void tell(const char* first_line, const char* second_line) {
    alert(first_line, second_line, nullptr, "Ok", nullptr, 0, 0);
}
