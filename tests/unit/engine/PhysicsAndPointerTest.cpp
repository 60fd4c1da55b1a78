/*
 * Checks trigger contacts and pointer handling on small scenes built for each test. Contacts arise
 * in physics steps of 0.02 s while Frames advances by 1/60 s, so expected counts come from elapsed
 * time and not from the number of frames. Pointer tests queue a press or release on the input and
 * then run a frame to have it delivered, turning world or canvas positions into screen positions
 * first.
 */
#include "EngineFixture.h"
#include "engine/Graphics.h"
#include "engine/Physics.h"
#include "engine/PhysicsWorld.h"

using namespace enginetest;
using ::testing::ElementsAre;

namespace {
// Counts contacts and keeps the tag of the last one to enter, which shows that the handler is
// given the other side's collider and not its own.
class ContactCounter : public engine::Behaviour {
 public:
  int enters = 0, stays = 0;
  std::string lastTag;
  void OnTriggerEnter2D(engine::Collider2D& other) override {
    ++enters;
    lastTag = other.gameObject().tag;
  }
  void OnTriggerStay2D(engine::Collider2D&) override { ++stays; }
};
}  // namespace

TEST_F(EngineTest, TriggerReportsEnterOnceAndStayEveryStepWhileOverlapping) {
  ContactCounter* god = nullptr;
  engine::GameObject* ball = nullptr;
  Load([&](engine::Scene& s) {
    auto& target = s.CreateObject("God");
    target.tag = "Ares";
    // This side has a collider but no Rigidbody2D; the moving ball brings the body.
    target.AddComponent<engine::Collider2D>().isTrigger = true;
    god = &target.AddComponent<ContactCounter>();
    ball = &s.CreateObject("Fireball");
    ball->tag = "Fireball";
    ball->transform.localPosition = {-3, 0, 0};
    ball->AddComponent<engine::Rigidbody2D>().velocity = {5, 0};
    auto& area = ball->AddComponent<engine::Collider2D>();
    area.shape = engine::Collider2D::Shape::Circle;
    area.radius = 0.25f;
    area.isTrigger = true;
  });
  // 2.25 units to touch at 5 units/s: 0.45 s, so about 23 physics steps.
  Frames(24);
  // 24 frames are 0.4 s or 20 steps, in which the ball covers 2 of the 2.25 units.
  EXPECT_EQ(god->enters, 0);
  // 36 frames in all are 0.6 s, and 5 units/s over that time bring the ball from -3 to the
  // target's centre.
  Frames(12);
  EXPECT_EQ(god->enters, 1);
  EXPECT_EQ(god->lastTag, "Fireball");
  int staysBefore = god->stays;
  EXPECT_GE(staysBefore, 1);
  // Stopped while overlapping, so that each further step adds exactly one stay.
  ball->GetComponent<engine::Rigidbody2D>()->velocity = {0, 0};
  Frames(30);  // 0.5 s = 25 steps
  EXPECT_EQ(god->enters, 1);
  EXPECT_EQ(god->stays, staysBefore + 25);
  engine.Destroy(ball);
  Frames(10);
  EXPECT_EQ(god->stays, staysBefore + 25);
  // The target's collider still has its body in the physics world; the ball's went with the ball.
  EXPECT_EQ(engine.physics().BodyCount(), 1u);
}

TEST_F(EngineTest, ClockSpeedZeroStopsPhysicsSteps) {
  Load([&](engine::Scene& s) { s.CreateObject("A").AddComponent<Recorder>(journal); });
  Take();
  engine.clock.timeScale = 0;
  Frames(10);
  // A FixedUpdate line in the journal would fail here.
  for (auto& line : Take()) EXPECT_EQ(line, "A.Update");
}

TEST_F(EngineTest, PointerReleaseGoesToWherePressBeganAndButtonsNeedBoth) {
  int clicks = 0;
  Load([&](engine::Scene& s) {
    auto& cam = s.CreateObject("Cam");
    cam.AddComponent<engine::Camera>().orthographicSize = 5;
    auto& a = s.CreateObject("A");
    a.AddComponent<engine::PointerArea>();
    a.AddComponent<Recorder>(journal);
    auto& b = s.CreateObject("B");
    b.transform.localPosition = {2, 0, 0};
    b.AddComponent<engine::PointerArea>();
    b.AddComponent<Recorder>(journal);
    auto& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& button = s.CreateObject("Button", &canvas);
    button.transform.localPosition = {0, -500, 0};
    button.AddComponent<engine::RectTransform>().size = {200, 80};
    button.AddComponent<engine::Image>();
    button.AddComponent<engine::Button>().AddListener([&] { ++clicks; });
  });
  // Lets the scene run once and empties the journal, so the check below sees just the press and
  // the release.
  Frames(1);
  Take();
  auto world = [&](float x, float y) { return engine.WorldToScreen({x, y, 0}); };
  engine.input.Press(world(0, 0));
  Frames(1);
  // Let go over B, yet A hears the release because the press began there; both pointer calls come
  // before that frame's updates.
  engine.input.Release(world(2, 0));
  Frames(1);
  EXPECT_THAT(TakeFrameCalls(),
              ElementsAre("A.MouseDown", "A.Update", "B.Update", "A.MouseUp", "A.Update", "B.Update"));

  // The button is placed in canvas units, so it needs this conversion and not the camera's.
  auto button = engine::Engine::CanvasToScreen({0, -500, 0});
  engine.input.Press(button);
  Frames(1);
  engine.input.Release(world(2, 0));
  Frames(1);
  EXPECT_EQ(clicks, 0) << "released away from the button";
  engine.input.Press(button);
  Frames(1);
  engine.input.Release(button);
  Frames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EngineTest, VisiblePanelHidesTheWorldBeneathIt) {
  Load([&](engine::Scene& s) {
    s.CreateObject("Cam").AddComponent<engine::Camera>();
    auto& piece = s.CreateObject("Piece");
    piece.AddComponent<engine::PointerArea>();
    auto& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& panel = s.CreateObject("Panel", &canvas);
    // The panel has an image but no button, and that alone is enough to catch the pointer.
    panel.AddComponent<engine::RectTransform>().size = {720, 1280};
    panel.AddComponent<engine::Image>();
  });
  auto centre = engine.WorldToScreen({0, 0, 0});
  EXPECT_EQ(engine.PointerTargetAt(centre)->name, "Panel");
  engine.FindByName("Panel")->SetActive(false);
  // No frame runs after the panel is switched off, so the target must be worked out from the
  // present state.
  EXPECT_EQ(engine.PointerTargetAt(centre)->name, "Piece");
}

TEST_F(EngineTest, BothSidesHearOfAContactEvenWhenOneHandlerPutsItsOwnObjectAway) {
  struct Vanisher : ContactCounter {
    void OnTriggerEnter2D(engine::Collider2D& other) override {
      // Counts before switching off, so the vanisher's own enter is on record.
      ContactCounter::OnTriggerEnter2D(other);
      gameObject().SetActive(false);
    }
  };
  // Made in both orders, so whichever the physics reports first, the other side still hears.
  for (bool vanisherFirst : {true, false}) {
    SCOPED_TRACE(vanisherFirst ? "vanisher made first" : "vanisher made second");
    ContactCounter* god = nullptr;
    Vanisher* ball = nullptr;
    auto makeBall = [&](engine::Scene& s) {
      auto& o = s.CreateObject("Fireball");
      o.transform.localPosition = {-1, 0, 0};
      o.AddComponent<engine::Rigidbody2D>().velocity = {5, 0};
      o.AddComponent<engine::Collider2D>().isTrigger = true;
      ball = &o.AddComponent<Vanisher>();
    };
    auto makeGod = [&](engine::Scene& s) {
      auto& o = s.CreateObject("God");
      o.AddComponent<engine::Collider2D>().isTrigger = true;
      god = &o.AddComponent<ContactCounter>();
    };
    // The builder refers to locals of this pass, so its scene has to be loaded before the pass
    // ends. A separate name per pass keeps the two builders apart.
    engine.RegisterScene(vanisherFirst ? "A" : "B", [&](engine::Scene& s) {
      if (vanisherFirst)
        makeBall(s), makeGod(s);
      else
        makeGod(s), makeBall(s);
    });
    engine.LoadSceneNow(vanisherFirst ? "A" : "B");
    Frames(20);
    // One enter for each side in either order: switching the ball off during its handler must
    // neither drop nor repeat the other side's call.
    EXPECT_EQ(ball->enters, 1);
    EXPECT_EQ(god->enters, 1);
  }
}
