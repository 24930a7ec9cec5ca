/*
 * Brings the interface up and takes it down, each in a fixed order. Starting first fills a console
 * report, where each device writes on its own rows, then opens the window, shows the introduction
 * and loads the first ambience. Before the window, a fatal failure goes into the report through
 * Abandonner; from its opening on, it goes to stderr through Echec_fatal. Two objects of the
 * introduction's file stay in use until Fermer_interface, which frees everything before it stops
 * the library.
 */
#include "interface/interfac.h"

#include <string>

#include "interface/ambience.h"
#include "interface/conteneur.h"
#include "interface/dessin.h"
#include "interface/echec_fatal.h"
#include "interface/sons.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/sound.h"
#include "platform/window.h"

namespace {

using namespace std::chrono_literals;
using enum platform::TextColor;

constexpr int VITESSE_DU_FONDU = 2;

void Ecrire(int Colonne, int Ligne, platform::TextColor Couleur, std::string_view Texte) {
    platform::gotoxy(Colonne, Ligne);
    platform::textcolor(Couleur);
    platform::cprintf(Texte);
}

// The mark and its space fill columns 1 and 2, so the text, in another colour, starts at column 3.
void Rapporter_succes(int Ligne, const std::string& Texte) {
    Ecrire(1, Ligne, light_green, "■ ");
    Ecrire(3, Ligne, light_blue, Texte + '\n');
}

void Rapporter_echec(int Ligne, const std::string& Texte) {
    Ecrire(1, Ligne, light_red, "■ " + Texte + '\n');
}

// For failures while the report is on the console. Leaving through std::exit runs the exit
// handlers, which restore the console.
[[noreturn]] void Abandonner(int Ligne, const std::string& Texte) {
    Rapporter_echec(Ligne, Texte);
    std::exit(EXIT_FAILURE);
}

void Demarrer_la_bibliotheque(const char* Programme) {
    if (platform::start_library(Programme) != 0) {
        Abandonner(1, "Erreur d'initialisation de la bibliothèque Allegro.");
    }
    Rapporter_succes(1, "Initialisation de la bibliothèque Allegro correcte.");
    install_timer();
    Rapporter_succes(2, "Installation du gestionnaire d'horloge correcte.");
    platform::start_keyboard();
    Rapporter_succes(3, "Installation du gestionnaire de clavier correcte.");
}

void Demarrer_la_souris() {
    const int Nb_boutons = platform::start_mouse();
    if (Nb_boutons == -1) {
        Abandonner(4, "Erreur : cette machine ne dispose pas de souris ou pas de pilote installé.");
    }
    Rapporter_succes(4, "Détection d'une souris à " + std::to_string(Nb_boutons) + " boutons.");
    // No window is open yet, so there is nothing to draw the pointer on.
    show_mouse(nullptr);
}

void Demarrer_le_son() {
    if (platform::install_sound() == platform::SoundStart::started) {
        Rapporter_succes(5,
                         std::string("Détection du driver Midi : ") + platform::midi_driver_name());
        Rapporter_succes(6,
                         std::string("Détection du driver Digi : ") + platform::digi_driver_name());
    } else {
        // The game can be played without sound, so this failure is reported and the start goes on,
        // with row 6 left empty.
        Rapporter_echec(5, "Cette machine ne possède pas de dispositif audio.");
    }
    platform::set_music_volume(Volume_midi);
}

// Leaves the report four seconds to be read.
void Afficher_la_progression() {
    platform::blinkvideo();
    Ecrire(1, 9, yellow, "[   ]");
    // One mark a second fills columns 2 to 4, between the brackets; the pause after the loop is
    // the fourth second.
    for (int Colonne = 2; Colonne <= 4; ++Colonne) {
        platform::sleep(1s);
        Ecrire(Colonne, 9, yellow, "■");
    }
    platform::sleep(1s);
    platform::gotoxy(1, 10);
}

void Ouvrir_la_fenetre() {
    if (platform::open_window("Quelvane") == 0) return;
    const std::string Raison = allegro_error;
    Echec_fatal(
        stderr,
        "Le mode 640x480x256 n'a pas put être détécté par la bibliothèque Allegro:\n" + Raison);
}

void Charger_l_introduction() {
    // Each object taken from this file by index has to be listed here, since Objet casts without
    // any check.
    Res_intro = Charger_conteneur("intro.dat", {{INTRO_IMAGE, DAT_BITMAP},
                                                {INTRO_SON, DAT_SAMPLE},
                                                {INTRO_PALETTE, DAT_PALETTE},
                                                {INTRO_SOURIS_ATTENTE, DAT_BITMAP},
                                                {INTRO_SON_FIN, DAT_SAMPLE}});
    if (!Res_intro) Echec_fatal(stderr, "Le fichier de ressource d'introduction est absent.");
    // Both pointers borrow from Res_intro and are valid only until it is unloaded.
    Souris_attente = Objet<BITMAP>(Res_intro, INTRO_SOURIS_ATTENTE);
    Wavfin = Objet<SAMPLE>(Res_intro, INTRO_SON_FIN);
}

void Presentation() {
    Charger_l_introduction();
    auto* Image = Objet<BITMAP>(Res_intro, INTRO_IMAGE);
    auto* Echantillon = Objet<SAMPLE>(Res_intro, INTRO_SON);
    set_palette(black_palette);  // or the picture would flash in the wrong colours
    // Centres the picture: one 320 pixels wide on the 640-pixel screen starts at x = 160. It stays
    // invisible until its own palette replaces the black one.
    Poser_sur_l_ecran(Image, (SCREEN_W - Image->w) / 2, (SCREEN_H - Image->h) / 2);
    set_palette(Objet<RGB>(Res_intro, INTRO_PALETTE));
    Jouer_echantillon(Echantillon);
    platform::sleep(5s);

    // The pixels are already on the screen, so the picture can be freed before the fade.
    destroy_bitmap(Image);
    destroy_sample(Echantillon);
    // The rest of the file remains loaded. Without these nulls, unload_datafile would free the two
    // objects a second time in Fermer_interface.
    Res_intro[INTRO_IMAGE].dat = Res_intro[INTRO_SON].dat = nullptr;
    fade_out(VITESSE_DU_FONDU);
}

void Afficher_le_texte_de_fin() {
    platform::hide_cursor();
    platform::clrscr();
    Ecrire(1, 1, light_green, "Quelvane, le jeu d'échecs aux trois ambiances");
    Ecrire(1, 2, light_green, "version 1.03");
    Ecrire(1, 3, light_green, "Merci de lire LISEZMOI.TXT");
    Ecrire(1, 4, light_red,
           "Remarques et commentaires sont bienvenus sur le dépôt du projet Quelvane.");
    platform::gotoxy(1, 7);
    platform::sleep(1s);
    platform::show_cursor();
}

}  // namespace

void Initialiser_interface(int argc, char** argv) {
    platform::hide_cursor();
    platform::clrscr();
    // argc can be 0, and then there is no program name to pass on.
    Demarrer_la_bibliotheque(argc > 0 ? argv[0] : nullptr);
    Demarrer_la_souris();
    Demarrer_le_son();
    Afficher_la_progression();
    Ouvrir_la_fenetre();
    Presentation();
    // No game exists yet, so the null board means that no pieces are drawn.
    Charger_une_ambience(No_d_ambience, nullptr);
    Affiche_volumes();
}

void Fermer_interface() {
    fade_out(VITESSE_DU_FONDU);
    // The pointer's picture belongs to the ambience, so it is taken off the screen before that is
    // freed.
    show_mouse(nullptr);
    Liberer_l_ambience();
    // Wavfin lies in the file unloaded next, so it must not be playing by then.
    stop_sample(Wavfin);
    unload_datafile(Res_intro);
    Res_intro = nullptr;
    platform::stop_library();
    // Comes after the library has stopped, when the console is in view again.
    Afficher_le_texte_de_fin();
}
