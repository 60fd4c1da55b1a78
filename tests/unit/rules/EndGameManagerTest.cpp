/*
 * Checks how a level ends, by winning, losing or running out of moves or seconds. Play builds a
 * small scene with the two panels, the counter text and the fade, wires them up and runs one
 * frame. A test then calls the manager directly and reads the outcome off those objects, whose
 * pointers are set only while Play loads the scene.
 */
#include "game/rules/EndGameManager.h"

#include "RulesFixture.h"
#include "engine/Animator.h"
#include "game/rules/FadePanelController.h"

namespace rulestest {
namespace {

// A counter with its panels and the closing fade, without a board.
struct EndGameManagerTest : RulesTest {
  game::EndGameManager* end = nullptr;
  engine::Animator* fade = nullptr;
  engine::GameObject* youWin = nullptr;
  engine::GameObject* tryAgain = nullptr;
  engine::Text* counter = nullptr;

  void Play(game::EndGameRequirements requirements) {
    Load([this, requirements](engine::Scene& scene) {
      youWin = &scene.CreateObject("YouWinPanel");
      tryAgain = &scene.CreateObject("TryAgainPanel");
      youWin->SetActive(false);
      tryAgain->SetActive(false);
      fade = &scene.CreateObject("FadePanel").AddComponent<engine::Animator>();
      // The manager is handed no fade below, yet its endings change this animator's flags, so the
      // controller has to be in the scene.
      scene.CreateObject("FadePanelController").AddComponent<game::FadePanelController>().panelAnim = fade;
      counter = &scene.CreateObject("Counter").AddComponent<engine::Text>();
      end = &scene.CreateObject("EndGameManager").AddComponent<game::EndGameManager>();
      end->youWinPanel = youWin;
      end->tryAgainPanel = tryAgain;
      end->counter = counter;
      end->requirements = requirements;
    });
    Frames(1);
  }
};

TEST_F(EndGameManagerTest, EndingALevelShowsItsPanelZeroesTheCounterAndClosesTheFade) {
  Play({game::GameType::Moves, 5});
  ASSERT_EQ(counter->text, "5");
  fade->SetBool("Out", true);
  end->WinGame();
  EXPECT_TRUE(youWin->activeSelf());
  EXPECT_FALSE(tryAgain->activeSelf());
  EXPECT_EQ(counter->text, "0");
  EXPECT_FALSE(fade->GetBool("Out"));
  EXPECT_TRUE(fade->GetBool("GameOver"));
  // No guard: the other ending afterwards shows its panel as well.
  end->LoseGame();
  EXPECT_TRUE(youWin->activeSelf());
  EXPECT_TRUE(tryAgain->activeSelf());
}

// Winning stops the clock of a timed level, since the tick runs only while seconds are left.
TEST_F(EndGameManagerTest, AWonTimedLevelCountsNoMoreSeconds) {
  Play({game::GameType::Time, 10});
  // With the frame run in Play, 71 frames of 1/60 s make about 1.18 seconds: enough for one tick
  // from 10 to 9, too few for a second.
  Frames(70);
  ASSERT_EQ(end->currentCounterValue, 9);
  end->WinGame();
  // Three seconds would give a clock that still ran time to count below zero or to show the losing
  // panel.
  Frames(180);
  EXPECT_EQ(end->currentCounterValue, 0);
  EXPECT_FALSE(tryAgain->activeSelf());
}

TEST_F(EndGameManagerTest, MovesCountDownOnlyWhenAsked) {
  Play({game::GameType::Moves, 2});
  Frames(120);
  EXPECT_EQ(end->currentCounterValue, 2);
  end->DecreaseCounterValue();
  EXPECT_EQ(counter->text, "1");
  EXPECT_FALSE(tryAgain->activeSelf());
  // This call takes the counter from 1 to 0, and reaching zero loses the level without a call to
  // LoseGame here.
  end->DecreaseCounterValue();
  EXPECT_TRUE(tryAgain->activeSelf());
}

}  // namespace
}  // namespace rulestest
