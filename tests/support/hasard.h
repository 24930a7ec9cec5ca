// Moves as a damaged file may hold them: every field within its range, and no more sense than that.
#pragma once

#include <random>

#include "rules/types.h"

inline T_Coup Coup_au_hasard(std::mt19937& Hasard) {
    const auto Tirer = [&](unsigned Nombre) { return static_cast<int>(Hasard() % Nombre); };
    const auto Case = [&] {
        const int Ligne = Tirer(COTE);
        return Case_en(Ligne, Tirer(COTE));
    };
    const auto Piece = [&] { return T_Indice_Pieces{Tirer(NB_PIECES)}; };
    const auto Drapeau = [&] { return Booleen(Tirer(4) == 0); };
    return {Case(),  Case(),  T_Type_coup{Tirer(8)},
            Piece(), Piece(), {Drapeau(), Drapeau(), Drapeau(), Drapeau(), Drapeau(), Drapeau()}};
}
