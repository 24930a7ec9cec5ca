/*
 * Turns mouse presses into requests for the game. Attendre_evenement polls until a press yields a
 * complete event or the window is closed. A press on a button takes effect at the release,
 * sometimes after a question; a press on a piece of the side to move starts a drag, whose two
 * squares are left in the shared Coup_propose. A refused question or a piece put back on its
 * square just resumes the polling.
 */
#include "interface/evenement.h"

#include <optional>

#include "interface/dessin.h"
#include "interface/dialogues.h"
#include "interface/plateau.h"
#include "interface/selecteur.h"
#include "interface/sons.h"
#include "platform/clock.h"
#include "platform/mouse.h"
#include "platform/window.h"

namespace {

T_Point Point_de(platform::Mouse La_souris) {
    return {La_souris.x, La_souris.y};
}

std::optional<T_Evenement> Bouton_sous(T_Point Point) {
    if (!ZONE_BOUTONS.Contient(Point)) return std::nullopt;
    // The rows follow the order of T_Evenement, shifted by one for PROPOSITION. At y = 105, (105 -
    // 40) / 30 = 2, which gives event 3, SAUVEGARDE. Adding or moving a button means changing
    // both.
    const int Case = (Point.y - ZONE_BOUTONS.y) / HAUTEUR_BOUTON;
    return T_Evenement{Case + 1};
}

// Three of the buttons first ask a question, at which the user may think again.
T_Booleen Est_confirme(T_Evenement Bouton) {
    switch (Bouton) {
        case NOUVEAU_JEU: return Confirmer_nouvelle_partie();
        case CHARGEMENT: return Demande_nom_fichier(POUR_CHARGER);
        case SAUVEGARDE: return Demande_nom_fichier(POUR_SAUVER);
        default: return VRAI;
    }
}

// The square is emptied and framed, and the pointer becomes its piece.
void Saisir(T_Position Case, const C_Echiquier& Echiquier) {
    Effacer_une_piece_dans_la_case(Case.Ligne, Case.Colonne);
    // Created after the erasing, whose own guard shows the pointer again when it ends.
    const C_Souris_cachee Cachee;
    const T_Zone Zone = Zone_de(Case);
    Encadrer(Zone, COULEUR_TEXTE);
    Encadrer({Zone.x + 1, Zone.y + 1, Zone.Largeur - 2, Zone.Hauteur - 2}, COULEUR_CADRE_INTERIEUR);
    set_mouse_sprite(Image_en(Case, Echiquier));
    // Must follow set_mouse_sprite, which resets the focus. With the centre as focus, the piece
    // lands on the square under its middle.
    set_mouse_sprite_focus(TAILLE_CASE / 2, TAILLE_CASE / 2);
}

void Reposer(T_Position Case, const C_Echiquier& Echiquier) {
    set_mouse_sprite(Souris);
    const C_Piece& La_piece = Echiquier.Piece[Echiquier.Config_Piece[Case.Colonne][Case.Ligne]];
    // Erasing first removes the frames drawn by Saisir, which would show around the piece.
    La_piece.Effacer();
    La_piece.Afficher();
}

// Whether the piece is dropped on another square. It ends up drawn on its own either way.
bool Trainer(T_Position Depart, const C_Echiquier& Echiquier) {
    Saisir(Depart, Echiquier);
    const T_Point Point = Point_de(platform::wait_for_release());
    Reposer(Depart, Echiquier);
    Coup_propose.Depart = Depart;
    // Case_sous needs a point on the board. A drop outside it counts as a return to the starting
    // square, hence as no move.
    Coup_propose.Arrivee = ZONE_PLATEAU.Contient(Point) ? Case_sous(Point) : Depart;
    return Coup_propose.Arrivee != Depart;
}

std::optional<T_Evenement> Traiter_appui(T_Point Point, T_Couleur Trait,
                                         const C_Echiquier& Echiquier) {
    if (const auto Bouton = Bouton_sous(Point)) {
        // Without this wait, the next poll could take the same press for a new click.
        platform::wait_for_release();
        if (Est_confirme(*Bouton)) return Bouton;
    } else if (ZONE_PLATEAU.Contient(Point)) {
        const T_Position Case = Case_sous(Point);
        const bool Est_au_trait = Echiquier.Couleur_en(Case.Colonne, Case.Ligne) == Trait;
        if (Est_au_trait && Trainer(Case, Echiquier)) return PROPOSITION;
    }
    return std::nullopt;
}

}  // namespace

T_Evenement Attendre_evenement(T_Couleur Trait, const C_Echiquier* Echiquier) {
    for (; !platform::take_close_request(); platform::idle()) {
        const platform::Mouse La_souris = platform::poll_mouse();
        if (La_souris.buttons == 0) {
            Test_modif_volumes();
        } else if (const auto Evenement = Traiter_appui(Point_de(La_souris), Trait, *Echiquier)) {
            return *Evenement;
        }
    }
    return QUITTER;
}

T_Booleen Souris_sur_pause() {
    // Off the buttons the optional is empty, and an empty optional never equals PAUSE.
    return Booleen(Bouton_sous(Point_de(platform::last_mouse())) == PAUSE);
}
