#pragma once

#include <string>

namespace game {

// The shape of the match being resolved: 0 none, 1 a line of five, 2 two crossing lines of
// three, 3 a line of four; `color` is the tag of the pieces that form it.
struct MatchType {
  int type = 0;
  std::string color;
};

}  // namespace game
