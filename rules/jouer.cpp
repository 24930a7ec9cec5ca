// Playing a move on the board, and taking it back.
#include "rules/echiquie.h"
#include "rules/roque.h"

namespace {

void Interdire_roque(T_Booleens_roques& Booleens, T_Indice_Pieces Numero) {
    if (const T_Drapeau Drapeau = Drapeau_de(Numero)) Booleens.*Drapeau = VRAI;
}

}  // namespace

void C_Echiquier::Jouer(const T_Coup& LeCoup) {
    const T_Type_coup Type = LeCoup.Type_coup;
    if (Est_prise(Type)) {
        Piece[LeCoup.Piece_arr].Pris = VRAI;
        const bool Est_un_roi = LeCoup.Piece_arr == ROIN || LeCoup.Piece_arr == ROIB;
        if (!Est_un_roi) Interdire_roque(Booleens_roques, LeCoup.Piece_arr);
    }
    if (Est_promotion(Type)) Piece[LeCoup.Piece_dep].Modele = Modele_promu(Type);
    Piece[LeCoup.Piece_dep].Position = LeCoup.Arrivee;
    Interdire_roque(Booleens_roques, LeCoup.Piece_dep);
    if (Est_roque(Type)) {
        const T_Couleur Couleur = LeCoup.Depart.Ligne == Ligne_de_fond(BLANC) ? BLANC : NOIR;
        const T_Indice_Pieces Tour = Tour_du_roque(Couleur, Type);
        Piece[Tour].Position =
            Case_en(Ligne_de_fond(Couleur), Colonnes_du_roque(Type).Arrivee_tour);
        Interdire_roque(Booleens_roques, Tour);
    }
    Construire();
}

void C_Echiquier::Annuler(T_Coup LeCoup) {
    const T_Type_coup Type = LeCoup.Type_coup;
    Booleens_roques = LeCoup.Ancien_booleens;
    if (Est_roque(Type)) {
        const T_Couleur Couleur = LeCoup.Depart.Ligne == Ligne_de_fond(NOIR) ? NOIR : BLANC;
        const int Ligne = Ligne_de_fond(Couleur);
        Piece[Roi_de(Couleur)].Position = Case_en(Ligne, COLONNE_DU_ROI);
        Piece[Tour_du_roque(Couleur, Type)].Position =
            Case_en(Ligne, Colonnes_du_roque(Type).Depart_tour);
    } else if (Type == DEPLACEMENT || Est_prise(Type) || Est_promotion(Type)) {
        if (Est_promotion(Type)) Piece[LeCoup.Piece_dep].Modele = PION;
        Piece[LeCoup.Piece_dep].Position = LeCoup.Depart;
        if (Est_prise(Type)) Piece[LeCoup.Piece_arr].Pris = FAUX;
    }
    Construire();
}
