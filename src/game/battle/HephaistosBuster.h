#pragma once

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "game/board/BoardPorts.h"

namespace game {

class SoundManager;

// The forging hero of forge levels: a hammer blow for every collected goal piece.
class HephaistosBuster : public engine::Behaviour, public HeroForge {
 public:
  engine::Ref<engine::Animator> animatorPers;
  engine::ObjectHandle kovkaEff;  // sparks under the hammer
  engine::Ref<SoundManager> soundManager;

  void Awake() override;
  void Start() override;
  void AttStart() override;
  void KovkaEff();
  void SoundMolot();

  const char* DumpName() const override { return "HephaistosBuster"; }
  void Fields(engine::FieldVisitor& v) const override;
};

}  // namespace game
