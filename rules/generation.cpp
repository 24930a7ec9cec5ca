// Listing the moves of a position.
#include "rules/echiquie.h"
#include "rules/marche.h"

namespace {

// An arrival never holds a piece of La_piece's own side, so an occupied square means a capture. A
// promotion is named as the queen's; Coups_possibles_piece derives the knight's from it.
T_Type_coup Type_du_coup(const C_Echiquier& Echiquier, const C_Piece& La_piece, T_Position Case) {
    const bool Avec_prise = Echiquier.Couleur_en(Case.Colonne, Case.Ligne) != AUCUNE;
    if (Seule(Case) & Cases_de_promotion(La_piece.Couleur, La_piece.Modele)) {
        return Type_de_promotion(REINE, Avec_prise);
    }
    return Avec_prise ? PRISE : DEPLACEMENT;
}

// Gives Offrir the arrival and kind of each move of a piece, in the order of the list; of two
// promotions, the queen's alone.
template <class T_Offrir>
void Pour_chaque_candidat(const C_Echiquier& Echiquier, const C_Piece& La_piece, T_Offrir Offrir) {
    const auto [Couleur, Modele, Depart, Pris] = La_piece;
    for (const T_Pas Pas : Directions_de(Modele, Couleur)) {
        // The arrivals in one direction follow one another from the piece outwards.
        const T_Cases Arrivees = Arrivees_vers(Pas, Couleur, Modele, Seule(Depart), Echiquier);
        T_Position Case = Depart;
        // Only the number of bits in Reste counts: each pass clears the lowest one and goes one
        // step further, whichever square that bit stood for. A white pawn on row 6 with a free way
        // has two bits, which give rows 5 and 4. A gap among the arrivals would yield wrong
        // squares.
        for (T_Cases Reste = Arrivees; Reste != 0; Reste &= Reste - 1) {
            Case = Case + Pas;
            Offrir(Case, Type_du_coup(Echiquier, La_piece, Case));
        }
    }
    if (Modele != ROI) return;
    for (const T_Type_coup Roque : ROQUES) {
        if (!Peut_roquer(Couleur, Roque, Echiquier)) continue;
        Offrir(Case_en(Ligne_de_fond(Couleur), Colonnes_du_roque(Roque).Arrivee_roi), Roque);
    }
}

}  // namespace

// Does not look at Pris, which Coups_possibles tests first, and adds to Liste without emptying it.
void C_Echiquier::Coups_possibles_piece(int Numero, Liste_de_coups* Liste,
                                        T_Methode Methode) const {
    const C_Piece& La_piece = Piece[Numero];
    Pour_chaque_candidat(*this, La_piece, [&](T_Position Arrivee, T_Type_coup Type) {
        T_Coup Un_coup{.Depart = La_piece.Position,
                       .Arrivee = Arrivee,
                       .Type_coup = Type,
                       .Piece_dep = T_Indice_Pieces{Numero},
                       .Piece_arr = Config_Piece[Arrivee.Colonne][Arrivee.Ligne],
                       .Ancien_booleens = Booleens_roques};
        // One test serves both promotions: a knight would stand on the same square as the queen
        // and block the same lines, so the king is just as exposed.
        if (Methode != SANS_TER && !Est_legal(Un_coup, La_piece.Couleur)) return;
        Liste->Empiler_coup(Un_coup);
        if (!Est_promotion(Type)) return;
        Un_coup.Type_coup = Type_de_promotion(CAVALIER, Est_prise(Type));
        Liste->Empiler_coup(Un_coup);
    });
}

void C_Echiquier::Coups_possibles(T_Couleur Couleur, Liste_de_coups* Liste,
                                  T_Methode Methode) const {
    const int Premiere = Premiere_piece(Couleur);
    // Indexes 0 to 15 for black, 16 to 31 for white.
    for (int Numero = Premiere; Numero < Premiere + PIECES_PAR_CAMP; ++Numero) {
        if (!Piece[Numero].Pris) Coups_possibles_piece(Numero, Liste, Methode);
    }
}

void C_Echiquier::Coups_possibles_blancs(Liste_de_coups* Liste, T_Methode Methode) const {
    Coups_possibles(BLANC, Liste, Methode);
}

void C_Echiquier::Coups_possibles_noirs(Liste_de_coups* Liste, T_Methode Methode) const {
    Coups_possibles(NOIR, Liste, Methode);
}

// Plays the move on a copy and looks for a reply that takes the king. The replies are listed with
// SANS_TER because AVEC_TER would call Est_legal again for each of them, without end. The king is
// known by its index, so the test also holds when the king itself has moved.
T_Booleen C_Echiquier::Est_legal(const T_Coup& LeCoup, T_Couleur Couleur) const {
    C_Echiquier Echiquier2 = *this;
    Echiquier2.Jouer(LeCoup);
    Liste_de_coups Liste_adversaire;
    Echiquier2.Coups_possibles(Adversaire(Couleur), &Liste_adversaire, SANS_TER);
    const T_Indice_Pieces Piece_roi = Roi_de(Couleur);
    return Booleen(!Liste_adversaire.Trouver([&](const T_Coup& Reponse) {
        return Est_prise(Reponse.Type_coup) && Reponse.Piece_arr == Piece_roi;
    }));
}

// Takes columns before rows, unlike Case_en. A pawn's two promotions share their squares, so the
// squares given cannot tell one from the other.
T_Booleen C_Echiquier::Est_possible(int Colonne_dep, int Ligne_dep, int Colonne_arr, int Ligne_arr,
                                    T_Couleur Couleur_joueur, T_Coup& Coup_trouve) const {
    Liste_de_coups Liste_possible;
    Coups_possibles(Couleur_joueur, &Liste_possible, AVEC_TER);
    return Liste_possible.Recherche(Colonne_dep, Ligne_dep, Colonne_arr, Ligne_arr, Coup_trouve);
}
