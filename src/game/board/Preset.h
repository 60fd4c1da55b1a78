#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Scene.h"

namespace game {

// The special piece an authored start position may place.
enum class Special { none, row, colum, color, wrapped };

// One cell of an authored start position.
struct PresetCell {
  enum class Fill { random, empty, piece };
  Fill fill = Fill::random;
  std::string tag;  // the piece kind, for a piece
  engine::Template piece;
  Special special = Special::none;
};

// Reads one token: a piece kind with an optional /row, /col, /color or /wrapped; "." for a
// random piece; "-" for no piece. The kind is checked by the caller.
std::optional<PresetCell> ParsePresetToken(std::string_view token);

}  // namespace game
