#pragma once

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Graphics.h"

namespace game {

class EndGameManager;
class EnemySelector;
class GameData;
class SaveScripts;
class SoundManager;
class _Board;

// What sets one god apart from the others.
struct GodMembers {
  const char* name;             // the class, as the state dump names it
  const char* attackParameter;  // starts the god's attack animation
  float attackPeriod;           // seconds
};

// An enemy god of a god battle: it attacks the hero on its timer once the battle has begun,
// takes the hero's fireballs and super attacks on the armour and hit points that the selector
// holds, and wins the level for the hero when its hit-point bar is empty. The eleven gods
// differ only in their members and in what an ordinary hit adds.
class EnemyGod : public engine::Behaviour {
 public:
  float timerAtt = 0;  // seconds to the next attack
  engine::Ref<engine::Image> filTimeAtt;
  engine::ObjectHandle fireBall;  // the god's projectile, shown when the attack throws it
  engine::Ref<engine::Animator> animator;
  engine::Ref<EnemySelector> selector;
  engine::Ref<_Board> board;
  engine::Ref<SaveScripts> saveScripts;
  engine::Ref<EndGameManager> endGame;
  engine::Ref<SoundManager> soundManager;
  engine::Ref<GameData> gameData;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void AresAtt();
  engine::Sequence StartAtt2Co();
  void Fireball();
  engine::Sequence StarPainCo();

  const GodMembers& members() const { return members_; }
  // Only the god on the stage writes its section.
  const char* DumpName() const override;
  void Fields(engine::FieldVisitor& v) const override;

 protected:
  explicit EnemyGod(GodMembers members) : members_(members) {}
  // After an ordinary hit on the armour (and its block effect), before any overflow.
  virtual void ArmourHit() {}
  // After an ordinary hit on the hit points.
  virtual void HitPointsHit() {}

 private:
  void ShowHit(float amount, bool armour);
  void TakeHit(bool super);
  GodMembers members_;
};

}  // namespace game
