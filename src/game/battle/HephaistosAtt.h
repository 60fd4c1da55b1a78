#pragma once

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "game/board/BoardPorts.h"

namespace game {

// The flash that goes with the hero's strong attack.
class HephaistosAtt : public engine::Behaviour, public HeroStrongAttack {
 public:
  engine::Ref<engine::Animator> animatorPersSave;

  void Awake() override;
  void Gratt() override;

  const char* DumpName() const override { return "HephaistosAtt"; }
  void Fields(engine::FieldVisitor& v) const override;
};

}  // namespace game
