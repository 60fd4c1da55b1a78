#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Graphics.h"

namespace game {

class GameData;

// One god battle on the level map: open or locked by the record's unlock flags, with the stars
// earned there.
class LevelButton : public engine::Behaviour {
 public:
  int level = 1;  // map level number, from 1; set in the scene
  bool isActive = false;
  std::string activeSprite;
  std::string locedSprite;
  std::vector<engine::Ref<engine::Image>> stars;
  engine::Ref<engine::Text> levelText;
  engine::ObjectHandle confurmPanel;
  int starsActive = 0;

  // The god fought on a map level, or none outside 1 to 11.
  static std::optional<std::string> EnemyTag(int level);

  void Start() override;

  void ConfurmPanel(int level);
  void SwitchTag(int levelTag);

  const char* DumpName() const override { return "LevelButton"; }
  bool DumpAsArray() const override { return true; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  engine::Ref<engine::Image> buttonImage_;
  engine::Ref<engine::Button> button_;
  GameData* store_ = nullptr;
};

}  // namespace game
