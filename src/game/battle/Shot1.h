#pragma once

#include "engine/Animator.h"
#include "engine/Behaviour.h"

namespace game {

// A demon's walk towards the hero, and its attack while it stands at him.
class Shot1 : public engine::Behaviour {
 public:
  float speed = 0;  // world units per second along the demon's right; 0 once at the hero
  engine::Ref<engine::Animator> deamonAnim;

  void Awake() override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  // A destroyed demon neither walks nor strikes while it explodes.
  void Halt();

  const char* DumpName() const override { return "Shot1"; }
  void Fields(engine::FieldVisitor& v) const override;
  bool DumpAsArray() const override { return true; }

 private:
  void Stand();
  engine::Sequence MobAttCo();
};

}  // namespace game
