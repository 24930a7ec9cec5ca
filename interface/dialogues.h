// The game's questions and messages. In an alert box, Escape stands for the last button.
// This file also defines Debut_attente and Arret_attente.
#pragma once

#include "engine/ecran.h"
#include "rules/echiquie.h"

// Asks who plays each side, and a machine's level. A human side's level is left as it was.
void Demande_config(T_Joueur& Joueur_blanc, T_Joueur& Joueur_noir, T_Niveau& Niv_blanc,
                    T_Niveau& Niv_noir);

T_Booleen Confirmer_nouvelle_partie();
T_Booleen Confirmer_quitter();

// Announces the end of a game. "Quitter", or closing the window, sets Terminer; nothing clears it.
void Message(const char* Msg, T_Booleen& Terminer);

// Asks "Reine" or "Cavalier".
T_Booleen Proposition_reine();
// If LeCoup promotes, asks to what, and sets its kind.
void Traiter_promotion(T_Coup& LeCoup);

void Traitement_analyse(float Result_blanc, float Result_noir, const C_Echiquier* Echiquier);

// The line under the board during a match between machines.
void Afficher_aide_pause();
void Effacer_aide_pause();
