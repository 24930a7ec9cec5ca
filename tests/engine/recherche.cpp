/*
 * Checks the evaluation and the three root searches against reference figures: the exact bits of
 * each value, the move chosen and the number of evaluations spent. Each position is reached by
 * replaying its moves through T_Partie_jouee, and Chercher turns a series of searches into text to
 * compare. Compteur is shared by all evaluations, so it must be reset before each count. Other
 * tests cover nodes without a reply, a mated side and senseless random positions.
 */
#include "engine/recherche.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <cstring>

#include "engine/evaluation.h"
#include "tests/support/hasard.h"
#include "tests/support/notation.h"
#include "tests/support/sans_ecran.h"

namespace {

// Answers worked out independently of this code. A search is "move:evaluations", by depth from 1.
const struct {
    const char* Coups;
    // The values are the bits of a float: 0x41591eb8 is about 13.57. Both sides have that value in
    // the first entry, the opening position.
    std::uint32_t Valeur_blanc, Valeur_noir;
    // In the opening position the plain search spends 400 evaluations at depth 1, one for each of
    // 20 moves times 20 replies. Alpha-beta finds the same move with 229.
    const char *Simple, *Alphabeta, *Coup_dangereux;
} REFERENCES[] = {
    {"", 0x41591eb8, 0x41591eb8, "e2e3:400 e2e4:8902", "e2e3:229 e2e4:5192 c2c3:98518",
     "e2e3:229 e2e4:5447 c2c3:103587"},
    {"e2e3 h7h6 b1a3 e7e5 b2b3 f8a3 d1e2 a3e7 c1b2 c7c6 b2e5 d7d6 e1b1 d8c7 f2f3 e8d8 e5f6 c8f5 "
     "f6e7 c7e7",
     0x4113999a, 0x41756c8b, "e3e4:890 e3e4:24153", "e3e4:740 e3e4:16055 g2g4:450847",
     "e3e4:536 e3e4:18207 e3e4:403343"},
    {"e2e3 e7e6 f1d3 g7g5 d1f3 f8e7 g1e2 h7h6 e3e4 e7f8 d3b5 b8c6 e1g1 g8f6 f3f6 d8f6 e4e5 d7d5 "
     "e5f6",
     0x41753f7d, 0x40c41062, "e8d8:530 f8d6:15080", "e8d8:422 f8d6:6438 a7a6:102549",
     "a7a6:693 e6e5:12257 e8d8:287670"},
    {"e2e4 a7a5 d1f3 a5a4 f3c3 a4a3 f1c4 g7g6 d2d3 a3b2 c3f6 b2c1q", 0xc15876c8, 0x4211ca3e,
     "e1e2:37 e1e2:1672", "e1e2:37 e1e2:592 e1e2:22773", "e1e2:182 e1e2:2062 e1e2:72730"},
};

std::string Chercher(decltype(&Meilleur_coup_Minmax) Racine, T_Partie_jouee& Partie, int Jusqu_a) {
    std::string Resultats;
    for (int Profondeur = 1; Profondeur <= Jusqu_a; ++Profondeur) {
        // Seed and counter start afresh at each depth, so no result depends on the searches before
        // it.
        srandom(1);
        Compteur = 0;
        const T_Coup Coup = Racine(&Partie.Echiquier, Partie.Trait, Profondeur);
        if (Profondeur > 1) Resultats += ' ';
        Resultats += Noter(Coup) + ":" + std::to_string(Compteur);
    }
    return Resultats;
}

TEST(Evaluation, EstExacteAuBitPres) {
    for (const auto& Reference : REFERENCES) {
        T_Partie_jouee Partie(Reference.Coups);
        const auto Bits = [&](T_Couleur Couleur) {
            // Comparing bits is stricter than comparing floats: it also tells 0.0 from -0.0.
            return std::bit_cast<std::uint32_t>(Evaluation(Couleur, &Partie.Echiquier));
        };
        EXPECT_EQ(Bits(BLANC), Reference.Valeur_blanc) << Reference.Coups;
        EXPECT_EQ(Bits(NOIR), Reference.Valeur_noir) << Reference.Coups;
    }
}

// An overflow would stop the sanitized build.
TEST(Evaluation, SonCompteurReboucle) {
    C_Echiquier Echiquier;
    Compteur = INT32_MAX;
    Evaluation(BLANC, &Echiquier);
    EXPECT_EQ(Compteur, INT32_MIN);
}

TEST(Recherche, ChoisitLesMemesCoupsApresAutantDEvaluations) {
    for (const auto& Reference : REFERENCES) {
        T_Partie_jouee Partie(Reference.Coups);
        // The searches work on the board itself, one after another. The diagram must be the same
        // at the end, or some move was not taken back.
        const std::string Avant = Diagramme(Partie.Echiquier);
        EXPECT_EQ(Chercher(Meilleur_coup_Minmax, Partie, 2), Reference.Simple);
        EXPECT_EQ(Chercher(Meilleur_coup_Minmax_Alphabeta, Partie, 3), Reference.Alphabeta);
        EXPECT_EQ(Chercher(Meilleur_coup_Minmax_Alphabeta_Coup_dangereux, Partie, 3),
                  Reference.Coup_dangereux);
        EXPECT_EQ(Diagramme(Partie.Echiquier), Avant);
    }
}

TEST(Recherche, UnNoeudSansReponseVautLInfini) {
    // Black has only a pawn, blocked by the one on a4, so once the king has gone from e1 to e2
    // there is no reply. A MIN node is then worth 5000 and a MAX node -5000.
    C_Echiquier Echiquier = Position_de("Ke1 Pa4 pa5");
    T_Coup Coup;
    ASSERT_TRUE(Echiquier.Est_possible(4, 7, 4, 6, BLANC, Coup));
    EXPECT_EQ(Minmax(&Echiquier, Coup, BLANC, MIN, 1, BLANC), 5000.0F);
    EXPECT_EQ(Minmax_Alphabeta(&Echiquier, Coup, BLANC, MAX, 1, NOIR, 0), -5000.0F);
}

TEST(Recherche, SansCoupLegalDonneLeSignalDErreurEtRendLePointeur) {
    // Black is mated: the rook checks along the eighth rank and the king on b6 covers a7 and b7.
    // His search logs "(!)" and returns an empty move, while White's logs "()".
    C_Echiquier Echiquier = Position_de("Kb6 Rh8 ka8");
    Appels_a_l_ecran.clear();
    EXPECT_EQ(Meilleur_coup_Minmax_Alphabeta_Coup_dangereux(&Echiquier, NOIR, 2), T_Coup{});
    Meilleur_coup_Minmax_Alphabeta_Coup_dangereux(&Echiquier, BLANC, 1);
    EXPECT_EQ(Appels_a_l_ecran, "(!)()");
}

// The sanitizers watch the verdict and the search.
TEST(Evaluation, CompteLesPrisesDuGenerateurMemeDansUnePositionInsensee) {
    std::mt19937 Hasard(2);
    C_Echiquier Echiquier;
    for (int i = 0; i < 1500; ++i) {
        if (i % 8 == 0) Echiquier.Initialiser();  // or some square would nearly always be shared
        const T_Coup Coup = Coup_au_hasard(Hasard);
        // Two rounds in three play a random move and the third takes back one that need not have
        // been played, which is how the position becomes senseless.
        i % 3 ? Echiquier.Jouer(Coup) : Echiquier.Annuler(Coup);
        // The copy works out its table with the full move generators. Evaluation must leave
        // exactly the same bytes in the original's.
        C_Echiquier Temoin = Echiquier;
        Liste_de_coups Liste;
        Temoin.Coups_possibles_blancs(&Liste, SANS_TER);
        Temoin.Coups_possibles_noirs(&Liste, SANS_TER);
        Temoin.Construire_Config_Echec(&Liste);

        const T_Couleur Trait = i % 2 ? BLANC : NOIR;
        Evaluation(Trait, &Echiquier);
        ASSERT_EQ(
            std::memcmp(Echiquier.Config_Echec, Temoin.Config_Echec, sizeof Temoin.Config_Echec),
            0);
        T_Etat Etat;
        Echiquier.Analyser_jeu(Trait, Etat);
        Meilleur_coup_Minmax_Alphabeta_Coup_dangereux(&Echiquier, Trait, 1);
    }
}

}  // namespace
