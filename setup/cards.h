// The cards and rates to choose from. A card's row is its id in "sound.cfg".
#pragma once

#include "platform/sound.h"

struct digi_card_row {
    const char* name;
    short max_freq;  // the last row of freq_list that the card offers
};

struct midi_card_row {
    const char* name;
    bool port_is_fm;  // else its port is an MPU-401's
};

// clang-format off
inline constexpr digi_card_row digi_card_list[platform::digi_card_count] = {
    {"None",             0},
    {"SB (autodetect)",  1},
    {"SoundBlaster 1.0", 1},
    {"SoundBlaster 1.5", 1},
    {"SoundBlaster 2.0", 3},
    {"SoundBlaster Pro", 2},
    {"SoundBlaster 16",  3},
};

inline constexpr midi_card_row midi_card_list[platform::midi_card_count] = {
    {"None",             true},
    {"OPL (autodetect)", true},
    {"OPL2",             true},
    {"Dual OPL2",        true},
    {"OPL3",             true},
    {"SB Midi",          true},
    {"MPU-401",          false},
};
// clang-format on

// Five digits of hertz, then the slowest processor that the rate suits.
inline constexpr const char* freq_list[] = {"11906 (386)", "16129 (486)", "22727 (486-DX2)",
                                            "45454 (Pentium)"};
