#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Graphics.h"

namespace game {

class GameData;

// The player's standing on the menu screens: lives, ambrosia, player level and its bar, points,
// and on the hub the strength of the armour and weapons taken into battle.
class LevelMain : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> livesText;
  engine::Ref<engine::Text> ambrosiText;
  engine::Ref<engine::Text> levelNext;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::Image> scoreBar;
  engine::Ref<engine::Text> saveStatText;
  engine::Ref<engine::Text> attStatText;
  std::string lname;

  void Awake() override;
  void Start() override;
  void Update() override;

  const char* DumpName() const override { return "LevelMain"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  void ShowSlotStrength();
  GameData* store_ = nullptr;
};

}  // namespace game
