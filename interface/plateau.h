// Drawing the board. Unlike the board's own accessors, these take the row before the column.
#pragma once

#include "rules/types.h"

// Draws over whatever the square shows. RIEN draws nothing.
void Afficher_une_piece_dans_la_case(T_Modele modele, T_Couleur couleur, short ligne,
                                     short colonne);

void Effacer_une_piece_dans_la_case(short ligne, short colonne);

void Effacer_toutes_pieces();
