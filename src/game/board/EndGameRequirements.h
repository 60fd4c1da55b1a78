#pragma once

#include <optional>
#include <string_view>

namespace game {

// Whether a level's limit counts moves or seconds.
enum class GameType : int { Moves = 0, Time = 1 };

const char* ToString(GameType type);
std::optional<GameType> GameTypeNamed(std::string_view name);

// The move or time limit of a level.
struct EndGameRequirements {
  GameType gameType = GameType::Moves;
  int counterValue = 0;
};

}  // namespace game
