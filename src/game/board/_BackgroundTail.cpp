/*
 * Hits take hit points from an obstacle tile and fade it; the next Update that finds none left
 * reports the tile's tag to the goals, if there are any, and destroys the object.
 */
#include "game/board/_BackgroundTail.h"

#include "engine/Engine.h"
#include "engine/Fields.h"
#include "engine/Graphics.h"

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
  // Halves what is left, so the opacity goes 1, 0.5, 0.25 and does not reach zero by fading.
  if (sprite) sprite->color.a *= 0.5f;
}

void _BackgroundTail::Fields(engine::FieldVisitor& v) const {
  v("hitPoint", hitPoint)("goalManager", goalManager);
  // The tile's look: its picture and how faded it is.
  if (const engine::SpriteRenderer* s = sprite.get())
    v.Object("sprite", [&] { v("sprite", s->sprite)("color", s->color); });
  else
    v.Null("sprite");
}

}  // namespace game
