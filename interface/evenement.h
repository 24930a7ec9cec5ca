// Waiting for the user's next request.
#pragma once

#include "rules/echiquie.h"

// A dragged piece, then the buttons from top to bottom.
enum T_Evenement : std::int32_t {
    PROPOSITION,
    NOUVEAU_JEU,
    CHARGEMENT,
    SAUVEGARDE,
    REDO,
    BACK,
    AIDE,
    ANALYSER,
    CHANGER_AMBIENCE,
    PAUSE,
    A_PROPOS,
    QUITTER,
};

// The two squares of a PROPOSITION, legal or not. Its other fields stay zero.
inline T_Coup Coup_propose{};

// Serves the volume keys until a request is complete: a piece of Trait dropped on another square,
// a new game confirmed, a file chosen, or another button clicked. Closing the window is QUITTER.
T_Evenement Attendre_evenement(T_Couleur Trait, const C_Echiquier* Echiquier);

// Whether the pointer was on the pause button when the mouse was last polled.
T_Booleen Souris_sur_pause();
