/*
 * Lets the focus system drive the board through a cell cursor, turning keys into the same gestures
 * a pointer makes. The cursor is a column and row, and a picked piece is also held by reference so
 * that Update can tell when it has left its cell. Moves and picks depend on the board's
 * currentState, and each way of letting go runs through PutDown, which restores the piece's size.
 */
#include "game/board/BoardCursor.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/Fields.h"
#include "engine/Graphics.h"
#include "game/board/Dot.h"
#include "game/board/_Board.h"

namespace game {

namespace {
constexpr float kLift = 1.2f;         // a picked piece is drawn this much larger
constexpr float kSwipeLength = 1.5f;  // world units, as long as a script's swipe
}  // namespace

void BoardCursor::Awake() { board_ = engine::Ref<_Board>(gameObject().GetComponent<_Board>()); }

void BoardCursor::OnEnable() { engine().focus.AddArea(gameObject(), *this); }

void BoardCursor::OnDisable() {
  // Gives a held piece its own size back, since Update may not run to do so once disabled.
  PutDown();
  engine().focus.RemoveArea(*this);
}

void BoardCursor::Update() {
  // A piece that moved, or a board that stopped taking swipes, leaves nothing in hand.
  _Board* b = board_.get();
  if (picked && (!b || b->currentState != GameState::move || b->PieceAt(colum, row) != lifted_.get())) PutDown();
}

bool BoardCursor::Playable(int c, int r) const {
  _Board* b = board_.get();
  return b && c >= 0 && r >= 0 && c < b->width && r < b->heigth && !b->blankSpaces.at(c, r);
}

// The width comparison waits until the blank-cell grid matches the board, because Playable reads
// that grid for every cell within the board's size.
bool BoardCursor::FocusAvailable() const {
  _Board* b = board_.get();
  return b && b->width > 0 && b->heigth > 0 && b->blankSpaces.width() == b->width &&
         (b->currentState == GameState::move || b->currentState == GameState::wait);
}

engine::Rect BoardCursor::CellRect(int c, int r) const {
  // A cell reaches half a unit to each side of its centre, so column 2 spans 1.5 to 2.5. The
  // corners are sorted afterwards because the screen's axes may run the other way.
  engine::Vector2 low = engine().WorldToScreen({static_cast<float>(c) - 0.5f, static_cast<float>(r) - 0.5f, 0});
  engine::Vector2 high = engine().WorldToScreen({static_cast<float>(c) + 0.5f, static_cast<float>(r) + 0.5f, 0});
  return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

engine::Rect BoardCursor::FocusBounds() const {
  _Board* b = board_.get();
  engine::Rect first = CellRect(0, 0), last = CellRect(b->width - 1, b->heigth - 1);
  float left = std::min(first.x, last.x), top = std::min(first.y, last.y);
  float right = std::max(first.x + first.w, last.x + last.w), bottom = std::max(first.y + first.h, last.y + last.h);
  return {left, top, right - left, bottom - top};
}

void BoardCursor::FocusEnter(std::optional<engine::Vector2> from) {
  _Board* b = board_.get();
  // Coming back without a starting point keeps the previous cell if it is still playable.
  if (placed_ && !from && Playable(colum, row)) return;
  engine::Vector2 at =
      from ? engine().ScreenToWorld(*from)
           : engine::Vector2{static_cast<float>(b->width - 1) / 2, static_cast<float>(b->heigth - 1) / 2};
  float best = std::numeric_limits<float>::max();
  for (int c = 0; c < b->width; ++c)
    for (int r = 0; r < b->heigth; ++r) {
      float d = std::hypot(static_cast<float>(c) - at.x, static_cast<float>(r) - at.y);
      // The strict comparison keeps the first of equally near cells: on an 8 by 8 board the centre
      // is 3.5, 3.5, and cell 3, 3 wins over its three rivals.
      if (Playable(c, r) && d < best) {
        best = d;
        colum = c;
        row = r;
      }
    }
  placed_ = true;
}

bool BoardCursor::FocusMove(engine::FocusDirection direction) {
  int dc = 0, dr = 0;
  switch (direction) {
    case engine::FocusDirection::Up: dr = 1; break;
    case engine::FocusDirection::Down: dr = -1; break;
    case engine::FocusDirection::Left: dc = -1; break;
    case engine::FocusDirection::Right: dc = 1; break;
  }
  if (picked) {
    // The swap is the pointer's: a press on the piece and a release a swipe away, a frame later.
    _Board* b = board_.get();
    // Put down first, so the piece has its normal size before the swipe begins and the pick ends
    // even if the board is not taking moves.
    PutDown();
    if (b->currentState != GameState::move) return true;
    engine::Vector3 cell{static_cast<float>(colum), static_cast<float>(row), 0};
    // From column 4 a move right releases at 5.5, past the neighbour's centre.
    engine::Vector3 to{cell.x + kSwipeLength * static_cast<float>(dc), cell.y + kSwipeLength * static_cast<float>(dr),
                       0};
    engine().focus.Gesture(engine().WorldToScreen(cell), engine().WorldToScreen(to));
    // The cursor follows the piece to its new cell, but stays put when the swipe points off the
    // board or at a blank.
    if (Playable(colum + dc, row + dr)) {
      colum += dc;
      row += dr;
    }
    return true;
  }
  // Blank cells are passed over; past the last cell the focus leaves the board.
  for (int c = colum + dc, r = row + dr; c >= 0 && r >= 0 && c < board_->width && r < board_->heigth; c += dc, r += dr)
    if (Playable(c, r)) {
      colum = c;
      row = r;
      return true;
    }
  return false;
}

void BoardCursor::FocusSubmit() {
  _Board* b = board_.get();
  if (!b || b->currentState != GameState::move) return;
  ArmedItems* items = b->fieldsInScene.get();
  if (items && (items->iscolumBom || items->isRowBom || items->isColorBom || items->isWrappedBom)) {
    PutDown();
    engine::Vector2 at = engine().WorldToScreen({static_cast<float>(colum), static_cast<float>(row), 0});
    // Pressing and releasing at one point makes this a tap rather than a swipe.
    engine().focus.Gesture(at, at);
    return;
  }
  if (picked) {
    PutDown();
    return;
  }
  Dot* dot = b->PieceAt(colum, row);
  if (!dot) return;
  // Set before Lift, which finds the sprite through it.
  lifted_ = engine::Ref<Dot>(dot);
  picked = true;
  Lift(true);
}

bool BoardCursor::FocusBack() {
  if (!picked) return false;
  PutDown();
  return true;
}

engine::FocusRing BoardCursor::FocusRingNow() const { return {CellRect(colum, row), picked}; }

void BoardCursor::Lift(bool up) {
  Dot* dot = lifted_.get();
  auto* sprite = dot ? dot->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!sprite) return;
  // Remembered before enlarging, so that putting down restores the exact size instead of dividing
  // it back.
  if (up) liftedSize_ = sprite->size;
  sprite->size = up ? liftedSize_ * kLift : liftedSize_;
}

void BoardCursor::PutDown() {
  // Has to come before lifted_ is cleared, or the piece would stay enlarged.
  if (picked) Lift(false);
  picked = false;
  lifted_ = {};
}

void BoardCursor::Fields(engine::FieldVisitor& v) const { v("colum", colum)("row", row)("picked", picked); }

}  // namespace game
