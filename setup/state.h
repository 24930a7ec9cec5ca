// The settings as the dialog shows them. Its objects draw and edit these buffers in place.
#pragma once

#include <cstdio>

#include "setup/cards.h"

inline int sel_digi_card = platform::no_digi;
inline int sel_midi_card = platform::no_midi;
inline bool midi_port_is_fm = true;

inline char digi_name[30] = "None";
inline char midi_name[30] = "None";
inline char sb_freq_text[16] = "0";

// Room for any 32-bit number, or for three typed characters of any length in UTF-8.
inline char sb_port_text[32] = "220";
inline char sb_irq_text[32] = "7";
inline char sb_dma_text[32] = "1";
inline char midi_port_text[32] = "388";

inline void select_digi_card(int id) {
    sel_digi_card = id;
    std::snprintf(digi_name, sizeof digi_name, "%s", digi_card_list[id].name);
}

inline void select_midi_card(int id) {
    sel_midi_card = id;
    midi_port_is_fm = midi_card_list[id].port_is_fm;
    std::snprintf(midi_name, sizeof midi_name, "%s", midi_card_list[id].name);
}
