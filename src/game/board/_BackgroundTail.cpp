#include "game/board/_BackgroundTail.h"

#include "engine/Engine.h"
#include "game/board/BoardDump.h"

namespace game {

void _BackgroundTail::Start() {
  sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  goalManager = Found<BoardGoals>::Find(engine());
}

void _BackgroundTail::Update() {
  if (hitPoint > 0) return;
  if (goalManager) {
    goalManager->CompareGoal(gameObject().tag);
    goalManager->UpdateGoals();
  }
  Destroy(&gameObject());
}

void _BackgroundTail::TakeDamage(int damage) {
  hitPoint -= damage;
  MakeLighter();
}

void _BackgroundTail::MakeLighter() {
  if (sprite) sprite->color.a *= 0.5f;
}

}  // namespace game

namespace game {

void _BackgroundTail::Dump(nlohmann::json& out) const {
  out["hitPoint"] = hitPoint;
  out["sprite"] = DumpSprite(sprite.get());
  out["goalManager"] = DumpFound(goalManager);
}

}  // namespace game
