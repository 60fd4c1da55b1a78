#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace game {

// Shows one object of a list at a time and steps to the next one on every tap.
class Change_Sprite : public engine::Behaviour {
 public:
  std::vector<engine::ObjectHandle> Archers;
  int currentArcher = 0;  // the one shown now

  void Update() override;

  const char* DumpName() const override { return "Change_Sprite"; }
  bool DumpAsArray() const override { return true; }
  void Fields(engine::FieldVisitor& v) const override;
};

}  // namespace game
