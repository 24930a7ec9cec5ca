/*
 * Plays the chess game from outside, as a person would: input goes in through xdotool, and the
 * outcome is judged by screenshots, saved files, printed text and the exit status. Most tests let
 * start_game answer the player questions, then alternate gestures with see_game, which waits for
 * the expected board. The moves seen last are kept in `game`, and play appends to it, so a step
 * that changes the position in another way needs a see_game before the next play.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "tests/programs/player.h"
#include "tests/support/notation.h"

namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class Game : public Player {
protected:
    // The end-of-game box covers the board, so a last move cannot be seen on it.
    void play_to_mate() {
        // Appends to `game`, so the board must be at the starting position and `game` empty, as
        // choose_players leaves them when white is a person. The mating d8h4 is not recorded
        // there.
        play("f2f3 e7e5 g2g4");
        drag("d8h4");
        see("Victoire des noirs !");
    }

    // A save is a header of 33 bytes and then 44 bytes a move: three moves make 33 + 44 * 3 = 165.
    // Waiting for the exact size keeps a half-written file from being read. On a timeout the test
    // fails, but goes on with what is there.
    std::string saved(const std::string& name, std::size_t moves) const {
        EXPECT_TRUE(
            eventually([&] { return folder.read(name).value_or("").size() == 33 + 44 * moves; }));
        return folder.read(name).value_or("");
    }
};

TEST_F(Game, EndsInMateAndLeavesOnlyWhenConfirmed) {
    start_game();
    play_to_mate();
    click("Quitter");
    answer("de vouloir quitter", "n");
    choose_players("h", "h");
    play_to_mate();
    press("Escape");
    answer("de vouloir quitter", "o");
    // Waits for the program to end, so the output read next is complete.
    EXPECT_EQ(program->status(), 0);
    EXPECT_THAT(output(), HasSubstr("version 1.03\nMerci de lire LISEZMOI.TXT\n"));
}

TEST_F(Game, DragsAPieceAndRefusesAnIllegalMove) {
    start_game();
    const Point over{300, 250};
    xdotool(move_to(middle_of("e4")) + "mousedown 3" + move_to(middle_of("g1")));
    ASSERT_TRUE(eventually([&] { return screenshot().has(341, 391, palette()[245]); }))
        << "a held button picks up the piece that it reaches";
    xdotool(move_to(over));
    EXPECT_TRUE(eventually([&] {
        const Picture picture = screenshot();
        return picture.has(340, 390, palette()[255]) &&
               picture.shows(bitmap(0), palette(), {over.x - 25, over.y - 25});
    }));
    // The board covers x from 40 to 439, so 440 is the first column beyond it, and the piece must
    // go back to g1.
    xdotool(move_to({440, 300}) + "mouseup 3" + move_to(parking));  // just off the board
    see_game("");
    drag("e7e5");
    drag("e2e5");
    see_error_cue();
    play("e2e4");
}

TEST_F(Game, CastlesPromotesTakesBackAndReplays) {
    start_game();
    const std::string before = "e2e4 d7d5 e4d5 b8c6 d5c6 c8g4 c6b7 d8d7 g1f3 a7a6 f1e2 a6a5";
    play(before + " b7a8n");
    click(BACK);
    see_game(before);
    play("b7b8q a8b8 e1g1");
    const std::string end = game;

    // Ten clicks in one burst.
    xdotool(move_to({540, 175}) + "click --repeat 10 --delay 0 1" + move_to(parking));
    // Twelve moves and then three make fifteen, and ten taken back leave five.
    see_game("e2e4 d7d5 e4d5 b8c6 d5c6");
    // Ten of the eleven clicks bring the moves back. The last finds nothing to replay and sets off
    // the error cue.
    xdotool(move_to({540, 145}) + "click --repeat 11 --delay 0 1" + move_to(parking));
    see_error_cue();
    see_game(end);

    click(NOUVEAU_JEU);
    answer("une nouvelle partie ?", "Escape");
    see_game(end);
    click(NOUVEAU_JEU);
    answer("une nouvelle partie ?", "o");
    choose_players("h", "h");
    // b1c3, c1f4 and d1d2 clear the way for the king to go from e1 to b1.
    play("d2d4 a7a6 b1c3 a6a5 c1f4 a5a4 d1d2 a4a3 e1b1");
}

TEST_F(Game, TheMachineRepliesAndItsMoveIsTakenBackWithOurs) {
    // White is the machine, at the level of key e, so its own first move is what must appear.
    start_game("me", "h");
    see_game("c2c3");
    click(ANALYSER);
    see("Blancs :  13.62");
    answer("Noirs  :  13.57", "o");
    see_game("c2c3");

    drag("e7e5");
    see_game("c2c3 e7e5 d1c2");
    // One click takes back two moves. Without our e7e5 going too, the machine would be on move
    // again.
    click(BACK);
    see_game("c2c3");
    click(REDO);
    see_game("c2c3 e7e5 d1c2");
}

// On the real clock, which also leaves time to click while the hint's piece slides.
TEST_F(Game, AsShippedGivesAHintAndIgnoresClicksMeanwhile) {
    expect_ambience(MEDIEVAL);
    start({"./quelvane"});
    choose_players("h", "h");
    click(AIDE);
    ASSERT_TRUE(eventually([&] { return board_on(screenshot()).find('?') != std::string::npos; }));
    // This click falls while a square reads '?', covered by the sliding piece. Had it been kept,
    // the About box would stand in the way of the moves that follow.
    click(A_PROPOS);
    see_game("e2e4");
    see_game("");
    play("a2a3");
    click(QUITTER);
    answer("de vouloir quitter", "o");
    EXPECT_EQ(program->status(), 0);
}

TEST_F(Game, SavesAndLoads) {
    start_game();
    play("e2e4 d7d5 e4d5");
    click(SAUVEGARDE);
    see("Sauvegarde d'une partie");
    xdotool("type par");
    answer("Sauvegarde d'une partie", "Escape");
    choose_file(SAUVEGARDE, "tie");  // the selector opens on what was typed
    const std::string bytes = saved("partie.CHS", 3);
    // The s suffix makes strings that keep their zero bytes, where a plain literal would end at
    // the first one.
    EXPECT_EQ(bytes.substr(0, 33), "PARTIE D'ECHECS\x1A"s + std::string(17, '\0'));
    // The third record starts at 33 + 2 * 44 = 121. It opens with e4 and d5 as columns and rows
    // counted from a8, (4, 4) and (3, 3), two bytes each with the low one first. 17 bytes and 27
    // zeros make up the 44.
    EXPECT_EQ(bytes.substr(33 + 88),
              "\4\0\4\0\3\0\3\0\1\0\0\0\x14\0\0\0\x0B"s + std::string(27, '\0'));

    play("d8d5");
    // With no name typed, the one that the selector proposes is taken, here the file just saved.
    choose_file(CHARGEMENT, "");
    see_game("e2e4 d7d5 e4d5");
    play("g8f6");

    // Twenty bytes end inside the 33-byte header, so the load is refused and the current game
    // stays as it was.
    folder.write("partie.CHS", bytes.substr(0, 20));
    choose_file(CHARGEMENT, "");
    see_error_cue();
    see_game(game);
}

TEST_F(Game, JudgesALoadedGameAtOnce) {
    // The first game ends in mate. The second is a stalemate: black is not in check but has no
    // legal move.
    const std::pair<std::string, std::string> endings[] = {
        {"e2e4 f7f6 d2d4 g7g5 d1h5", "Victoire des blancs !"},
        {"e2e3 a7a5 d1h5 a8a6 h5a5 h7h5 h2h4 a6h6 a5c7 f7f6 c7d7 e8f7 d7b7 d8d3 b7b8 d3h7 b8c8 "
         "f7g6 c8e6",
         "Match nul !"},
    };
    start_game();
    choose_file(SAUVEGARDE, "partie");
    // A game saved before its first move is a bare header, to which the moves of each ending are
    // joined.
    const std::string header = saved("partie.CHS", 0);
    for (const auto& [moves, message] : endings) {
        folder.write("partie.CHS", header + Octets_de(moves));
        choose_file(CHARGEMENT, "");
        answer(message, "n");
        choose_players("h", "h");
    }
}

TEST_F(Game, SavesInADeepFolderButNeverUnderACutName) {
    std::string deep;
    while (folder.path(deep).size() < 1000) deep += "profond/";
    std::filesystem::create_directories(folder.path(deep));
    // The program runs from the deep folder, so its data files must be found there too.
    for (const char* name : {"intro.dat", "MEDIEVAL.DAT"}) {
        std::filesystem::copy_symlink(folder.path(name), folder.path(deep + name));
    }
    expect_ambience(MEDIEVAL);
    start({folder.path("quelvane_fast")}, deep);
    choose_players("h", "h");
    choose_file(SAUVEGARDE, "court");
    saved(deep + "court.CHS", 0);
    choose_file(SAUVEGARDE, ".et-beaucoup-trop-long");
    see_error_cue();
    // The two links and court.CHS: the refused name has left no file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path(deep)), {}), 3);
}

TEST_F(Game, CyclesThroughTheAmbiencesWithoutGrowing) {
    set_sound_device("type null");
    start_game();
    play("e2e4");
    choose_file(SAUVEGARDE, "partie");
    const long open_files = program->open_files();
    std::vector<long> resident;
    for (int round = 0; round < 4; ++round) {
        for (const T_AMBIANCES next : {NATURA, XFILES, MEDIEVAL}) {
            click(CHANGER_AMBIENCE);
            // Has to come before see_game, which compares the screen with the pictures loaded
            // here.
            expect_ambience(next);
            see_game("e2e4");
            choose_file(CHARGEMENT, "");
        }
        // Each round ends on MEDIEVAL, so the figures compare like with like.
        resident.push_back(program->resident_kib());
    }
    EXPECT_TRUE(eventually([&] { return program->open_files() <= open_files; }));
#ifndef __SANITIZE_ADDRESS__  // which holds freed memory back
    EXPECT_LT(resident.back(), 40 * 1024);
    // Compares the end of the second round with that of the fourth, six changes of ambience later.
    EXPECT_LT(resident.back() - resident[1], 512) << "one ambience takes twice that";
#endif
}

TEST_F(Game, ShowsTheVolumesAndTheAboutBox) {
    start_game();
    press("F1");
    EXPECT_LT(see("64 %").y, 440);
    press("F4");
    EXPECT_GT(see("76 %").y, 446);

    click(A_PROPOS);
    // This F1 must only close the box: the volume is still at 64 % when the test ends.
    answer("GRAFX2, un logiciel de dessin.", "F1");
    see_game("");
    click(A_PROPOS);
    see("GRAFX2, un logiciel de dessin.");
    click(BACK);
    see_game("");
    play("e2e4");
    see("64 %");
}

TEST_F(Game, AMatchBetweenMachinesCanBeSuspended) {
    const std::string hint = "Cliquez sur pause pour interrompre le match";
    start_game("mb", "mm");
    see(hint);
    click(PAUSE);
    see_game("e2e3");
    // Neither this move nor the hint may enter the suspended match: one BACK then gives the
    // starting position, and one REDO gives e2e3 alone.
    drag("e7e5");
    click(AIDE);
    click(BACK);
    see_game("");
    click(REDO);
    see_game("e2e3");
    choose_file(SAUVEGARDE, "match");
    // These 16 header bytes are zero in the game between two people of SavesAndLoads. Here they
    // read as the four-byte numbers 1, 1, 0 and 1, low byte first.
    EXPECT_EQ(saved("match.CHS", 1).substr(17, 16), "\1\0\0\0\1\0\0\0\0\0\0\0\1\0\0\0"s);

    click(PAUSE);
    see_game("e2e3 e7e5");
    see_game("e2e3 e7e5 h2h4");  // the alarm has closed the window between the two
    see(hint);
    click(PAUSE);
    click(NOUVEAU_JEU);
    answer("une nouvelle partie ?", "o");
    see("Joueur BLANC");
    // A sub-bitmap shares the pixels of the background, so it must be destroyed before TearDown
    // unloads them.
    BITMAP* strip = create_sub_bitmap(bitmap(RESSOURCE_FOND), 0, 440, 440, 40);
    EXPECT_TRUE(screenshot().shows(strip, palette(), {0, 440}));
    destroy_bitmap(strip);
    see_no(hint);
}

TEST_F(Game, ClosingTheWindowOverABoxIsNeverKeptForLater) {
    start_game();
    click(A_PROPOS);
    see("GRAFX2, un logiciel de dessin.");
    close_window();
    answer("de vouloir quitter", "n");

    play("a2a4 b7b5 a4b5 h7h6 b5b6 h6h5 b6a7 h5h4");
    // Not done with play, which would answer the promotion box before the window could be closed
    // over it.
    drag("a7b8");
    see("Promotion choisie :");
    close_window();
    answer("Promotion choisie :", "r");
    see_game(game + " a7b8q");

    click(NOUVEAU_JEU);
    answer("une nouvelle partie ?", "o");
    choose_players("h", "h");
    play_to_mate();
    close_window();
    answer("de vouloir quitter", "n");
    choose_players("h", "h");
}

TEST_F(Game, ClosingTheWindowAsksOnlyDuringAGame) {
    start_game();
    close_window();
    answer("de vouloir quitter", "n");
    click(NOUVEAU_JEU);
    answer("une nouvelle partie ?", "o");
    see("Joueur BLANC");
    // No game is under way at the player questions, so the program ends without asking.
    close_window();
    EXPECT_EQ(program->status(), 0);
}

}  // namespace
