// Where things are on the 640x480 screen. The backgrounds are drawn to match.
#pragma once

#include "rules/types.h"

struct T_Point {
    int x;
    int y;
};

struct T_Zone {
    int x;
    int y;
    int Largeur;
    int Hauteur;

    constexpr int Droite() const { return x + Largeur - 1; }
    constexpr int Bas() const { return y + Hauteur - 1; }
    constexpr bool Contient(T_Point P) const {
        return P.x >= x && P.x <= Droite() && P.y >= y && P.y <= Bas();
    }
};

constexpr int TAILLE_CASE = 50;
constexpr T_Zone ZONE_PLATEAU{40, 40, 400, 400};

constexpr int HAUTEUR_BOUTON = 30;
constexpr T_Zone ZONE_BOUTONS{480, 40, 120, 11 * HAUTEUR_BOUTON};

constexpr T_Zone Zone_de(T_Position Case) {
    return {ZONE_PLATEAU.x + TAILLE_CASE * Case.Colonne, ZONE_PLATEAU.y + TAILLE_CASE * Case.Ligne,
            TAILLE_CASE, TAILLE_CASE};
}

// The point must lie on the board.
constexpr T_Position Case_sous(T_Point P) {
    return Case_en((P.y - ZONE_PLATEAU.y) / TAILLE_CASE, (P.x - ZONE_PLATEAU.x) / TAILLE_CASE);
}
