/*
 * Checks the JSON state dump of three presentation behaviours against literal expected values. The
 * scene holds Animation_seq and AniPlay once with the component they work on and once without it,
 * and a Change_Sprite whose last object is destroyed before the dump. One frame runs, then each
 * section is compared as an array whose entries follow the order in which the objects were
 * created.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "PresentationFixture.h"
#include "engine/Animator.h"
#include "engine/Dump.h"
#include "engine/Graphics.h"
#include "game/presentation/AniPlay.h"
#include "game/presentation/Animation_seq.h"
#include "game/presentation/Change_Sprite.h"

namespace presentationtest {

// What a player outside the game reads of each presentation behaviour: the frame a renderer
// draws, what an animator plays, which objects a switcher steps through; null for what is absent.
TEST_F(PresentationTest, TheStateDumpWritesWhatEachPresentationBehaviourShows) {
  engine::Animator* animator = nullptr;
  engine::GameObject* gone = nullptr;
  Load([&](engine::Scene& s) {
    auto& torch = s.CreateObject("Torch");
    torch.AddComponent<engine::SpriteRenderer>().material = std::make_shared<engine::Material>();
    auto& seq = torch.AddComponent<game::Animation_seq>();
    seq.frames = {"f0", "f1"};
    // At 0.1 frames per second a sprite lasts 10 s, so the single frame of 1/60 s run below cannot
    // reach the second one.
    seq.fps = 0.1f;
    s.CreateObject("Bare").AddComponent<game::Animation_seq>();
    auto& hero = s.CreateObject("Hero");
    animator = &hero.AddComponent<engine::Animator>();
    hero.AddComponent<game::AniPlay>();
    s.CreateObject("Ghost").AddComponent<game::AniPlay>();
    auto& change = s.CreateObject("Archers").AddComponent<game::Change_Sprite>();
    for (const char* name : {"Archer0", "Archer1", "Archer2"}) {
      auto& o = s.CreateObject(name);
      // The list is empty only for the first archer, so Archer0 starts active and the other two
      // inactive.
      o.SetActive(change.Archers.empty());
      change.Archers.push_back(&o);
      // Overwritten on each pass, this ends on Archer2, the entry expected as null once it is
      // destroyed.
      gone = &o;
    }
  });
  animator->Play("Idle");
  animator->SetBool("att", true);
  animator->SetBool("run", false);
  engine.Destroy(gone);
  Frames(1);

  nlohmann::json dump = engine::StateDump(engine, false);
  // The index is 1 while f0 is drawn, so it has already moved past the sprite on show. The fps
  // matches only if the dump writes the short decimal, since 0.1f widened to a double is not equal
  // to 0.1.
  EXPECT_EQ(dump["Animation_seq"], nlohmann::json::parse(R"([
    {"fps": 0.1, "frames": ["f0", "f1"], "frameIndex": 1, "renderer": {"sprite": "f0", "enabled": true}},
    {"fps": 24, "frames": [], "frameIndex": 0, "renderer": null}])"));
  EXPECT_EQ(dump["AniPlay"], nlohmann::json::parse(R"([
    {"ThisAnimator": {"state": "Idle", "parameters": {"att": true, "run": false}}},
    {"ThisAnimator": null}])"));
  EXPECT_EQ(dump["Change_Sprite"], nlohmann::json::parse(R"([
    {"Archers": [{"name": "Archer0", "active": true}, {"name": "Archer1", "active": false}, null],
     "currentArcher": 0}])"));
}

}  // namespace presentationtest
