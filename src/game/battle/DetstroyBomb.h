#pragma once

#include "engine/Behaviour.h"

namespace game {

class ScoreManager;
class SoundManager;

// A demon's hit points, its death by the hero's fireballs and super attack, and its reward.
class DetstroyBomb : public engine::Behaviour {
 public:
  engine::ObjectHandle expPrefub;  // the explosion, hidden until the demon dies
  engine::ObjectHandle coin;       // shown when the demon dies
  int hpDeamon = 10;
  engine::Ref<ScoreManager> scoreManager;
  engine::Ref<SoundManager> soundManager;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  const char* DumpName() const override { return "DetstroyBomb"; }
  void Fields(engine::FieldVisitor& v) const override;
  bool DumpAsArray() const override { return true; }

 private:
  static constexpr int kHitDamage = 10;
  static constexpr float kRemoveDelay = 0.3f;  // seconds: the explosion's time on the stage
  static constexpr int kReward = 4;

  void Die();
  // Set at death: a demon that is exploding takes no further hits and pays only once.
  bool dying_ = false;
};

}  // namespace game
