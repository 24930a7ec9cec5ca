/*
 * Carries out the player's commands on a game in progress: stepping back and forward, the hint,
 * the change of decor and the question before leaving. Board, record of moves and side to move
 * must agree, so each step changes all three, while the hint restores the turn by undoing its own
 * move.
 */
#include "game/actions.h"

#include "engine/recherche.h"
#include "interface/ambience.h"
#include "interface/animation.h"
#include "interface/dialogues.h"
#include "interface/sons.h"
#include "platform/clock.h"
#include "platform/mouse.h"

namespace {

// The cursor must stand on a move.
void Reprendre_le_coup_courant(C_Echiquier* Echiquier, Liste_de_coups* Liste) {
    T_Coup UnCoup;
    Liste->Courant(&UnCoup);
    // The pieces are erased while the board still matches the screen, and drawn again once the
    // move is undone.
    Echiquier->Effacer_pieces();
    Echiquier->Annuler(UnCoup);
    Echiquier->Afficher_pieces();
    Liste->Retour(&UnCoup);
}

}  // namespace

void Retour_arr(C_Echiquier* Echiquier, Liste_de_coups* Liste, T_Couleur& Joueur) {
    if (Liste->Courant_en_premier()) return Interf_erreur();
    Reprendre_le_coup_courant(Echiquier, Liste);
    Joueur = Adversaire(Joueur);
}

void Retour_avt(C_Echiquier* Echiquier, Liste_de_coups* Liste, T_Couleur& Joueur) {
    if (Liste->Courant_en_dernier()) return Interf_erreur();
    // Copied out of the record before the board and the cursor change.
    T_Coup Coup_a_jouer = Liste->Apres_courant()->Coup;
    Jouer_le_coup(Coup_a_jouer, Echiquier, Liste, VRAI, FAUX);
    Liste->Avancer(&Coup_a_jouer);
    Joueur = Adversaire(Joueur);
}

void Propose(C_Echiquier* Echiquier, Liste_de_coups* Liste, T_Couleur Trait) {
    const T_Coup LeCoup = Meilleur_coup_Minmax_Alphabeta_Coup_dangereux(
        Echiquier, Trait, Profondeur_du_niveau(MOYEN));
    Jouer_le_coup(LeCoup, Echiquier, Liste, FAUX, VRAI);
    platform::sleep(std::chrono::seconds(1));
    // Clicks made while the hint was on show are dropped, so they do not act on the game
    // afterwards.
    platform::forget_clicks();
    Reprendre_le_coup_courant(Echiquier, Liste);
    Liste->Tronquer();
}

void Changer_d_ambience(const C_Echiquier* Echiquier) {
    // After the last decor the number goes back to 0.
    No_d_ambience = (No_d_ambience + 1) % NB_D_AMBIENCES;
    Charger_une_ambience(No_d_ambience, Echiquier);
}

T_Booleen _Quitter() {
    Jouer_fin();
    return Confirmer_quitter();
}
