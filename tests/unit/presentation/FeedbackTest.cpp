/*
 * Tests the feedback a player sees: pooled popups for points and damage, combo call-outs and the
 * shake of the backdrop. SetUp builds one scene around a game::Feedback, and each test calls it
 * directly, then reads back its counters and the scene's objects, stepping frames where time
 * matters. The scene has to be loaded before a test body runs, because the scene builder is what
 * sets the pointers the tests use.
 */
#include <gtest/gtest.h>

#include "PresentationFixture.h"
#include "engine/Graphics.h"
#include "game/presentation/Fading.h"
#include "game/presentation/Feedback.h"

namespace presentationtest {

namespace {

engine::Template Popup() {
  return {"Popup", [](engine::Scene& scene) -> engine::GameObject& {
            auto& object = scene.CreateObject("Popup");
            object.AddComponent<engine::RectTransform>().size = {100, 40};
            object.AddComponent<engine::Text>();
            // A lifetime of 0.8 s is 48 frames of 1/60 s, which is why the pool test looks after
            // 47 frames and again after 49.
            object.AddComponent<game::Fading>().lifetime = 0.8f;
            return object;
          }};
}

struct FeedbackTest : PresentationTest {
  game::Feedback* feedback = nullptr;
  engine::GameObject* backdrop = nullptr;

  void SetUp() override {
    Load([&](engine::Scene& s) {
      auto& camera = s.CreateObject("Main Camera");
      camera.tag = "MainCamera";
      camera.AddComponent<engine::Camera>();
      backdrop = &s.CreateObject("Backdrop");
      backdrop->transform.localPosition = {0, 2.5f, 0};
      auto& canvas = s.CreateObject("FeedbackCanvas");
      canvas.AddComponent<engine::Canvas>();
      feedback = &canvas.AddComponent<game::Feedback>();
      feedback->popupParent = &canvas;
      feedback->popupPrefub = Popup();
      feedback->calloutPrefub = Popup();
      feedback->shaken = backdrop;
    });
  }

  int Objects() const {
    int n = 0;
    // Popups that have faded count here too, so a test can tell the reuse of an object from the
    // creation of a new one.
    engine.ForEachObject([&](engine::GameObject& o) { n += o.name == "Popup"; });
    return n;
  }
};

}  // namespace

TEST_F(FeedbackTest, AColourBombsWorthOfPointsShowsNoMoreThanThePoolHoldsAndAllAreGoneWithinASecond) {
  for (int i = 0; i < 60; ++i) feedback->Points({static_cast<float>(i % 7), static_cast<float>(i / 7), 0}, 20);
  EXPECT_EQ(feedback->Showing(), static_cast<int>(game::Feedback::kMaxPopups));
  EXPECT_EQ(Objects(), static_cast<int>(game::Feedback::kMaxPopups));
  // This counts requests, so it goes past the number of objects in the pool.
  EXPECT_EQ(feedback->popups, 60);
  Frames(47);
  EXPECT_EQ(feedback->Showing(), static_cast<int>(game::Feedback::kMaxPopups));
  Frames(2);
  EXPECT_EQ(feedback->Showing(), 0) << "gone within 49 frames of 1/60 s";
  feedback->Damage({0, 0, 0}, 7, true);
  feedback->Damage({0, 0, 0}, 0, false);  // nothing got through: nothing to show
  EXPECT_EQ(feedback->Showing(), 1);
  EXPECT_EQ(Objects(), static_cast<int>(game::Feedback::kMaxPopups)) << "a shown popup is used again";
}

TEST_F(FeedbackTest, ACascadesCallOutsShareOneObjectFromTheSecondStepOn) {
  feedback->comboText = [](int step) { return "Combo x" + std::to_string(step); };
  feedback->Combo(1);
  EXPECT_EQ(feedback->callouts, 0);
  // Step 1 made no call-out; steps 2 and 3 make one each, and the later takes over the object of
  // the earlier, so one is showing.
  feedback->Combo(2);
  feedback->Combo(3);
  EXPECT_EQ(feedback->callouts, 2);
  EXPECT_EQ(feedback->lastCombo, 3);
  EXPECT_EQ(feedback->Showing(), 1);
}

TEST_F(FeedbackTest, TheShakeMovesTheBackdropAloneAndBringsItExactlyHome) {
  feedback->Shake();
  Frames(3);
  EXPECT_NE(backdrop->transform.localPosition.x, 0);
  EXPECT_EQ(backdrop->transform.localPosition.y, 2.5f);
  feedback->Shake();  // a second blow while shaking starts the shake over from the same home
  // Had the second shake taken the displaced x as its home, the backdrop would not end at exactly
  // 0.
  Frames(18);
  EXPECT_EQ(backdrop->transform.localPosition.x, 0);
  EXPECT_EQ(backdrop->transform.localPosition.y, 2.5f);
  EXPECT_EQ(feedback->shakes, 2);
}

}  // namespace presentationtest
