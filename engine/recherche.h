// Choosing the machine's move: three min-max searches, each adding one idea to the one before.
// The game plays with the last.
//
// A search plays on the caller's board and hands it back as it was, Config_Echec aside. Below the
// root it tries pseudo-legal moves: it knows no mate, only the worth of a king.
#pragma once

#include "rules/echiquie.h"

// A MIN node plays a move of the side studied and is worth its worst reply; a MAX node plays a
// move of the opponent and is worth its best.
enum MINMAX : std::int32_t { MIN, MAX };

// A level looks this many replies beyond its own move.
constexpr int Profondeur_du_niveau(T_Niveau Niveau) {
    return Niveau + 1;
}

// The roots: the move for Trait, looking Profondeur replies beyond it. A coin decides between
// moves of equal value. Without a legal move they give the error cue and an all-zero move.
T_Coup Meilleur_coup_Minmax(C_Echiquier* Echiquier, T_Couleur Trait, int Profondeur);
T_Coup Meilleur_coup_Minmax_Alphabeta(C_Echiquier* Echiquier, T_Couleur Trait, int Profondeur);
T_Coup Meilleur_coup_Minmax_Alphabeta_Coup_dangereux(C_Echiquier* Echiquier, T_Couleur Trait,
                                                     int Profondeur);

// The nodes: what Coup, a move of Trait, is worth to Etude_sur. This one tries every reply.
float Minmax(C_Echiquier* Echiquier, T_Coup Coup, T_Couleur Trait, MINMAX Niveau, int Profondeur,
             T_Couleur Etude_sur);

// Stops after the first reply if that one already falls outside the bound Valeur_gauche. This is
// not textbook alpha-beta, and its values need not be those of Minmax.
float Minmax_Alphabeta(C_Echiquier* Echiquier, T_Coup Coup, T_Couleur Trait, MINMAX Niveau,
                       int Profondeur, T_Couleur Etude_sur, float Valeur_gauche);

// Also looks one half-move further after a capture at the horizon.
float Minmax_Alphabeta_Coup_dangereux(C_Echiquier* Echiquier, T_Coup Coup, T_Couleur Trait,
                                      MINMAX Niveau, int Profondeur, T_Couleur Etude_sur,
                                      float Valeur_gauche);
