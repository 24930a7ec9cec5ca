// The three pop-up lists. Each opens on the entry that it was left on, and however it is closed,
// Escape included, its highlighted entry is taken.
#pragma once

// Also sets the frequency to the card's fastest.
void choose_digi_card();
void choose_midi_card();
void choose_frequency();
