#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class Engine;
class Behaviour;

using SequenceId = uint64_t;

// Bookkeeping of one started sequence: what it waits for and which frame to resume.
struct SequenceRun {
  enum class Wait { None, Frame, Seconds };
  Engine* engine = nullptr;
  Behaviour* owner = nullptr;
  SequenceId id = 0;
  std::coroutine_handle<> root;
  std::coroutine_handle<> leaf;  // the innermost sequence, which resumes
  Wait wait = Wait::None;
  double wakeTime = 0;  // game time
  uint64_t suspendFrame = 0;
  bool done = false;
  bool cancelled = false;
};

// A timed sequence: a coroutine that waits game time or frames. Its owner starts it with
// Behaviour::StartSequence; another sequence may `co_await` it to run it to its end first.
class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    SequenceRun* run = nullptr;
    std::coroutine_handle<> continuation;
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  struct ChildAwaiter {
    Handle child;
    bool await_ready() const { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) {
      child.promise().run = parent.promise().run;
      child.promise().continuation = parent;
      return child;
    }
    void await_resume() {}
  };

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  ChildAwaiter operator co_await() && { return {handle_}; }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// Waits this many seconds of game time; a clock speed of 0 holds it.
struct Seconds {
  float seconds;
  bool await_ready() const { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const {}
};

// Waits until the next frame.
struct NextFrame {
  bool await_ready() const { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const {}
};

}  // namespace engine
