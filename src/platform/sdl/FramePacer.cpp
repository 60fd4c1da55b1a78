/*
 * Advances one stored deadline per wait, reading time and sleeping through functions the caller
 * may replace.
 */
#include "platform/sdl/FramePacer.h"

#include <thread>

namespace sdl {

FramePacer::FramePacer(Clock::duration period, std::function<Clock::time_point()> now,
                       std::function<void(Clock::time_point)> sleepUntil)
    : period_(period), now_(std::move(now)), sleepUntil_(std::move(sleepUntil)) {
  if (!sleepUntil_) sleepUntil_ = [](Clock::time_point t) { std::this_thread::sleep_until(t); };
}

void FramePacer::Wait() {
  const Clock::time_point now = now_();
  if (deadline_ == Clock::time_point{}) deadline_ = now;  // the first frame's wait is a whole period
  deadline_ += period_;
  if (now >= deadline_) {
    // With a 16 ms period, 10 ms late keeps the old deadlines; 20 ms late restarts them from now.
    if (now - deadline_ > period_) deadline_ = now;
    return;
  }
  sleepUntil_(deadline_);
}

}  // namespace sdl
