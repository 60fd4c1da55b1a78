/*
 * Drives scene changes, objects kept across them, background loads, templates and handles through
 * the engine fixture. Recorder components write their lifecycle calls into a shared journal, and
 * Take hands back what was written since the last Take, so a test can compare the exact order of
 * calls. Scenes are registered as builder functions first, then loaded, and the changes asked for
 * by LoadScene and LoadSceneAsync come about while frames run.
 */
#include "EngineFixture.h"

using namespace enginetest;
using ::testing::ElementsAre;

namespace {
// Keeps the first of its kind across scenes and removes any later one in its creation step,
// as the game's save store does.
class Store : public Recorder {
 public:
  using Recorder::Recorder;
  // Shared by every scene and test in the process, so it has to be null again once an engine has
  // quit; OnDestroy sees to that.
  static Store* first;
  void Awake() override {
    Recorder::Awake();
    if (first) {
      // Destroy only marks the object: its OnDestroy comes at the end of the frame. The return
      // keeps the newcomer from replacing first or being kept across scenes.
      Destroy(&gameObject());
      return;
    }
    first = this;
    DontDestroyOnLoad(gameObject());
  }
  void OnDestroy() override {
    Recorder::OnDestroy();
    // A rejected newcomer also ends here while first still points to the kept store, so only the
    // registered one may clear it.
    if (first == this) first = nullptr;
  }
};
Store* Store::first = nullptr;

// Takes over what the scene before left behind for it.
class Heir : public engine::Behaviour {
 public:
  // Runs in the new scene's first frame, when the kept object has already been carried over and
  // can be found by name.
  void Start() override { Destroy(engine().FindByName("Bequest")); }
};
}  // namespace

TEST_F(EngineTest, KeptObjectSurvivesSceneChangeAndALaterOneRemovesItself) {
  // Both scenes use the same builder, so loading the second creates a second Store beside the kept
  // one.
  auto build = [&](engine::Scene& s) {
    s.CreateObject("Store").AddComponent<Store>(journal);
    s.CreateObject("Local").AddComponent<Recorder>(journal);
  };
  engine.RegisterScene("One", build);
  engine.RegisterScene("Two", build);
  engine.LoadSceneNow("One");
  Store* kept = Store::first;
  engine::ObjectHandle keptObject(&kept->gameObject());
  // Drops the entries of scene One's start, so the next Take holds just the frame of the change.
  Take();
  engine.LoadScene("Two");
  Frames(1);
  auto journalTwo = Take();
  // The old scene gets one last Update before Local is torn down and scene Two wakes. The second
  // Store has Awake but no OnEnable or Start, because it asked for its own removal in Awake; its
  // OnDestroy closes the frame.
  EXPECT_THAT(journalTwo,
              ElementsAre("Store.Update", "Local.Update", "Local.OnDisable", "Local.OnDestroy", "Store.Awake",
                          "Local.Awake", "Local.OnEnable", "Local.Start", "Store.OnDestroy"));
  EXPECT_EQ(Store::first, kept);
  EXPECT_TRUE(keptObject);
  EXPECT_EQ(engine.FindObjectsOfType<Store>().size(), 1u);
  EXPECT_EQ(engine.activeSceneName(), "Two");
  // Quitting removes kept objects too, which is what clears the static pointer.
  engine.Quit();
  EXPECT_EQ(Store::first, nullptr);
}

TEST_F(EngineTest, KeptObjectRemovedAsTheNextSceneStartsLeavesNothingBehind) {
  engine.RegisterScene("One", [](engine::Scene& s) { s.engine().DontDestroyOnLoad(s.CreateObject("Bequest")); });
  engine.RegisterScene("Two", [](engine::Scene& s) { s.CreateObject("Heir").AddComponent<Heir>(); });
  engine.LoadSceneNow("One");
  engine.LoadScene("Two");
  Frames(3);
  EXPECT_EQ(engine.FindByName("Bequest"), nullptr);
  EXPECT_NE(engine.FindByName("Heir"), nullptr);
}

TEST_F(EngineTest, QuittingWhileASceneLoadsInTheBackgroundLeavesAnEngineThatEndsCleanly) {
  engine.RegisterScene("Start", [](engine::Scene& s) { s.CreateObject("Old"); });
  // Two builders make a load of two steps, one per frame, so a single frame leaves it half built.
  engine.RegisterScene("Big", std::vector<engine::SceneBuilder>{[](engine::Scene& s) { s.CreateObject("Part1"); },
                                                                [](engine::Scene& s) { s.CreateObject("Part2"); }});
  engine.LoadSceneNow("Start");
  auto load = engine.LoadSceneAsync("Big");
  Frames(1);
  // Stops the test if the load has already finished, as the quit would then no longer interrupt
  // anything.
  ASSERT_FALSE(load->isDone);
  engine.Quit();
}

TEST_F(EngineTest, BackgroundLoadReportsProgressAndActivatesWhenBuilt) {
  int built = 0;
  engine.RegisterScene("Start", [](engine::Scene& s) { s.CreateObject("Old"); });
  engine.RegisterScene("Big", std::vector<engine::SceneBuilder>{
                                  [&](engine::Scene& s) { s.CreateObject("Part1"), ++built; },
                                  [&](engine::Scene& s) { s.CreateObject("Part2"), ++built; },
                                  [&](engine::Scene& s) { s.CreateObject("Part3"), ++built; },
                                  [&](engine::Scene& s) { s.CreateObject("Part4"), ++built; },
                              });
  engine.LoadSceneNow("Start");
  auto load = engine.LoadSceneAsync("Big");
  std::vector<float> progress;
  // The cap of ten ends the loop even if the load never completes.
  while (!load->isDone && progress.size() < 10) {
    Frames(1);
    progress.push_back(load->progress());
    // Parts already built stay out of reach of FindByName until the whole scene is activated.
    EXPECT_EQ(engine.FindByName("Part1") != nullptr, load->isDone);
  }
  // One of four builders runs per frame, giving steps of 0.25. The value 1 appears twice because
  // activation takes a fifth frame after the last builder.
  EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f, 1.f, 1.f));
  EXPECT_EQ(engine.activeSceneName(), "Big");
  EXPECT_EQ(engine.FindByName("Old"), nullptr);
  EXPECT_EQ(built, 4);
}

TEST_F(EngineTest, TemplatesBuildFreshTreesThatWakeAtOnce) {
  engine::Template piece{"Piece", [&](engine::Scene& s) -> engine::GameObject& {
                           auto& o = s.CreateObject("Piece");
                           o.tag = "sword";
                           o.AddComponent<Recorder>(journal);
                           s.CreateObject("Overlay", &o);
                           return o;
                         }};
  engine::GameObject* parent = nullptr;
  Load([&](engine::Scene& s) {
    parent = &s.CreateObject("Board");
    parent->transform.localPosition = {10, 0, 0};
  });
  engine::GameObject* made = engine.Instantiate(piece, {12, 3, 0}, 0, parent);
  ASSERT_NE(made, nullptr);
  // Awake and OnEnable have run by the time Instantiate returns, with no frame in between; Start
  // has not.
  EXPECT_THAT(Take(), ElementsAre("Piece.Awake", "Piece.OnEnable"));
  EXPECT_EQ(made->transform.position(), (engine::Vector3{12, 3, 0}));
  // Instantiate takes a world position: x 12 under a parent at x 10 becomes a local x of 2.
  EXPECT_EQ(made->transform.localPosition, (engine::Vector3{2, 3, 0}));
  EXPECT_EQ(engine.FindGameObjectsWithTag("sword").size(), 1u);
  EXPECT_EQ(made->transform.children().size(), 1u);
  EXPECT_EQ(engine.Instantiate(engine::Template{}, {}, 0), nullptr);
}

TEST(HandleTest, ReadsAbsentAfterRemovalEvenWhenTheSlotIsReused) {
  engine::Engine engine;
  engine.RegisterScene("S", [](engine::Scene&) {});
  engine.LoadSceneNow("S");
  engine::GameObject& a = engine.activeScene()->CreateObject("A");
  engine::ObjectHandle handle(&a);
  engine::Ref<engine::Behaviour> none;
  EXPECT_FALSE(none);
  engine.Destroy(&a);
  // The removal goes through during this frame, which frees the slot before B is created.
  engine.Frame(kFrame);
  engine::GameObject& b = engine.activeScene()->CreateObject("B");
  EXPECT_EQ(b.id().index, 0u);  // a's slot, with a new generation
  // A handle that compared the index alone would return B here.
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_EQ(engine::ObjectHandle(&b).get(), &b);
}
