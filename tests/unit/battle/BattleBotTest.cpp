#include "BattleFixture.h"
#include "engine/Graphics.h"
#include "game/board/Dot.h"
#include "unit/common/SwipeBot.h"

namespace battletest {
namespace {

void ConfirmStartPanel(BattleTest& t) {
  engine::GameObject* ok = t.engine->FindByName("FadePanelController.OK");
  ASSERT_TRUE(ok);
  ok->GetComponent<engine::Button>()->Click();
  t.Frames(60);
}

TEST_F(BattleTest, APlayerWhoSwipesWeaponsBeatsAresOnTheShippedLevel) {
  Play("hello", 0);
  ConfirmStartPanel(*this);
  testbots::SwipeBot bot(*engine, [this](int n) { Frames(n); });
  int swipes = bot.Play(60 * 60 * 3);
  EXPECT_EQ(board().currentState, game::GameState::win) << swipes << " swipes, Ares at " << selector().HP;
  EXPECT_LE(selector().HP, 0);
  EXPECT_GT(hero().HP, 0);
  EXPECT_TRUE(engine->FindByName("YouWinPanel"));
}

TEST_F(BattleTest, AnIdlePlayerLosesToTheGodsTimer) {
  Play("hello", 0);
  ConfirmStartPanel(*this);
  testbots::SwipeBot bot(*engine, [this](int n) { Frames(n); });
  // One match begins the battle; from then on the player does nothing.
  while (!board().EnemyAttac) bot.Play(1);
  int frames = FramesUntil([&] { return board().currentState == game::GameState::lose; }, 60 * 120);
  ASSERT_GT(frames, 0);
  // Twelve hits of 9 take the hero's 100 hit points below 0; the lose comes with the twelfth.
  EXPECT_NEAR(frames / 60.f, 12 * 7, 3);
  EXPECT_EQ(LogCount("arrackTwo"), 12);
  EXPECT_GT(selector().HP, 0);
}

}  // namespace
}  // namespace battletest
