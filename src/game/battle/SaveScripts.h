#pragma once

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "game/board/BoardPorts.h"

namespace game {

class SoundManager;

// The armour-block effect with its sound: the hero's strong attack and a god's armour taking a
// hit both play it.
class SaveScripts : public engine::Behaviour, public HeroShield {
 public:
  engine::Ref<engine::Animator> animatorPersSave;
  engine::Ref<SoundManager> soundManager;

  void Awake() override;
  void Start() override;
  void Save() override;

  const char* DumpName() const override { return "SaveScripts"; }
  void Fields(engine::FieldVisitor& v) const override;
};

}  // namespace game
