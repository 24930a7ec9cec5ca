// The 256 colours of a data file: a few are set by hand, the others are fitted to the pictures.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "assets/tools/image.h"
#include "assets/tools/tool.h"

namespace assets {

// Every entry is a colour that the screen can show, with its six bits a component.
class Palette {
public:
    // Sets the entries that a file lists, one "index #rrggbb purpose" a line.
    void reserve(const std::string& path);

    // Fills up to `count` free entries with the colours that `images` need most.
    void fit(std::span<const Image> images, int count = PAL_SIZE);

    // The closest entry among those from `first` on that are set.
    int nearest(Colour colour, int first = 0) const;

    Colour operator[](int index) const { return *entries_[static_cast<size_t>(index)]; }

    std::array<RGB, PAL_SIZE> to_allegro() const;

private:
    std::vector<Colour> colours() const;
    void add(Colour colour);

    std::array<std::optional<Colour>, PAL_SIZE> entries_;
};

// Reads "#rrggbb".
Colour parse_colour(const std::string& text);

// The square of the difference between two colours, weighted as the eye sees it.
float distance(Colour a, Colour b);

}  // namespace assets
