/*
 * Checks when coroutine sequences and repeated calls resume, and what ends them. A component
 * starts its sequences in Start, and the engine resumes them as frames advance the scaled clock.
 * The expected frame numbers follow from a step of one sixtieth of a second.
 */
#include "EngineFixture.h"

using namespace enginetest;

namespace {
class Waiter : public engine::Behaviour {
 public:
  float wait = 0.5f;
  uint64_t resumedAt = 0;
  int steps = 0;
  void Start() override { StartSequence(WaitCo()); }
  engine::Sequence WaitCo() {
    co_await engine::Seconds{wait};
    resumedAt = engine().clock.frameCount;
    // The outer sequence goes on only when the inner one has ended, so the inner step is counted
    // first.
    co_await InnerCo();
    ++steps;
  }
  engine::Sequence InnerCo() {
    co_await engine::NextFrame{};
    ++steps;
  }
};

struct SequenceTest : EngineTest {
  Waiter* waiter = nullptr;
  engine::GameObject* object = nullptr;
  void SetUp() override {
    // The builder runs again when a test reloads the scene, which points both fields at the new
    // objects.
    Load([&](engine::Scene& s) {
      object = &s.CreateObject("W");
      waiter = &object->AddComponent<Waiter>();
    });
  }
};
}  // namespace

TEST_F(SequenceTest, HalfSecondWaitResumesOnTheThirtiethFrameThenNestedSequenceRuns) {
  Frames(29);
  EXPECT_EQ(waiter->resumedAt, 0u);
  Frames(1);
  EXPECT_EQ(waiter->resumedAt, 30u);
  EXPECT_EQ(waiter->steps, 0);
  Frames(1);
  // On frame 31 the inner sequence resumes and ends, and the outer one continues in the same
  // frame, so both steps are counted.
  EXPECT_EQ(waiter->steps, 2);
  EXPECT_EQ(engine.LiveSequenceCount(), 0u);
}

TEST_F(SequenceTest, ClockSpeedZeroHoldsTheWait) {
  Frames(10);
  engine.clock.timeScale = 0;
  Frames(100);
  EXPECT_EQ(waiter->resumedAt, 0u);
  engine.clock.timeScale = 1;
  Frames(20);
  // Ten frames of waiting, 100 held and 20 more of waiting: frameCount runs on while the clock
  // stands still, hence 130.
  EXPECT_EQ(waiter->resumedAt, 130u);
}

TEST_F(SequenceTest, RemovingOrDeactivatingTheOwnerEndsItsSequences) {
  for (bool remove : {true, false}) {
    SCOPED_TRACE(remove ? "removed" : "deactivated");
    engine.LoadSceneNow("Test");
    Frames(5);
    EXPECT_EQ(engine.LiveSequenceCount(), 1u);
    EXPECT_EQ(engine.LiveSequenceCount(*waiter), 1u);
    Waiter* w = waiter;
    if (remove) {
      engine.Destroy(object);
    } else {
      object->SetActive(false);
    }
    Frames(40);
    EXPECT_EQ(engine.LiveSequenceCount(), 0u);
    // The component may be looked at again only if it was deactivated; in the other case it is
    // gone.
    if (!remove) {
      EXPECT_EQ(engine.LiveSequenceCount(*w), 0u);
      EXPECT_EQ(w->resumedAt, 0u);
      object->SetActive(true);
      Frames(40);
      EXPECT_EQ(w->resumedAt, 0u) << "Start runs once, so nothing restarts the wait";
    }
  }
}

TEST_F(EngineTest, InvokeRepeatingCallsAfterDelayThenEveryPeriod) {
  struct Ticker : engine::Behaviour {
    std::vector<uint64_t> frames;
    void Start() override {
      InvokeRepeating([this] { frames.push_back(engine().clock.frameCount); }, 0.1f, 0.25f);
    }
  };
  Ticker* t = nullptr;
  Load([&](engine::Scene& s) { t = &s.CreateObject("T").AddComponent<Ticker>(); });
  Frames(40);
  // A delay of 0.1 s is 6 frames and a period of 0.25 s is 15, giving 6, 21 and 36; the next call
  // would fall on 51.
  EXPECT_EQ(t->frames, (std::vector<uint64_t>{6, 21, 36}));
  t->CancelInvoke();
  Frames(40);
  EXPECT_EQ(t->frames.size(), 3u);
}

TEST_F(EngineTest, ShuffledResumeOrderStillResumesEveryDueSequence) {
  struct Many : engine::Behaviour {
    int done = 0;
    void Start() override {
      for (int i = 0; i < 50; ++i) StartSequence(OneCo());
    }
    engine::Sequence OneCo() {
      co_await engine::Seconds{0.1f};
      ++done;
    }
  };
  Many* m = nullptr;
  Load([&](engine::Scene& s) { m = &s.CreateObject("M").AddComponent<Many>(); });
  Frames(6);
  // All fifty waits fall due together on frame 6, so the count holds whatever order they resume
  // in.
  EXPECT_EQ(m->done, 50);
}
