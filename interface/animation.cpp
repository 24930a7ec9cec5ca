#include "interface/animation.h"

#include <algorithm>
#include <cstdlib>

#include "interface/dessin.h"
#include "interface/plateau.h"
#include "interface/sons.h"
#include "platform/clock.h"
#include "platform/mouse.h"
#include "rules/roque.h"

namespace {

// The slide under way: its piece, and what the last frame covers and where.
BITMAP* Piece_anim = nullptr;
BITMAP* Fond_anim = nullptr;
int Ancien_x = 0;
int Ancien_y = 0;

// One frame. Holding the screen keeps the window from showing it half drawn.
void Affichage_animation(BITMAP* /*bmp*/, int x, int y, int /*c*/) {
    platform::vsync();
    acquire_screen();
    Poser_sur_l_ecran(Fond_anim, Ancien_x, Ancien_y);
    Ancien_x = x;
    Ancien_y = y;
    Copier_l_ecran(Fond_anim, x, y);
    draw_sprite(screen, Piece_anim, x, y);
    release_screen();
}

// Leaves the screen as it found it. Without memory or a piece, the move is simply not slid.
void Faire_glisser(BITMAP* Image, T_Zone Depart, T_Zone Arrivee) {
    Piece_anim = Image;
    Fond_anim = Image ? create_bitmap(TAILLE_CASE, TAILLE_CASE) : nullptr;
    if (!Fond_anim) return;
    const C_Souris_cachee Cachee;
    Ancien_x = Depart.x;
    Ancien_y = Depart.y;
    Copier_l_ecran(Fond_anim, Ancien_x, Ancien_y);
    do_line_oriented(screen, Depart.x, Depart.y, Arrivee.x, Arrivee.y, 0, Affichage_animation);
    Poser_sur_l_ecran(Fond_anim, Ancien_x, Ancien_y);
    destroy_bitmap(Fond_anim);
    Fond_anim = nullptr;
    platform::forget_clicks();
}

T_Son Son_du_coup(T_Type_coup Type) {
    if (Est_promotion(Type)) return SON_PROMO;
    return Est_prise(Type) ? SON_PRISE : SON_DEPLAC;
}

void Afficher_l_arrivee(const T_Coup& Le_coup, const C_Echiquier& Echiquier) {
    const auto [Ligne, Colonne] = Le_coup.Arrivee;
    const T_Couleur Couleur = Echiquier.Couleur_en(Colonne, Ligne);
    Afficher_une_piece_dans_la_case(Echiquier.Modele_en(Colonne, Ligne), Couleur, Ligne, Colonne);
    if (!Est_roque(Le_coup.Type_coup) || Couleur == AUCUNE) return;
    const T_Roque Roque = Colonnes_du_roque(Le_coup.Type_coup);
    Effacer_une_piece_dans_la_case(Le_coup.Depart.Ligne, Roque.Depart_tour);
    Afficher_une_piece_dans_la_case(TOUR, Couleur, Le_coup.Depart.Ligne, Roque.Arrivee_tour);
}

RGB Rougir(RGB Couleur) {
    constexpr int COMPOSANTE_MAX = 63;
    Couleur.r = static_cast<unsigned char>(std::min(2 * Couleur.r, COMPOSANTE_MAX));
    Couleur.g /= 2;
    Couleur.b /= 2;
    return Couleur;
}

// set_palette would first wait for a retrace, which X11 makes long.
void Poser_la_palette(const PALETTE Palette) {
    set_palette_range(Palette, 0, PAL_SIZE - 1, FALSE);
}

}  // namespace

void Jouer_le_coup(T_Coup Le_coup, C_Echiquier* Echiquier, Liste_de_coups* Liste,
                   T_Booleen Bool_redo, T_Booleen Bool_anim) {
    Effacer_une_piece_dans_la_case(Le_coup.Depart.Ligne, Le_coup.Depart.Colonne);
    Jouer_son(Son_du_coup(Le_coup.Type_coup));
    if (Bool_anim) {
        Faire_glisser(Image_en(Le_coup.Depart, *Echiquier), Zone_de(Le_coup.Depart),
                      Zone_de(Le_coup.Arrivee));
    }
    if (Est_prise(Le_coup.Type_coup)) {
        Effacer_une_piece_dans_la_case(Le_coup.Arrivee.Ligne, Le_coup.Arrivee.Colonne);
    }
    Echiquier->Jouer(Le_coup);
    Afficher_l_arrivee(Le_coup, *Echiquier);

    if (Bool_redo && !Liste->Courant_en_dernier()) return;
    Liste->Tronquer();
    Liste->Empiler_coup(Le_coup);
}

// Each axis gathers its share of every step and moves when that makes a whole pixel, which along
// the longer axis is every time.
void do_line_oriented(BITMAP* bmp, int x1, int y1, int x2, int y2, int d,
                      void (*proc)(BITMAP*, int, int, int)) {
    const int Longueur = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    const auto Coordonnee = [&](int Debut, int Fin, int Etape) {
        const int Cumul = Longueur / 2 + Etape * std::abs(Fin - Debut);
        return Debut + (Debut < Fin ? 1 : -1) * (Cumul / Longueur);
    };
    proc(bmp, x1, y1, d);
    for (int Etape = 1; Etape <= Longueur; ++Etape) {
        proc(bmp, Coordonnee(x1, x2, Etape), Coordonnee(y1, y2, Etape), d);
    }
}

void Interf_erreur() {
    Jouer_son(SON_ERREUR);
    PALETTE Ancienne_palette;
    PALETTE Palette_modifiee;
    get_palette(Ancienne_palette);
    std::ranges::transform(Ancienne_palette, Palette_modifiee, Rougir);
    Poser_la_palette(Palette_modifiee);
    platform::sleep(std::chrono::milliseconds(75));
    platform::forget_clicks();
    Poser_la_palette(Ancienne_palette);
}
