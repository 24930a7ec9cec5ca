// Turns the rendered pictures of one data file into 8-bit BMP files that share a palette.
// It reads and writes in the current directory.
//
//   convert_pictures ambience|intro ZOOM WAITING_COLOURS OWN_COLOURS
//
// ZOOM is how many times too large the pictures were rendered.

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "assets/tools/remap.h"

namespace assets {
namespace {

constexpr int SQUARE = 50;
constexpr int BOARD_CORNER = 40;

// The pieces are small, so they choose their colours before the background does.
constexpr int SPRITE_COLOURS = 72;

// From left to right on a sheet of pieces.
constexpr const char* KINDS[] = {"pawn", "rook", "knight", "bishop", "queen", "king"};

struct Sprites {
    std::vector<std::string> names;
    std::vector<Image> images;

    void add(const std::string& name, const Image& image) {
        names.push_back(name);
        images.push_back(image);
    }
};

Image load(const std::string& name, int zoom) {
    return shrink(read_png(name + ".png"), zoom);
}

void save(const std::string& name, const Bitmap& bitmap, const Palette& palette) {
    write_bmp(name + ".bmp", bitmap, palette.to_allegro().data());
}

// Four bytes a colour, as in a data file: red, green, blue and a zero.
void save_palette(const Palette& palette) {
    std::ofstream file("palette.bin", std::ios::binary);
    for (const RGB& colour : palette.to_allegro()) file << colour.r << colour.g << colour.b << '\0';
    if (!file.flush()) fail("cannot write palette.bin");
}

// Pieces smoothed against a dark square have no pale fringe on either colour of square.
Colour dark_square(const Image& background) {
    const Image square =
        crop(background, BOARD_CORNER + 4 * SQUARE, BOARD_CORNER + 3 * SQUARE, SQUARE, SQUARE);
    return shrink(square, SQUARE).at(0, 0).colour;
}

Sprites load_sprites(int zoom, Colour matte) {
    Sprites sprites;
    for (const std::string side : {"white", "black"}) {
        const Image sheet = cut_out(load(side, zoom), matte);
        for (int left = 0; const char* kind : KINDS) {
            sprites.add(side + "-" + kind, crop(sheet, left, 0, SQUARE, SQUARE));
            left += SQUARE;
        }
    }
    sprites.add("pointer", cut_out(load("pointer", zoom), Colour{}));
    return sprites;
}

void convert_background(const Image& background, Palette& palette) {
    palette.fit({&background, 1});
    save_palette(palette);
    save("background", remap_background(background, palette), palette);
}

void convert_ambience(int zoom, Palette palette) {
    const Image background = load("background", zoom);
    const Sprites sprites = load_sprites(zoom, dark_square(background));
    palette.fit(sprites.images, SPRITE_COLOURS);
    convert_background(background, palette);
    for (size_t i = 0; i < sprites.names.size(); ++i)
        save(sprites.names[i], remap_sprite(sprites.images[i], palette), palette);
}

void convert_intro(int zoom, Palette palette, const Palette& waiting_colours) {
    convert_background(load("background", zoom), palette);
    const Image pointer = cut_out(load("pointer", zoom), Colour{});
    save("pointer", remap_sprite(pointer, waiting_colours), palette);
}

}  // namespace
}  // namespace assets

int main(int argc, char** argv) {
    using namespace assets;
    const int zoom = argc == 5 ? std::atoi(argv[2]) : 0;
    if (zoom < 1) fail("usage: convert_pictures ambience|intro ZOOM WAITING_COLOURS OWN_COLOURS");
    start_allegro();

    Palette waiting_colours;
    waiting_colours.reserve(argv[3]);
    Palette palette = waiting_colours;
    palette.reserve(argv[4]);
    if (std::string(argv[1]) == "intro")
        convert_intro(zoom, palette, waiting_colours);
    else
        convert_ambience(zoom, palette);
}
