// How long the art module takes to make the game's pictures and sounds at start.
#include <benchmark/benchmark.h>

#include "platform/art/Clip.h"
#include "platform/art/Picture.h"

namespace {

void AllPictures(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const std::string& name : PictureNames()) {
      const Picture pic = MakePicture(name);
      bytes += pic.pixels.size() * sizeof(uint32_t);
      benchmark::DoNotOptimize(pic.pixels.data());
    }
  }
  state.counters["MB"] = double(bytes) / (1 << 20);
}
BENCHMARK(AllPictures)->Unit(benchmark::kMillisecond);

// The window's icon is made before the first frame; the desktop's sizes at build time.
void GameIcon(benchmark::State& state) {
  for (auto _ : state) {
    const Picture icon = MakeGameIcon(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(icon.pixels.data());
  }
}
BENCHMARK(GameIcon)->Arg(64)->Arg(512)->Unit(benchmark::kMillisecond);

void AllClips(benchmark::State& state) {
  size_t samples = 0;
  for (auto _ : state) {
    samples = 0;
    for (const std::string& name : ClipNames()) {
      const Clip clip = MakeClip(name);
      samples += clip.samples.size();
      benchmark::DoNotOptimize(clip.samples.data());
    }
  }
  state.counters["MB"] = double(samples * sizeof(int16_t)) / (1 << 20);
}
BENCHMARK(AllClips)->Unit(benchmark::kMillisecond);

// One benchmark per picture and per clip, to find the slow ones (--benchmark_filter=Picture/).
const bool kEachRegistered = [] {
  for (const std::string& name : PictureNames()) {
    benchmark::RegisterBenchmark(("Picture/" + name).c_str(), [name](benchmark::State& state) {
      for (auto _ : state) benchmark::DoNotOptimize(MakePicture(name).pixels.data());
    })->Unit(benchmark::kMillisecond);
  }
  for (const std::string& name : ClipNames()) {
    benchmark::RegisterBenchmark(("Clip/" + name).c_str(), [name](benchmark::State& state) {
      for (auto _ : state) benchmark::DoNotOptimize(MakeClip(name).samples.data());
    })->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
