/*
 * Checks when an advert card appears, what it covers and when it goes. The tests build small
 * scenes through the shared fixture, ask for an advert with the static calls of
 * AdvertisementManager, and read the outcome from the state dump, the visibility of the card
 * object and the pointer target. Time is stepped with Frames, so the life of a card is counted in
 * frames and no test waits in real time.
 */
#include <gmock/gmock.h>

#include "ServicesFixture.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/LocalAdvertService.h"
#include "scenes/common/ServiceObjects.h"

using game::AdvertisementManager;
using ::testing::IsEmpty;

namespace {

constexpr int kCardFrames = 300;  // the card's five seconds

struct AdvertisementTest : servicestest::ServicesTest {
  void LoadWithAdverts() {
    // The fixture registers a builder only the first time a name is loaded, so a second call in
    // one test rebuilds the same "hello" scene.
    Load("hello", [](engine::Scene& s) { scenes::AddAdverts(s); });
  }
  engine::Json Adverts() { return Section("AdvertisementManager"); }
};

TEST_F(AdvertisementTest, WithoutAReadyServiceNeitherAdvertShowsAnythingOrComplains) {
  Load("Main", [](engine::Scene& s) { s.CreateObject("Hub"); });
  auto lines = LogOf([&] {
    AdvertisementManager::ShowAdvertisement(*engine);
    AdvertisementManager::ShowRewardedVideo(*engine);
    Frames(2);
  });
  EXPECT_THAT(lines, IsEmpty());
  EXPECT_EQ(game::LocalAdvertService::Active(*engine), nullptr);

  // Now a service exists but is not ready, which must stop a request just as having no service
  // does.
  auto& unidentified = game::LocalAdvertService::Initialize(*engine, "");
  EXPECT_FALSE(unidentified.IsReady());
  AdvertisementManager::ShowAdvertisement(*engine);
  EXPECT_FALSE(Shown("AdvertCard"));
}

TEST_F(AdvertisementTest, AVideoIsShownForItsPlacementOverEverythingAndClosesByItself) {
  Load("hello", [](engine::Scene& s) {
    scenes::AddAdverts(s);
    auto& canvas = s.CreateObject("Canvas");
    // A high sorting order and a button as large as the canvas make the strongest rival for the
    // pointer, so the card has to lie above it to take the centre.
    canvas.AddComponent<engine::Canvas>().sortingOrder = 100;
    auto& button = s.CreateObject("EndGameManager.OK", &canvas);
    button.AddComponent<engine::RectTransform>().size = {720, 1280};
    button.AddComponent<engine::Button>();
  });
  const engine::Vector2 centre{360, 640};
  auto* gameButton = engine->FindByName("EndGameManager.OK");
  EXPECT_EQ(engine->PointerTargetAt(centre), gameButton);
  EXPECT_EQ(Adverts()["ready"], true);
  AdvertisementManager::ShowAdvertisement(*engine);
  auto adverts = Adverts();
  EXPECT_EQ(adverts["shown"], (engine::Json{{"video", 1}, {"rewardedVideo", 0}}));
  EXPECT_EQ(adverts["cardShown"], true);
  EXPECT_EQ(adverts["cardPlacement"], "video");
  EXPECT_EQ(adverts["ready"], false) << "one advert at a time";
  EXPECT_NE(engine->PointerTargetAt(centre), gameButton);

  // A second request while the card is up shows nothing more.
  AdvertisementManager::ShowRewardedVideo(*engine);
  Frames(kCardFrames - 10);
  EXPECT_TRUE(Shown("AdvertCard"));
  EXPECT_EQ(Adverts()["shown"]["rewardedVideo"], 0);
  // 290 frames have passed with the card still up; these 11 bring the total to 301, one past the
  // 300 of its life.
  Frames(11);
  EXPECT_FALSE(Shown("AdvertCard"));
  EXPECT_EQ(Adverts()["cardPlacement"], nullptr);
  EXPECT_EQ(Adverts()["ready"], true);
  EXPECT_EQ(engine->PointerTargetAt(centre), gameButton);
  EXPECT_THAT(engine->log.Lines(), IsEmpty());
}

TEST_F(AdvertisementTest, ARewardedVideoClosesByItsButtonAndTheCardOutlivesTheScene) {
  LoadWithAdverts();
  AdvertisementManager::ShowRewardedVideo(*engine);
  Load("LoadingScene", [](engine::Scene& s) { s.CreateObject("LoadScene"); });
  Frames(2);
  EXPECT_TRUE(Shown("AdvertCard"));
  Click("AdvertisementManager.CloseAdvertisement");
  EXPECT_FALSE(Shown("AdvertCard"));
  EXPECT_EQ(engine->FindObjectsOfType<game::LocalAdvertService>().size(), 1u);

  // A scene that holds the behaviour again reuses the one service, which counts on.
  LoadWithAdverts();
  AdvertisementManager::ShowRewardedVideo(*engine);
  EXPECT_EQ(engine->FindObjectsOfType<game::LocalAdvertService>().size(), 1u);
  // The count of two spans both scenes: one video before the scene change and one after it.
  EXPECT_EQ(Adverts()["shown"], (engine::Json{{"video", 0}, {"rewardedVideo", 2}}));
}

TEST_F(AdvertisementTest, AStoppedGameClockDoesNotHoldTheCard) {
  LoadWithAdverts();
  engine->clock.timeScale = 0;
  AdvertisementManager::ShowAdvertisement(*engine);
  Frames(kCardFrames + 1);
  EXPECT_FALSE(Shown("AdvertCard"));
  // The clock did not move during the 301 frames, so the card's countdown cannot depend on scaled
  // time.
  EXPECT_EQ(engine->clock.time, 0);
}

}  // namespace
