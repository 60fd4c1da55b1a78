#pragma once

#include <string>

namespace game {

// A win reward of a level: how many of the level's item the win pays.
struct BlancWin {
  int countInv = 0;
  std::string winSprite;  // picture name
  std::string name;
};

}  // namespace game
