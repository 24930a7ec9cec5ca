// Stands in for the screen when the engine runs alone.
#pragma once

#include <string>

// A mark for each call: "(" and ")" for the waiting pointer, "!" for the error cue.
extern std::string Appels_a_l_ecran;
