/*
 * Loads PNG pictures, then shrinks, crops and flattens them for the palette code. Colours are
 * multiplied by their opacity on loading and stay so through shrinking and cropping, so that
 * hidden colour never bleeds into an average. The blend in cut_out relies on this: it only has to
 * add the matte's share.
 */
#include "assets/tools/image.h"

#include <png.h>

#include <algorithm>

#include "assets/tools/tool.h"

namespace assets {
namespace {

// An edge pixel fainter than this is left out of a sprite.
constexpr float MIN_OPACITY = 0.3F;

// libpng fills an array of these directly, so the order of the members must match PNG_FORMAT_RGBA.
struct PngPixel {
    png_byte red, green, blue, alpha;
};

Pixel premultiplied(PngPixel pixel) {
    const float opacity = static_cast<float>(pixel.alpha) / 255;
    const Colour colour{static_cast<float>(pixel.red), static_cast<float>(pixel.green),
                        static_cast<float>(pixel.blue)};
    return {colour * opacity, opacity};
}

// A transparent pixel adds no colour but still counts in the share, so a block on an edge comes
// out partly opaque.
Pixel average(const Image& image) {
    Pixel sum;
    for (const Pixel& pixel : image.pixels())
        sum = {sum.colour + pixel.colour, sum.opacity + pixel.opacity};
    const float share = 1 / static_cast<float>(image.pixels().size());
    return {sum.colour * share, sum.opacity * share};
}

}  // namespace

Image read_png(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) fail(path + ": " + png.message);
    png.format = PNG_FORMAT_RGBA;
    std::vector<PngPixel> pixels(size_t{png.width} * png.height);
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr))
        fail(path + ": " + png.message);

    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    std::ranges::transform(pixels, image.pixels().begin(), premultiplied);
    return image;
}

// Columns and rows that do not fill a block are dropped: 1003 columns at factor 4 give 250, and
// the last 3 go unused.
Image shrink(const Image& image, int factor) {
    Image small(image.width() / factor, image.height() / factor);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            small.at(x, y) = average(crop(image, x * factor, y * factor, factor, factor));
    return small;
}

Image crop(const Image& image, int left, int top, int width, int height) {
    if (left + width > image.width() || top + height > image.height()) fail("picture too small");
    Image part(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) part.at(x, y) = image.at(left + x, top + y);
    return part;
}

Image cut_out(Image image, Colour matte) {
    for (Pixel& pixel : image.pixels()) {
        // A component stored as 100 at opacity 0.5, over a matte of 40, becomes 100 + 40 * 0.5 =
        // 120.
        const Pixel opaque{pixel.colour + matte * (1 - pixel.opacity), 1};
        pixel = pixel.opacity < MIN_OPACITY ? Pixel{} : opaque;
    }
    return image;
}

}  // namespace assets
