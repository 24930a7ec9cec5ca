// Playing a move on the board, and taking it back.
#include "rules/echiquie.h"
#include "rules/roque.h"

namespace {

// Drapeau_de gives a null member pointer for a piece on which no castling depends, such as a
// bishop, and then nothing changes.
void Interdire_roque(T_Booleens_roques& Booleens, T_Indice_Pieces Numero) {
    if (const T_Drapeau Drapeau = Drapeau_de(Numero)) Booleens.*Drapeau = VRAI;
}

}  // namespace

void C_Echiquier::Deplacer(T_Indice_Pieces Numero, T_Position Case) {
    Lever(Numero);
    Piece[Numero].Position = Case;
    Poser(Numero);
}

// A taken piece keeps its Position, so it can be put back without being told a square.
void C_Echiquier::Marquer_pris(T_Indice_Pieces Numero, T_Booleen Pris) {
    Piece[Numero].Pris = Pris;
    Pris ? Lever(Numero) : Poser(Numero);
}

void C_Echiquier::Jouer(const T_Coup& LeCoup) {
    const T_Type_coup Type = LeCoup.Type_coup;
    // The piece taken leaves before the other arrives, since both use the same square.
    if (Est_prise(Type)) {
        Marquer_pris(LeCoup.Piece_arr, VRAI);
        if (!Est_un_roi(LeCoup.Piece_arr)) Interdire_roque(Booleens_roques, LeCoup.Piece_arr);
    }
    if (Est_promotion(Type)) Piece[LeCoup.Piece_dep].Modele = Modele_promu(Type);
    Deplacer(LeCoup.Piece_dep, LeCoup.Arrivee);
    Interdire_roque(Booleens_roques, LeCoup.Piece_dep);
    if (Est_roque(Type)) {
        const T_Couleur Couleur = LeCoup.Depart.Ligne == Ligne_de_fond(BLANC) ? BLANC : NOIR;
        const T_Indice_Pieces Tour = Tour_du_roque(Couleur, Type);
        // The king has already moved above; this brings the rook to its other side, from column 7
        // to 5 in a short castling and from 0 to 2 in a long one.
        Deplacer(Tour, Case_en(Ligne_de_fond(Couleur), Colonnes_du_roque(Type).Arrivee_tour));
        Interdire_roque(Booleens_roques, Tour);
    }
}

// Moves must be taken back last first: each restores the flags and squares that its own move
// found.
void C_Echiquier::Annuler(T_Coup LeCoup) {
    const T_Type_coup Type = LeCoup.Type_coup;
    Booleens_roques = LeCoup.Ancien_booleens;
    if (Est_roque(Type)) {
        const T_Couleur Couleur = LeCoup.Depart.Ligne == Ligne_de_fond(NOIR) ? NOIR : BLANC;
        const int Ligne = Ligne_de_fond(Couleur);
        Deplacer(Roi_de(Couleur), Case_en(Ligne, COLONNE_DU_ROI));
        Deplacer(Tour_du_roque(Couleur, Type), Case_en(Ligne, Colonnes_du_roque(Type).Depart_tour));
    } else if (Type == DEPLACEMENT || Est_prise(Type) || Est_promotion(Type)) {
        // Only pawns promote, so the move need not store the old kind.
        if (Est_promotion(Type)) Piece[LeCoup.Piece_dep].Modele = PION;
        // The reverse of Jouer: the capturer has to be off the square before the piece taken
        // returns to it.
        Deplacer(LeCoup.Piece_dep, LeCoup.Depart);
        if (Est_prise(Type)) Marquer_pris(LeCoup.Piece_arr, FAUX);
    }
}
