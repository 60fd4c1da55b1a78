#pragma once

#include <chrono>
#include <functional>

namespace sdl {

// Paces the window's frames on deadlines one period apart, so that a frame's own work and the
// sleep's overshoot do not add up: each wait ends at the next deadline, not a period after the
// frame began (SDL_Delay counts whole milliseconds and wakes up to a millisecond late, which
// made every frame 16 or 18 ms long and some of them 33). A frame that ends past its deadline
// does not wait; one that ends more than a period late starts the deadlines afresh, rather than
// running frames back to back to catch up.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  explicit FramePacer(Clock::duration period, std::function<Clock::time_point()> now = &Clock::now,
                      std::function<void(Clock::time_point)> sleepUntil = {});

  void Wait();

 private:
  Clock::duration period_;
  std::function<Clock::time_point()> now_;
  std::function<void(Clock::time_point)> sleepUntil_;
  Clock::time_point deadline_{};
};

}  // namespace sdl
