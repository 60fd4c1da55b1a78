/*
 * Gives each board state its enumerator's name; a value outside the enum falls through to "wait".
 */
#include "game/board/GameState.h"

namespace game {

const char* ToString(GameState state) {
  switch (state) {
    case GameState::wait: return "wait";
    case GameState::move: return "move";
    case GameState::win: return "win";
    case GameState::lose: return "lose";
    case GameState::pause: return "pause";
  }
  return "wait";
}

}  // namespace game
