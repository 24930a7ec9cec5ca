// Saved games, in the file named by Nom_de_fichier_de_sauvegarde. Numbers are little-endian.
//
//    0  17       SIGNATURE_PARTIE
//   17  4+4      who plays white, who plays black (T_Joueur)
//   25  4+4      their levels (T_Niveau); a human side's is kept but may hold anything
//   33  44 each  the moves up to the record's cursor (rules/enregistrement.h), to the file's end
#pragma once

#include "rules/echiquie.h"

// A failure gives the error cue and leaves an earlier file of that name intact.
void Sauver(const Liste_de_coups* Liste, T_Joueur Joueur1, T_Joueur Joueur2, T_Niveau Niv1,
            T_Niveau Niv2);

// Replaces the game and redraws the board. A file that cannot be read, or that holds a value out of
// range, gives the error cue and changes nothing. The moves are not tested for legality.
void Charger(C_Echiquier* Echiquier, Liste_de_coups* Liste, T_Joueur& Joueur1, T_Joueur& Joueur2,
             T_Niveau& Niv1, T_Niveau& Niv2, T_Couleur& Joueur);
