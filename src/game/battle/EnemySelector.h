#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Graphics.h"

namespace game {

class GameData;
class _Board;

// Brings the level's god onto the stage of a god battle and holds the enemy's hit points and
// armour, which the god's bars show.
class EnemySelector : public engine::Behaviour {
 public:
  std::vector<engine::ObjectHandle> enemyPrefub;  // the gods, inactive until chosen
  std::string enemyTag;
  engine::Ref<engine::Image> aresBar;  // hit points
  engine::Ref<engine::Image> armorBar;
  float fillamautHP = 1;   // hit points of a full bar
  float fillamautArm = 1;  // armour of a full bar
  float HP = 0;
  float armorEnemy = 0;
  engine::Ref<_Board> board;
  engine::Ref<GameData> gameData;

  void Start() override;
  void Update() override;
  void SelectEnemy();
  void SwitchEnemy();

  const char* DumpName() const override { return "EnemySelector"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  bool InGodBattle() const;
};

}  // namespace game
