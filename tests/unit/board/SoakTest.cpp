// A bot plays random swipes, valid and invalid, on every level of the shipped world, often while
// cascades still overlap; after every quiet board the grid must be whole. The level scenes hold
// only the board here, so that no level ever ends. The swipes in all (spread over the seeds and
// levels) come from OF_BOARD_SOAK_SWIPES, a few thousand by default.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "game/board/_Board.h"
#include "scenes/SoundBoard.h"
#include "scenes/board/LevelBoard.h"
#include "unit/board/LevelScenes.h"
#include "unit/common/BoardInvariants.h"

namespace boardtest {
namespace {

constexpr int kLevels = 24;
constexpr uint64_t kSeeds[] = {1, 2, 3};
constexpr int kStuck = 60 * 60;  // frames without the board taking swipes again

int SwipesPerRun() {
  const char* env = std::getenv("OF_BOARD_SOAK_SWIPES");
  int total = env ? std::atoi(env) : 3000;
  int runs = kLevels * static_cast<int>(std::size(kSeeds));
  return std::max(1, total / runs);
}

const char* SceneOf(int level) {
  if (level >= 11 && level <= 20) return "extraction";
  return level == 23 ? "arena" : "hello";
}

class Bot {
 public:
  Bot(uint64_t seed, int level) : engine_{engine::EngineOptions{seed, {}, true}}, dice_(seed * 100 + level) {
    GameConfig config;
    scenes::BoardSceneValues values;
    values.kind = LevelKindOf(SceneOf(level));
    engine_.RegisterScene(SceneOf(level), [config, values](engine::Scene& s) {
      scenes::AddSoundManager(s);
      scenes::AddLevelBoard(s, config, values);
    });
    engine_.settings.SetInt("Current Level", level);
    engine_.LoadSceneNow(SceneOf(level));
  }
  ~Bot() { engine_.Quit(); }

  game::_Board* board() { return engine_.FindObjectOfType<game::_Board>(); }

  // Plays until the board takes swipes; checks it whenever nothing at all is pending.
  ::testing::AssertionResult WaitForMove(bool settle) {
    for (int i = 0; i < kStuck; ++i) {
      if (board()->currentState == game::GameState::move) {
        bool quiet = engine_.LiveSequenceCount() == 0;
        if (quiet) return Check();
        if (!settle) return ::testing::AssertionSuccess();
      }
      engine_.Frame(1.f / 60);
    }
    return ::testing::AssertionFailure() << "the board never settled: " << ToString(board()->currentState) << ", "
                                         << engine_.LiveSequenceCount() << " sequences pending";
  }

  void RandomSwipe() {
    game::_Board& b = *board();
    std::uniform_int_distribution<int> colum(0, b.width - 1), row(0, b.heigth - 1), choice(0, 9);
    std::uniform_real_distribution<float> angle(-180, 180), distance(0.2f, 2.5f);
    int c = colum(dice_), r = row(dice_), kind = choice(dice_);
    float a = kind < 6 ? 90.f * static_cast<float>(kind % 4) : angle(dice_);
    float d = kind < 6 ? 1.5f : kind < 9 ? distance(dice_) : 0.f;
    float rad = a * 3.14159265f / 180.f;
    engine_.input.Press(engine_.WorldToScreen({static_cast<float>(c), static_cast<float>(r), 0}));
    engine_.Frame(1.f / 60);
    engine_.input.Release(engine_.WorldToScreen(
        {static_cast<float>(c) + d * std::cos(rad), static_cast<float>(r) + d * std::sin(rad), 0}));
    engine_.Frame(1.f / 60);
  }

  // Half the swipes come as soon as the board takes them, while other cascades may still run.
  bool Hurry() { return std::bernoulli_distribution(0.5)(dice_); }

  int checks = 0;

 private:
  ::testing::AssertionResult Check() {
    ++checks;
    game::_Board& b = *board();
    std::string broken = BrokenInvariant(engine_, b);
    if (!broken.empty()) return ::testing::AssertionFailure() << broken;
    if (b.CheckForMatches()) return ::testing::AssertionFailure() << "a line of three stands";
    if (b.IsDeadLocked()) return ::testing::AssertionFailure() << "no move left";
    return ::testing::AssertionSuccess();
  }

  engine::Engine engine_;
  std::mt19937_64 dice_;
};

class Soak : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Soak, EveryLevelStaysWhole) {
  int swipes = SwipesPerRun();
  for (int level = 0; level < kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    Bot bot(GetParam(), level);
    ASSERT_NE(bot.board(), nullptr);
    ASSERT_TRUE(bot.WaitForMove(true));
    for (int i = 0; i < swipes; ++i) {
      SCOPED_TRACE("swipe " + std::to_string(i));
      bot.RandomSwipe();
      ASSERT_TRUE(bot.WaitForMove(!bot.Hurry()));
    }
    ASSERT_TRUE(bot.WaitForMove(true));
    EXPECT_GT(bot.checks, swipes / 4);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::ValuesIn(kSeeds));

}  // namespace
}  // namespace boardtest
