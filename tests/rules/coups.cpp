/*
 * Checks the list of moves with its cursor, and the 44-byte record in which a move is stored. The
 * list tests play a short game from notation, move the cursor or change the list, and compare a
 * text that shows both moves and cursor. The record tests encode and decode single moves, and the
 * last two tests send whole lists through a file handle. There the handle's position, the cursor
 * and the record size together decide what is saved or read.
 */
#include "rules/coups.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "rules/enregistrement.h"
#include "tests/support/notation.h"
#include "tests/support/scratch.h"

namespace {

const std::string CINQ_COUPS = "e2e4 d7d5 e4d5 d8d5 b1c3";

// The list walked from its tail, so that both kinds of link count; "*" follows the cursor.
std::string Etat_de(const Liste_de_coups& Liste) {
    std::string Texte;
    int Nombre = 0;
    const S_Coup_chaine* Suivant = nullptr;
    for (auto* Noeud = Liste.Queue_liste; Noeud; Suivant = Noeud, Noeud = Noeud->Precedent) {
        EXPECT_EQ(Noeud->Suivant, Suivant);
        Texte.insert(0, Noter(Noeud->Coup) + (Noeud == Liste.Coup_courant ? "*" : " "));
        ++Nombre;
    }
    EXPECT_EQ(Liste.Tete(), Suivant);
    EXPECT_EQ(Liste.Nombre_coups, Nombre);
    return Texte;
}

void Reculer(Liste_de_coups& Liste, int Pas) {
    for (T_Coup Coup; Pas > 0; --Pas) Liste.Retour(&Coup);
}

TEST(Liste, LeCurseurVaDAvantLePremierCoupAuDernier) {
    T_Partie_jouee Partie("e2e4 d7d5");
    Liste_de_coups& Liste = Partie.Liste;
    // The steps run one after another on the same list, so each row starts from the state of the
    // row above. Retour copies the move it lands on; from the first move it returns -2 and copies
    // nothing, yet the cursor still moves in front of the list. There the number of moves before
    // the cursor is 2, the whole list.
    const struct {
        int (Liste_de_coups::*Pas)(T_Coup*);
        int Resultat;
        std::string Copie, Etat;
        int Coups_avant;
    } ETAPES[] = {
        {&Liste_de_coups::Avancer, -2, "a8a8", "e2e4 d7d5*", 1},
        {&Liste_de_coups::Retour, 0, "e2e4", "e2e4*d7d5 ", 0},
        {&Liste_de_coups::Retour, -2, "a8a8", "e2e4 d7d5 ", 2},
        {&Liste_de_coups::Retour, -2, "a8a8", "e2e4 d7d5 ", 2},
        {&Liste_de_coups::Avancer, 0, "e2e4", "e2e4*d7d5 ", 0},
        {&Liste_de_coups::Avancer, 0, "d7d5", "e2e4 d7d5*", 1},
    };
    for (const auto& Etape : ETAPES) {
        T_Coup Copie{};  // reads "a8a8" while nothing is copied
        EXPECT_EQ((Liste.*Etape.Pas)(&Copie), Etape.Resultat);
        EXPECT_EQ(Noter(Copie), Etape.Copie);
        EXPECT_EQ(Etat_de(Liste), Etape.Etat);
        EXPECT_EQ(Liste.Nombre_coups_avant_Coup_courant(), Etape.Coups_avant);
    }
}

TEST(Liste, GardeSesLiensEnGagnantEtEnPerdantDesCoups) {
    T_Partie_jouee Partie(CINQ_COUPS);
    Liste_de_coups& Liste = Partie.Liste;
    T_Coup Coup;
    // The cursor is now on the third move, yet Retirer takes the first, e2e4. Empiler_coup then
    // adds it at the tail and brings the cursor along.
    Reculer(Liste, 2);
    Liste.Retirer(Coup);
    Liste.Empiler_coup(Coup);
    EXPECT_EQ(Etat_de(Liste), "d7d5 e4d5 d8d5 b1c3 e2e4*");
    Reculer(Liste, 3);
    // Tronquer drops what follows the cursor and leaves "d7d5 e4d5*". Inserer puts e2e4 back at
    // the head without moving the cursor.
    Liste.Tronquer();
    Liste.Inserer(Coup);
    EXPECT_EQ(Etat_de(Liste), "e2e4 d7d5 e4d5*");
    Reculer(Liste, 2);
    // This removes the very move under the cursor, which is left before the first one, so that
    // Tronquer empties the list. The next Retirer finds nothing and leaves Coup alone, which is
    // why e2e4 can be inserted once more.
    Liste.Retirer(Coup);
    EXPECT_TRUE(Liste.Courant_en_premier());
    Liste.Tronquer();
    Liste.Retirer(Coup);
    EXPECT_EQ(Etat_de(Liste), "");
    EXPECT_TRUE(Liste.Courant_en_dernier());
    Liste.Inserer(Coup);
    EXPECT_EQ(Etat_de(Liste), "e2e4*");
    Liste.Retirer(Coup);
    EXPECT_EQ(Etat_de(Liste), "");
}

TEST(Liste, SeuleUnePriseMenaceLeRoi) {
    Liste_de_coups Liste;
    // The first move names a king but captures nothing, and the second captures a queen. A capture
    // that also promotes counts like any other.
    Liste.Empiler_coup({{}, {}, DEPLACEMENT, REIB, ROIN, {}});
    Liste.Empiler_coup({{}, {}, PRISE, REIB, REIN, {}});
    EXPECT_FALSE(Liste.Echec_au_roi());
    Liste.Empiler_coup({{}, {}, PRISE_ET_PROMOTION_CAVALIER, PIO1N, ROIB, {}});
    EXPECT_TRUE(Liste.Echec_au_roi());
}

TEST(Liste, SAffichePourLeDebogage) {
    T_Partie_jouee Partie("e2e4 d7d5 e4d5");
    Reculer(Partie.Liste, 2);
    testing::internal::CaptureStdout();
    Partie.Liste.Afficher();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "4-6 4-4#0<-TETE<-COURANT 3-1 3-3#0 4-4 3-3#1<-QUEUE \n"
              "Nombre total de coups dans la liste : 3\n");
}

TEST(Enregistrement, ASesOctets) {
    T_Coup Coup{{6, 4}, {5, 3}, PRISE, PIO5B, PIO4N, {}};
    Coup.Ancien_booleens.Deplace_TNG = VRAI;
    // Low bytes come first: four 16-bit coordinates, then the type at 8, the moving piece at 12,
    // the captured one at 16 and six 32-bit flags from 20 on. Deplace_TNG is the second flag,
    // hence byte 24.
    T_Enregistrement Attendu = {6, 0, 4, 0, 5, 0, 3, 0, 1, 0, 0, 0, 20, 0, 0, 0, 11};
    Attendu[24] = 1;
    EXPECT_EQ(Encoder(Coup), Attendu);
    EXPECT_EQ(Decoder(Attendu), Coup);

    Coup.Type_coup = DEPLACEMENT;
    // A plain move is written with 0 as its captured piece, although Coup still holds PIO4N.
    Attendu[8] = Attendu[16] = 0;
    Coup.Ancien_booleens.Deplace_TBG = VRAI;
    Attendu[36] = 1;
    EXPECT_EQ(Encoder(Coup), Attendu);
    Attendu[19] = 0xFF;
    EXPECT_TRUE(Decoder(Attendu)) << "only a capture's Piece_arr is examined";
}

TEST(Enregistrement, RefuseChaqueChampHorsLimites) {
    // Each row spoils one byte of a valid record. High bytes count too: 1 in byte 5 turns column 5
    // into 261, and 0xFF in byte 3 makes a line negative. A flag may be only 0 or 1.
    const std::pair<std::size_t, std::uint8_t> OCTETS[] = {
        {0, 8},     {3, 0xFF}, {5, 1},   {6, 8},     {8, 8},
        {11, 0x80}, {12, 32},  {16, 32}, {19, 0xFF}, {40, 2}};
    for (const auto& [Rang, Valeur] : OCTETS) {
        T_Enregistrement Enregistrement = Encoder({{6, 4}, {5, 3}, PRISE, PIO5B, PIO4N, {}});
        Enregistrement[Rang] = Valeur;
        EXPECT_FALSE(Decoder(Enregistrement)) << "byte " << Rang;
    }
}

TEST(Liste, SeSauveJusquAuCurseurEtSeRechargeSansLeDernierFragment) {
    const Scratch Dossier;
    const int handle = open(Dossier.path("coups").c_str(), O_RDWR | O_CREAT, 0600);
    T_Partie_jouee Partie(CINQ_COUPS);
    Reculer(Partie.Liste, 2);
    ASSERT_TRUE(Partie.Liste.Sauver(handle));
    // Three moves up to the cursor, at 44 bytes each.
    EXPECT_EQ(Dossier.read("coups")->size(), 132U);

    // 100 bytes hold two whole records and 12 bytes of a third, which is dropped without an error.
    // The handle stands at the end after saving, so it must be rewound.
    ASSERT_EQ(ftruncate(handle, 100), 0);
    lseek(handle, 0, SEEK_SET);
    Liste_de_coups Lue;
    EXPECT_TRUE(Lue.Charger(handle));
    EXPECT_EQ(Etat_de(Lue), "e2e4 d7d5*");
    close(handle);
}

TEST(Liste, SignaleUneEcritureCourteEtUneErreurDeLecture) {
    const Scratch Dossier;
    const int handle = open(Dossier.path("coups").c_str(), O_WRONLY | O_CREAT, 0600);
    T_Partie_jouee Partie(CINQ_COUPS);
    // The handle is open for writing only, so the read itself fails, unlike the mere fragment
    // above.
    EXPECT_FALSE(Partie.Liste.Charger(handle));
    const auto Sauver_sans_place = [&] {
        // One byte less than five records need. The list must therefore still hold its five moves
        // after the failed load, as fewer would fit. The limit ends with the lambda.
        const FullDisk Disque(5 * 44 - 1);
        return Partie.Liste.Sauver(handle);
    };
    EXPECT_FALSE(Sauver_sans_place());
    close(handle);
}

}  // namespace
