/*
 * Draws true-colour pictures into 8-bit bitmaps by looking up the nearest palette entry for each
 * pixel. Sprites are matched pixel by pixel, while a background spreads each pixel's error over
 * neighbours not yet drawn. Both start from a bitmap full of entry 0 and skip the pixels that must
 * keep it.
 */
#include "assets/tools/remap.h"

#include <algorithm>

namespace assets {
namespace {

// Enough diffusion to break up the bands of a gradient, too little to speckle a label.
constexpr float DIFFUSION = 0.8F;
constexpr float MAX_ERROR = 10;

// Colours this close are one to the screen.
constexpr float SAME_COLOUR = 4;

struct Neighbour {
    int ahead, below;
    float share;
};
constexpr Neighbour FLOYD_STEINBERG[] = {
    {1, 0, 7.0F / 16}, {-1, 1, 3.0F / 16}, {0, 1, 5.0F / 16}, {1, 1, 1.0F / 16}};

Colour limited(Colour error) {
    const auto limit = [](float value) { return std::clamp(value, -MAX_ERROR, MAX_ERROR); };
    return {limit(error.red), limit(error.green), limit(error.blue)};
}

// `direction` mirrors the pattern, so that error reaches only pixels still to come. An error of 20
// is first limited to 10, and the next pixel gets 10 * 7/16 * 0.8 = 3.5. Shares that fall outside
// the picture are lost.
void diffuse(Image& errors, int x, int y, int direction, Colour error) {
    for (const auto& [ahead, below, share] : FLOYD_STEINBERG) {
        const int column = x + ahead * direction;
        if (column < 0 || column >= errors.width() || y + below >= errors.height()) continue;
        Colour& carried = errors.at(column, y + below).colour;
        carried = carried + limited(error) * (share * DIFFUSION);
    }
}

}  // namespace

Bitmap remap_sprite(const Image& image, const Palette& palette) {
    Bitmap bitmap = make_bitmap(image.width(), image.height(), 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const Pixel& pixel = image.at(x, y); pixel.opacity > 0)
                putpixel(bitmap.get(), x, y, palette.nearest(pixel.colour, 1));
    return bitmap;
}

Bitmap remap_background(const Image& image, const Palette& palette) {
    Bitmap bitmap = make_bitmap(image.width(), image.height(), 0);
    Image errors(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        // Alternate rows run backwards, which keeps the error from drifting to one side and
        // forming slanted streaks.
        const int direction = y % 2 == 0 ? 1 : -1;
        for (int step = 0; step < image.width(); ++step) {
            const int x = direction > 0 ? step : image.width() - 1 - step;
            // The test uses the picture's own colour, without carried error, so noise from nearby
            // pixels cannot speckle these areas. Entry 0 must be set in the palette.
            if (distance(image.at(x, y).colour, palette[0]) < SAME_COLOUR) continue;
            const Colour wanted = image.at(x, y).colour + errors.at(x, y).colour;
            const int entry = palette.nearest(wanted);
            putpixel(bitmap.get(), x, y, entry);
            diffuse(errors, x, y, direction, wanted - palette[entry]);
        }
    }
    return bitmap;
}

}  // namespace assets
