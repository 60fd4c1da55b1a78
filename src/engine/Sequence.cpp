/*
 * Decides where control goes when a sequence waits or ends. A wait stores the innermost coroutine
 * and its wake condition in the shared SequenceRun; a finished child resumes its parent directly,
 * and a finished root marks the run done.
 */
#include "engine/Sequence.h"

#include "engine/Engine.h"

namespace engine {

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& promise = h.promise();
  if (promise.continuation) return promise.continuation;
  if (promise.run) promise.run->done = true;
  return std::noop_coroutine();
}

void Seconds::await_suspend(Sequence::Handle h) const {
  SequenceRun* run = h.promise().run;
  run->leaf = h;
  run->wait = SequenceRun::Wait::Seconds;
  run->wakeTime = run->engine->clock.time + seconds;
  run->suspendFrame = run->engine->clock.frameCount;
}

void NextFrame::await_suspend(Sequence::Handle h) const {
  SequenceRun* run = h.promise().run;
  run->leaf = h;
  run->wait = SequenceRun::Wait::Frame;
  run->suspendFrame = run->engine->clock.frameCount;
}

}  // namespace engine
