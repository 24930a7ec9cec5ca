/*
 * Keeps the engine's screen calls in one string, in order, never cleared here.
 */
#include "tests/support/sans_ecran.h"

#include "engine/ecran.h"

std::string Appels_a_l_ecran;

void Debut_attente() {
    Appels_a_l_ecran += '(';
}

void Arret_attente() {
    Appels_a_l_ecran += ')';
}

void Interf_erreur() {
    Appels_a_l_ecran += '!';
}
