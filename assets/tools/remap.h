// From true colour to palette entries.
#pragma once

#include "assets/tools/image.h"
#include "assets/tools/palette.h"

namespace assets {

// A sprite is not dithered, and holds entry 0 only where it is transparent.
Bitmap remap_sprite(const Image& image, const Palette& palette);

// A background is dithered lightly. What is painted in the colour of entry 0 stays entry 0, so
// that the game's opaque texts merge with it.
Bitmap remap_background(const Image& image, const Palette& palette);

}  // namespace assets
