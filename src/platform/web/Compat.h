#pragma once

// The browser build's C++ library is an older libc++ than the desktop's libstdc++: this header,
// which that build puts before every file, gives it the few C++20 parts the game uses that it
// lacks, so that both builds compile the same sources.
#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <compare>
#include <cstddef>
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>

namespace std {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>) constexpr To
    bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

// The game's threads are joined where they go out of scope; nothing asks them to stop. A page
// without cross-origin isolation has no threads: there the work runs at once, on the one thread.
class jthread {
 public:
  jthread() noexcept = default;
  template <class F, class... Args>
  requires(!is_same_v<remove_cvref_t<F>, jthread>) explicit jthread(F&& f, Args&&... args) {
#if defined(__EMSCRIPTEN_PTHREADS__)
    thread_ = thread(std::forward<F>(f), std::forward<Args>(args)...);
#else
    std::invoke(std::forward<F>(f), std::forward<Args>(args)...);
#endif
  }
  jthread(jthread&&) noexcept = default;
  jthread& operator=(jthread&& other) noexcept {
    if (thread_.joinable()) thread_.join();
    thread_ = std::move(other.thread_);
    return *this;
  }
  ~jthread() {
    if (thread_.joinable()) thread_.join();
  }
  bool joinable() const noexcept { return thread_.joinable(); }
  void join() { thread_.join(); }

 private:
  thread thread_;
};

#if !defined(__EMSCRIPTEN_PTHREADS__)
// Without threads a task given to std::async is done at once, and its future holds the result.
template <class F>
future<invoke_result_t<decay_t<F>>> async(launch, F&& f) {
  using Result = invoke_result_t<decay_t<F>>;
  promise<Result> done;
  try {
    if constexpr (is_void_v<Result>) {
      std::invoke(std::forward<F>(f));
      done.set_value();
    } else {
      done.set_value(std::invoke(std::forward<F>(f)));
    }
  } catch (...) {
    done.set_exception(current_exception());
  }
  return done.get_future();
}
#endif

template <class C, class T>
constexpr strong_ordering operator<=>(basic_string_view<C, T> a, basic_string_view<C, T> b) noexcept {
  return a.compare(b) <=> 0;
}

template <class T1, class T2>
constexpr auto operator<=>(const pair<T1, T2>& a, const pair<T1, T2>& b) {
  if (auto c = a.first <=> b.first; c != 0) return c;
  return a.second <=> b.second;
}

// The coroutine support that the compiler expects in namespace std.
template <class R, class... Args>
struct coroutine_traits {
  using promise_type = typename R::promise_type;
};

template <class Promise = void>
struct coroutine_handle;

template <>
struct coroutine_handle<void> {
  constexpr coroutine_handle() noexcept = default;
  constexpr coroutine_handle(nullptr_t) noexcept {}
  static coroutine_handle from_address(void* address) noexcept {
    coroutine_handle h;
    h.frame_ = address;
    return h;
  }
  constexpr void* address() const noexcept { return frame_; }
  constexpr explicit operator bool() const noexcept { return frame_ != nullptr; }
  bool done() const { return __builtin_coro_done(frame_); }
  void operator()() const { resume(); }
  void resume() const { __builtin_coro_resume(frame_); }
  void destroy() const { __builtin_coro_destroy(frame_); }

 protected:
  void* frame_ = nullptr;
};

template <class Promise>
struct coroutine_handle : coroutine_handle<void> {
  using coroutine_handle<void>::coroutine_handle;
  static coroutine_handle from_address(void* address) noexcept {
    coroutine_handle h;
    h.frame_ = address;
    return h;
  }
  static coroutine_handle from_promise(Promise& promise) noexcept {
    return from_address(__builtin_coro_promise(std::addressof(promise), alignof(Promise), true));
  }
  Promise& promise() const { return *static_cast<Promise*>(__builtin_coro_promise(frame_, alignof(Promise), false)); }
};

struct noop_coroutine_promise {};
using noop_coroutine_handle = coroutine_handle<noop_coroutine_promise>;
inline noop_coroutine_handle noop_coroutine() noexcept {
  return noop_coroutine_handle::from_address(__builtin_coro_noop());
}

constexpr bool operator==(coroutine_handle<> a, coroutine_handle<> b) noexcept { return a.address() == b.address(); }

struct suspend_always {
  constexpr bool await_ready() const noexcept { return false; }
  constexpr void await_suspend(coroutine_handle<>) const noexcept {}
  constexpr void await_resume() const noexcept {}
};

struct suspend_never {
  constexpr bool await_ready() const noexcept { return true; }
  constexpr void await_suspend(coroutine_handle<>) const noexcept {}
  constexpr void await_resume() const noexcept {}
};

}  // namespace std

#endif
