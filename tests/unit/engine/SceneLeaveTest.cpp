#include "EngineFixture.h"

using namespace enginetest;

// A screen that hands its state back when it is left: at that moment the objects of its scene
// must still be reachable through their handles.
TEST_F(EngineTest, LeavingASceneDisablesItsObjectsWhileTheyCanStillReachOneAnother) {
  struct Reader : engine::Behaviour {
    engine::ObjectHandle other;
    bool* reached = nullptr;
    void OnDisable() override { *reached = other.get() != nullptr; }
  };
  bool reached = false;
  Load([&](engine::Scene& s) {
    auto& reader = s.CreateObject("Reader").AddComponent<Reader>();
    reader.other = &s.CreateObject("Other");
    reader.reached = &reached;
  });
  engine.RegisterScene("Next", [](engine::Scene&) {});
  engine.LoadScene("Next");
  Frames(1);
  EXPECT_EQ(engine.activeSceneName(), "Next");
  EXPECT_TRUE(reached);
}
