// Turns a bitmap font into the glyph sheets and the script from which `dat` makes an Allegro font.
//
//   convert_font FONT_FILE NAME
//
// It writes NAME.txt and one NAME-<first character>.bmp for each range, in the current directory.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <bit>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "assets/tools/tool.h"

namespace assets {
namespace {

// The volume boxes leave 14 rows for a line of text.
constexpr int ASCENT = 11;
constexpr int DESCENT = 3;

// Allegro's alerts measure their margins in blanks.
constexpr int LEAST_BLANK = 4;

// The colours of a glyph sheet; the paper is 0.
constexpr int INK = 1;
constexpr int GRID = 255;
constexpr int CELL = 20;

struct Range {
    int first, last;
};
// ASCII, then Latin-1 and Latin Extended-A.
constexpr Range RANGES[] = {{0x20, 0x7E}, {0xA0, 0x17F}};

using Row = std::uint32_t;  // bit x is column x

struct Glyph {
    int width;
    std::vector<Row> above, below;  // both start at the baseline
};

Row read_row(const FT_Bitmap& bitmap, int y) {
    Row row = 0;
    if (y < 0 || y >= static_cast<int>(bitmap.rows)) return row;
    const unsigned char* bytes = bitmap.buffer + y * bitmap.pitch;
    for (unsigned x = 0; x < bitmap.width; ++x)
        if (bytes[x / 8] & (0x80 >> x % 8)) row |= Row{1} << x;
    return row;
}

// Allegro's glyphs cannot overlap, so one that overhangs is given more room.
Glyph read_glyph(FT_Face face, int character) {
    if (FT_Load_Char(face, static_cast<FT_ULong>(character), FT_LOAD_RENDER) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
        fail("no bitmap for character " + std::to_string(character));
    const FT_GlyphSlotRec& slot = *face->glyph;
    const int left = std::max(slot.bitmap_left, 0);
    const int advance = static_cast<int>(slot.advance.x / 64) + left - slot.bitmap_left;

    Glyph glyph{std::max({advance, left + static_cast<int>(slot.bitmap.width), 1}), {}, {}};
    if (character == ' ') glyph.width = std::max(glyph.width, LEAST_BLANK);
    for (int y = slot.bitmap_top - 1; y >= 0; --y)
        glyph.above.push_back(read_row(slot.bitmap, y) << left);
    for (int y = slot.bitmap_top; y < static_cast<int>(slot.bitmap.rows); ++y)
        glyph.below.push_back(read_row(slot.bitmap, y) << left);
    return glyph;
}

// Shortens a glyph, typically an accented capital, by the rows most like their neighbours.
void squeeze(std::vector<Row>& rows, size_t height) {
    const auto change = [&](size_t y) { return std::popcount(rows[y] ^ rows[y - 1]); };
    while (rows.size() > height) {
        size_t dullest = 1;
        for (size_t y = 2; y < rows.size(); ++y)
            if (change(y) < change(dullest)) dullest = y;
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(dullest));
    }
}

void draw_rows(BITMAP* sheet, const std::vector<Row>& rows, int left, int y, int direction) {
    for (Row row : rows) {
        for (int x = 0; row >> x != 0; ++x)
            if (row >> x & 1) putpixel(sheet, left + x, y, INK);
        y += direction;
    }
}

void draw_glyph(BITMAP* sheet, Glyph glyph, int left) {
    if (glyph.width >= CELL) fail("the font is too large");
    squeeze(glyph.above, ASCENT);
    squeeze(glyph.below, DESCENT);
    rectfill(sheet, left, 1, left + glyph.width - 1, ASCENT + DESCENT, 0);
    draw_rows(sheet, glyph.above, left, ASCENT, -1);
    draw_rows(sheet, glyph.below, left, ASCENT + 1, 1);
}

void write_sheet(const std::string& path, FT_Face face, Range range) {
    const int count = range.last - range.first + 1;
    const Bitmap sheet = make_bitmap(count * CELL + 1, CELL, GRID);
    for (int i = 0; i < count; ++i)
        draw_glyph(sheet.get(), read_glyph(face, range.first + i), i * CELL + 1);

    PALETTE colours{};
    colours[INK] = {63, 63, 63, 0};
    colours[GRID] = {63, 63, 0, 0};
    write_bmp(path, sheet, colours);
}

void write_font(const std::string& name, FT_Face face) {
    std::ofstream script(name + ".txt");
    for (const Range range : RANGES) {
        const std::string sheet = name + "-" + std::to_string(range.first) + ".bmp";
        write_sheet(sheet, face, range);
        script << sheet << ' ' << range.first << ' ' << range.last << '\n';
    }
    if (!script.flush()) fail("cannot write " + name + ".txt");
}

}  // namespace
}  // namespace assets

int main(int argc, char** argv) {
    using namespace assets;
    if (argc != 3) fail("usage: convert_font FONT_FILE NAME");
    start_allegro();

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[1], 0, &face) != 0 ||
        FT_Select_Size(face, 0) != 0)
        fail(std::string("not a bitmap font: ") + argv[1]);
    write_font(argv[2], face);
    FT_Done_FreeType(library);
}
