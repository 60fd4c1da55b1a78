#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/board/Level.h"

namespace game {

// Authored values of an obstacle tile template.
struct TileTemplateValues {
  int hitPoint = 1;
  std::string tag;
};

// The level list, with the obstacle tiles' template values. An absent level is an empty entry.
struct World {
  TileTemplateValues Breakable{1, "breakable"};
  TileTemplateValues Lock{1, "lock"};
  TileTemplateValues Ice{2, "ice"};
  std::vector<std::shared_ptr<Level>> levels;
};

}  // namespace game
