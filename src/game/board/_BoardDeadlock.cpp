// Whether the player has a move, and dealing the pieces again when not.
#include <utility>

#include "engine/Engine.h"
#include "game/board/Dot.h"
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
        return other && other->gameObject().tag == tag;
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

bool _Board::IsDeadLocked() {
  for (int colum = 0; colum < width; ++colum)
    for (int row = 0; row < heigth; ++row) {
      if (!PieceAt(colum, row)) continue;
      if (colum < width - 1 && SwitchAndCheck(colum, row, kRight)) return false;
      if (row < heigth - 1 && SwitchAndCheck(colum, row, kUp)) return false;
    }
  return true;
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
      int index = DrawAvoidingLines(static_cast<int>(dots.size()), colum, row,
                                    [&](int i) -> const std::string& { return dots[i].name; });
      CreatePiece(dots[index], colum, row, false);
    }
}

}  // namespace game
