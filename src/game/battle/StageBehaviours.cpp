/*
 * Places the stage over the board and times what appears on it: projectiles, contact areas and
 * brief effects. Showing an object restarts its timer through OnEnable.
 */
#include "game/battle/StageBehaviours.h"

#include "engine/Physics.h"
#include "game/board/_Board.h"

namespace game {

void StagePlacement::Start() {
  auto* board = FindObjectOfType<_Board>();
  if (!board) return;
  // Cells are centred on whole numbers, so 9 rows end at 8.5 and 9 columns centre on 4.
  float top = static_cast<float>(board->heigth) - 0.5f;
  transform().SetPosition({static_cast<float>(board->width - 1) / 2, top + floorHeight, 0});
}

void Projectile::OnEnable() {
  arrived_ = false;
  if (reused) transform().localPosition = home;
  if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) body->velocity = velocity;
  // Drops a timer left from an earlier showing, which would otherwise end this flight early.
  CancelInvoke();
  Invoke([this] { End(); }, lifetime);
}

void Projectile::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!hitTag.empty() && other.gameObject().tag == hitTag) arrived_ = true;
}

void Projectile::Update() {
  if (arrived_) End();
}

void Projectile::End() {
  if (reused)
    gameObject().SetActive(false);
  else
    Destroy(&gameObject());
}

void AreaDuringState::Update() {
  bool now = animator && animator->state() == state;
  // Acts only when the state changes, so the area is not switched on again during one blow.
  if (now == inState_) return;
  inState_ = now;
  if (auto* shown = area.get()) shown->SetActive(now);
}

void ShowFor::OnEnable() {
  CancelInvoke();
  Invoke([this] { gameObject().SetActive(false); }, seconds);
}

}  // namespace game
