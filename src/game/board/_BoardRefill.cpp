// Closing the gaps after a destruction and filling the board again, cascade by cascade.
#include "engine/Engine.h"
#include "game/board/Dot.h"
#include "game/board/FindMatches.h"
#include "game/board/_Board.h"

namespace game {

engine::Sequence _Board::DecreaseRowCo2() {
  co_await engine::Seconds{0.5f};
  for (int colum = 0; colum < width; ++colum)
    for (int row = 0; row < heigth; ++row) {
      if (!Playable(colum, row) || PieceAt(colum, row)) continue;
      for (int above = row + 1; above < heigth; ++above)
        if (Dot* piece = PieceAt(colum, above)) {
          allDots.at(colum, above) = {};
          piece->row = row;
          // The cell is the piece's from now on, so a second collapse of the same frame sees it
          // filled and never sends another piece there.
          ClaimCell(*piece);
          break;
        }
    }
  co_await engine::Seconds{refillDelay * 0.5f};
  StartSequence(FillBoardCo());
}

engine::Sequence _Board::FillBoardCo() {
  co_await engine::Seconds{refillDelay};
  RefillBoard();
  if (MatchesOnBoard()) {
    co_await engine::Seconds{refillDelay};
    streakValue += 1;
    DestroyMatches();
    co_return;
  }
  currentDot = {};
  co_await engine::Seconds{refillDelay};
  if (IsDeadLocked()) {
    ShuffleBoard();
    engine().log.Write("deadlock");
  }
  currentState = GameState::move;
  streakValue = 1;
}

void _Board::RefillBoard() {
  currentState = GameState::wait;
  for (int colum = 0; colum < width; ++colum)
    for (int row = 0; row < heigth; ++row) {
      if (PieceAt(colum, row) || !Playable(colum, row) || dots.empty()) continue;
      if (CreatePiece(DrawDot(colum, row), colum, row, false)) StartSequence(FillBoardCo());
    }
}

bool _Board::MatchesOnBoard() {
  findMatches->FindAllMatches();
  for (int colum = 0; colum < width; ++colum)
    for (int row = 0; row < heigth; ++row)
      if (Dot* piece = PieceAt(colum, row); piece && piece->isMatched) return true;
  return false;
}

}  // namespace game
