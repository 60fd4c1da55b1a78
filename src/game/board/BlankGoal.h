#pragma once

#include <string>

namespace game {

// A collection goal of a level: how many objects of one tag to destroy.
struct BlankGoal {
  int numberNeeded = 0;
  int numberCollected = 0;
  std::string goalSprite;  // picture name
  std::string matchValue;  // a piece tag or an obstacle tile's tag
};

}  // namespace game
