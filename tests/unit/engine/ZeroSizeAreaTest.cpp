#include "EngineFixture.h"
#include "engine/Graphics.h"

using namespace enginetest;

// A panel shrunk to nothing (a leaving animation scales it to 0) covers no point, not even the
// one it shrank to.
TEST_F(EngineTest, AnAreaOfNoSizeTakesNoPointer) {
  engine::GameObject* panel = nullptr;
  engine::GameObject* piece = nullptr;
  Load([&](engine::Scene& s) {
    auto& camera = s.CreateObject("Camera");
    camera.AddComponent<engine::Camera>();
    auto& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    panel = &s.CreateObject("Panel", &canvas);
    panel->AddComponent<engine::RectTransform>().size = {720, 1280};
    panel->AddComponent<engine::Image>();
    piece = &s.CreateObject("Piece");
    piece->AddComponent<engine::PointerArea>();
  });
  engine::Vector2 centre{360, 640};
  EXPECT_EQ(engine.PointerTargetAt(centre), panel);
  panel->transform.localScale = {0, 0, 1};
  EXPECT_EQ(engine.PointerTargetAt(centre), piece);
  piece->transform.localScale = {0, 0, 1};
  EXPECT_EQ(engine.PointerTargetAt(centre), nullptr);
}
