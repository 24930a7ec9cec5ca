/*
 * Checks that a game is saved and loaded whole or not at all. Wrappers around write, fsync, close
 * and rename make a chosen call fail, and the fixture keeps a game, its players and their levels
 * beside a scratch folder. Sauver and Charger act on that state, and Attendre compares it with a
 * game replayed from text. The last test loads damaged files and plays on from those that are
 * accepted.
 */
#include "game/sauvegarde.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/recherche.h"
#include "game/actions.h"
#include "interface/animation.h"
#include "interface/selecteur.h"
#include "tests/support/en_memoire.h"
#include "tests/support/hasard.h"
#include "tests/support/notation.h"
#include "tests/support/scratch.h"

namespace {

// Counts down the calls that a save makes on the disk; the one that brings it to 0 fails.
int Appels_avant_la_panne = 0;

bool En_panne() {
    // At 0 nothing is counted, so after the failure calls work again. From 2, the first call
    // passes, the second fails and the third passes.
    if (Appels_avant_la_panne == 0 || --Appels_avant_la_panne > 0) return false;
    errno = EIO;
    return true;
}

}  // namespace

extern "C" {
// With the linker's wrap option, calls to write go to __wrap_write, and __real_write is the
// library's own. C linkage keeps these names as written.
ssize_t __real_write(int, const void*, size_t);
int __real_fsync(int);
int __real_close(int);
int __real_rename(const char*, const char*);

ssize_t __wrap_write(int Handle, const void* Octets, size_t Nombre) {
    return En_panne() ? -1 : __real_write(Handle, Octets, Nombre);
}
int __wrap_fsync(int Handle) {
    return En_panne() ? -1 : __real_fsync(Handle);
}
int __wrap_close(int Handle) {
    // The handle is really closed before a failure is feigned, so that none is left open.
    return __real_close(Handle) != 0 || En_panne() ? -1 : 0;
}
int __wrap_rename(const char* Ancien, const char* Nouveau) {
    return En_panne() ? -1 : __real_rename(Ancien, Nouveau);
}
}

namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// The s suffix keeps the final zero byte, which makes 17 bytes. With four words of 4 bytes the
// header takes 33.
const std::string SIGNATURE = "PARTIE D'ECHECS\x1A\0"s;

std::string Mots(std::initializer_list<char> Valeurs) {
    std::string Octets;
    // Each value becomes a four-byte word with its low byte first: 2 gives 02 00 00 00.
    for (const char Valeur : Valeurs) Octets += {Valeur, 0, 0, 0};
    return Octets;
}

class Sauvegarde : public EnMemoire {
protected:
    Sauvegarde() { Dossier.path("p.CHS").copy(Nom_de_fichier_de_sauvegarde, sizeof Path - 1); }

    // Both tell whether they went without the error cue.
    bool Sauver() {
        ::Sauver(&Partie.Liste, Blanc, Noir, Niv_blanc, Niv_noir);
        return Signaux_d_erreur() == 0;
    }

    bool Charger(const std::string& Octets) {
        Dossier.write("p.CHS", Octets);
        ::Charger(&Partie.Echiquier, &Partie.Liste, Blanc, Noir, Niv_blanc, Niv_noir, Partie.Trait);
        return Signaux_d_erreur() == 0;
    }

    // Takes the players and the levels as digits, as in "0112".
    void Attendre(const std::string& En_tete, const std::string& Coups) {
        // Replaying the moves from the start gives the board and the side to move that the
        // fixture's game must show.
        const T_Partie_jouee Attendue(Coups);
        EXPECT_EQ((std::ostringstream() << Blanc << Noir << Niv_blanc << Niv_noir).str(), En_tete);
        EXPECT_EQ(Noter(Partie.Liste), Coups);
        EXPECT_EQ(Diagramme(Partie.Echiquier), Diagramme(Attendue.Echiquier));
        EXPECT_EQ(Partie.Trait, Attendue.Trait);
    }

    Scratch Dossier;
    T_Partie_jouee Partie{"e2e4 d7d5 e4d5"};
    // With the levels below, these are the "0112" that tests expect when a load changes nothing.
    T_Joueur Blanc = HUMAIN, Noir = MACHINE;
    T_Niveau Niv_blanc = MOYEN, Niv_noir = ELEVE;
};

TEST_F(Sauvegarde, EcritLEnTeteEtLesCoupsJusquAuCurseurAuBoutDUnLien) {
    // The old content is longer than the 121 bytes of the save, so any remnant would show.
    Dossier.write("cible", std::string(1000, 'x'));
    fs::permissions(Dossier.path("cible"), fs::perms{0640});
    fs::create_symlink("cible", Dossier.path("p.CHS"));
    // Steps back over e4d5, which must then be absent from the file.
    Retour_arr(&Partie.Echiquier, &Partie.Liste, Partie.Trait);
    ASSERT_TRUE(Sauver());
    EXPECT_EQ(Dossier.read("cible"), SIGNATURE + Mots({0, 1, 1, 2}) + Octets_de("e2e4 d7d5"));
    EXPECT_EQ(fs::status(Dossier.path("cible")).permissions(), fs::perms{0640});
}

TEST_F(Sauvegarde, ChaquePanneLaisseLAncienFichierIntact) {
    Dossier.write("p.CHS", "ancien");
    const auto Verifier = [&](bool Reussie) {
        EXPECT_FALSE(Reussie);
        EXPECT_EQ(Dossier.read("p.CHS"), "ancien");
        // The folder must hold nothing else, so a temporary file may not outlive a failed save.
        EXPECT_THAT(Dossier.names(), testing::ElementsAre("p.CHS"));
    };
    // Five writes, the flush, the close and the rename.
    for (int Appel = 1; Appel <= 8; ++Appel) {
        SCOPED_TRACE(Appel);
        Appels_avant_la_panne = Appel;
        Verifier(Sauver());
    }
    const auto Sauver_dans = [&](std::size_t Place) {
        const FullDisk Disque(Place);
        return Sauver();
    };
    // The save takes 33 bytes plus 44 for each of the three moves, 165 in all. Every smaller space
    // must fail, and exactly 165 must do.
    for (std::size_t Place = 0; Place < 33 + 3 * 44; ++Place) Verifier(Sauver_dans(Place));
    EXPECT_TRUE(Sauver_dans(33 + 3 * 44));
}

TEST_F(Sauvegarde, RefuseUnFichierProtegeEnEcriture) {
    Dossier.write("p.CHS", "ancien");
    fs::permissions(Dossier.path("p.CHS"), fs::perms{0444});
    // The folder is open to everyone, so only the file's own mode can be the ground for refusing.
    fs::permissions(Dossier.path(), fs::perms::all);
    const auto Sauver_sans_privilege = [&] {
        constexpr uid_t PERSONNE = 65534;
        // Root ignores file modes, so the process first gives up its rights. It cannot get them
        // back, which is why this runs in the child process of an exit test.
        _exit((geteuid() != 0 || setuid(PERSONNE) == 0) && !Sauver() ? 0 : 1);
    };
    EXPECT_EXIT(Sauver_sans_privilege(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Dossier.read("p.CHS"), "ancien");
}

TEST_F(Sauvegarde, ChargeCeQueLeFichierContient) {
    const struct {
        std::string Octets, En_tete, Coups;
    } CAS[] = {
        {SIGNATURE, "0112", ""},
        {SIGNATURE + Mots({1, 0}), "1012", ""},
        {SIGNATURE + Mots({1, 1, 0, 1}) + Octets_de("g1f3"), "1101", "g1f3"},
        {SIGNATURE + Mots({0, 0, 7, 9}) + Octets_de("a2a4 b7b5") + "fragment", "0079", "a2a4 b7b5"},
    };
    // The cases share one fixture. Header words missing from a file leave the present values: the
    // second case sets the players and keeps levels 1 and 2. An incomplete move at the end is
    // ignored.
    for (const auto& Cas : CAS) {
        EXPECT_TRUE(Charger(Cas.Octets));
        Attendre(Cas.En_tete, Cas.Coups);
    }
}

TEST_F(Sauvegarde, RefuseEnEntierUnFichierAbime) {
    // Levels 7 and 9 passed above with two human players, but level 3 is refused here for a
    // machine. In the last case a bad second move must also undo the good first one.
    const std::string CAS[] = {
        "",
        SIGNATURE.substr(0, 16),
        SIGNATURE.substr(0, 16) + "x" + Mots({0, 0, 0, 0}),
        SIGNATURE + Mots({1, 0, 0, 0}).substr(0, 6),
        SIGNATURE + Mots({2, 0, 0, 0}),
        SIGNATURE + Mots({0, 1, 0, 3}),
        SIGNATURE + Mots({1, 0, 0, 0}) + Octets_de("a2a4") + std::string(44, '\x08'),
    };
    for (const std::string& Octets : CAS) {
        EXPECT_FALSE(Charger(Octets)) << testing::PrintToString(Octets);
        // The fixture's game must be untouched, even when the fault lies at the end of the file.
        Attendre("0112", "e2e4 d7d5 e4d5");
    }
}

TEST_F(Sauvegarde, NeGardeNiLeConseilNiLesCoupsReprisAvantLui) {
    Retour_arr(&Partie.Echiquier, &Partie.Liste, Partie.Trait);
    Propose(&Partie.Echiquier, &Partie.Liste, Partie.Trait);
    Attendre("0112", "e2e4 d7d5");
}

// Whatever loads must survive all that a player can do next. The sanitizers judge that.
TEST_F(Sauvegarde, SurvitAuxFichiersMutes) {
    const std::string Sain =
        SIGNATURE + Mots({0, 1, 0, 0}) +
        Octets_de("e2e4 a7a5 g1f3 a5a4 f1c4 a4a3 e1g1 a3b2 d2d4 b2a1q c4f7 e8f7");
    std::mt19937 Hasard(3);
    int Acceptes = 0;
    for (int Essai = 0; Essai < 400; ++Essai) {
        std::string Octets = Sain;
        for (auto n = Hasard() % 12; n > 0; --n) {
            // Replaces one of the 12 moves, each 44 bytes after the 33 of the header, by another
            // of equal length, so the later ones stay in place.
            Octets.replace(33 + 44 * (Hasard() % 12), 44, Octets_de(Coup_au_hasard(Hasard)));
        }
        for (auto n = Hasard() % 3; n > 0; --n) {
            const auto Rang = Hasard() % Octets.size();
            // Small values are often valid in a field, so some of these changes get past the first
            // checks.
            Octets[Rang] = static_cast<char>(Hasard() % 40);
        }
        if (Essai % 8 == 0) Octets.resize(Hasard() % Octets.size());
        if (!Charger(Octets)) continue;
        ++Acceptes;

        // Takes back every loaded move, then replays up to 13, one more than the undamaged game
        // has.
        auto& [Echiquier, Liste, Trait] = Partie;
        while (!Liste.Courant_en_premier()) Retour_arr(&Echiquier, &Liste, Trait);
        for (auto n = Hasard() % 14; n > 0; --n) Retour_avt(&Echiquier, &Liste, Trait);
        T_Etat Etat;
        Echiquier.Analyser_jeu(Trait, Etat);
        if (Etat == CONTINUER) Propose(&Echiquier, &Liste, Trait);
        const T_Coup Coup = Meilleur_coup_Minmax_Alphabeta_Coup_dangereux(&Echiquier, Trait, 1);
        Jouer_le_coup(Coup, &Echiquier, &Liste, FAUX, VRAI);
        // Clears the error cues of this round, which would otherwise count against the next load.
        Signaux_d_erreur();
    }
    // The bounds keep the test meaningful: if nearly all files were refused or accepted, one of
    // the two paths would hardly be tried.
    EXPECT_THAT(Acceptes, testing::AllOf(testing::Gt(100), testing::Lt(350)));
}

}  // namespace
