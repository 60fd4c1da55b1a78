#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace game {

// Moves the hub's hint finger and shows its counters' hint as the hint animation's events
// say.
class HintPlaces : public engine::Behaviour {
 public:
  engine::ObjectHandle hint;
  engine::ObjectHandle counters;
  engine::Vector2 atForge;      // the finger's place over the forge
  engine::Vector2 atInventory;  // and over the inventory

  void Awake() override;

 private:
  void Place(engine::Vector2 at);
  void ShowCounters(bool shown);
};

}  // namespace game
