/*
 * Plays samples at the effects' volume and lets four keys change the two volumes. A poll changes
 * the shared volumes, hands the music's to the platform and redraws both boxes; an effect takes
 * its volume when it starts.
 */
#include "interface/sons.h"

#include <cstdio>

#include "interface/dessin.h"
#include "platform/keyboard.h"
#include "platform/sound.h"

namespace {

constexpr int VOLUME_MAX = 255;
constexpr int CRAN = 15;

void Afficher_un_volume(int Volume, T_Zone Boite, int y) {
    char Volume_a[16];
    // The division drops the fraction: 180 shows as 70 %, and only 255 shows as 100 %.
    std::snprintf(Volume_a, sizeof Volume_a, "%d %%", Volume * 100 / VOLUME_MAX);
    const C_Souris_ecartee Ecartee(Boite);
    Remplir(Boite, COULEUR_FOND);
    textout_centre_ex(screen, font, Volume_a, 578, y, COULEUR_TEXTE, COULEUR_FOND);
}

void Regler(int& Volume, int Touche_moins, int Touche_plus) {
    // Testing before stepping keeps the volume within 0 to 255: at 10 a step down is refused, and
    // 240 is the last value that can still rise.
    if (platform::key_is_down(Touche_moins) && Volume >= CRAN) Volume -= CRAN;
    if (platform::key_is_down(Touche_plus) && Volume <= VOLUME_MAX - CRAN) Volume += CRAN;
}

}  // namespace

void Jouer_echantillon(const SAMPLE* Echantillon) {
    constexpr int AU_CENTRE = 128;
    platform::play_effect(Echantillon, Volume_wav, AU_CENTRE, false);
}

void Jouer_son(T_Son Numero) {
    Jouer_echantillon(Son[Numero]);
}

void Jouer_fin() {
    Jouer_echantillon(Wavfin);
}

void Affiche_volumes() {
    Afficher_un_volume(Volume_wav, {560, 422, 40, 19}, 427);
    Afficher_un_volume(Volume_midi, {560, 446, 40, 24}, 453);
}

void Test_modif_volumes() {
    if (!keypressed()) return;
    clear_keybuf();  // now, so that a key pressed during the drawing is still served
    Regler(Volume_midi, KEY_F3, KEY_F4);
    Regler(Volume_wav, KEY_F1, KEY_F2);
    platform::set_music_volume(Volume_midi);
    Affiche_volumes();
}
