// Deciding whether a game goes on. The only draws are stalemate and two bare kings.
#include <algorithm>

#include "rules/echiquie.h"
#include "rules/roque.h"

namespace {

bool Restent_deux_pieces(const C_Echiquier& Echiquier) {
    return std::ranges::count(Echiquier.Piece, FAUX, &C_Piece::Pris) == 2;
}

bool Peut_jouer(const C_Echiquier& Echiquier, T_Couleur Couleur) {
    Liste_de_coups Liste;
    Echiquier.Coups_possibles(Couleur, &Liste, AVEC_TER);
    return Liste.Nombre_coups > 0;
}

// Only a legal capture counts here, so a pinned attacker gives no check. Nor is a side without
// a king ever in check.
bool Est_en_echec(const C_Echiquier& Echiquier, T_Couleur Couleur) {
    const C_Piece& Roi = Echiquier.Piece[Roi_de(Couleur)];
    if (Roi.Pris || Roi.Modele != ROI) return false;
    Liste_de_coups Liste_adversaire;
    Echiquier.Coups_possibles(Adversaire(Couleur), &Liste_adversaire, AVEC_TER);
    return Liste_adversaire.Trouver([&](const T_Coup& Coup) {
        return Est_prise(Coup.Type_coup) && Coup.Arrivee == Roi.Position;
    });
}

T_Etat Verdict(const C_Echiquier& Echiquier, T_Couleur Couleur) {
    if (Restent_deux_pieces(Echiquier)) return NUL;
    if (Peut_jouer(Echiquier, Couleur)) return CONTINUER;
    if (!Est_en_echec(Echiquier, Couleur)) return NUL;
    return Couleur == BLANC ? MAT_NOIR : MAT_BLANC;
}

}  // namespace

void C_Echiquier::Analyser_jeu(T_Couleur Couleur, T_Etat& Etat) const {
    Etat = Verdict(*this, Couleur);
}
