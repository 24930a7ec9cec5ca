/*
 * Turns moves and buttons into pointer gestures, and screenshots back into a board that can be
 * compared with the expected one. The pictures, palette and font come from expect_ambience, which
 * therefore runs before the program is started or looked at. A drag does not wait for its effect;
 * see_game does, polling until board and pointer look right, and it keeps the moves in `game`.
 */
#include "tests/programs/player.h"

#include <sstream>

#include "tests/support/notation.h"

void Player::TearDown() {
    Desktop::TearDown();
    unload_datafile(data);
}

void Player::start_game(const std::string& white, const std::string& black) {
    expect_ambience(MEDIEVAL);
    start({"./quelvane_fast"});
    choose_players(white, black);
}

void Player::choose_players(const std::string& white, const std::string& black) {
    for (const auto& [question, keys] :
         {std::pair{"Joueur BLANC", white}, {"Joueur NOIR", black}}) {
        see(question);
        xdotool(move_to(parking));  // the pointer starts on top of a button
        click(keys == "h" ? "Humain" : "Machine");
        see_no(question);
        // "me" chooses the machine and then presses e for its level.
        if (keys != "h") answer("Niveau de jeu", keys.substr(1));
    }
    // A machine with white may already have moved, so the starting position is awaited only for a
    // person.
    if (white == "h") see_game("");
}

void Player::expect_ambience(T_AMBIANCES ambience) {
    // Pointers taken earlier from palette, bitmap or text_font are dead after this.
    unload_datafile(data);
    data = load_datafile((std::string(QUELVANE_STAGE "/") + FICHIER_RESSOURCES[ambience]).c_str());
    text_font = static_cast<FONT*>(data[RESSOURCE_POLICE].dat);
}

void Player::click(T_Evenement button) const {
    click(Point{540, 25 + 30 * button});
}

Point Player::middle_of(const std::string& square) {
    const T_Position position = Case_nommee(square);
    // Squares are 50 pixels wide and start at (40, 40): e4, in column 4 and row 4, gives 65 + 50 *
    // 4 = 265 both ways.
    return {65 + 50 * position.Colonne, 65 + 50 * position.Ligne};
}

void Player::drag(const std::string& move) const {
    xdotool(move_to(middle_of(move)) + "mousedown 1" + move_to(middle_of(move.substr(2))) +
            "mouseup 1" + move_to(parking));
}

void Player::play(const std::string& moves) {
    std::istringstream words(moves);
    for (std::string move; words >> move;) {
        drag(move);
        // A fifth letter q is answered with r, and any other with c.
        if (move.size() > 4) answer("Promotion choisie :", move.ends_with('q') ? "r" : "c");
        see_game(game + ' ' + move);
    }
}

void Player::choose_file(T_Evenement button, const std::string& name) const {
    const std::string title =
        button == CHARGEMENT ? "Chargement d'une partie" : "Sauvegarde d'une partie";
    click(button);
    see(title);
    if (!name.empty()) xdotool("type " + name);
    answer(title, "Return");
}

// The ambience's pointer is away for as long as the game slides a piece, searches or fades.
void Player::see_game(const std::string& moves) {
    game = moves;
    const std::string expected = Diagramme(T_Partie_jouee(moves).Echiquier);
    std::string shown;
    const bool seen = eventually([&] {
        const Picture picture = screenshot();
        shown = board_on(picture);
        // An earlier failure ends the wait at once, so that a broken test does not spend the full
        // time limit on each later step.
        return HasFailure() ||
               (shown == expected &&
                picture.shows(bitmap(RESSOURCE_SOURIS), palette(), {parking.x - 1, parking.y - 1}));
    });
    EXPECT_TRUE(seen) << "after " << moves << " the screen shows\n" << shown;
}

void Player::see_error_cue() const {
    const RGB usual = palette()[bitmap(RESSOURCE_FOND)->line[41][540]];
    // Red is doubled up to 63 and the others are halved: (40, 20, 10) becomes (63, 10, 5).
    const RGB red{static_cast<unsigned char>(std::min(2 * usual.r, 63)),
                  static_cast<unsigned char>(usual.g / 2), static_cast<unsigned char>(usual.b / 2),
                  0};
    // Red has to be awaited first, since the usual colour is also there before the cue.
    for (const RGB color : {red, usual}) {
        EXPECT_TRUE(eventually([&] { return screenshot().has(540, 41, color) || HasFailure(); }))
            << "no error cue";
    }
}

bool Player::square_shows(const Picture& picture, Point corner, BITMAP* piece) const {
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x) {
            int entry = piece ? piece->line[y][x] : 0;
            // Colour 0 of a piece is transparent, and a null piece stands for an empty square.
            if (entry == 0) entry = bitmap(RESSOURCE_FOND)->line[corner.y + y][corner.x + x];
            if (!picture.has(corner.x + x, corner.y + y, palette()[entry])) return false;
        }
    }
    return true;
}

char Player::letter_at(const Picture& picture, Point corner) const {
    for (int i = 0; i < NB_MODELES; ++i) {
        if (square_shows(picture, corner, bitmap(RESSOURCE_MODELE[i])))
            return Lettre(T_Couleur{i / 6}, T_Modele{i % 6});
    }
    // A square that matches no piece and is not empty either, as when one slides across it, gives
    // '?'.
    return square_shows(picture, corner, nullptr) ? '.' : '?';
}

std::string Player::board_on(const Picture& picture) const {
    std::string board;
    for (int y = 40; y < 440; y += 50) {
        for (int x = 40; x < 440; x += 50) board += letter_at(picture, {x, y});
        board += '\n';
    }
    return board;
}
