/*
 * Tests three small components that animate a scene: one steps the texture of a shared material,
 * one shows the next of several objects on a tap, and one raises an animator flag while a button
 * is held. Each test builds its scene in a Load callback, keeps pointers to what it made there,
 * and drives the scene by frames and simulated input. Most results are recorded step by step, so
 * the order of changes is checked along with the end state.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "PresentationFixture.h"
#include "engine/Animator.h"
#include "engine/Graphics.h"
#include "game/presentation/AniPlay.h"
#include "game/presentation/Animation_seq.h"
#include "game/presentation/Change_Sprite.h"

namespace presentationtest {

using ::testing::ElementsAre;

TEST_F(PresentationTest, AnimationSeqLoopsItsFramesEvery24thOfASecondOnTheSharedMaterial) {
  auto material = std::make_shared<engine::Material>();
  engine::SpriteRenderer* other = nullptr;
  Load([&](engine::Scene& s) {
    auto& a = s.CreateObject("Torch");
    a.AddComponent<engine::SpriteRenderer>().material = material;
    a.AddComponent<game::Animation_seq>().frames = {"f0", "f1", "f2"};
    auto& b = s.CreateObject("Twin");
    // The twin has no Animation_seq; its picture changes only because it draws with the same
    // material.
    other = &b.AddComponent<engine::SpriteRenderer>();
    other->material = material;
  });
  EXPECT_EQ(material->mainTexture, "f0") << "the first frame shows from the first moment";
  std::vector<std::string> shown{material->mainTexture};
  std::vector<int> changedAt;
  for (int frame = 1; frame <= 15; ++frame) {
    Frames(1);
    if (material->mainTexture != shown.back()) {
      shown.push_back(material->mainTexture);
      changedAt.push_back(frame);
    }
  }
  EXPECT_THAT(shown, ElementsAre("f0", "f1", "f2", "f0", "f1", "f2", "f0"));
  // Frames of 1/60 s: a change on the first frame at or past each 1/24 s.
  EXPECT_THAT(changedAt, ElementsAre(3, 5, 8, 10, 13, 15));
  EXPECT_EQ(other->DrawnPicture(), material->mainTexture);
}

TEST_F(PresentationTest, TwoAnimationSeqsOnOneMaterialBothAdvanceIt) {
  auto material = std::make_shared<engine::Material>();
  game::Animation_seq* first = nullptr;
  Load([&](engine::Scene& s) {
    for (const char* name : {"A", "B"}) {
      auto& o = s.CreateObject(name);
      o.AddComponent<engine::SpriteRenderer>().material = material;
      auto& seq = o.AddComponent<game::Animation_seq>();
      seq.frames = {"f0", "f1", "f2", "f3"};
      if (!first) first = &seq;
    }
  });
  Frames(3);
  // By the third frame one change has fallen due. The index runs one ahead of the picture,
  // standing at 2 while f1 shows, and the two components together have not pushed the material on
  // to f2.
  EXPECT_EQ(first->frameIndex, 2);
  EXPECT_EQ(material->mainTexture, "f1");
}

TEST_F(PresentationTest, ChangeSpriteShowsTheNextObjectOnEveryTapAfterHidingThemAll) {
  std::vector<engine::GameObject*> archers;
  Load([&](engine::Scene& s) {
    auto& owner = s.CreateObject("Archers");
    auto& change = owner.AddComponent<game::Change_Sprite>();
    for (const char* name : {"Archer0", "Archer1", "Archer2"}) {
      auto& o = s.CreateObject(name);
      // True only for the first archer, because the list is still empty until the push_back below.
      o.SetActive(archers.empty());
      archers.push_back(&o);
      change.Archers.push_back(&o);
    }
  });
  auto shownIndex = [&] {
    std::vector<int> shown;
    for (size_t i = 0; i < archers.size(); ++i)
      if (archers[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    return shown;
  };
  std::vector<int> seen;
  for (int tap = 0; tap < 4; ++tap) {
    archers[0]->SetActive(true);  // whatever was shown, a tap first hides every one
    engine.input.Press({360, 640});
    // Press and release get a frame each, so that every round counts as a separate tap.
    Frames(1);
    engine.input.Release({360, 640});
    Frames(1);
    auto shown = shownIndex();
    ASSERT_EQ(shown.size(), 1u);
    seen.push_back(shown[0]);
  }
  // Archer 0 is on show at the start, so the first tap leads to 1; after the last archer the index
  // wraps to 0.
  EXPECT_THAT(seen, ElementsAre(1, 2, 0, 1));
  Frames(10);
  EXPECT_THAT(shownIndex(), ElementsAre(1)) << "no tap, no change";
}

TEST_F(PresentationTest, AniPlaySetsAttOnEveryFrameJumpIsHeldAndNeverClearsIt) {
  engine::Animator* animator = nullptr;
  Load([&](engine::Scene& s) {
    auto& hero = s.CreateObject("Hero");
    animator = &hero.AddComponent<engine::Animator>();
    hero.AddComponent<game::AniPlay>();
  });
  std::vector<bool> raised;
  engine.input.buttonsHeld.insert("Jump");
  for (int frame = 0; frame < 5; ++frame) {
    animator->SetBool("att", false);  // as the attack clip's end would
    Frames(1);
    raised.push_back(animator->GetBool("att"));
  }
  engine.input.buttonsHeld.erase("Jump");
  Frames(3);
  EXPECT_TRUE(animator->GetBool("att")) << "letting go does not clear the flag";
  animator->SetBool("att", false);
  Frames(3);
  // The sixth entry is taken with the button released and the flag cleared, so it must stay false.
  raised.push_back(animator->GetBool("att"));
  EXPECT_THAT(raised, ElementsAre(true, true, true, true, true, false));
  // PersAtt is called by its name and raises the flag with no button held.
  animator->gameObject().SendMessage("PersAtt");
  EXPECT_TRUE(animator->GetBool("att"));
}

}  // namespace presentationtest
