#pragma once

#include "engine/Behaviour.h"

namespace game {

// A popup's short life: it rises, grows and fades over `lifetime` seconds of game time, then
// hides itself, so that its pool can show it again.
class Fading : public engine::Behaviour {
 public:
  float lifetime = 0.8f;  // seconds
  float rise = 70;        // canvas pixels a second
  float growth = 0;       // added to its scale over its life
  float alpha = 1;        // at the start

  // Starts its life over at the element's current place.
  void Restart();

  void Update() override;

 private:
  void Show(float age);
  float age_ = 0;
  float startY_ = 0;
};

}  // namespace game
