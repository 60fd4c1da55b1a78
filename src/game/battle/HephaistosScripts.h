#pragma once

#include <cstdint>

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Graphics.h"
#include "engine/Scene.h"
#include "game/board/BoardPorts.h"
#include "game/rules/RulesPorts.h"

namespace game {

class EndGameManager;
class FieldsInScene;
class FindMatches;
class GameData;
class HSaveScript;
class SoundManager;
class _Board;

// The hero of god battles and arenas: his hit points and their bar, the enemy hits that his
// shield takes first, his attack animations and the fireballs they throw.
class HephaistosScripts : public engine::Behaviour, public HeroAttacks, public HeroHealth {
 public:
  engine::Ref<engine::Animator> animatorPers;
  engine::Ref<engine::Animator> superBoom;
  engine::Ref<FindMatches> findMatches;
  engine::ObjectHandle target;  // where fireballs appear
  engine::Template fireBallPrefub;
  engine::ObjectHandle parent;  // holds the fireballs in flight
  engine::Ref<HSaveScript> hSaveScript;
  float HP = 0;
  engine::Ref<engine::Image> heroBar;
  float fillamautHP = 0;
  engine::Ref<EndGameManager> endGame;
  engine::Ref<GameData> gameData;
  engine::Ref<FieldsInScene> fieldsInScene;
  engine::Ref<SoundManager> soundManager;
  engine::Ref<_Board> board;
  int32_t enemyDmg = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void AttStart() override;
  void Att2Start() override;
  void SuperBoom();
  void HepestTrigger();
  void EnemyDamage();
  void Fireball();

  float KeptHitPoints() const override { return HP; }
  float MaxHitPoints() const override { return fillamautHP; }

  const char* DumpName() const override { return "HephaistosScripts"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  void ShowHit(int amount, bool armour);
  static constexpr float kSuperBoom = 0.5f;  // seconds
  engine::Sequence Att2Co();
};

}  // namespace game
