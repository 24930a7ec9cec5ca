// All that the searches ask of the screen. The interface defines these; tests define their own.
#pragma once

// Show the waiting pointer, and the usual one again.
void Debut_attente();
void Arret_attente();

// The cue for every refused action.
void Interf_erreur();
