#pragma once

#include "game/board/TileKind.h"

namespace game {

// One layout entry: what the cell (x, y) holds.
struct TileType {
  int x = 0;
  int y = 0;
  TileKind tileKind = TileKind::Normal;
};

}  // namespace game
