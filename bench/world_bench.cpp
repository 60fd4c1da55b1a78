// Reading level data: the shipped world, and the most a file within the bound can cost (1 MiB of
// empty lists, of empty objects, of numbers). Goal: the worst well under a second.
#include <benchmark/benchmark.h>

#include <string>

#include "game/board/WorldReader.h"

namespace {

// A levels list of one entry repeated until the text is just within the bound.
std::string Filled(const std::string& entry) {
  std::string text = R"({"levels": [)" + entry;
  while (text.size() + entry.size() + 3 < game::kMaxWorldBytes) text += "," + entry;
  return text + "]}";
}

void Read(benchmark::State& state, const std::string& text) {
  auto named = [](const std::string& tag) { return engine::Template{tag, {}}; };
  for (auto _ : state) {
    game::WorldFile file = game::ParseWorldText(text, "world.json");
    if (file.faults.empty()) benchmark::DoNotOptimize(game::ReadWorld(file.data, named));
  }
}

void BM_ShippedWorld(benchmark::State& state) {
  game::WorldFile file = game::LoadWorldFile("assets/levels/world.json");
  Read(state, file.data.dump());
}
BENCHMARK(BM_ShippedWorld)->Unit(benchmark::kMicrosecond);

void BM_FullOfEmptyLists(benchmark::State& state) { Read(state, Filled("[]")); }
BENCHMARK(BM_FullOfEmptyLists)->Unit(benchmark::kMillisecond);

void BM_FullOfEmptyObjects(benchmark::State& state) { Read(state, Filled("{}")); }
BENCHMARK(BM_FullOfEmptyObjects)->Unit(benchmark::kMillisecond);

void BM_FullOfNumbers(benchmark::State& state) { Read(state, Filled("0")); }
BENCHMARK(BM_FullOfNumbers)->Unit(benchmark::kMillisecond);

}  // namespace
