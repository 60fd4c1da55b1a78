/*
 * Converts a level's limit kind to and from its name; matching is case-sensitive, and unknown
 * names give nullopt.
 */
#include "game/board/EndGameRequirements.h"

namespace game {

const char* ToString(GameType type) { return type == GameType::Time ? "Time" : "Moves"; }

std::optional<GameType> GameTypeNamed(std::string_view name) {
  if (name == "Moves") return GameType::Moves;
  if (name == "Time") return GameType::Time;
  return std::nullopt;
}

}  // namespace game
