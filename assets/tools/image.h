// True-colour pictures, as they come out of the SVG renderer.
#pragma once

#include <string>
#include <vector>

namespace assets {

// Components from 0 to 255.
struct Colour {
    float red = 0, green = 0, blue = 0;

    Colour operator+(Colour other) const {
        return {red + other.red, green + other.green, blue + other.blue};
    }
    Colour operator*(float factor) const { return {red * factor, green * factor, blue * factor}; }
    Colour operator-(Colour other) const { return *this + other * -1; }
};

struct Pixel {
    Colour colour;      // already multiplied by the opacity
    float opacity = 0;  // from 0 to 1
};

class Image {
public:
    Image(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<size_t>(width * height)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }
    std::vector<Pixel>& pixels() { return pixels_; }
    const std::vector<Pixel>& pixels() const { return pixels_; }

private:
    size_t index(int x, int y) const { return static_cast<size_t>(y * width_ + x); }

    int width_, height_;
    std::vector<Pixel> pixels_;
};

Image read_png(const std::string& path);

// Averages each block of factor x factor pixels.
Image shrink(const Image& image, int factor);

Image crop(const Image& image, int left, int top, int width, int height);

// Makes every pixel opaque or absent, as sprites must be. The edge is smoothed against `matte`.
Image cut_out(Image image, Colour matte);

}  // namespace assets
