#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "game/battle/EnemyTable.h"
#include "game/save/GameData.h"
#include "scenes/Scenes.h"
#include "unit/common/SwipeBot.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// The whole game headless as the test suite runs it: a level scene with every behaviour, played
// by a bot that swipes once a second (about a player's pace) and starts the level again when it
// ends. One iteration is one second of game time; the rate counter is game seconds per wall second.
class Session {
 public:
  Session(std::string scene, int level)
      : dir_(std::filesystem::temp_directory_path() / ("of-speed-" + std::to_string(::getpid()))),
        scene_(std::move(scene)),
        level_(level) {
    std::filesystem::remove_all(dir_);
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1, dir_, true});
    scenes::RegisterScenes(*engine_, GameConfig{});
    engine_->RegisterScene("Store",
                           [](engine::Scene& s) { s.CreateObject("GameData").AddComponent<game::GameData>(); });
    engine_->LoadSceneNow("Store");
    bot_ = std::make_unique<testbots::SwipeBot>(*engine_, [this](int n) { Frames(n); });
    Start();
  }
  ~Session() {
    bot_.reset();
    engine_->Quit();
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(kFrame);
  }
  void PlayOneSecond() {
    Frames(59);
    bot_->Play(1);
  }
  bool Over() const { return bot_->Over(); }
  double gameTime() const { return engine_->clock.time; }
  size_t Objects() const {
    size_t n = 0;
    engine_->ForEachObject([&](engine::GameObject&) { ++n; });
    return n;
  }

  void Start() {
    game::SaveData& record = game::GameData::gameData->saveData;
    record.tutorial = record.tutorialHello = record.tutorialInvGo = record.tutorialInventar = true;
    record.lives = 5;
    if (const char* tag = game::GodTag(level_)) record.enemyTag = tag;
    engine_->settings.SetInt("Current Level", level_);
    engine_->LoadSceneNow(scene_);
    Frames(2);
    if (auto* ok = engine_->FindByName("FadePanelController.OK")) ok->GetComponent<engine::Button>()->Click();
  }

 private:
  std::filesystem::path dir_;
  std::string scene_;
  int level_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<testbots::SwipeBot> bot_;
};

void PlayHeadless(benchmark::State& state, const char* scene, int level) {
  Session session(scene, level);
  double played = 0;
  for (auto _ : state) {
    double before = session.gameTime();
    session.PlayOneSecond();
    played += session.gameTime() - before;
    if (session.Over()) {
      state.PauseTiming();
      session.Start();
      state.ResumeTiming();
    }
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}
// The arena left alone after the start panel: its demons come until the hero falls (or the
// timer wins it), and then the stage must stay as it is behind the result panel. One iteration is
// 300 s of game time; the objects at 70 s and at 300 s are reported beside the rate.
void IdleArena(benchmark::State& state) {
  constexpr int kEarly = 70 * 60, kLate = 300 * 60;
  size_t early = 0, late = 0;
  double played = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Session session("arena", 23);
    state.ResumeTiming();
    double before = session.gameTime();
    session.Frames(kEarly);
    early = session.Objects();
    session.Frames(kLate - kEarly);
    late = session.Objects();
    played += session.gameTime() - before;
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
  state.counters["objects_at_70s"] = static_cast<double>(early);
  state.counters["objects_at_300s"] = static_cast<double>(late);
}
BENCHMARK(IdleArena)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

BENCHMARK_CAPTURE(PlayHeadless, god_battle, "hello", 5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PlayHeadless, arena, "arena", 23)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
