// Loads the built data files as the game does, and checks what the game takes for granted.

#include <allegro.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// These are positions in the data files, so they must agree with the strings that kinds() is
// compared with: in the string for the three ambiences, letters 6 and 7, counted from 0, are F and
// letter 11 is P.
constexpr int BACKGROUND = 5, TEXT_FONT = 6, BOLD_FONT = 7, COLOURS = 11, POINTER = 20;
// The same place in both arrays stands for the same kind of piece, which lets one loop compare the
// pairs.
constexpr int WHITE_PIECES[] = {12, 21, 0, 8, 16, 18};
constexpr int BLACK_PIECES[] = {13, 22, 1, 9, 17, 19};
constexpr int TITLE = 0, TITLE_COLOURS = 2, WAITING_POINTER = 3;
constexpr const char* PAUSE_HINT = "Cliquez sur pause pour interrompre le match";

class DataFile {
public:
    explicit DataFile(const std::string& name) {
        // Being static, this installs Allegro once for all the data files, without a screen, and
        // leaves its removal to the program's exit.
        static const int started = install_allegro(SYSTEM_NONE, &errno, std::atexit);
        // If Allegro or the file fails, the pointer stays null and kinds() is empty. The tests
        // compare kinds() before they call get(), which would dereference that null.
        if (started == 0) objects_.reset(load_datafile((QUELVANE_STAGE "/" + name).c_str()));
    }

    // One letter for each object: Bitmap, Sample, Font, Midi or Palette.
    std::string kinds() const {
        std::string letters;
        for (const DATAFILE* object = objects_.get(); object && object->type != DAT_END; ++object) {
            // Allegro packs four letters into a type with the first in the top byte, so "FONT"
            // gives F and "BMP " gives B.
            letters += static_cast<char>(object->type >> 24);
        }
        return letters;
    }

    template <typename T>
    T* get(int index) const {
        // The cast is unchecked: the caller must know from kinds() what the object is.
        return static_cast<T*>(objects_.get()[index].dat);
    }

private:
    std::unique_ptr<DATAFILE, decltype(&unload_datafile)> objects_{nullptr, unload_datafile};
};

std::string format_of(BITMAP* bitmap) {
    return std::to_string(bitmap->w) + "x" + std::to_string(bitmap->h) + "x" +
           std::to_string(bitmap_color_depth(bitmap));
}

std::vector<int> pixels(BITMAP* bitmap, int left, int top, int width, int height) {
    std::vector<int> entries;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) entries.push_back(getpixel(bitmap, x, y));
    return entries;
}

// Entry 0 is transparent in an 8-bit bitmap. The pointer must be drawn at (1, 1) and clear in its
// top right corner, as an arrow to the upper left is.
void expect_tip_at_focus(BITMAP* pointer) {
    EXPECT_NE(getpixel(pointer, 1, 1), 0);
    EXPECT_EQ(getpixel(pointer, pointer->w - 1, 0), 0);
}

TEST(Introduction, HoldsItsObjectsInOrder) {
    const DataFile intro("intro.dat");
    ASSERT_EQ(intro.kinds(), "BSPBS");
    EXPECT_EQ(format_of(intro.get<BITMAP>(TITLE)), "640x480x8");
    expect_tip_at_focus(intro.get<BITMAP>(WAITING_POINTER));
}

class Ambience : public testing::TestWithParam<const char*> {
protected:
    // A fatal failure here keeps the test body from running, so the bodies can use fixed indices
    // freely.
    void SetUp() override { ASSERT_EQ(file.kinds(), "BBSSSBFFBBMPBBSSBBBBBBB"); }

    // From 0 to 63.
    int brightness(int entry) const {
        const RGB colour = file.get<RGB>(COLOURS)[entry];
        // The weights add up to 10, which keeps the palette's range: white, 63 in each part, gives
        // 630 / 10 = 63, and pure green gives 378 / 10 = 37.
        return (3 * colour.r + 6 * colour.g + colour.b) / 10;
    }

    // The mean over a 50x50 square, transparent pixels aside.
    int brightness(BITMAP* bitmap, int left, int top) const {
        std::vector<int> entries = pixels(bitmap, left, top, 50, 50);
        std::erase(entries, 0);
        int sum = 0;
        for (int entry : entries) sum += brightness(entry);
        // A square with nothing but transparent pixels counts as 0 instead of dividing by zero.
        return entries.empty() ? 0 : sum / static_cast<int>(entries.size());
    }

    // The test framework builds a new fixture for each test, so the file named by the parameter is
    // loaded afresh each time.
    const DataFile file{GetParam()};
};

TEST_P(Ambience, PiecesAreCutOutAndOfTheirSide) {
    for (int kind = 0; kind < 6; ++kind) {
        SCOPED_TRACE(kind);
        BITMAP* white = file.get<BITMAP>(WHITE_PIECES[kind]);
        BITMAP* black = file.get<BITMAP>(BLACK_PIECES[kind]);
        ASSERT_EQ(format_of(white), "50x50x8");
        ASSERT_EQ(format_of(black), "50x50x8");
        EXPECT_EQ(getpixel(white, 0, 0), 0);
        // The margin asks for a visible difference: if the black piece averages 20, the white one
        // needs at least 31.
        EXPECT_GT(brightness(white, 0, 0), brightness(black, 0, 0) + 10);

        // The same silhouette: the pair is of one kind, and the dark piece has no holes.
        int differences = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x) {
                // Adds 1 where exactly one of the two pieces is transparent.
                differences += (getpixel(white, x, y) == 0) != (getpixel(black, x, y) == 0);
            }
        EXPECT_EQ(differences, 0);
    }
}

TEST_P(Ambience, BackgroundHasADarkCornerSquareAndRoomForTheHint) {
    BITMAP* background = file.get<BITMAP>(BACKGROUND);
    ASSERT_EQ(format_of(background), "640x480x8");
    // The two squares are neighbours, 40 to 89 and 90 to 139 across, and the left one must be
    // darker by more than 10.
    EXPECT_LT(brightness(background, 40, 390) + 10, brightness(background, 90, 390));

    const int width = text_length(file.get<FONT>(TEXT_FONT), PAUSE_HINT);
    // The strip is centred on x = 240: a hint 200 pixels wide covers 140 to 339. Every pixel under
    // it must be entry 0.
    const std::vector<int> ground = pixels(background, 240 - width / 2, 460, width, 14);
    EXPECT_EQ(ground, std::vector<int>(ground.size(), 0));
}

TEST_P(Ambience, TextsFitTheirPlaces) {
    const struct {
        int font, room;
        const char* text;
    } cases[] = {
        {TEXT_FONT, 282, PAUSE_HINT},
        {TEXT_FONT, 36, "100 %"},
        {TEXT_FONT, 596,
         "Le moteur de recherche met en oeuvres des techniques d'Intelligence Artificielle :"},
        {TEXT_FONT, 596,
         "Recherche par Min Max avec elagage Alpha-Beta et elimination du coup dangereux."},
        {BOLD_FONT, 596, "A propos de Quelvane (version 1.03)..."},
    };
    for (const auto& [index, room, text] : cases) {
        EXPECT_LE(text_length(file.get<FONT>(index), text), room) << text;
        EXPECT_LE(text_height(file.get<FONT>(index)), 14);
    }
}

TEST_P(Ambience, FontsCoverAccentedLatinLetters) {
    for (int index : {TEXT_FONT, BOLD_FONT}) {
        FONT* face = file.get<FONT>(index);
        // Range 0 is left unchecked. Range 1 must reach at least from U+00C0 to U+017E.
        ASSERT_EQ(get_font_ranges(face), 2);
        EXPECT_LE(get_font_range_begin(face, 1), U'À');
        EXPECT_GE(get_font_range_end(face, 1), U'ž');
    }
}

TEST_P(Ambience, DialogColoursStandOutFromTheirGround) {
    EXPECT_GT(brightness(255), brightness(0) + 45);
    EXPECT_GT(brightness(253), brightness(0) + 35);
    // Entry 8 lies between the ground and entry 255, more than 15 steps from each.
    EXPECT_GT(brightness(8), brightness(0) + 15);
    EXPECT_LT(brightness(8), brightness(255) - 15);
}

TEST_P(Ambience, BothPointersShowAsDrawn) {
    expect_tip_at_focus(file.get<BITMAP>(POINTER));

    const DataFile intro("intro.dat");
    ASSERT_EQ(intro.kinds(), "BSPBS");
    BITMAP* waiting = intro.get<BITMAP>(WAITING_POINTER);
    // The bitmap holds only palette entries, so under another palette its colours could change.
    // Each entry it uses must therefore have the same colour in the introduction's palette and in
    // the ambience's.
    for (int entry : pixels(waiting, 0, 0, waiting->w, waiting->h)) {
        if (entry == 0) continue;
        const RGB drawn = intro.get<RGB>(TITLE_COLOURS)[entry],
                  shown = file.get<RGB>(COLOURS)[entry];
        ASSERT_TRUE(drawn.r == shown.r && drawn.g == shown.g && drawn.b == shown.b) << entry;
    }
}

INSTANTIATE_TEST_SUITE_P(Built, Ambience,
                         testing::Values("MEDIEVAL.DAT", "NATURA.DAT", "XFILES.DAT"));

}  // namespace
