// The static value of a position.
#pragma once

#include <cstdint>

#include "rules/echiquie.h"

// Indexed by T_Modele.
constexpr int VALEUR_DE_MODELE[] = {1, 5, 3, 3, 10, 11, 0};

// The number of positions evaluated since the program started. It wraps round in a long match.
extern std::int32_t Compteur;

// How good the position is for Coul, the higher the better, from material, threats, the advance
// of its pawns and its mobility. The two sides' values are not each other's negatives.
// Leaves the position's capture counts in Config_Echec.
float Evaluation(T_Couleur Coul, C_Echiquier* Echiquier);

// The value of the position after Coup, which is played and taken back.
float Evaluation_coup(T_Couleur Coul, C_Echiquier* Echiquier, T_Coup Coup);
