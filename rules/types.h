// The vocabulary of the game. Saved games store these numbers: they never change.
#pragma once

#include <cstdint>

enum T_Booleen : std::int32_t { FAUX, VRAI };

enum T_Couleur : std::int32_t { NOIR, BLANC, AUCUNE };

enum T_Modele : std::int32_t { PION, TOUR, CAVALIER, FOU, REINE, ROI, RIEN };

enum T_Joueur : std::int32_t { HUMAIN, MACHINE };

enum T_Niveau : std::int32_t { BAS, MOYEN, ELEVE };

// The identity of each piece, which it keeps when promoted or taken: the four starting rows from
// the top of the screen, each from left to right.
// clang-format off
enum T_Indice_Pieces : std::int32_t {
    TOU1N, CAV1N, FOU1N, REIN,  ROIN,  FOU2N, CAV2N, TOU2N,
    PIO1N, PIO2N, PIO3N, PIO4N, PIO5N, PIO6N, PIO7N, PIO8N,
    PIO1B, PIO2B, PIO3B, PIO4B, PIO5B, PIO6B, PIO7B, PIO8B,
    TOU1B, CAV1B, FOU1B, REIB,  ROIB,  FOU2B, CAV2B, TOU2B,
};
// clang-format on

enum T_Type_coup : std::int32_t {
    DEPLACEMENT,
    PRISE,
    PROMOTION_REINE,
    PROMOTION_CAVALIER,
    PETIT_ROQUE,
    GRAND_ROQUE,
    PRISE_ET_PROMOTION_REINE,
    PRISE_ET_PROMOTION_CAVALIER,
};

enum T_Methode : std::int32_t {
    AVEC_TER,  // legal moves only
    SANS_TER,  // also the moves that leave the king open to capture
};

enum T_Etat : std::int32_t {
    CONTINUER,
    NUL,
    MAT_BLANC,  // white has mated
    MAT_NOIR,   // black has mated
};

constexpr int COTE = 8;  // squares along a side of the board
constexpr int NB_PIECES = 32;
constexpr int PIECES_PAR_CAMP = NB_PIECES / 2;

// A square. Row 0 is black's back row, at the top of the screen; column 0 is at the left.
struct T_Position {
    std::int16_t Ligne;
    std::int16_t Colonne;

    bool operator==(const T_Position&) const = default;
};

// Whether each king has moved, and whether each rook has moved or been taken.
struct T_Booleens_roques {
    T_Booleen Deplace_RN;
    T_Booleen Deplace_TNG;
    T_Booleen Deplace_TND;
    T_Booleen Deplace_RB;
    T_Booleen Deplace_TBG;
    T_Booleen Deplace_TBD;

    bool operator==(const T_Booleens_roques&) const = default;
};

// A move, with all that it takes to play it and to take it back.
struct T_Coup {
    T_Position Depart;  // of the king, in a castling
    T_Position Arrivee;
    T_Type_coup Type_coup;
    T_Indice_Pieces Piece_dep;
    T_Indice_Pieces Piece_arr;          // the piece taken; means nothing unless Est_prise
    T_Booleens_roques Ancien_booleens;  // as they stood before the move

    bool operator==(const T_Coup&) const = default;
};

constexpr T_Booleen Booleen(bool Condition) {
    return Condition ? VRAI : FAUX;
}

constexpr T_Couleur Adversaire(T_Couleur Couleur) {
    return Couleur == BLANC ? NOIR : BLANC;
}

constexpr T_Position Case_en(int Ligne, int Colonne) {
    return {static_cast<std::int16_t>(Ligne), static_cast<std::int16_t>(Colonne)};
}

constexpr bool Sur_le_plateau(T_Position Case) {
    return Case.Ligne >= 0 && Case.Ligne < COTE && Case.Colonne >= 0 && Case.Colonne < COTE;
}

constexpr int Ligne_de_fond(T_Couleur Couleur) {
    return Couleur == BLANC ? COTE - 1 : 0;
}

constexpr int Lignes_depuis_le_fond(T_Couleur Couleur, T_Position Case) {
    return Couleur == BLANC ? Ligne_de_fond(BLANC) - Case.Ligne : Case.Ligne;
}

// Each side's pieces have consecutive indexes, from this one.
constexpr T_Indice_Pieces Premiere_piece(T_Couleur Couleur) {
    return Couleur == BLANC ? PIO1B : TOU1N;
}

constexpr bool Est_un_roi(T_Indice_Pieces Numero) {
    return Numero == ROIN || Numero == ROIB;
}

constexpr bool Est_prise(T_Type_coup Type) {
    return Type == PRISE || Type == PRISE_ET_PROMOTION_REINE || Type == PRISE_ET_PROMOTION_CAVALIER;
}

constexpr bool Est_roque(T_Type_coup Type) {
    return Type == PETIT_ROQUE || Type == GRAND_ROQUE;
}

// What a move of this kind turns the pawn into; RIEN when it promotes nothing.
constexpr T_Modele Modele_promu(T_Type_coup Type) {
    if (Type == PROMOTION_REINE || Type == PRISE_ET_PROMOTION_REINE) return REINE;
    if (Type == PROMOTION_CAVALIER || Type == PRISE_ET_PROMOTION_CAVALIER) return CAVALIER;
    return RIEN;
}

constexpr bool Est_promotion(T_Type_coup Type) {
    return Modele_promu(Type) != RIEN;
}

// The kind of a promotion to REINE or to CAVALIER.
constexpr T_Type_coup Type_de_promotion(T_Modele Promu, bool Avec_prise) {
    if (Promu == REINE) return Avec_prise ? PRISE_ET_PROMOTION_REINE : PROMOTION_REINE;
    return Avec_prise ? PRISE_ET_PROMOTION_CAVALIER : PROMOTION_CAVALIER;
}
