// Whether the player has a move, and dealing the pieces again when not.
#include <utility>

#include "engine/Engine.h"
#include "game/board/Dot.h"
#include "game/board/PieceKinds.h"
#include "game/board/_Board.h"

namespace game {

namespace {
constexpr engine::Vector2 kRight{1, 0};
constexpr engine::Vector2 kUp{0, 1};
constexpr int kDeals = 100;  // deals of a shuffle, and again of fresh pieces, before it gives up
}  // namespace

void _Board::SwitchPieces(int colum, int row, engine::Vector2 direction) {
  int c = colum + static_cast<int>(direction.x);
  int r = row + static_cast<int>(direction.y);
  if (!allDots.Contains(c, r) || !PieceAt(c, r)) return;
  std::swap(allDots.at(colum, row), allDots.at(c, r));
}

bool _Board::CheckForMatches() const {
  for (int colum = 0; colum < width; ++colum)
    for (int row = 0; row < heigth; ++row) {
      Dot* piece = PieceAt(colum, row);
      if (!piece) continue;
      const std::string& tag = piece->gameObject().tag;
      auto same = [&](int c, int r) {
        Dot* other = PieceAt(c, r);
        return other && SameTag(other->gameObject().tag, tag);
      };
      if (colum < width - 2 && same(colum + 1, row) && same(colum + 2, row)) return true;
      if (row < heigth - 2 && same(colum, row + 1) && same(colum, row + 2)) return true;
    }
  return false;
}

bool _Board::SwitchAndCheck(int colum, int row, engine::Vector2 direction) {
  SwitchPieces(colum, row, direction);
  bool found = CheckForMatches();
  SwitchPieces(colum, row, direction);
  return found;
}

// Each trial swaps a piece with its right or upper neighbour and looks for a line. A line that
// already stands makes the trial that swaps two of its own pieces succeed; without one, a trial
// can only make a line through one of the two cells it swapped. So the whole grid is looked at
// once instead of after every trial, with the same answer.
bool _Board::IsDeadLocked() {
  if (CheckForMatches()) return false;
  for (int colum = 0; colum < width; ++colum)
    for (int row = 0; row < heigth; ++row) {
      if (!PieceAt(colum, row)) continue;
      for (engine::Vector2 direction : {kRight, kUp}) {
        int c = colum + static_cast<int>(direction.x);
        int r = row + static_cast<int>(direction.y);
        if (!allDots.Contains(c, r) || !PieceAt(c, r)) continue;
        SwitchPieces(colum, row, direction);
        bool line = InLine(colum, row) || InLine(c, r);
        SwitchPieces(colum, row, direction);
        if (line) return false;
      }
    }
  return true;
}

bool _Board::InLine(int colum, int row) const {
  const std::string& tag = PieceAt(colum, row)->gameObject().tag;
  auto run = [&](int dc, int dr) {
    int n = 0;
    for (int c = colum + dc, r = row + dr; n < 2 && allDots.Contains(c, r); c += dc, r += dr, ++n) {
      Dot* other = PieceAt(c, r);
      if (!other || !SameTag(other->gameObject().tag, tag)) break;
    }
    return n;
  };
  return run(1, 0) + run(-1, 0) >= 2 || run(0, 1) + run(0, -1) >= 2;
}

void _Board::ShuffleBoard() {
  bool full = true;
  for (int deal = 0; deal < kDeals; ++deal) {
    currentState = GameState::wait;
    full = DealPieces();
    if (Settled()) return;
  }
  // Empty cells mean a cascade is still under way; it checks the board again when it ends.
  if (!full) return;
  // These pieces make no move in any order: the player gets fresh ones.
  for (int deal = 0; deal < kDeals; ++deal) {
    DealFreshPieces();
    if (Settled()) return;
  }
}

// A dealt board must offer a move and hold no line that nothing would come to resolve.
bool _Board::Settled() { return !IsDeadLocked() && !CheckForMatches(); }

bool _Board::DealPieces() {
  std::vector<engine::Ref<Dot>> pieces;
  for (int colum = 0; colum < width; ++colum)
    for (int row = 0; row < heigth; ++row)
      if (PieceAt(colum, row)) pieces.push_back(allDots.at(colum, row));
  bool full = true;
  for (int colum = 0; colum < width; ++colum)
    for (int row = 0; row < heigth; ++row) {
      if (!Playable(colum, row)) continue;
      if (pieces.empty()) {
        allDots.at(colum, row) = {};
        full = false;
        continue;
      }
      int index = DrawAvoidingLines(static_cast<int>(pieces.size()), colum, row,
                                    [&](int i) -> const std::string& { return pieces[i]->gameObject().tag; });
      Dot* piece = pieces[index].get();
      piece->colum = colum;
      piece->row = row;
      allDots.at(colum, row) = piece;
      pieces.erase(pieces.begin() + index);
    }
  return full;
}

void _Board::DealFreshPieces() {
  for (int colum = 0; colum < width; ++colum)
    for (int row = 0; row < heigth; ++row)
      if (Dot* old = PieceAt(colum, row)) {
        old->SetEnabled(false);
        Destroy(&old->gameObject());
        allDots.at(colum, row) = {};
      }
  for (int colum = 0; colum < width; ++colum)
    for (int row = 0; row < heigth; ++row) {
      if (!Playable(colum, row) || dots.empty()) continue;
      CreatePiece(DrawDot(colum, row), colum, row, false);
    }
}

}  // namespace game
