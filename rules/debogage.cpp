// Dumps on the standard output, to call from a debugger.
#include <cstdio>

#include "rules/coups.h"
#include "rules/echiquie.h"

// Prints each move as column-row pairs, then # and its type. One node can carry several marks, and
// no COURANT mark means the cursor is before the first move. The total is the stored counter, not
// a recount, so it can be checked against the moves printed.
void Liste_de_coups::Afficher() const {
    for (const S_Coup_chaine* Noeud = Tete_liste; Noeud; Noeud = Noeud->Suivant) {
        const T_Coup& Coup = Noeud->Coup;
        std::printf("%d-%d %d-%d#%d%s%s%s ", Coup.Depart.Colonne, Coup.Depart.Ligne,
                    Coup.Arrivee.Colonne, Coup.Arrivee.Ligne, Coup.Type_coup,
                    Noeud == Tete_liste ? "<-TETE" : "", Noeud == Queue_liste ? "<-QUEUE" : "",
                    Noeud == Coup_courant ? "<-COURANT" : "");
    }
    std::printf("\nNombre total de coups dans la liste : %d\n", Nombre_coups);
}

// Within each colour the right rook comes before the left, the reverse of the order in DRAPEAUX.
void C_Echiquier::Afficher_booleens_roques() const {
    std::printf("Roi noir : %d, tour noire droite : %d, tour noire gauche : %d, ",
                Booleens_roques.Deplace_RN, Booleens_roques.Deplace_TND,
                Booleens_roques.Deplace_TNG);
    std::printf("roi blanc : %d, tour blanche droite : %d, tour blanche gauche : %d.\n",
                Booleens_roques.Deplace_RB, Booleens_roques.Deplace_TBD,
                Booleens_roques.Deplace_TBG);
}

void C_Echiquier::Afficher_plateau() const {
    constexpr const char* CURSEUR_EN_HAUT_A_GAUCHE = "\033[H";
    // The escape sequence moves the terminal's cursor home without clearing, so a new grid
    // overwrites the last one. No piece is drawn.
    std::printf("%s ╔═0═╤═1═╤═2═╤═3═╤═4═╤═5═╤═6═╤═7═╗\n", CURSEUR_EN_HAUT_A_GAUCHE);
    for (int Ligne = 0; Ligne < COTE; ++Ligne) {
        if (Ligne > 0) std::puts(" ╟───┼───┼───┼───┼───┼───┼───┼───╢");
        std::printf("%d║   │   │   │   │   │   │   │   ║\n", Ligne);
    }
    std::puts(" ╚═══╧═══╧═══╧═══╧═══╧═══╧═══╧═══╝");
}
