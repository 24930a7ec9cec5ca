/*
 * Runs one game as a loop of turns: a human's event or a machine's search, then a chance to pause
 * if both sides are machines, then the test for the end. Players, levels, board, record and turn
 * live in one object, which loading a game rewrites in place. Two flags end things: Quitter stops
 * this game, and Terminer tells the caller to leave the program as well.
 */
#include "game/moteur.h"

#include <atomic>

#include "engine/recherche.h"
#include "game/actions.h"
#include "game/sauvegarde.h"
#include "interface/a_propos.h"
#include "interface/animation.h"
#include "interface/dialogues.h"
#include "interface/evenement.h"
#include "interface/sons.h"
#include "interface/textes.h"
#include "platform/clock.h"
#include "platform/mouse.h"
#include "platform/window.h"

namespace {

using namespace std::chrono_literals;

// Between two machines, the time after each move in which the user may suspend the match.
constexpr auto FENETRE_DE_PAUSE = 20s;

// That window is over. Written by a signal handler.
std::atomic<T_Booleen> La_seconde_est_passee = FAUX;
// A signal handler may share only lock-free atomics with the code it interrupts, so another type
// that needs a lock is refused at compile time.
static_assert(decltype(La_seconde_est_passee)::is_always_lock_free);

void Au_bout_d_une_seconde(int /*Bidon*/) {
    La_seconde_est_passee = VRAI;
}

// Whether the user presses the pause button, or closes the window, before the alarm.
bool Attendre_la_pause() {
    // Cleared before the alarm is set, or the flag left by the previous wait would end this one at
    // once.
    La_seconde_est_passee = FAUX;
    platform::alarm(FENETRE_DE_PAUSE);
    for (; !La_seconde_est_passee; platform::idle()) {
        Test_modif_volumes();
        if ((platform::poll_mouse().buttons && Souris_sur_pause()) || platform::close_requested()) {
            platform::alarm(0s);
            // Waits for the button to come up, so that this press is not taken again as a click in
            // the suspended match.
            platform::wait_for_release();
            return true;
        }
    }
    return false;
}

// Expects a finished game: whatever is neither a draw nor MAT_BLANC gets the last message.
const char* Message_de_fin(T_Etat Etat) {
    if (Etat == NUL) return s10;
    return Etat == MAT_BLANC ? s11 : s12;
}

// Moteur fills the first four members by position, so their order matters, and a new member needs
// a default and a place after them.
struct T_Partie {
    T_Joueur Joueur_blanc;
    T_Joueur Joueur_noir;
    T_Niveau Niv_blanc;
    T_Niveau Niv_noir;

    C_Echiquier Echiquier{};
    Liste_de_coups Liste{};
    T_Couleur Joueur = BLANC;  // the side to move
    T_Booleen Quitter = FAUX;  // the game ends after this pass

    void Jouer() {
        Echiquier.Afficher_pieces();
        while (!Quitter) {
            // The turn and the number of machines are worked out afresh on each pass, since
            // loading a game can change both.
            Un_humain_a_le_trait() ? Tour_de_l_humain() : Tour_de_la_machine();
            if (Nombre_de_machines() == 2) Fenetre_de_pause();
            Rendre_le_verdict();
        }
    }

private:
    bool Un_humain_a_le_trait() const {
        return (Joueur == BLANC ? Joueur_blanc : Joueur_noir) == HUMAIN;
    }

    int Nombre_de_machines() const { return (Joueur_blanc == MACHINE) + (Joueur_noir == MACHINE); }

    void Jouer_un_coup(const T_Coup& LeCoup) {
        Jouer_le_coup(LeCoup, &Echiquier, &Liste, FAUX, VRAI);
        Joueur = Adversaire(Joueur);
    }

    void Tour_de_la_machine() {
        const int Profondeur = Profondeur_du_niveau(Joueur == BLANC ? Niv_blanc : Niv_noir);
        Jouer_un_coup(
            Meilleur_coup_Minmax_Alphabeta_Coup_dangereux(&Echiquier, Joueur, Profondeur));
    }

    // Against the machine, taking back and replaying go by two, so the human keeps the turn.
    void Tour_de_l_humain() {
        const T_Evenement Evenement = Attendre_evenement(Joueur, &Echiquier);
        // Stepping back twice needs a move before the current one. If the machine has made only
        // the opening move, a single step is taken and the machine is to move again.
        const bool Par_deux =
            Evenement == REDO || (Evenement == BACK && Liste.Nombre_coups_avant_Coup_courant() > 0);
        if (Par_deux && Nombre_de_machines() > 0) Executer(Evenement);
        Executer(Evenement);
    }

    void Jouer_la_proposition() {
        const T_Position Depart = Coup_propose.Depart;
        const T_Position Arrivee = Coup_propose.Arrivee;
        T_Coup LeCoup;
        const T_Booleen Bool_possible = Echiquier.Est_possible(
            Depart.Colonne, Depart.Ligne, Arrivee.Colonne, Arrivee.Ligne, Joueur, LeCoup);
        // A refused move leaves the turn as it was, so the loop asks the same player again.
        if (!Bool_possible) return Interf_erreur();
        // Promotion is settled before the move is played and recorded.
        Traiter_promotion(LeCoup);
        Jouer_un_coup(LeCoup);
    }

    void Executer(T_Evenement Evenement) {
        switch (Evenement) {
            case PROPOSITION: Jouer_la_proposition(); break;
            case NOUVEAU_JEU: Quitter = VRAI; break;
            case CHARGEMENT:
                Charger(&Echiquier, &Liste, Joueur_blanc, Joueur_noir, Niv_blanc, Niv_noir, Joueur);
                break;
            case SAUVEGARDE: Sauver(&Liste, Joueur_blanc, Joueur_noir, Niv_blanc, Niv_noir); break;
            case REDO: Retour_avt(&Echiquier, &Liste, Joueur); break;
            case BACK: Retour_arr(&Echiquier, &Liste, Joueur); break;
            case AIDE: Propose(&Echiquier, &Liste, Joueur); break;
            case ANALYSER: Echiquier.Analyser(); break;
            case CHANGER_AMBIENCE: Changer_d_ambience(&Echiquier); break;
            // Has a meaning only while a match is suspended, where the pause loop handles it.
            case PAUSE: break;
            case A_PROPOS: APROPOS(); break;
            // Both flags take the answer, so a refusal lets the game go on.
            case QUITTER: Terminer = Quitter = _Quitter(); break;
        }
    }

    // While a match is suspended nothing is played. It can only have a human side after a load.
    void Fenetre_de_pause() {
        Afficher_aide_pause();
        for (bool En_pause = Attendre_la_pause(); En_pause && !Quitter;) {
            const T_Evenement Evenement = Attendre_evenement(Joueur, &Echiquier);
            // These two events would play a move on the board, so they are ignored during a pause;
            // the others work as usual.
            if (Evenement != PROPOSITION && Evenement != AIDE) Executer(Evenement);
            if (Evenement == PAUSE || (Evenement == SAUVEGARDE && Nombre_de_machines() < 2)) {
                En_pause = false;
            }
        }
        Effacer_aide_pause();
    }

    // Judges the position for the side now to move, so it must come after the turn has passed.
    void Rendre_le_verdict() {
        T_Etat Etat;
        Echiquier.Analyser_jeu(Joueur, Etat);
        if (Etat == CONTINUER) return;
        Message(Message_de_fin(Etat), Terminer);
        // Refusing to leave does not revive the game: it ends all the same, and the program
        // returns to the setup dialog.
        if (Terminer) Terminer = Confirmer_quitter();
        Quitter = VRAI;
    }
};

}  // namespace

void Moteur(T_Joueur Joueur_blanc, T_Joueur Joueur_noir, T_Niveau Niv_blanc, T_Niveau Niv_noir) {
    // The handler is in place before any pause window can set the alarm.
    platform::on_alarm(Au_bout_d_une_seconde);
    T_Partie{Joueur_blanc, Joueur_noir, Niv_blanc, Niv_noir}.Jouer();
}
