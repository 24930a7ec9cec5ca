/*
 * Builds the palette in two stages: reserve() puts listed colours at fixed entries, then fit() has
 * libimagequant choose more from the pictures and puts them in the entries still empty. Reserving
 * comes first because fit() passes the entries already set to the quantiser as fixed colours.
 * Colours are kept on a scale of 0 to 255 but rounded to the screen's 64 levels, and to_allegro()
 * turns them into those levels.
 */
#include "assets/tools/palette.h"

#include <libimagequant.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

namespace assets {
namespace {

// The distance between two neighbouring levels of a six-bit component, about 4.05.
constexpr float STEP = 255.0F / 63;

unsigned char to_byte(float value) {
    return static_cast<unsigned char>(std::lround(value));
}

// For example, 100 lies 24.7 steps up, so it becomes level 25, which is 101.2.
Colour displayable(Colour colour) {
    const auto snap = [](float value) { return std::round(value / STEP) * STEP; };
    return {snap(colour.red), snap(colour.green), snap(colour.blue)};
}

liq_color to_liq(Colour colour) {
    return {to_byte(colour.red), to_byte(colour.green), to_byte(colour.blue), 255};
}

Colour from_liq(liq_color colour) {
    return {static_cast<float>(colour.r), static_cast<float>(colour.g),
            static_cast<float>(colour.b)};
}

// Rounding first makes shades that the screen cannot tell apart count as one colour. Transparent
// pixels are left out, or their black would claim a share of the palette.
std::vector<liq_color> visible_pixels(std::span<const Image> images) {
    std::vector<liq_color> pixels;
    for (const Image& image : images)
        for (const Pixel& pixel : image.pixels())
            if (pixel.opacity > 0) pixels.push_back(to_liq(displayable(pixel.colour)));
    return pixels;
}

// At most `total` colours for `pixels`, among them all those of `kept`.
std::vector<Colour> quantise(std::vector<liq_color> pixels, std::span<const Colour> kept,
                             int total) {
    liq_attr* settings = liq_attr_create();
    liq_set_max_colors(settings, total);
    liq_set_speed(settings, 1);
    // The order of pixels does not matter here, so they form a picture one row high. The image
    // refers to the vector's memory, which must therefore outlive it.
    liq_image* image =
        liq_image_create_rgba(settings, pixels.data(), static_cast<int>(pixels.size()), 1, 0);
    for (Colour colour : kept) liq_image_add_fixed_color(image, to_liq(colour));
    liq_result* result = nullptr;
    if (liq_image_quantize(image, settings, &result) != LIQ_OK) fail("cannot choose a palette");

    // The palette belongs to the result, so its colours are copied out before that is destroyed.
    const liq_palette* palette = liq_get_palette(result);
    std::vector<Colour> colours(palette->count);
    std::transform(palette->entries, palette->entries + palette->count, colours.begin(), from_liq);
    liq_result_destroy(result);
    liq_image_destroy(image);
    liq_attr_destroy(settings);
    return colours;
}

}  // namespace

void Palette::reserve(const std::string& path) {
    std::ifstream file(path);
    if (!file) fail("cannot read " + path);
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.front() == '#') continue;
        size_t index = 0;
        std::string colour;
        if (!(std::istringstream(line) >> index >> colour) || index >= entries_.size())
            fail(path + ": bad line: " + line);
        // This also catches a clash with an earlier file, as entries from previous calls are still
        // set.
        if (entries_[index]) fail(path + ": entry already taken: " + line);
        entries_[index] = displayable(parse_colour(colour));
    }
}

void Palette::fit(std::span<const Image> images, int count) {
    const std::vector<Colour> kept = colours();
    // The limit includes the reserved colours: with 20 set and a count of 72 it is 92. The
    // quantiser hands the reserved ones back too, and add() drops them as duplicates.
    const int total = std::min(static_cast<int>(kept.size()) + count, PAL_SIZE);
    for (Colour colour : quantise(visible_pixels(images), kept, total)) add(displayable(colour));
}

// On a tie the lowest index wins. If no entry from `first` on is set, the result is `first`
// itself.
int Palette::nearest(Colour colour, int first) const {
    int best = first;
    float least = std::numeric_limits<float>::max();
    for (int index = first; index < PAL_SIZE; ++index) {
        const auto& entry = entries_[static_cast<size_t>(index)];
        if (!entry || distance(*entry, colour) >= least) continue;
        least = distance(*entry, colour);
        best = index;
    }
    return best;
}

std::array<RGB, PAL_SIZE> Palette::to_allegro() const {
    std::array<RGB, PAL_SIZE> result{};
    // Unset entries come out black. Rounding in to_byte matters, since a level may arrive as
    // 24.999 and must still give 25.
    std::ranges::transform(entries_, result.begin(), [](const std::optional<Colour>& entry) {
        const Colour levels = entry.value_or(Colour{}) * (1 / STEP);
        return RGB{to_byte(levels.red), to_byte(levels.green), to_byte(levels.blue), 0};
    });
    return result;
}

std::vector<Colour> Palette::colours() const {
    std::vector<Colour> result;
    for (const auto& entry : entries_)
        if (entry) result.push_back(*entry);
    return result;
}

void Palette::add(Colour colour) {
    // One step in blue alone already gives 0.2 * 4.05 * 4.05 = 3.3, so a limit of 1 matches only
    // equal levels, whatever the rounding errors.
    const auto same = [&](const auto& entry) { return entry && distance(*entry, colour) < 1; };
    if (std::ranges::any_of(entries_, same)) return;
    const auto free = std::ranges::find_if(entries_, [](const auto& entry) { return !entry; });
    // With all entries taken, the colour is dropped silently.
    if (free != entries_.end()) *free = colour;
}

Colour parse_colour(const std::string& text) {
    liq_color colour{};
    // The length is checked because sscanf would ignore anything after the sixth digit.
    if (text.size() != 7 ||
        std::sscanf(text.c_str(), "#%2hhx%2hhx%2hhx", &colour.r, &colour.g, &colour.b) != 3)
        fail("not a colour: " + text);
    return from_liq(colour);
}

float distance(Colour a, Colour b) {
    const Colour gap = a - b;
    return 0.3F * gap.red * gap.red + 0.5F * gap.green * gap.green + 0.2F * gap.blue * gap.blue;
}

}  // namespace assets
