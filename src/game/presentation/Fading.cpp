/*
 * Computes a popup's height, scale and opacity from its age: Restart zeroes the age, Update adds
 * game time and redraws, and at `lifetime` the object is switched off.
 */
#include "game/presentation/Fading.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Graphics.h"

namespace game {

// Place the element before calling this, since its current y becomes the base that the rise is
// added to.
void Fading::Restart() {
  age_ = 0;
  startY_ = gameObject().transform.localPosition.y;
  Show(0);
}

void Fading::Update() {
  age_ += engine().clock.deltaTime;
  if (age_ >= lifetime) {
    gameObject().SetActive(false);
    return;
  }
  Show(age_);
}

// Full for the first half of its life, then fading out.
void Fading::Show(float age) {
  const float t = std::clamp(age / lifetime, 0.f, 1.f);
  // At t = 0.5 the factor is 2 - 1 = 1, at 0.75 it is 0.5, and at 1 it is 0.
  const float a = alpha * std::clamp(2 - 2 * t, 0.f, 1.f);
  auto& transform = gameObject().transform;
  transform.localPosition.y = startY_ + rise * age;
  const float scale = 1 + growth * t;
  transform.localScale = {scale, scale, 1};
  if (auto* text = gameObject().GetComponent<engine::Text>()) text->color.a = a;
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->color.a = a;
}

}  // namespace game
