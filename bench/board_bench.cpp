// The board's cost on a 9 x 9 level: the checks that run at every quiet board and in every find
// pass, and whole cascades frame by frame. Goal: the board's work per frame under 0.1 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "game/board/Dot.h"
#include "game/board/FindMatches.h"
#include "game/board/_Board.h"
#include "scenes/SoundBoard.h"
#include "scenes/board/LevelBoard.h"

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.f / 60.f;

// A 9 x 9 level of five kinds in a scene that holds only the board, settled and taking swipes.
class Level {
 public:
  Level() : engine_(engine::EngineOptions{7, {}, false}) {
    std::string pattern = (fs::temp_directory_path() / "of-board-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    std::ofstream(folder_ / "world.json")
        << R"({"levels": [{"width": 9, "height": 9, "dots": ["sword", "kick", "armor", "shell", "fun"],
                          "endGameRequirements": {"gameType": "Moves", "counterValue": 99}}]})";
    GameConfig config;
    config.worldFile = folder_ / "world.json";
    scenes::BoardSceneValues values;
    values.kind = game::LevelKind::godBattle;
    engine_.RegisterScene("hello", [config, values](engine::Scene& s) {
      scenes::AddSoundManager(s);
      scenes::AddLevelBoard(s, config, values);
    });
    engine_.settings.SetInt("Current Level", 0);
    engine_.LoadSceneNow("hello");
    board_ = engine_.FindObjectOfType<game::_Board>();
    Settle();
  }
  ~Level() {
    engine_.Quit();
    fs::remove_all(folder_);
  }

  game::_Board& board() { return *board_; }
  engine::Engine& engine() { return engine_; }

  // Runs frames until the board takes swipes and nothing is pending; returns the frames run.
  int Settle() {
    int frames = 0;
    while (frames < 60 * 60 && (board_->currentState != game::GameState::move || engine_.LiveSequenceCount() > 0)) {
      engine_.Frame(kFrame);
      ++frames;
    }
    return frames;
  }

  // Destroys the bottom row, as a player's line of nine would.
  void DestroyBottomRow() {
    for (int c = 0; c < board_->width; ++c) board_->PieceAt(c, 0)->isMatched = true;
    board_->DestroyMatches();
  }

 private:
  engine::Engine engine_;
  fs::path folder_;
  game::_Board* board_ = nullptr;
};

void BM_FindPass(benchmark::State& state) {
  Level level;
  for (auto _ : state) level.board().findMatches->ScanMatches();
}
BENCHMARK(BM_FindPass);

void BM_IsDeadLocked(benchmark::State& state) {
  Level level;
  for (auto _ : state) benchmark::DoNotOptimize(level.board().IsDeadLocked());
}
BENCHMARK(BM_IsDeadLocked);

// The worst case: no swap makes a line, so every trial swap checks the whole grid.
void DealWithoutMoves(game::_Board& board) {
  static const std::string kinds[] = {"armor", "shell", "sword", "kick"};
  for (int c = 0; c < board.width; ++c)
    for (int r = 0; r < board.heigth; ++r) board.PieceAt(c, r)->gameObject().tag = kinds[(c + (r % 2) * 2) % 4];
}

void BM_IsDeadLockedWithoutMoves(benchmark::State& state) {
  Level level;
  DealWithoutMoves(level.board());
  for (auto _ : state) benchmark::DoNotOptimize(level.board().IsDeadLocked());
}
BENCHMARK(BM_IsDeadLockedWithoutMoves);

// Dealing the pieces of a deadlocked board again until a move exists.
void BM_ShuffleBoard(benchmark::State& state) {
  Level level;
  for (auto _ : state) {
    state.PauseTiming();
    DealWithoutMoves(level.board());
    state.ResumeTiming();
    level.board().ShuffleBoard();
  }
}
BENCHMARK(BM_ShuffleBoard);

// One cascade from the destruction to the hand-back, every frame of it. Counters: the frames it
// takes, the average frame, and the heaviest frame of the cascade (the frame index whose time,
// averaged over the runs, is highest: the refill, the collapse or the hand-back).
void BM_WholeCascade(benchmark::State& state) {
  Level level;
  double frames = 0, busy = 0;
  std::vector<double> byFrame;
  std::vector<int> runs;
  for (auto _ : state) {
    level.DestroyBottomRow();
    for (size_t f = 0; level.board().currentState != game::GameState::move || level.engine().LiveSequenceCount() > 0;
         ++f) {
      auto start = std::chrono::steady_clock::now();
      level.engine().Frame(kFrame);
      double took = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
      if (byFrame.size() <= f) {
        byFrame.resize(f + 1);
        runs.resize(f + 1);
      }
      byFrame[f] += took;
      ++runs[f];
      busy += took;
      ++frames;
    }
  }
  double heaviest = 0;
  for (size_t f = 0; f < byFrame.size(); ++f)
    if (runs[f] * 2 > static_cast<int>(state.iterations())) heaviest = std::max(heaviest, byFrame[f] / runs[f]);
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["us_per_frame"] = frames > 0 ? busy / frames : 0;
  state.counters["us_heaviest_frame"] = heaviest;
}
BENCHMARK(BM_WholeCascade)->Unit(benchmark::kMillisecond);

// The frame in which the find passes of a collapse run: one for every piece that fell, 72 when
// the bottom row of a 9 x 9 board goes.
void BM_PassesOfACollapse(benchmark::State& state) {
  Level level;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 72; ++i) level.board().findMatches->FindAllMatches();
    for (int i = 0; i < 11; ++i) level.engine().Frame(kFrame);
    state.ResumeTiming();
    level.engine().Frame(kFrame);
  }
}
BENCHMARK(BM_PassesOfACollapse);

// Refilling the top row: nine new pieces with their fill sequences, as the frame of a refill.
void BM_RefillRow(benchmark::State& state) {
  Level level;
  game::_Board& board = level.board();
  for (auto _ : state) {
    state.PauseTiming();
    for (int c = 0; c < board.width; ++c) {
      level.engine().Destroy(&board.PieceAt(c, board.heigth - 1)->gameObject());
      board.allDots.at(c, board.heigth - 1) = {};
    }
    board.StopAllSequences();
    level.engine().Frame(kFrame);
    state.ResumeTiming();
    board.RefillBoard();
    level.engine().Frame(kFrame);
  }
}
BENCHMARK(BM_RefillRow);

// A quiet board's frame: every piece checks its cell and slides, the hint counts down.
void BM_QuietFrame(benchmark::State& state) {
  Level level;
  for (auto _ : state) level.engine().Frame(kFrame);
}
BENCHMARK(BM_QuietFrame);

}  // namespace
