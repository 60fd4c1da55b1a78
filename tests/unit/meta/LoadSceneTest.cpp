/*
 * Tests the loading screen, which loads the scene named by the static levelName in the background
 * and shows its progress as a bar and as a percentage. The tests count frames exactly, because the
 * numbers on the screen follow from how many build steps are done.
 */
#include "game/meta/LoadScene.h"

#include "engine/Graphics.h"
#include "unit/meta/MetaFixture.h"

namespace {

struct LoadSceneTest : metatest::MetaTest {
  game::LoadScene* loader = nullptr;

  void LoadTowards(const std::string& target) {
    // Set before the screen's scene is built, so that the loader finds its target from its first
    // frame on.
    game::LoadScene::levelName = target;
    Load("LoadingScene", [this](engine::Scene& scene) {
      auto& object = scene.CreateObject("LoadScene");
      loader = &object.AddComponent<game::LoadScene>();
      auto& bar = scene.CreateObject("Bar").AddComponent<engine::Image>();
      bar.fillMethod = engine::FillMethod::Horizontal;
      loader->img = &bar;
      loader->progressTxt = &scene.CreateObject("Progress").AddComponent<engine::Text>();
    });
  }
};

TEST(LoadSceneText, RoundsToWholePercent) {
  struct Case {
    float progress;
    const char* text;
  };
  // The text rounds to the nearest percent, so 0.995 already reads "100 %" while the load is
  // unfinished.
  for (auto c : {Case{0, "0 %"}, Case{0.456f, "46 %"}, Case{0.004f, "0 %"}, Case{0.995f, "100 %"}, Case{1, "100 %"}})
    EXPECT_EQ(game::LoadScene::ProgressText(c.progress), c.text) << c.progress;
}

TEST_F(LoadSceneTest, ShowsTheRealProgressOfABackgroundLoad) {
  // A thousand build steps, one a frame: after 456 of them the screen reads 46 %.
  std::vector<engine::SceneBuilder> steps(1000, [](engine::Scene&) {});
  engine.RegisterScene("Far", steps);
  LoadTowards("Far");
  // The steps done run one behind the frames: 457 frames give 456 of 1000 steps.
  Frames(457);
  ASSERT_EQ(engine.activeSceneName(), "LoadingScene");
  EXPECT_FLOAT_EQ(loader->progressNum, 0.456f);
  EXPECT_FLOAT_EQ(loader->img->fillAmount, 0.456f);
  EXPECT_EQ(loader->progressTxt->text, "46 %");
  Frames(543);
  EXPECT_EQ(engine.activeSceneName(), "LoadingScene");
  // After 1000 frames 999 steps are done: the text is rounded up to full, but the scene changes
  // only on the next frame.
  EXPECT_FLOAT_EQ(loader->progressNum, 0.999f);
  EXPECT_EQ(loader->progressTxt->text, "100 %");
  Frames(1);
  EXPECT_EQ(engine.activeSceneName(), "Far");
}

TEST_F(LoadSceneTest, UnknownSceneLeavesTheScreenWaiting) {
  LoadTowards("Nowhere");
  Frames(3);
  EXPECT_EQ(engine.activeSceneName(), "LoadingScene");
  // Empty, not "0 %": no progress was ever written.
  EXPECT_EQ(loader->progressTxt->text, "");
}

}  // namespace
