// Playing the game on a desktop, and reading the board off the screen.
#pragma once

#include "interface/evenement.h"
#include "interface/ressources.h"
#include "tests/programs/desktop.h"

class Player : public Desktop {
protected:
    void TearDown() override;

    // Starts the game on its fast clock and answers the player questions; see choose_players.
    void start_game(const std::string& white = "h", const std::string& black = "h");
    // Each side is "h", or "m" and the key of a level.
    void choose_players(const std::string& white, const std::string& black);
    // From now on the screen is read with this ambience's pictures and font.
    void expect_ambience(T_AMBIANCES ambience);

    using Desktop::click;
    void click(T_Evenement button) const;
    void drag(const std::string& move) const;
    // Drags each of the moves in turn, which follow `game`, and adds them to it.
    void play(const std::string& moves);
    void choose_file(T_Evenement button, const std::string& name) const;

    // Waits until the board shows the position after these moves and the game is listening.
    void see_game(const std::string& moves);
    // Waits for the screen to go red, and back.
    void see_error_cue() const;

    const RGB* palette() const { return static_cast<RGB*>(data[RESSOURCE_PALETTE].dat); }
    BITMAP* bitmap(int index) const { return static_cast<BITMAP*>(data[index].dat); }
    static Point middle_of(const std::string& square);
    // As Diagramme writes it, with "?" for a square that is not exactly what it should be.
    std::string board_on(const Picture& picture) const;

    std::string game;  // the moves last seen on the board

private:
    bool square_shows(const Picture& picture, Point corner, BITMAP* piece) const;
    char letter_at(const Picture& picture, Point corner) const;

    DATAFILE* data = nullptr;
};
