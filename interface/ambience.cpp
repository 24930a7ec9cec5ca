/*
 * Changes the decor: pictures, fonts, sounds, music and palette, all from one resource file. The
 * shared pointers set here lead into that loaded file, so everything using them must stop or be
 * redirected before it is unloaded. A change fades the screen out, releases the old file, loads
 * and draws the new one, then fades in.
 */
#include "interface/ambience.h"

#include "interface/conteneur.h"
#include "interface/dessin.h"
#include "interface/echec_fatal.h"
#include "interface/ressources.h"
#include "interface/sons.h"
#include "platform/mouse.h"

namespace {

constexpr int VITESSE_DU_FONDU = 3;

// Allegro's built-in font, which outlives every ambience.
FONT* const Police_d_origine = font;

// Lists the type expected at each index, because Adopter later converts the entries to those
// types.
DATAFILE* Charger_le_fichier(int Numero) {
    std::vector<T_Objet_attendu> Attendus = {
        {RESSOURCE_FOND, DAT_BITMAP},  {RESSOURCE_SOURIS, DAT_BITMAP},
        {RESSOURCE_POLICE, DAT_FONT},  {RESSOURCE_POLICE_GRASSE, DAT_FONT},
        {RESSOURCE_MUSIQUE, DAT_MIDI}, {RESSOURCE_PALETTE, DAT_PALETTE}};
    for (const int Indice : RESSOURCE_MODELE) Attendus.push_back({Indice, DAT_BITMAP});
    for (const int Indice : RESSOURCE_SON) Attendus.push_back({Indice, DAT_SAMPLE});
    DATAFILE* Conteneur = Charger_conteneur(FICHIER_RESSOURCES[Numero], Attendus);
    if (!Conteneur) Echec_fatal(stderr, "Le fichier de ressource désiré est absent.");
    return Conteneur;
}

void Adopter(DATAFILE* Conteneur) {
    Ressources = Conteneur;
    Image_de_fond = Objet<BITMAP>(Ressources, RESSOURCE_FOND);
    for (int i = 0; i < NB_MODELES; ++i) Modele[i] = Objet<BITMAP>(Ressources, RESSOURCE_MODELE[i]);
    for (int i = 0; i < NB_SONS; ++i) Son[i] = Objet<SAMPLE>(Ressources, RESSOURCE_SON[i]);
    Musique = Objet<MIDI>(Ressources, RESSOURCE_MUSIQUE);
    font = Objet<FONT>(Ressources, RESSOURCE_POLICE);
    fontb = Objet<FONT>(Ressources, RESSOURCE_POLICE_GRASSE);
    Souris = Objet<BITMAP>(Ressources, RESSOURCE_SOURIS);
    set_mouse_sprite(Souris);
}

// Echiquier may be null, in which case no pieces are drawn.
void Dessiner(const C_Echiquier* Echiquier) {
    clear_bitmap(screen);
    Poser_sur_l_ecran(Image_de_fond, 0, 0);
    if (Echiquier) Echiquier->Afficher_pieces();
    show_mouse(nullptr);  // drawing a piece shows it
    Affiche_volumes();
}

}  // namespace

int Charger_une_ambience(int Numero, const C_Echiquier* Echiquier) {
    show_mouse(nullptr);
    fade_out(VITESSE_DU_FONDU);
    Liberer_l_ambience();
    Adopter(Charger_le_fichier(Numero));
    Dessiner(Echiquier);
    // The drawing is done while the screen is dark, and the new palette brings it into view.
    fade_in(Objet<RGB>(Ressources, RESSOURCE_PALETTE), VITESSE_DU_FONDU);
    platform::forget_clicks();
    show_mouse(screen);
    // TRUE makes the music loop; play_midi returns nonzero when it fails.
    if (play_midi(Musique, TRUE) != 0) {
        Echec_fatal(stdout, "Impossible de jouer la musique d'ambience.");
    }
    return 0;
}

void Liberer_l_ambience() {
    // Nothing is loaded before the first decor, nor after an earlier release.
    if (!Ressources) return;
    stop_midi();
    for (const SAMPLE* Echantillon : Son) stop_sample(Echantillon);
    set_mouse_sprite(nullptr);
    // The current font belongs to the file about to be unloaded, so text drawn later needs the
    // built-in one.
    font = Police_d_origine;
    unload_datafile(Ressources);
    Ressources = nullptr;
}
