#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/FramePacer.h"

namespace {

using Clock = sdl::FramePacer::Clock;
using std::chrono::milliseconds;

// A clock that only moves when told: each frame's work, then the pacer's sleep.
struct FakeTime {
  Clock::time_point now{milliseconds(1000)};
  std::vector<Clock::time_point> woken;
  sdl::FramePacer Pacer() {
    return sdl::FramePacer(
        milliseconds(16), [this] { return now; },
        [this](Clock::time_point until) {
          now = until;
          woken.push_back(until);
        });
  }
};

TEST(FramePacer, FramesEndOnDeadlinesOnePeriodApartWhateverTheirWork) {
  struct Case {
    const char* what;
    std::vector<int> work;  // milliseconds of each frame
    std::vector<int> ends;  // when each wait ends, from the first frame's start; the first waits a whole period
  };
  const Case cases[] = {
      {"steady work", {5, 5, 5, 5}, {21, 37, 53, 69}},
      {"uneven work", {2, 12, 7, 15}, {18, 34, 50, 66}},
      {"one frame a little late is made up", {5, 20, 5, 5}, {21, 41, 53, 69}},
      {"one frame far behind starts afresh", {5, 50, 5, 5}, {21, 71, 87, 103}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeTime time;
    const Clock::time_point start = time.now;
    sdl::FramePacer pacer = time.Pacer();
    std::vector<int> ends;
    for (int work : c.work) {
      time.now += milliseconds(work);
      pacer.Wait();
      ends.push_back(static_cast<int>(std::chrono::duration_cast<milliseconds>(time.now - start).count()));
    }
    EXPECT_EQ(ends, c.ends);
  }
}

}  // namespace
