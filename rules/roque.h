// Where castling takes the king and the rook, and which flags allow it.
#pragma once

#include "rules/types.h"

constexpr int COLONNE_DU_ROI = 4;

// The columns of a castling, on the side's back row.
struct T_Roque {
    short Arrivee_roi;
    short Depart_tour;
    short Arrivee_tour;
};

// Long castling goes one column further than in ordinary chess. Saved games rely on it.
constexpr T_Roque Colonnes_du_roque(T_Type_coup Type) {
    return Type == GRAND_ROQUE ? T_Roque{1, 0, 2} : T_Roque{6, 7, 5};
}

constexpr T_Indice_Pieces Roi_de(T_Couleur Couleur) {
    return Couleur == BLANC ? ROIB : ROIN;
}

constexpr T_Indice_Pieces Tour_du_roque(T_Couleur Couleur, T_Type_coup Type) {
    if (Couleur == BLANC) return Type == GRAND_ROQUE ? TOU1B : TOU2B;
    return Type == GRAND_ROQUE ? TOU1N : TOU2N;
}

using T_Drapeau = T_Booleen T_Booleens_roques::*;

// The castling flag that watches a piece; null for all but the kings and the rooks.
constexpr T_Drapeau Drapeau_de(T_Indice_Pieces Numero) {
    switch (Numero) {
        case ROIN: return &T_Booleens_roques::Deplace_RN;
        case TOU1N: return &T_Booleens_roques::Deplace_TNG;
        case TOU2N: return &T_Booleens_roques::Deplace_TND;
        case ROIB: return &T_Booleens_roques::Deplace_RB;
        case TOU1B: return &T_Booleens_roques::Deplace_TBG;
        case TOU2B: return &T_Booleens_roques::Deplace_TBD;
        default: return nullptr;
    }
}
