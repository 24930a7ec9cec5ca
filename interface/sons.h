// Sound effects, and the two volumes with their keys and their boxes.
#pragma once

#include "interface/ressources.h"

// From 0 to 255, for the effects and for the music.
inline int Volume_wav = 180;
inline int Volume_midi = 180;

// Plays a sample once, in the centre, at the effects' volume.
void Jouer_echantillon(const SAMPLE* Echantillon);
void Jouer_son(T_Son Numero);
// The sound that comes before the quit question.
void Jouer_fin();

void Affiche_volumes();

// Serves F1 and F2 (effects) and F3 and F4 (music). To be polled; it empties the key buffer.
void Test_modif_volumes();
