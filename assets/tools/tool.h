// What the conversion tools share: how they start, fail and write their pictures.
#pragma once

#include <allegro.h>

#include <memory>
#include <string>

namespace assets {

struct BitmapDeleter {
    void operator()(BITMAP* bitmap) const { destroy_bitmap(bitmap); }
};
using Bitmap = std::unique_ptr<BITMAP, BitmapDeleter>;

// Starts Allegro without a display.
void start_allegro();

// Ends the tool with a message, which stops the build.
[[noreturn]] void fail(const std::string& message);

// An 8-bit bitmap filled with one colour.
Bitmap make_bitmap(int width, int height, int colour);

void write_bmp(const std::string& path, const Bitmap& bitmap, const RGB* palette);

}  // namespace assets
