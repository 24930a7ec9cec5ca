// The loop of one game.
#pragma once

#include "rules/types.h"

// The user has confirmed leaving the program.
inline T_Booleen Terminer = FAUX;

// Plays a game until its end, or until the user asks for a new one or leaves.
void Moteur(T_Joueur Joueur_blanc, T_Joueur Joueur_noir, T_Niveau Niv_blanc, T_Niveau Niv_noir);
