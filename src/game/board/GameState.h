#pragma once

namespace game {

// The board's state: whether it takes the player's next swipe.
enum class GameState : int { wait = 0, move = 1, win = 2, lose = 3, pause = 4 };

const char* ToString(GameState state);

}  // namespace game
