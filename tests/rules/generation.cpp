/*
 * Checks which moves the board generates, in what order, and whether it accepts a move proposed by
 * its squares. One helper lists the moves of a single piece as text; the other counts whole
 * sequences by playing and undoing them on one board. Under AVEC_TER the moves that leave one's
 * own king attacked are dropped, while SANS_TER keeps them.
 */
#include <gtest/gtest.h>

#include "rules/echiquie.h"
#include "tests/support/notation.h"

namespace {

std::string Coups_de(const C_Echiquier& Echiquier, const char* Nom, T_Methode Methode) {
    const T_Position Case = Case_nommee(Nom);
    Liste_de_coups Liste;
    // Config_Piece is indexed by column and then line, and gives the piece that stands on the
    // named square.
    Echiquier.Coups_possibles_piece(Echiquier.Config_Piece[Case.Colonne][Case.Ligne], &Liste,
                                    Methode);
    return Noter(Liste);
}

// The board is shared by all levels, so each move played must be undone before the next.
// Demi_coups must be at least 1, for 0 would step past the case that ends the recursion.
long Suites_legales(C_Echiquier& Echiquier, T_Couleur Trait, int Demi_coups) {
    Liste_de_coups Liste;
    Echiquier.Coups_possibles(Trait, &Liste, AVEC_TER);
    // The last half-move is counted from the length of the list without being played. At depth 2
    // from the start, 20 first moves with 20 replies each give 400.
    if (Demi_coups == 1) return Liste.Nombre_coups;
    long Total = 0;
    for (const S_Coup_chaine* Noeud = Liste.Tete(); Noeud; Noeud = Noeud->Suivant) {
        Echiquier.Jouer(Noeud->Coup);
        Total += Suites_legales(Echiquier, Adversaire(Trait), Demi_coups - 1);
        Echiquier.Annuler(Noeud->Coup);
    }
    return Total;
}

TEST(Generation, CompteLesSuitesLegales) {
    const struct {
        const char* Coups;
        int Demi_coups;
        long Suites;
    } CAS[] = {
        {"", 1, 20},
        {"", 2, 400},
        {"", 3, 8'902},
        {"", 4, 197'281},
        {"", 5, 4'865'351},  // ordinary chess has 258 more: its captures en passant
        {"e2e3 e7e6 b2b3 f8d6 c1b2 g8e7 a2a4 e8g8", 3, 40'593},
        {"e2e4 a7a5 d1f3 a5a4 f3c3 a4a3 f1c4 g7g6 d2d3 a3b2 c3f6 b2c1q", 3, 1'276},
    };
    for (const auto& Cas : CAS) {
        // The side to move comes from the game just played, so a sequence of eight half-moves
        // leaves White to move.
        T_Partie_jouee Partie(Cas.Coups);
        EXPECT_EQ(Suites_legales(Partie.Echiquier, Partie.Trait, Cas.Demi_coups), Cas.Suites);
    }
}

// The moves are compared as one text, so a change of order fails as well. A promotion yields a
// queen and then a knight, and no other piece. With a king on e1 and a rook on e8 the pawn on d7
// may only take that rook, as its other moves leave the check standing. A pawn on its own first
// rank advances just one square.
TEST(Generation, ListeLesCoupsDUnePieceDansLOrdre) {
    const struct {
        const char* Pieces;
        const char* Case;
        T_Methode Methode;
        const char* Coups;
    } CAS[] = {
        {"Pd2 pc3 pe3", "d2", SANS_TER, "d2d3 d2d4 d2c3 d2e3"},
        {"pd7 Nd6 Pe6", "d7", SANS_TER, "d7e6"},
        {"Pd7 rc8 re8", "d7", SANS_TER, "d7d8q d7d8n d7c8q d7c8n d7e8q d7e8n"},
        {"Pd7 rc8 re8 Ke1", "d7", AVEC_TER, "d7e8q d7e8n"},
        {"Pa8 pb7", "a8", SANS_TER, ""},
        {"Pa1 pb2", "a1", SANS_TER, "a1a2 a1b2"},
        {"Nb7", "b7", SANS_TER, "b7d8 b7d6 b7c5 b7a5"},
        {"Qb2 pc3 Pb4 rd2", "b2", SANS_TER, "b2c3 b2a3 b2a1 b2c1 b2b3 b2b1 b2c2 b2d2 b2a2"},
        {"Ke1 Be2 re8", "e2", AVEC_TER, ""},
        {"Ke1 ke3", "e1", AVEC_TER, "e1f1 e1d1"},
    };
    for (const auto& Cas : CAS) {
        EXPECT_EQ(Coups_de(Position_de(Cas.Pieces), Cas.Case, Cas.Methode), Cas.Coups)
            << Cas.Pieces;
    }
}

TEST(Generation, LeRoqueIgnoreLEchecSaufALArrivee) {
    // In the second case the king is in check on e1 and would cross the attacked f1, yet both
    // castlings are listed. In the third, g1 is attacked and b1 is occupied, so neither is.
    const struct {
        std::string Autres_pieces;
        const char* Coups;
    } CAS[] = {
        {"", "e1d2 e1e2 e1f2 e1f1 e1d1 e1b1 e1g1"},
        {"re8 rf8", "e1d2 e1d1 e1b1 e1g1"},
        {"rg8 Nb1", "e1d2 e1e2 e1f2 e1f1 e1d1"},
    };
    for (const auto& Cas : CAS) {
        C_Echiquier Echiquier = Position_de("Ke1 Ra1 Rh1 " + Cas.Autres_pieces);
        // Castling depends on the flags as well as on the squares, so they are set for this board
        // placed by hand.
        Echiquier.Initialiser_booleens_roques();
        EXPECT_EQ(Coups_de(Echiquier, "e1", AVEC_TER), Cas.Coups) << Cas.Autres_pieces;
    }
}

TEST(Generation, UnePropositionDonneLeCoupLegalEtLaReine) {
    const C_Echiquier Echiquier = Position_de("Ke1 Pb7 ra8 kh8");
    T_Coup Coup{};
    // The numbers are column and line of the start, then of the arrival: b7 is 1, 1 and c8 is 2,
    // 0. A pawn cannot go diagonally to the empty c8, and on the next line the pawn is not Black's
    // to move.
    EXPECT_FALSE(Echiquier.Est_possible(1, 1, 2, 0, BLANC, Coup));
    EXPECT_FALSE(Echiquier.Est_possible(1, 1, 0, 0, NOIR, Coup));
    EXPECT_FALSE(Position_de("Ke1 Be2 re8 kh8").Est_possible(4, 6, 3, 5, BLANC, Coup)) << "pinned";
    // A refused proposal leaves the caller's move untouched.
    EXPECT_EQ(Coup, T_Coup{});
    EXPECT_TRUE(Echiquier.Est_possible(1, 1, 0, 0, BLANC, Coup));
    // The squares alone do not say what the pawn becomes, so the queen is chosen over the knight.
    EXPECT_EQ(Coup.Type_coup, PRISE_ET_PROMOTION_REINE);
    EXPECT_EQ(Coup.Piece_arr, TOU1N);
}

}  // namespace
