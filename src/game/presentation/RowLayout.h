#pragma once

#include "engine/Behaviour.h"

namespace game {

// Lays its children out side by side around its centre, as the goal rows need however many
// goals a level has.
class RowLayout : public engine::Behaviour {
 public:
  float spacing = 0;  // from one child's centre to the next
  void Update() override;
};

}  // namespace game
