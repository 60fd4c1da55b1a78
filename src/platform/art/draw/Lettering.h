// Capital letters built from strokes, for lettering drawn without a font.
#pragma once

#include <string_view>

#include "platform/art/draw/Shapes.h"

namespace art {

// The strokes of `text` with its top-left corner at `origin`, capitals `height` tall and
// strokes `weight` thick (both in view units). Only the letters the game's lettering uses are
// known; anything else leaves a space.
AnyOf<Capsule> Lettering(std::string_view text, Vec2 origin, float height, float weight);
// How wide Lettering() makes the text.
float LetteringWidth(std::string_view text, float height);

}  // namespace art
