/*
 * Finds lines of three neighbours with equal tags, marks them through isMatched and lets the bombs
 * among them mark more. A pass waits, copies the grid, then tests the pieces as the middle of a
 * horizontal and a vertical triple, firing bombs before the triple joins currentMatches. Row and
 * column sweeps can set each other off, so they share swept-line flags that refuse a second visit.
 * CheckBombs works on the marks afterwards, turning one swiped piece into a sword.
 */
#include "game/board/FindMatches.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Fields.h"
#include "game/board/BoardFields.h"
#include "game/board/Dot.h"
#include "game/board/PieceKinds.h"
#include "game/board/_Board.h"
#include "game/presentation/Feedback.h"

namespace game {

namespace {
constexpr float kPassDelay = 0.2f;  // seconds
}  // namespace

void FindMatches::Start() { board = FindObjectOfType<_Board>(); }

void FindMatches::FindAllMatches() { StartSequence(FindAllMatchesCo()); }

engine::Sequence FindMatches::FindAllMatchesCo() {
  co_await engine::Seconds{kPassDelay};
  ScanMatches();
}

void FindMatches::ScanMatches() {
  _Board* b = board.get();
  if (!b) return;
  // While this is set, StartSweep leaves the swept flags alone, so a row or column is swept at
  // most once in the whole pass, however many triples reach it.
  passUnderWay_ = true;
  sweptRows_.assign(static_cast<size_t>(b->heigth), false);
  sweptColums_.assign(static_cast<size_t>(b->width), false);
  // A pass marks and fires but never moves a piece, so the grid is read once for all of it.
  scan_.assign(static_cast<size_t>(b->width) * static_cast<size_t>(b->heigth), nullptr);
  // Cells are stored column by column: with heigth 9, cell (2, 3) lies in slot 2 * 9 + 3 = 21. The
  // lambda below must use the same formula.
  for (int colum = 0; colum < b->width; ++colum)
    for (int row = 0; row < b->heigth; ++row)
      scan_[static_cast<size_t>(colum * b->heigth + row)] = b->PieceAt(colum, row);
  auto at = [&](int c, int r) { return scan_[static_cast<size_t>(c * b->heigth + r)]; };
  for (int colum = 0; colum < b->width; ++colum)
    for (int row = 0; row < b->heigth; ++row) {
      Dot* piece = at(colum, row);
      if (!piece) continue;
      const std::string& tag = piece->gameObject().tag;
      auto same = [&](int c, int r) -> Dot* {
        Dot* other = at(c, r);
        return other && SameTag(other->gameObject().tag, tag) ? other : nullptr;
      };
      // An edge piece cannot be the middle of a triple but is still marked as a neighbour. A line
      // over columns 0 to 3 is found twice, with middles 1 and 2, and AddToListAndMatch keeps its
      // pieces from being listed twice.
      if (colum > 0 && colum < b->width - 1)
        if (Dot* left = same(colum - 1, row))
          if (Dot* right = same(colum + 1, row)) {
            IsRowBomb(*left, *piece, *right);
            IscolumBomb(*left, *piece, *right);
            IsAdjacentBomb(*left, *piece, *right);
            GetNearbyPieces(*left, *piece, *right);
          }
      if (row > 0 && row < b->heigth - 1)
        if (Dot* up = same(colum, row + 1))
          if (Dot* down = same(colum, row - 1)) {
            IsRowBomb(*up, *piece, *down);
            IscolumBomb(*up, *piece, *down);
            IsAdjacentBomb(*up, *piece, *down);
            GetNearbyPieces(*up, *piece, *down);
          }
    }
  passUnderWay_ = false;
}

// The returned list is always empty; the effect lies in the marks and in the board's BombRow,
// which is called for each row bomb of the triple even when GetRowPieces finds the row already
// swept.
PieceList FindMatches::IsRowBomb(Dot& dot1, Dot& dot2, Dot& dot3) {
  for (Dot* d : {&dot1, &dot2, &dot3})
    if (d->isRowBomb) {
      int row = d->row;
      GetRowPieces(row);
      board->BombRow(row);
    }
  return {};
}

PieceList FindMatches::IscolumBomb(Dot& dot1, Dot& dot2, Dot& dot3) {
  for (Dot* d : {&dot1, &dot2, &dot3})
    if (d->iscolumBomb) {
      int colum = d->colum;
      GetColumPieces(colum);
      board->BombColum(colum);
    }
  return {};
}

PieceList FindMatches::IsAdjacentBomb(Dot& dot1, Dot& dot2, Dot& dot3) {
  for (Dot* d : {&dot1, &dot2, &dot3})
    if (d->isWrappedBomb) GetAdjacentPieces(d->colum, d->row);
  return {};
}

bool FindMatches::StartSweep(std::vector<bool>& swept, int line) {
  // Outside a pass, the outermost sweep clears the flags, so a direct call starts afresh; nested
  // sweeps have a depth above 0 and keep them. Only a true result raises the depth, so only then
  // must EndSweep follow.
  if (sweepDepth_ == 0 && !passUnderWay_) {
    sweptRows_.assign(static_cast<size_t>(board->heigth), false);
    sweptColums_.assign(static_cast<size_t>(board->width), false);
  }
  if (line < 0 || static_cast<size_t>(line) >= swept.size() || swept[static_cast<size_t>(line)]) return false;
  swept[static_cast<size_t>(line)] = true;
  ++sweepDepth_;
  return true;
}

void FindMatches::EndSweep() { --sweepDepth_; }

// The row is flagged before its pieces are visited, which ends the recursion: a colour bomb at (4,
// 2) sweeps column 4, and a row bomb met there in row 2 cannot sweep row 2 again. Pieces marked by
// nested sweeps are not in the returned list.
PieceList FindMatches::GetRowPieces(int row) {
  PieceList pieces;
  if (!StartSweep(sweptRows_, row)) return pieces;
  for (int colum = 0; colum < board->width; ++colum) {
    Dot* piece = board->PieceAt(colum, row);
    if (!piece) continue;
    if (piece->isColorBomb) GetColumPieces(colum);
    pieces.push_back(piece);
    piece->isMatched = true;
    att2 = true;
  }
  EndSweep();
  return pieces;
}

PieceList FindMatches::GetColumPieces(int colum) {
  PieceList pieces;
  if (!StartSweep(sweptColums_, colum)) return pieces;
  for (int row = 0; row < board->heigth; ++row) {
    Dot* piece = board->PieceAt(colum, row);
    if (!piece) continue;
    if (piece->isRowBomb) GetRowPieces(row);
    pieces.push_back(piece);
    piece->isMatched = true;
    att2 = true;
  }
  EndSweep();
  return pieces;
}

// Covers the 3 by 3 block including its centre, clipped to the board: a corner has 4 cells. Bombs
// inside are marked but not fired from here.
PieceList FindMatches::GetAdjacentPieces(int colum, int row) {
  PieceList pieces;
  for (int i = colum - 1; i <= colum + 1; ++i)
    for (int j = row - 1; j <= row + 1; ++j) {
      if (!board->allDots.Contains(i, j)) continue;
      Dot* piece = board->PieceAt(i, j);
      if (!piece) continue;
      pieces.push_back(piece);
      piece->isMatched = true;
      att2 = true;
    }
  return pieces;
}

// Marks without adding to currentMatches. Dot::CheckMoveCo calls this before its wait, so the
// marks are in place when it decides whether the swap stands.
void FindMatches::MatchPicesofColor(const std::string& color) {
  for (int colum = 0; colum < board->width; ++colum)
    for (int row = 0; row < board->heigth; ++row)
      if (Dot* piece = board->PieceAt(colum, row); piece && piece->gameObject().tag == color) {
        piece->isMatched = true;
        att2 = true;
      }
}

void FindMatches::AddToListAndMatch(Dot& dot) {
  if (std::none_of(currentMatches.begin(), currentMatches.end(), [&](auto& p) { return p.get() == &dot; }))
    currentMatches.emplace_back(&dot);
  dot.isMatched = true;
}

void FindMatches::GetNearbyPieces(Dot& dot1, Dot& dot2, Dot& dot3) {
  AddToListAndMatch(dot1);
  AddToListAndMatch(dot2);
  AddToListAndMatch(dot3);
}

// The swiped piece is preferred and its partner tried only when it does not qualify, so at most
// one sword is made. Clearing isMatched takes that piece out of the match, and both cases use the
// swiped piece's angle.
void FindMatches::CheckBombs(const MatchType& matchType) {
  Dot* swiped = board->currentDot.get();
  if (!swiped) return;
  if (swiped->isMatched && swiped->gameObject().tag == matchType.color) {
    swiped->isMatched = false;
    MakeSword(*swiped, swiped->swipeAngle);
  } else if (Dot* other = swiped->otherDot.get();
             other && other->isMatched && other->gameObject().tag == matchType.color) {
    other->isMatched = false;
    MakeSword(*other, swiped->swipeAngle);
  }
}

void FindMatches::MakeSword(Dot& piece, float a) {
  // A horizontal swipe gives a row sword; the limits differ from the swipe's own at exactly
  // 135 and -135 degrees.
  if ((a > -45 && a <= 45) || a < -135 || a >= 135)
    piece.MakeRowBomb();
  else
    piece.MakeColumBomb();
  if (board && board->feedback) board->feedback->SpecialMade(piece.transform().position());
}

void FindMatches::Fields(engine::FieldVisitor& v) const {
  v("board", board)("att2", att2)("currentMatches", currentMatches);
}

}  // namespace game
