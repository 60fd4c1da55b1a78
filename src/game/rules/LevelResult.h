#pragma once

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Graphics.h"
#include "game/Found.h"
#include "game/rules/RulesPorts.h"

namespace game {

class _Board;
class EndGameManager;
class GoalManager;

// What the result panels tell beyond their title: on the win panel the stars a god battle earned,
// filled one by one with a chime, the points gained in the level and its reward; on the lose
// panel why the level was lost. It only reads the level's state, once, as a panel opens.
class LevelResult : public engine::Behaviour {
 public:
  engine::ObjectHandle winPanel;
  engine::ObjectHandle losePanel;
  engine::ObjectHandle starsRow;                  // shown in god battles only
  std::vector<engine::Ref<engine::Image>> stars;  // gold, hidden until filled
  engine::Ref<engine::Text> pointsText;
  engine::ObjectHandle rewardRow;  // shown in the levels that pay a reward
  engine::Ref<engine::Image> rewardImage;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Text> reasonText;
  engine::Ref<engine::AudioSource> starSound;
  int startScore = 0;  // the record's levelScore as the level began
  int starsWon = 0;    // 0 until a god battle is won
  int starsShown = 0;
  int chimes = 0;  // star sounds played
  int pointsGained = 0;
  std::string reason;  // the language key of why the level was lost

  void Start() override;
  void Update() override;

  // The stars of the win, worked out when first asked: the win panel and the save agree.
  int StarsWon();

  const char* DumpName() const override { return "LevelResult"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  void ShowWin();
  void ShowLose();
  void ReadPoints();
  engine::Sequence FillStarsCo();

  static constexpr float kFirstStar = 0.4f;  // seconds after the panel opens
  static constexpr float kStarStep = 0.35f;  // seconds between two stars
  Found<HeroHealth> hero_;
  engine::Ref<_Board> board_;
  engine::Ref<EndGameManager> endGame_;
  engine::Ref<GoalManager> goals_;
  bool winShown_ = false;
  bool loseShown_ = false;
};

}  // namespace game
