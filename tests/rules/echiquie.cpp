/*
 * Checks how the board plays and undoes moves, keeps its tables in step and judges a position.
 * Boards come from games played out of notation or from lists of placed pieces. The first two
 * tests compare whole states with a board reached in another way, by a shorter game or by
 * rebuilding the tables, so that an error hidden in a table shows even where the squares agree.
 */
#include "rules/echiquie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "tests/support/hasard.h"
#include "tests/support/notation.h"

namespace {

// The same facts are held in several tables. Comparing only the diagram would miss a piece list or
// castling flag that has fallen out of step.
bool Meme_position(const C_Echiquier& A, const C_Echiquier& B) {
    return std::ranges::equal(A.Piece, B.Piece) && A.Booleens_roques == B.Booleens_roques &&
           Diagramme(A) == Diagramme(B) &&
           std::memcmp(A.Config_Piece, B.Config_Piece, sizeof A.Config_Piece) == 0;
}

TEST(Echiquier, JoueEtAnnuleChaqueSorteDeCoup) {
    const std::string AVANT_ROQUES = "e2e4 e7e5 g1f3 d7d6 f1c4 c8e6 a2a3 b8c6 a3a4 d8d7 ";
    const std::string AVANT_PROMOTION = "a2a4 b7b5 a4b5 b8c6 b5b6 h7h6 b6b7 h6h5 ";
    // Castling on the queen's side takes the king to b8 and the rook to c8, one column further
    // than in ordinary chess.
    const struct {
        std::string Coups;
        std::size_t Ligne;
        std::string Rangee;
        T_Booleens_roques Roques;
    } CAS[] = {
        {AVANT_ROQUES + "e1g1", 7, "RNBQ.RK.", {FAUX, FAUX, FAUX, VRAI, FAUX, VRAI}},
        {AVANT_ROQUES + "a4a5 e8b8", 0, ".kr..bnr", {VRAI, VRAI, FAUX, FAUX, FAUX, FAUX}},
        {AVANT_PROMOTION + "b7b8n", 0, "rNbqkbnr", {}},
        {AVANT_PROMOTION + "b7a8q", 0, "Q.bqkbnr", {FAUX, VRAI, FAUX, FAUX, FAUX, FAUX}},
        {"h2h4 g7g5 h4g5 h7h6 g5h6 h8h6 h1h6", 2, ".......R", {FAUX, FAUX, VRAI, FAUX, FAUX, VRAI}},
    };
    for (const auto& Cas : CAS) {
        SCOPED_TRACE(Cas.Coups);
        T_Partie_jouee Partie(Cas.Coups);
        EXPECT_EQ(Diagramme(Partie.Echiquier).substr(9 * Cas.Ligne, 8), Cas.Rangee);
        EXPECT_EQ(Partie.Echiquier.Booleens_roques, Cas.Roques);

        // The same game without its last move, played afresh, is what undoing that move must give
        // back.
        const T_Partie_jouee Avant(Cas.Coups.substr(0, Cas.Coups.rfind(' ')));
        Partie.Echiquier.Annuler(Partie.Liste.Queue_liste->Coup);
        EXPECT_TRUE(Meme_position(Partie.Echiquier, Avant.Echiquier));
    }
}

TEST(Echiquier, SesTablesSuiventLesPiecesMemeApresDesCoupsInsenses) {
    // The fixed seed repeats the same moves on each run, so the number in the message leads back
    // to the failure.
    std::mt19937 Hasard(1);
    C_Echiquier Echiquier;
    for (int i = 0; i < 5000; ++i) {
        const T_Coup Coup = Coup_au_hasard(Hasard);
        // Odd turns undo a random move that was never played, so the tables must follow even where
        // the move makes no sense.
        i % 2 ? Echiquier.Annuler(Coup) : Echiquier.Jouer(Coup);
        // The rebuilding is done on a copy, since on the board itself it would wipe out the very
        // differences looked for.
        C_Echiquier Reconstruit = Echiquier;
        Reconstruit.Construire();
        ASSERT_TRUE(Meme_position(Echiquier, Reconstruit)) << "after move " << i;
    }
}

TEST(Echiquier, RendSonVerdict) {
    // Capitals are White's pieces, and Trait is the side to move. MAT_BLANC means that White has
    // given mate: in "Kb6 Rh8 ka8" it is Black who cannot move. With a black bishop on f4 the game
    // goes on, because it can step in on b8.
    const struct {
        const char* Pieces;
        T_Couleur Trait;
        T_Etat Attendu;
    } CAS[] = {
        {"Ke1 ke8", BLANC, NUL},
        {"Ke1 Nb1 ke8", NOIR, CONTINUER},
        {"Kb6 Qc7 ka8", NOIR, NUL},
        {"Kb6 Rh8 ka8", NOIR, MAT_BLANC},
        {"kb3 rh1 Ka1", BLANC, MAT_NOIR},
        {"Kb6 Rh8 ka8 bf4", NOIR, CONTINUER},
        {"kh8 bg8 pg7 rh6 Ka6 Ng6 Ng5 Rh1", NOIR, NUL},  // the knight that checks is pinned
        {"Pa4 pa5 ke8", BLANC, NUL},                     // no king, no move
        {"Kf6 Pf7 kf8", NOIR, NUL},            // e8 and g8 are held by a capture that promotes
        {"Kg6 Pg7 Ph7 kh8", NOIR, MAT_BLANC},  // and here such a capture gives the check
    };
    for (const auto& Cas : CAS) {
        T_Etat Etat;
        Position_de(Cas.Pieces).Analyser_jeu(Cas.Trait, Etat);
        EXPECT_EQ(Etat, Cas.Attendu) << Cas.Pieces;
    }
}

}  // namespace
