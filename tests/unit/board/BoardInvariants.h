#pragma once

#include <string>

#include "BoardFixture.h"

namespace boardtest {

// What must hold whenever the board is quiet: every playable cell holds one piece that knows
// its cell, and no live piece is outside the grid. Empty when all holds, else what failed.
std::string BrokenInvariant(BoardTest& test, game::_Board& board);

}  // namespace boardtest
