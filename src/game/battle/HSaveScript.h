#pragma once

#include "engine/Animator.h"
#include "engine/Behaviour.h"

namespace game {

// The flash of the hero's shield when an enemy hit lands on it.
class HSaveScript : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animatorPersSave;

  void Awake() override;
  void Save();
  engine::Sequence StartSaveCo();

  const char* DumpName() const override { return "HSaveScript"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  static constexpr float kFlash = 0.1f;  // seconds
};

}  // namespace game
