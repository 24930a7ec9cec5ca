// What the buttons do to a game, saving and loading aside.
#pragma once

#include "rules/echiquie.h"

// Take back or replay one half-move, and pass the turn. With none there, only the error cue.
void Retour_arr(C_Echiquier* Echiquier, Liste_de_coups* Liste, T_Couleur& Joueur);
void Retour_avt(C_Echiquier* Echiquier, Liste_de_coups* Liste, T_Couleur& Joueur);

// The hint: plays the middle level's move for Trait and takes it back a second later. The moves
// that could have been replayed are dropped.
void Propose(C_Echiquier* Echiquier, Liste_de_coups* Liste, T_Couleur Trait);

void Changer_d_ambience(const C_Echiquier* Echiquier);

// Plays the farewell sound and asks whether to leave.
T_Booleen _Quitter();
