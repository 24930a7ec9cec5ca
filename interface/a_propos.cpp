/*
 * Draws a text panel over the game, waits for the user and restores what was underneath. The
 * covered area is kept in a bitmap of the panel's size, which must exist before anything is drawn.
 */
#include "interface/a_propos.h"

#include "interface/dessin.h"
#include "platform/clock.h"
#include "platform/mouse.h"
#include "platform/window.h"

namespace {

constexpr T_Zone PANNEAU{20, 70, 600, 320};
// Shares the panel's top edge and covers y from 70 to 100, which frames the title written at 80.
constexpr T_Zone BANDEAU{20, 70, 600, 31};

constexpr struct {
    // Measured from the top of the screen, not of the panel, so moving the panel means changing
    // these too.
    int y;
    bool En_gras;
    const char* Texte;
} LIGNES[] = {
    {80, true, "A propos de Quelvane (version 1.03)..."},
    {120, false, "Quelvane est ne d'un projet de Maitrise informatique (voir le depot du projet)."},
    {160, false,
     "Le moteur de recherche met en oeuvres des techniques d'Intelligence Artificielle :"},
    {180, false, "Recherche par Min Max avec elagage Alpha-Beta et elimination du coup dangereux."},
    {200, false, "Il a ete realise par :"},
    {220, false, "l'equipe Quelvane, pour le programme,"},
    {240, false, "et la meme equipe, pour les images et la musique."},
    {260, true, "Outils utilises :"},
    {280, false, "GCC et CMake, pour developper en C++ sous Linux."},
    {300, false, "ALLEGRO, une bibliotheque graphique pour cet environnement."},
    {320, false, "GRAFX2, un logiciel de dessin."},
    {360, true, "consulter le fichier LISEZMOI.TXT..."},
};

void Afficher_le_panneau(BITMAP* Asauver) {
    const C_Souris_cachee Cachee;
    // Saved before the fill, with the pointer hidden, or the pointer's image would come back with
    // the background.
    Copier_l_ecran(Asauver, PANNEAU.x, PANNEAU.y);
    Remplir(PANNEAU, COULEUR_FOND);
    Encadrer(PANNEAU, COULEUR_TEXTE);
    Encadrer(BANDEAU, COULEUR_TEXTE);
    for (const auto& [y, En_gras, Texte] : LIGNES) {
        textout_centre_ex(screen, En_gras ? fontb : font, Texte, SCREEN_W / 2, y, COULEUR_TEXTE,
                          COULEUR_FOND);
    }
}

// A click on the window's close button counts too, and is left for the game to answer.
void Attendre_une_touche_ou_un_clic() {
    while (!keypressed() && platform::poll_mouse().buttons == 0 && !platform::close_requested()) {
        platform::idle();
    }
    // The click must end and the key be discarded here, or the game could take them as its own
    // input.
    platform::wait_for_release();
    clear_keybuf();
}

}  // namespace

void APROPOS() {
    BITMAP* Asauver = create_bitmap(PANNEAU.Largeur, PANNEAU.Hauteur);
    if (!Asauver) return;  // a box that could not be erased is better not shown
    // A key typed earlier would otherwise close the box at once.
    clear_keybuf();
    Afficher_le_panneau(Asauver);
    Attendre_une_touche_ou_un_clic();
    const C_Souris_cachee Cachee;
    Poser_sur_l_ecran(Asauver, PANNEAU.x, PANNEAU.y);
    destroy_bitmap(Asauver);
}
