// The game's start: its report, and every way in which it can fail.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "tests/programs/player.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

using Start = Player;

TEST_F(Start, ReportsInPlainLinesAndPlaysOnWithoutSound) {
    start_game();
    // The expression must match the whole output, so an escape sequence or an extra line would
    // fail. Only the number of mouse buttons may vary.
    EXPECT_THAT(output(),
                testing::MatchesRegex("■ Initialisation de la bibliothèque Allegro correcte.\n"
                                      "■ Installation du gestionnaire d'horloge correcte.\n"
                                      "■ Installation du gestionnaire de clavier correcte.\n"
                                      "■ Détection d'une souris à [1-9] boutons.\n"
                                      "■ Cette machine ne possède pas de dispositif audio.\n"
                                      "\n\n\n\\[■■■]\n"));
    EXPECT_EQ(errors(), "");
}

TEST_F(Start, ColoursATerminalAndRestoresItOnASignal) {
    expect_ambience(MEDIEVAL);
    for (const int number : {SIGINT, SIGHUP, SIGTSTP}) {
        SCOPED_TRACE(strsignal(number));
        // Without O_NONBLOCK the reading loop below would hang once the game has nothing more to
        // say. O_NOCTTY keeps the terminal from becoming the test's own.
        const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_TRUE(terminal >= 0 && grantpt(terminal) == 0 && unlockpt(terminal) == 0);
        // The window of the previous round must be gone first, or the next see() could find that
        // one instead of the new game.
        see_no("Joueur BLANC");
        Process played({"./quelvane_fast"}, variables(), folder.path(), ptsname(terminal));
        see("Joueur BLANC");
        played.signal(number);
        // SIGTSTP suspends the game rather than ending it, so there is no exit status to wait for.
        // A death by signal reads as a negative number, -2 for SIGINT.
        if (number != SIGTSTP) {
            EXPECT_EQ(played.status(), -number);
        }

        std::string shown;
        EXPECT_TRUE(eventually([&] {
            // The text piles up over the attempts, as the game may write it in pieces. It must end
            // by resetting the colours and showing the cursor again.
            for (char byte; read(terminal, &byte, 1) == 1;) shown += byte;
            return shown.ends_with("\033[0m\033[?25h");
        }));
        close(terminal);
        EXPECT_THAT(shown, StartsWith("\033[?25l"));
        // Row 5 is where this message stands in the plain report too; 91 is bright red.
        EXPECT_THAT(shown, HasSubstr("\033[5;1H\033[91m■ Cette machine"));
    }
}

TEST_F(Start, FailsWithoutADisplay) {
    display_name = "";
    start({"./quelvane_fast"});
    EXPECT_EQ(program->status(), 1);
    EXPECT_EQ(output(), "■ Erreur d'initialisation de la bibliothèque Allegro.\n");
}

TEST_F(Start, FailsOnAnUnusableFile) {
    // Both files are read while intact, so that each can stand in for the other as a valid file
    // with the wrong contents.
    const std::string intro = *folder.read("intro.dat");
    const std::string ambience = *folder.read("MEDIEVAL.DAT");
    const std::string no_intro = "Le fichier de ressource d'introduction est absent.\n";
    const std::string no_ambience = "Le fichier de ressource désiré est absent.\n";
    const struct {
        std::string name, bytes, message;
    } cases[] = {
        {"intro.dat", "", no_intro},
        {"intro.dat", ambience, no_intro},     // the wrong kinds
        {"MEDIEVAL.DAT", intro, no_ambience},  // too few objects
        {"MEDIEVAL.DAT", ambience.substr(0, ambience.size() / 2), no_ambience},
        {"sound.cfg", "gfx_card = NONE\n",
         "Le mode 640x480x256 n'a pas put être détécté par la bibliothèque Allegro:\n"},
    };
    for (const auto& [name, bytes, message] : cases) {
        // The file is put back after each case, so that the next one fails for its own reason. The
        // scratch folder need not have a sound.cfg, hence the fallback.
        const std::string before = folder.read(name).value_or("");
        folder.write(name, bytes);
        start({"./quelvane_fast"});
        EXPECT_EQ(program->status(), 1) << name;
        // Only the beginning is compared, since the message about the screen mode ends in a colon
        // and may be followed by a reason.
        EXPECT_THAT(errors(), StartsWith(message));
        folder.write(name, before);
    }
}

TEST_F(Start, PlaysOnWithoutMusicWhenTheInstrumentsAreDamaged) {
    // ALSA's null device opens without a server, so digital sound works and only the MIDI side can
    // fail.
    set_sound_device("type null");
    const std::string intact = *folder.read("patches.dat");
    for (const auto& [place, byte] : {std::pair{54U, '\xF1'}, {58U, '\x87'}}) {
        // Each round alters a single byte in a fresh copy and leaves the length as it was, so the
        // damage does not add up.
        folder.write("patches.dat", std::string(intact).replace(place, 1, 1, byte));
        start_game();
        EXPECT_THAT(output(), HasSubstr("Midi : No sound\n■ Détection du driver Digi : ALSA\n"));
    }
}

TEST_F(Start, NoticesAMissingAmbienceOnlyOnSwitchingToIt) {
    std::filesystem::remove(folder.path("NATURA.DAT"));
    // The start succeeds although the file is gone; the program exits with 1 only after the click.
    start_game();
    click(CHANGER_AMBIENCE);
    EXPECT_EQ(program->status(), 1);
    EXPECT_EQ(errors(), "Le fichier de ressource désiré est absent.\n");
}

TEST_F(Start, TakesItsSoundFromTheFirstConfigurationFound) {
    set_sound_device("type null");
    const auto report = [&] {
        start({"env", "ALLEGRO=" + home.path("anything"), "./quelvane_fast"});
        // The bracket comes after the driver lines, so once it is there the report is complete.
        EXPECT_TRUE(eventually([&] { return output().find('[') != std::string::npos; }));
        return output();
    };
    EXPECT_THAT(report(), HasSubstr("Midi : DIGMID\n■ Détection du driver Digi : ALSA\n"));
    home.write("sound.cfg", "digi_card = 0\r\nmidi_card = 0\r\n");
    EXPECT_THAT(report(), HasSubstr("Midi : No sound\n■ Détection du driver Digi : No sound\n"));
    folder.write("sound.cfg", "digi_card = 7\n");
    EXPECT_THAT(report(), HasSubstr("pas de dispositif audio"));
    folder.write("allegro.cfg", "[sound]\nmidi_card = 0\n");
    EXPECT_THAT(report(), HasSubstr("Midi : No sound\n■ Détection du driver Digi : ALSA\n"));
}

}  // namespace
