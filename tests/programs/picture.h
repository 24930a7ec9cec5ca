// Reading a screenshot.
#pragma once

#include <allegro.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Point {
    int x;
    int y;
};

struct Picture {
    static constexpr int width = 640;
    static constexpr int height = 480;

    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row after row

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    // Whether a pixel has the colour of a palette entry, whose components have six bits.
    bool has(int x, int y, RGB color) const;

    // Whether the bitmap stands with its top left corner here. Its colour 0 is not compared.
    bool shows(BITMAP* sprite, const RGB* palette, Point corner) const;

    // The middle of the topmost place where the text is written in that font, in any colour.
    std::optional<Point> find(const std::string& text, const FONT* face) const;
};
