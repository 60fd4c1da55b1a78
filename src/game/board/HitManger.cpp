/*
 * Shows a hint once hintDelay has run out with no marker up. Update counts down, then a random
 * choice is made among the pieces whose swap passes the board's SwitchAndCheck, and hintParticle
 * is placed there. Dot::OnMouseDown calls DestroyHint, which restarts the delay only if a marker
 * was showing.
 */
#include "game/board/HitManger.h"

#include "engine/Engine.h"
#include "engine/Fields.h"
#include "game/board/Dot.h"
#include "game/board/_Board.h"

namespace game {

void HitManger::Start() {
  board = FindObjectOfType<_Board>();
  enemyMove = false;
  HintDelaySeconds = hintDelay;
}

void HitManger::Update() {
  HintDelaySeconds -= engine().clock.deltaTime;
  if (HintDelaySeconds <= 0 && !currentHit) {
    MarkHint();
    enemyMove = true;
    HintDelaySeconds = hintDelay;
  }
}

PieceList HitManger::FindAllMatches() {
  PieceList possible;
  _Board* b = board.get();
  if (!b) return possible;
  for (int colum = 0; colum < b->width; ++colum)
    for (int row = 0; row < b->heigth; ++row) {
      Dot* piece = b->PieceAt(colum, row);
      if (!piece) continue;
      // Trying only right and up covers each neighbouring pair once. A piece that passes both ways
      // is listed twice and so has two chances of being picked.
      if (colum < b->width - 1 && b->SwitchAndCheck(colum, row, {1, 0})) possible.emplace_back(piece);
      if (row < b->heigth - 1 && b->SwitchAndCheck(colum, row, {0, 1})) possible.emplace_back(piece);
    }
  return possible;
}

Dot* HitManger::PickOneRandomly() {
  PieceList possible = FindAllMatches();
  if (possible.empty()) return nullptr;
  return possible[static_cast<size_t>(engine().random.Range(0, static_cast<int>(possible.size())))].get();
}

// With no possible swap no marker appears, and Update searches again after another full delay.
void HitManger::MarkHint() {
  if (Dot* piece = PickOneRandomly()) currentHit = Instantiate(hintParticle, piece->transform().position());
}

void HitManger::DestroyHint() {
  if (!currentHit) return;
  Destroy(currentHit.get());
  currentHit = {};
  HintDelaySeconds = hintDelay;
}

void HitManger::Fields(engine::FieldVisitor& v) const {
  v("board", board)("hintDelay", hintDelay)("HintDelaySeconds", HintDelaySeconds)("hintParticle", hintParticle);
  v("currentHit", currentHit)("enemyMove", enemyMove);
}

}  // namespace game
