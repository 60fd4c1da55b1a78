#include "EngineFixture.h"

namespace enginetest {

// A period that is not a whole number of frames: calls fall on the first frame at or past each
// multiple of the period, so they come every 2 or 3 frames, never drifting to every 3.
TEST_F(EngineTest, InvokeRepeatingKeepsToItsScheduleBetweenFrames) {
  struct Ticker : engine::Behaviour {
    std::vector<uint64_t> frames;
    void Start() override {
      InvokeRepeating([this] { frames.push_back(engine().clock.frameCount); }, 1 / 24.f, 1 / 24.f);
    }
  };
  Ticker* t = nullptr;
  Load([&](engine::Scene& s) { t = &s.CreateObject("T").AddComponent<Ticker>(); });
  Frames(60);
  ASSERT_EQ(t->frames.size(), 24u);
  EXPECT_EQ(std::vector<uint64_t>(t->frames.begin(), t->frames.begin() + 6),
            (std::vector<uint64_t>{3, 5, 8, 10, 13, 15}));
  EXPECT_EQ(t->frames.back(), 60u);
}

}  // namespace enginetest
