#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// How late a sleep of `ms` milliseconds wakes: the mean and the worst, in microseconds.
template <class Sleep>
void Overshoot(benchmark::State& state, Sleep sleep) {
  const int ms = static_cast<int>(state.range(0));
  double total = 0, worst = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    sleep(start, ms);
    const double late = std::chrono::duration<double, std::micro>(Clock::now() - start).count() - ms * 1000.0;
    total += late;
    worst = std::max(worst, late);
  }
  state.counters["late_us"] = total / static_cast<double>(state.iterations());
  state.counters["worst_us"] = worst;
}

// The window's old pacing: SDL_Delay of the whole milliseconds left in the frame.
void SdlDelay(benchmark::State& state) {
  Overshoot(state, [](Clock::time_point, int ms) { SDL_Delay(static_cast<Uint32>(ms)); });
}
BENCHMARK(SdlDelay)->Arg(1)->Arg(10)->Arg(15)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

// The frame pacer's: a sleep until the deadline.
void SleepUntil(benchmark::State& state) {
  Overshoot(state, [](Clock::time_point start, int ms) {
    std::this_thread::sleep_until(start + std::chrono::milliseconds(ms));
  });
}
BENCHMARK(SleepUntil)->Arg(1)->Arg(10)->Arg(15)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
