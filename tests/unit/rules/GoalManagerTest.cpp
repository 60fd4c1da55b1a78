/*
 * Checks how destroyed pieces count towards a level's goals and when the level is won. Play loads
 * a scene with the goals, a template for their panels and an end manager that knows the win panel.
 * Destroyed then reports one piece at a time, comparing its tag before updating the goals, and the
 * tests read the panel texts, the stored counts and the win panel.
 */
#include "game/rules/GoalManager.h"

#include <string>
#include <vector>

#include "RulesFixture.h"
#include "engine/Graphics.h"
#include "game/rules/EndGameManager.h"
#include "game/rules/GoalPanel.h"

namespace rulestest {
namespace {

engine::Template PanelTemplate() {
  return {"GoalPanel", [](engine::Scene& scene) -> engine::GameObject& {
            auto& object = scene.CreateObject("GoalPanel");
            auto& panel = object.AddComponent<game::GoalPanel>();
            panel.thisImage = &object.AddComponent<engine::Image>();
            // The text sits on a child object, so the panel needs this pointer to it; Shown reads
            // the count through it.
            panel.thisText = &scene.CreateObject("Count", &object).AddComponent<engine::Text>();
            return object;
          }};
}

// A scene without a board: the goals are the scene object's own.
struct GoalManagerTest : RulesTest {
  game::GoalManager* goals = nullptr;
  engine::GameObject* youWin = nullptr;

  void Play(std::vector<game::BlankGoal> levelGoals) {
    Load([this, levelGoals](engine::Scene& scene) {
      auto& intro = scene.CreateObject("GoalIntroParent");
      auto& game = scene.CreateObject("GoalGameParent");
      youWin = &scene.CreateObject("YouWinPanel");
      youWin->SetActive(false);
      auto& end = scene.CreateObject("EndGameManager").AddComponent<game::EndGameManager>();
      end.youWinPanel = youWin;
      goals = &scene.CreateObject("GoalManager").AddComponent<game::GoalManager>();
      // The collected counts are kept in this vector, so each load makes a new one from the
      // captured goals and starts from their own numbers.
      goals->levelGoals = std::make_shared<std::vector<game::BlankGoal>>(levelGoals);
      goals->goalPrefub = PanelTemplate();
      goals->goalIntroParent = &intro;
      goals->goalGameParent = &game;
    });
    Frames(2);
  }
  // One destroyed object, as the board reports it.
  void Destroyed(const std::string& tag) {
    goals->CompareGoal(tag);
    goals->UpdateGoals();
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (auto& panel : goals->currentGoals) texts.push_back(panel->thisText->text);
    return texts;
  }
};

TEST_F(GoalManagerTest, PanelsCountUpToNeededAndTheLastGoalWins) {
  Play({{3, 0, "piece/sword", "sword"}});
  ASSERT_EQ(Shown(), std::vector<std::string>{"0/3"});
  const std::vector<std::string> expected{"1/3", "2/3", "3/3", "3/3"};
  for (size_t i = 0; i < expected.size(); ++i) {
    Destroyed("sword");
    EXPECT_EQ(Shown(), std::vector<std::string>{expected[i]}) << "after piece " << i + 1;
    // Index 2 is the third piece, which fills the goal of 3 and wins; the fourth changes neither
    // the text nor the win.
    EXPECT_EQ(youWin->activeSelf(), i >= 2) << "after piece " << i + 1;
  }
  // Only the panel text stops at the goal: after four pieces the stored count is 4 while the panel
  // still reads 3/3.
  EXPECT_EQ(goals->levelGoals->at(0).numberCollected, 4);
  EXPECT_EQ(goals->call, 4);
  EXPECT_EQ(goals->need, 3);
}

TEST_F(GoalManagerTest, OnePieceCountsForEveryGoalOfItsTagAndNoOther) {
  Play({{2, 0, "piece/sword", "sword"}, {3, 0, "piece/sword", "sword"}, {1, 0, "piece/kick", "kick"}});
  Destroyed("sword");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"1/2", "1/3", "0/1"}));
  // Tags are compared with their case, so this piece counts for neither of the two sword goals.
  Destroyed("Sword");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"1/2", "1/3", "0/1"}));
  EXPECT_FALSE(youWin->activeSelf());
}

// A level without goals has no panels and is not won through them.
TEST_F(GoalManagerTest, NoGoalsNoPanelsNoWin) {
  Play({});
  Destroyed("sword");
  EXPECT_TRUE(goals->currentGoals.empty());
  EXPECT_FALSE(youWin->activeSelf());
}

}  // namespace
}  // namespace rulestest
