#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Graphics.h"

namespace game {

// The confirmation panel of the level map: shows the chosen level's stars and the balance, and
// starts the battle.
class ConfurmPanel : public engine::Behaviour {
 public:
  int level = 0;            // map level chosen last, from 1
  std::string levelTOLoad;  // set in the scene
  std::vector<engine::Ref<engine::Image>> stars;
  engine::Ref<engine::Text> highScoreText;
  engine::Ref<engine::Text> starText;
  int starsActive = 0;
  int highScore = 0;

  void OnEnable() override;

  void PlayOne();
  void Cancle();

  const char* DumpName() const override { return "ConfurmPanel"; }
  void Fields(engine::FieldVisitor& v) const override;
};

}  // namespace game
