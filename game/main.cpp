/*
 * Alternates between the setup dialog and a game until the user has confirmed leaving, then closes
 * the interface.
 */
#include <cstdlib>

#include "game/moteur.h"
#include "interface/dialogues.h"
#include "interface/interfac.h"
#include "interface/plateau.h"
#include "interface/selecteur.h"
#include "interface/textes.h"
#include "platform/memory.h"
#include "platform/mouse.h"

namespace {

void Verrouillage_variables() {
    // Taken by reference, an array stays an array and sizeof gives its full size; by value it
    // would decay to a pointer.
    const auto Verrouiller = [](const auto&... Textes) {
        (platform::lock_data(Textes, sizeof Textes), ...);
    };
    Verrouiller(s1, s2, s3, s7, s8, s9, s10, s11, s12, s13, s14, s15, s16, s17, s18);
    Verrouiller(b1, b2, b5, b6, b7, b8, b9, b10, b11, b12, b13, b14);
    Verrouiller(Path);
}

// Between two games there is nothing to lose, so closing the window needs no question.
void Sortir_si_la_fenetre_est_fermee(bool Fermee) {
    if (!Fermee) return;
    Fermer_interface();
    std::exit(EXIT_SUCCESS);
}

}  // namespace

int main(int argc, char** argv) {
    Verrouillage_variables();
    Initialiser_interface(argc, argv);

    // Declared outside the loop to outlast each game. Moteur receives copies, so players or levels
    // changed by loading a game do not come back here.
    T_Joueur Joueur_blanc = HUMAIN;
    T_Joueur Joueur_noir = HUMAIN;
    T_Niveau Niv_blanc = BAS;
    T_Niveau Niv_noir = BAS;
    do {
        platform::on_dialog_poll(Sortir_si_la_fenetre_est_fermee);
        Demande_config(Joueur_blanc, Joueur_noir, Niv_blanc, Niv_noir);
        // Removed before the game starts, because the game answers a closed window itself.
        platform::on_dialog_poll(nullptr);
        Effacer_toutes_pieces();
        Moteur(Joueur_blanc, Joueur_noir, Niv_blanc, Niv_noir);
    } while (!Terminer);

    Fermer_interface();
    return EXIT_SUCCESS;
}
