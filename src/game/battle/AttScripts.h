#pragma once

#include "engine/Behaviour.h"

namespace game {

class HephaistosScripts;

// A relay on an animated attacker: its animation lands the blow on the hero at its hit frame
// and removes the attacker when it is done.
class AttScripts : public engine::Behaviour {
 public:
  engine::Ref<HephaistosScripts> hephaistosScripts;

  void Awake() override;
  void DamageHero();
  void Destroy();

  const char* DumpName() const override { return "AttScripts"; }
  bool DumpAsArray() const override { return true; }
  void Fields(engine::FieldVisitor& v) const override;
};

}  // namespace game
