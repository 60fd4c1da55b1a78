#pragma once

#include <string>

#include <vector>

#include "engine/Engine.h"
#include "game/board/Dot.h"
#include "game/board/_Board.h"

namespace boardtest {

// Every live piece object of the scene, whether or not the grid holds it (a destroyed piece
// playing its end is not live).
std::vector<game::Dot*> LivePieces(const engine::Engine& engine);

// What must hold whenever the board is quiet: every playable cell holds one piece that knows
// its cell, and no live piece is outside the grid. Empty when all holds, else what failed.
std::string BrokenInvariant(const engine::Engine& engine, const game::_Board& board);

}  // namespace boardtest
