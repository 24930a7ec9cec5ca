/*
 * Puts the game's questions in Allegro alert boxes and turns the number of the chosen button,
 * counted from 1, into a yes or no, a player, a level or a kind of move. Yes-or-no questions go
 * through Choisir or Confirmer, which test for the first button. The rest swaps the mouse pointer
 * during a wait and draws or removes the help line under the board.
 */
#include "interface/dialogues.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>

#include "interface/dessin.h"
#include "interface/textes.h"
#include "platform/mouse.h"
#include "platform/window.h"

namespace {

// Erasing restores just this rectangle, so any text reaching beyond it would stay on the screen.
constexpr T_Zone ZONE_AIDE_PAUSE{99, 450, 300, 30};

// An alert is only just as wide as its buttons. This empty line, a little wider, gives them a
// margin.
std::string Ligne_vide(std::initializer_list<const char*> Boutons) {
    constexpr int BLANCS_PAR_BOUTON = 7;
    int Largeur = 0;
    for (const char* Bouton : Boutons) Largeur = std::max(Largeur, text_length(font, Bouton));
    // With a widest button text of 64 pixels and a space of 8, this gives 64 / 8 + 7 = 15 blanks
    // for each button, so 30 for two. The lower bound of 1 prevents a division by zero.
    const int Blancs = Largeur / std::max(text_length(font, " "), 1) + BLANCS_PAR_BOUTON;
    return std::string(Boutons.size() * static_cast<std::size_t>(Blancs), ' ');
}

// Whether the first of two buttons is chosen.
T_Booleen Choisir(const char* Question, const char* Premier, const char* Second, int Touche1,
                  int Touche2) {
    const std::string Marge = Ligne_vide({Premier, Second});
    return Booleen(alert(Marge.c_str(), Question, nullptr, Premier, Second, Touche1, Touche2) == 1);
}

T_Booleen Confirmer(const char* Ligne2, const char* Ligne3) {
    return Booleen(alert(s1, Ligne2, Ligne3, b1, b2, 'o', 'n') == 1);
}

void Demander_joueur(const char* Question, T_Joueur& Joueur, T_Niveau& Niveau) {
    Joueur = Choisir(Question, b5, b6, 'h', 'm') ? HUMAIN : MACHINE;
    if (Joueur == HUMAIN) return;
    const std::string Marge = Ligne_vide({b7, b8, b9});
    // The box answers 1 to 3, so b7 gives level 0 and b9 gives level 2.
    Niveau = T_Niveau{alert3(Marge.c_str(), s9, nullptr, b7, b8, b9, 'b', 'm', 'e') - 1};
}

void Inscrire_valeur(std::span<char> Ligne, float Valeur) {
    // The first nine characters are the label and stay, so each analysis overwrites the previous
    // number in place. The line must be longer than that; a number too long for the rest is cut,
    // not written past the end.
    const std::span<char> Apres_l_etiquette = Ligne.subspan(9);
    std::snprintf(Apres_l_etiquette.data(), Apres_l_etiquette.size(), "%6.2f", Valeur);
}

}  // namespace

void Demande_config(T_Joueur& Joueur_blanc, T_Joueur& Joueur_noir, T_Niveau& Niv_blanc,
                    T_Niveau& Niv_noir) {
    Demander_joueur(s7, Joueur_blanc, Niv_blanc);
    Demander_joueur(s8, Joueur_noir, Niv_noir);
}

T_Booleen Confirmer_nouvelle_partie() {
    return Confirmer(s13, s14);
}

T_Booleen Confirmer_quitter() {
    return Confirmer(s2, s3);
}

void Message(const char* Msg, T_Booleen& Terminer) {
    // Closing the window counts as Escape, hence as b11. The hook is removed after the answer so
    // that it does not act on later boxes.
    platform::on_dialog_poll(platform::treat_closing_as_escape);
    if (!Choisir(Msg, b10, b11, 'n', 'q')) Terminer = VRAI;
    platform::on_dialog_poll(nullptr);
}

T_Booleen Proposition_reine() {
    return Choisir(s15, b12, b13, 'r', 'c');
}

void Traiter_promotion(T_Coup& LeCoup) {
    if (!Est_promotion(LeCoup.Type_coup)) return;
    const T_Modele Promu = Proposition_reine() ? REINE : CAVALIER;
    // The capture is read from the old kind before it is replaced, so a promotion that takes a
    // piece remains a capture.
    LeCoup.Type_coup = Type_de_promotion(Promu, Est_prise(LeCoup.Type_coup));
}

void Traitement_analyse(float Result_blanc, float Result_noir, const C_Echiquier* /*Echiquier*/) {
    Inscrire_valeur(s17, Result_blanc);
    Inscrire_valeur(s18, Result_noir);
    alert(s16, s17, s18, b14, nullptr, 'o', 0);
}

void Debut_attente() {
    // This pointer belongs to the introduction's data file, which therefore has to stay loaded
    // after the introduction.
    set_mouse_sprite(Souris_attente);
}

void Arret_attente() {
    set_mouse_sprite(Souris);
}

void Afficher_aide_pause() {
    const C_Souris_ecartee Ecartee(ZONE_AIDE_PAUSE);
    textout_centre_ex(screen, font, "Cliquez sur pause pour interrompre le match", 240, 460,
                      COULEUR_AIDE_PAUSE, COULEUR_FOND);
}

void Effacer_aide_pause() {
    const C_Souris_ecartee Ecartee(ZONE_AIDE_PAUSE);
    Remettre_le_fond(ZONE_AIDE_PAUSE);
}
