// Small helpers for drawing on the screen.
#pragma once

#include <allegro.h>

#include "interface/geometrie.h"
#include "interface/ressources.h"

// Allegro draws the pointer from another thread, so it is hidden for the length of a drawing.
class C_Souris_cachee {
public:
    C_Souris_cachee() { show_mouse(nullptr); }
    C_Souris_cachee(const C_Souris_cachee&) = delete;
    C_Souris_cachee& operator=(const C_Souris_cachee&) = delete;
    ~C_Souris_cachee() { show_mouse(screen); }
};

// For drawings that come unasked: the pointer stays, unless it lies on the area itself, where it
// would later put back the stale pixels that it keeps from under it.
class C_Souris_ecartee {
public:
    explicit C_Souris_ecartee(T_Zone Z) { scare_mouse_area(Z.x, Z.y, Z.Largeur, Z.Hauteur); }
    C_Souris_ecartee(const C_Souris_ecartee&) = delete;
    C_Souris_ecartee& operator=(const C_Souris_ecartee&) = delete;
    ~C_Souris_ecartee() { unscare_mouse(); }
};

inline void Remettre_le_fond(T_Zone Z) {
    blit(Image_de_fond, screen, Z.x, Z.y, Z.x, Z.y, Z.Largeur, Z.Hauteur);
}

inline void Remplir(T_Zone Z, int Couleur) {
    rectfill(screen, Z.x, Z.y, Z.Droite(), Z.Bas(), Couleur);
}

inline void Encadrer(T_Zone Z, int Couleur) {
    rect(screen, Z.x, Z.y, Z.Droite(), Z.Bas(), Couleur);
}

// Fill a bitmap from the screen at (x, y), and put it back there.
inline void Copier_l_ecran(BITMAP* Copie, int x, int y) {
    blit(screen, Copie, x, y, 0, 0, Copie->w, Copie->h);
}

inline void Poser_sur_l_ecran(BITMAP* Image, int x, int y) {
    blit(Image, screen, 0, 0, x, y, Image->w, Image->h);
}
