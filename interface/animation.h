// Playing a move on the screen. This file also defines the error cue, Interf_erreur.
#pragma once

#include <allegro.h>

#include "engine/ecran.h"
#include "rules/echiquie.h"

// Sounds a move, slides its piece if Bool_anim, plays it on the board and records it in Liste in
// place of the moves after the cursor. With Bool_redo it is the record's own next move, and the
// caller advances the cursor.
void Jouer_le_coup(T_Coup Le_coup, C_Echiquier* Echiquier, Liste_de_coups* Liste,
                   T_Booleen Bool_redo, T_Booleen Bool_anim);

// Calls proc(bmp, x, y, d) for each point of a line, in order from the first end to the second.
void do_line_oriented(BITMAP* bmp, int x1, int y1, int x2, int y2, int d,
                      void (*proc)(BITMAP*, int, int, int));
