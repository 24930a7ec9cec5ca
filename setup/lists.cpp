/*
 * Lets the user choose a sound card or a frequency from a pop-up list and puts the choice into the
 * shared settings of setup/state.h. Allegro asks a getter for the number of rows and their texts,
 * pick_from returns the highlighted row, and the select functions store it. The digital card in
 * force sets the length of the frequency list, so it must be stored before anything about
 * frequencies is read.
 */
#include "setup/lists.h"

#include <allegro.h>

#include "setup/colors.h"
#include "setup/state.h"

namespace {

// Allegro's list protocol: the text of an entry or, for a negative index, their number.
using list_getter = const char* (*)(int index, int* count);

const char* digi_list_getter(int index, int* count) {
    if (index >= 0) return digi_card_list[index].name;
    *count = platform::digi_card_count;
    return nullptr;
}

const char* midi_list_getter(int index, int* count) {
    if (index >= 0) return midi_card_list[index].name;
    *count = platform::midi_card_count;
    return nullptr;
}

// max_freq is the index of the card's last usable row, not a count: a value of 3 offers rows 0 to
// 3, hence four.
const char* freq_list_getter(int index, int* count) {
    if (index >= 0) return freq_list[index];
    *count = digi_card_list[sel_digi_card].max_freq + 1;
    return nullptr;
}

// A list that never takes the keyboard, and closes on a double click.
int list_proc(int msg, DIALOG* d, int c) {
    // The result is dropped, and with it the D_WANTFOCUS that would give the list the keyboard.
    d_list_proc(msg, d, c);
    return msg == MSG_DCLICK ? D_CLOSE : D_O_K;
}

constexpr DIALOG_PROC digi_list_proc = list_proc;
constexpr DIALOG_PROC midi_list_proc = list_proc;
constexpr DIALOG_PROC freq_list_proc = list_proc;

DIALOG list_object(DIALOG_PROC proc, int height, list_getter getter) {
    void* const dp = reinterpret_cast<void*>(getter);
    return {proc, 240, 100, 160, height, white, dark_grey, 0, D_EXIT, 0, 0, dp, nullptr, nullptr};
}

// The empty object ends the dialog. The arrays live as long as the program, so d1 keeps the
// highlighted row between openings.
DIALOG digi_list_dialog[] = {list_object(digi_list_proc, 70, digi_list_getter), {}};
DIALOG midi_list_dialog[] = {list_object(midi_list_proc, 70, midi_list_getter), {}};
DIALOG freq_list_dialog[] = {list_object(freq_list_proc, 50, freq_list_getter), {}};

int pick_from(DIALOG* list_dialog) {
    popup_dialog(list_dialog, -1);
    // The row is read from the object, not from popup_dialog's result, so cancelling still yields
    // a row.
    return list_dialog[0].d1;
}

void select_frequency(int row) {
    std::snprintf(sb_freq_text, sizeof sb_freq_text, "%.5s", freq_list[row]);
}

}  // namespace

void choose_digi_card() {
    select_digi_card(pick_from(digi_list_dialog));
    select_frequency(digi_card_list[sel_digi_card].max_freq);
}

void choose_midi_card() {
    select_midi_card(pick_from(midi_list_dialog));
}

void choose_frequency() {
    int count = 0;
    // A negative index asks for the count alone. It is 1 when max_freq is 0, and a list would then
    // offer no choice.
    freq_list_getter(-1, &count);
    if (count == 1) {
        alert("Frequency cannot be changed", "for this card!", nullptr, "OK", nullptr, 0, 0);
    } else {
        select_frequency(pick_from(freq_list_dialog));
    }
}
