/*
 * Checks the order in which the engine calls behaviours, from waking through frames to removal and
 * quitting. Recorder components write their callbacks into the fixture's shared journal, and a
 * test empties it with Take so that the next check sees only what happened since. TakeFrameCalls
 * is used where a physics step may fall between the calls of interest.
 */
#include "EngineFixture.h"

using namespace enginetest;
using ::testing::ElementsAre;

TEST_F(EngineTest, SceneStartWakesEverythingBeforeAnyStartThenRunsFramesInOrder) {
  Load([&](engine::Scene& s) {
    s.CreateObject("A").AddComponent<Recorder>(journal);
    s.CreateObject("B").AddComponent<Recorder>(journal);
  });
  EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start"));
  // 1/60 s frames against 0.02 s physics steps: the first frame has no step, the second has one.
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("A.Update", "B.Update"));
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update"));
}

TEST_F(EngineTest, ObjectsMadeDuringUpdateStartNextFrame) {
  struct Spawner : Recorder {
    using Recorder::Recorder;
    // Recorder keeps its journal private, so the spawner needs its own pointer to hand on to the
    // child.
    std::vector<std::string>* log = nullptr;
    bool spawned = false;
    void Update() override {
      Recorder::Update();
      if (spawned) return;
      // Set before the child is made; without the flag a new child would appear in each frame.
      spawned = true;
      gameObject().scene().CreateObject("Child").AddComponent<Recorder>(*log);
    }
  };
  Load([&](engine::Scene& s) { s.CreateObject("Parent").AddComponent<Spawner>(journal).log = &journal; });
  Take();
  Frames(1);
  // The child wakes inside CreateObject and AddComponent's frame, but it gets neither Start nor
  // Update until the next one.
  EXPECT_THAT(Take(), ElementsAre("Parent.Update", "Child.Awake", "Child.OnEnable"));
  Frames(1);
  // The child's Start comes before the parent's Update although the parent is older: pending
  // starts run ahead of the frame's updates.
  EXPECT_THAT(TakeFrameCalls(), ElementsAre("Child.Start", "Parent.Update", "Child.Update"));
}

TEST_F(EngineTest, RemovalIsAbsentAtOnceAndFreedWithCallbacksAtFrameEnd) {
  engine::GameObject* target = nullptr;
  Load([&](engine::Scene& s) {
    target = &s.CreateObject("T");
    target->AddComponent<Recorder>(journal);
    s.CreateObject("Child", target).AddComponent<Recorder>(journal);
  });
  Take();
  // Handles read as empty once their object is marked for removal, while the raw pointer stays
  // usable until the frame ends.
  engine::ObjectHandle handle(target);
  engine::ObjectHandle child(target->transform.children().front());
  engine.Destroy(target);
  EXPECT_FALSE(handle);
  // Destroying a parent takes its children with it at once.
  EXPECT_FALSE(child);
  EXPECT_EQ(target->name, "T");  // not freed until the frame ends
  Frames(1);
  // Both objects are disabled before either is destroyed, the parent first each time.
  EXPECT_THAT(Take(), ElementsAre("T.OnDisable", "Child.OnDisable", "T.OnDestroy", "Child.OnDestroy"));
  EXPECT_EQ(engine.activeScene()->objects().size(), 0u);
}

TEST_F(EngineTest, DelayedRemovalWaitsGameTime) {
  engine::GameObject* target = nullptr;
  Load([&](engine::Scene& s) { target = &s.CreateObject("T"); });
  engine::ObjectHandle handle(target);
  engine.Destroy(target, 0.5f);
  // 29 frames are about 0.483 s, still short of the delay; the thirtieth reaches 0.5 s.
  Frames(29);
  EXPECT_TRUE(handle);
  Frames(1);
  EXPECT_FALSE(handle);
}

TEST_F(EngineTest, DeactivationCallsOnDisableAndReactivationOnEnableWithoutSecondAwake) {
  engine::GameObject* target = nullptr;
  Load([&](engine::Scene& s) {
    target = &s.CreateObject("T");
    target->AddComponent<Recorder>(journal);
  });
  Take();
  target->SetActive(false);
  // A frame passes while the object is inactive, and the journal must show no Update from it.
  Frames(1);
  target->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("T.OnDisable", "T.OnEnable"));
}

TEST_F(EngineTest, ObjectStartingInactiveWakesWhenFirstActivated) {
  engine::GameObject* target = nullptr;
  Load([&](engine::Scene& s) {
    target = &s.CreateObject("T");
    target->AddComponent<Recorder>(journal);
    // Switched off while the scene is still being built, before the wake-up that follows the
    // build, so even Awake is held back.
    target->SetActive(false);
  });
  EXPECT_TRUE(Take().empty());
  target->SetActive(true);
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("T.Awake", "T.OnEnable", "T.Start", "T.Update"));
}

TEST_F(EngineTest, AppPauseReachesEveryActiveBehaviour) {
  Load([&](engine::Scene& s) { s.CreateObject("A").AddComponent<Recorder>(journal); });
  Take();
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  EXPECT_THAT(Take(), ElementsAre("A.Pause", "A.Resume"));
}

TEST_F(EngineTest, QuitDisablesAndRemovesEveryObjectIncludingKeptOnes) {
  Load([&](engine::Scene& s) {
    auto& kept = s.CreateObject("Kept");
    kept.AddComponent<Recorder>(journal);
    // Moves the object out of the scene's lifetime, so that Quit has to remove it separately.
    s.engine().DontDestroyOnLoad(kept);
    s.CreateObject("Local").AddComponent<Recorder>(journal);
  });
  Take();
  engine.Quit();
  // The scene goes first, as when it is left; the kept objects after it.
  EXPECT_THAT(Take(), ElementsAre("Local.OnDisable", "Local.OnDestroy", "Kept.OnDisable", "Kept.OnDestroy"));
  // Nothing may stay registered after Quit, kept objects included.
  EXPECT_EQ(engine.registry().LiveCount(), 0u);
}
