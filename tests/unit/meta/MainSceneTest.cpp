/*
 * Tests the buttons of the menu scenes: leaving a scene through PlayOne, choosing a level with
 * Kuznya or KuznyaBomb, and the no-money window. What PlayOne does depends on both the active
 * scene and the target in levelTOLoad, so LoadIn sets the two together. The effects are read back
 * from the save record, the settings and the static LoadScene::levelName.
 */
#include "game/meta/MainScene.h"

#include "game/meta/LoadScene.h"
#include "game/meta/NoMoney.h"
#include "unit/meta/MetaFixture.h"

namespace {

struct MainSceneTest : metatest::MetaTest {
  game::MainScene* mainScene = nullptr;

  void LoadIn(const std::string& sceneName, const std::string& levelTOLoad) {
    Load(sceneName, [this, levelTOLoad](engine::Scene& scene) {
      mainScene = &scene.CreateObject("MainScene").AddComponent<game::MainScene>();
      mainScene->levelTOLoad = levelTOLoad;
    });
  }
};

TEST_F(MainSceneTest, LeavingABattleThroughItsMenuCostsALife) {
  LoadIn("hello", "Main");
  Frames(1);
  mainScene->PlayOne();
  // One of the five lives of a first-run record is gone.
  EXPECT_EQ(record().lives, 4);
  EXPECT_EQ(game::LoadScene::levelName, "Main");
  EXPECT_FALSE(record().tutorialInvGo);
}

TEST_F(MainSceneTest, LeavingTheInventoryMarksItsTutorialStep) {
  LoadIn("InventoryNew", "Main");
  Frames(1);
  mainScene->PlayOne();
  EXPECT_EQ(record().lives, 5);
  EXPECT_TRUE(record().tutorialInvGo);
}

TEST_F(MainSceneTest, PlayOneLoadsOnlyTheMenuScenes) {
  // The name is static and may hold a value from an earlier test, so a marker is stored first;
  // finding it unchanged proves that PlayOne asked for no load.
  game::LoadScene::levelName = "before";
  LoadIn("Main", "arena");
  Frames(1);
  mainScene->PlayOne();
  EXPECT_EQ(game::LoadScene::levelName, "before");
}

TEST_F(MainSceneTest, LevelOutsideThePriceTableOnlyStoresTheLevel) {
  LoadIn("Main", "extraction");
  Frames(1);
  for (int level : {10, 17}) mainScene->Kuznya(level);
  for (int level : {16, 21}) mainScene->KuznyaBomb(level);
  // Each call overwrites the stored level, so the last one, 21, remains.
  EXPECT_EQ(engine.settings.GetInt("Current Level"), 21);
  EXPECT_EQ(record().highScore, 500);
  Frames(1);
  EXPECT_EQ(engine.activeSceneName(), "Main");
}

TEST_F(MainSceneTest, NoMoneyWithoutItsAnimationGivesNoLife) {
  game::NoMoney* noMoney = nullptr;
  Load("Main", [&](engine::Scene& scene) { noMoney = &scene.CreateObject("NoMoney").AddComponent<game::NoMoney>(); });
  Frames(1);
  noMoney->NoMoneyGet();
  noMoney->NoMoneyOut();
  noMoney->NoMoneyExit();
  EXPECT_EQ(record().lives, 5);
}

}  // namespace
