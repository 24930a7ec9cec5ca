// How each piece moves. Listing moves and counting them both rest on this one statement.
#pragma once

#include <span>

#include "rules/cases.h"
#include "rules/echiquie.h"
#include "rules/roque.h"

using T_Directions = std::span<const T_Pas>;

// Each table is in the order in which moves are listed.
// clang-format off
inline constexpr T_Pas PAS_DE_LA_REINE[] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1},   // as a bishop
                                            {-1, 0}, {1, 0},   {0, 1},  {0, -1}};  // as a rook
inline constexpr T_Pas PAS_DU_CAVALIER[] = {{-1, -2}, {-2, -1}, {-2, 1}, {-1, 2},
                                            {1, 2},   {2, 1},   {2, -1}, {1, -2}};
inline constexpr T_Pas PAS_DU_ROI[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1},
                                       {1, 1},   {1, 0},  {1, -1}, {0, -1}};
inline constexpr T_Pas PAS_DU_PION[][3] = {{{1, 0},  {1, -1},  {1, 1}},    // black: push, captures
                                           {{-1, 0}, {-1, -1}, {-1, 1}}};  // white
// clang-format on

constexpr T_Directions Directions_de(T_Modele Modele, T_Couleur Couleur) {
    switch (Modele) {
        case PION: return PAS_DU_PION[Couleur];
        case TOUR: return T_Directions(PAS_DE_LA_REINE).last(4);
        case CAVALIER: return PAS_DU_CAVALIER;
        case FOU: return T_Directions(PAS_DE_LA_REINE).first(4);
        case REINE: return PAS_DE_LA_REINE;
        case ROI: return PAS_DU_ROI;
        default: return {};
    }
}

// One square ahead, and a second from the starting row; or a capture, never en passant.
constexpr T_Cases Pas_de_pion(T_Couleur Couleur, T_Cases Pions, T_Pas Pas, T_Cases Vides) {
    if (Pas.inc_c != 0) return Decaler(Pions, Pas) & ~Vides;
    const T_Cases Un_pas = Decaler(Pions, Pas) & Vides;
    const T_Cases Partis = Un_pas & Rangee(Ligne_de_fond(Couleur) + 2 * Pas.inc_l);
    return Un_pas | (Decaler(Partis, Pas) & Vides);
}

// Where pieces of one kind may go in one of their directions, whatever becomes of their king.
// No two of them reach the same square, so each square stands for one move.
inline T_Cases Arrivees_vers(T_Pas Pas, T_Couleur Couleur, T_Modele Modele, T_Cases Departs,
                             const C_Echiquier& Echiquier) {
    const T_Cases Vides = Echiquier.Cases_de(AUCUNE);
    const T_Cases Permises = ~Echiquier.Cases_de(Couleur);
    switch (Modele) {
        case PION: return Pas_de_pion(Couleur, Departs, Pas, Vides) & Permises;
        case CAVALIER:
        case ROI: return Decaler(Departs, Pas) & Permises;
        default: return Glisser(Departs, Pas, Vides) & Permises;
    }
}

// The arrivals that promote. Each makes two moves: to a queen and to a knight.
constexpr T_Cases Cases_de_promotion(T_Couleur Couleur, T_Modele Modele) {
    return Modele == PION ? Rangee(Ligne_de_fond(Adversaire(Couleur))) : 0;
}

inline constexpr T_Type_coup ROQUES[] = {GRAND_ROQUE, PETIT_ROQUE};

// Castling asks for clear flags and a free way, no more: it may start in check or cross it.
inline bool Peut_roquer(T_Couleur Couleur, T_Type_coup Type, const C_Echiquier& Echiquier) {
    const T_Booleens_roques& Booleens = Echiquier.Booleens_roques;
    if (Booleens.*Drapeau_de(Roi_de(Couleur))) return false;
    if (Booleens.*Drapeau_de(Tour_du_roque(Couleur, Type))) return false;
    const int Tour = Colonnes_du_roque(Type).Depart_tour;
    const int Sens = Tour < COLONNE_DU_ROI ? -1 : 1;
    for (int Colonne = COLONNE_DU_ROI + Sens; Colonne != Tour; Colonne += Sens) {
        if (Echiquier.Couleur_en(Colonne, Ligne_de_fond(Couleur)) != AUCUNE) return false;
    }
    return true;
}
