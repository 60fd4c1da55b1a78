#pragma once

#include "engine/Behaviour.h"
#include "engine/Physics.h"
#include "game/demo/DemoCounter.h"

namespace game {

// The engine demo's world object: counts the presses on it and the contacts with it.
class DemoTarget : public engine::Behaviour {
 public:
  engine::Ref<DemoCounter> counter;
  void OnMouseDown() override {
    if (counter) ++counter->presses;
  }
  void OnTriggerEnter2D(engine::Collider2D&) override {
    if (counter) ++counter->contacts;
  }
};

}  // namespace game
