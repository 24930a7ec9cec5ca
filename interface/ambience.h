// Switching between the three sets of pictures, fonts, music and effects.
#pragma once

#include "rules/echiquie.h"

// Fades over to an ambience, with the pieces of Echiquier if there is one, and starts its music.
// Returns 0; a failure ends the program.
int Charger_une_ambience(int Numero, const C_Echiquier* Echiquier);

// Silences the ambience in use and frees its objects.
void Liberer_l_ambience();
