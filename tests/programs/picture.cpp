/*
 * Compares a screenshot with palette colours, bitmaps and written text, pixel by pixel. For text,
 * stencil_of draws the words on a sheet of its own and sorts its pixels into ink and paper, and
 * find slides that stencil over the picture.
 */
#include "tests/programs/picture.h"

#include <algorithm>

namespace {

struct Stencil {
    std::vector<Point> ink;
    std::vector<Point> paper;
};

Stencil stencil_of(const std::string& text, const FONT* face) {
    BITMAP* sheet = create_bitmap_ex(8, text_length(face, text.c_str()), text_height(face));
    clear_bitmap(sheet);
    textout_ex(sheet, face, text.c_str(), 0, 0, 1, -1);
    Stencil stencil;
    for (int x = 0; x < sheet->w; ++x) {
        for (int y = 0; y < sheet->h; ++y)
            (sheet->line[y][x] ? stencil.ink : stencil.paper).push_back({x, y});
    }
    destroy_bitmap(sheet);
    return stencil;
}

}  // namespace

bool Picture::has(int x, int y, RGB color) const {
    // Drops the two low bits of an 8-bit component: 0x84 is 132, and 132 / 4 gives 33.
    const auto six_bits = [&](int shift) { return at(x, y) >> (shift + 2) & 63; };
    return six_bits(16) == color.r && six_bits(8) == color.g && six_bits(0) == color.b;
}

bool Picture::shows(BITMAP* sprite, const RGB* palette, Point corner) const {
    for (int y = 0; y < sprite->h; ++y) {
        for (int x = 0; x < sprite->w; ++x) {
            const int entry = sprite->line[y][x];
            if (entry != 0 && !has(corner.x + x, corner.y + y, palette[entry])) return false;
        }
    }
    return true;
}

std::optional<Point> Picture::find(const std::string& text, const FONT* face) const {
    const Stencil stencil = stencil_of(text, face);
    const Point size{text_length(face, text.c_str()), text_height(face)};
    for (int y = 0; y + size.y <= height; ++y) {
        for (int x = 0; x + size.x <= width; ++x) {
            // Whatever colour lies under the first ink pixel is taken for the ink. The other ink
            // pixels must share it and no paper pixel may. The text needs at least one pixel of
            // each kind, so blanks alone cannot be looked for.
            const std::uint32_t ink = at(x + stencil.ink[0].x, y + stencil.ink[0].y);
            const auto is_ink = [&](Point p) { return at(x + p.x, y + p.y) == ink; };
            if (!is_ink(stencil.paper[0]) && std::ranges::all_of(stencil.ink, is_ink) &&
                std::ranges::none_of(stencil.paper, is_ink)) {
                return Point{x + size.x / 2, y + size.y / 2};
            }
        }
    }
    return std::nullopt;
}
