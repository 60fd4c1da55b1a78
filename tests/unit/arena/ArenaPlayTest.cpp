// The whole arena as the player meets it, with the shipped world and the record a player has on
// reaching it: a player who keeps matching outlasts the arena's timer, an idle one falls to the
// demons.
#include <gtest/gtest.h>

#include <random>

#include "app/play/LevelRecord.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "game/battle/HephaistosScripts.h"
#include "game/board/_Board.h"
#include "game/save/GameData.h"
#include "scenes/Scenes.h"

namespace arenatest {
namespace {

constexpr int kArenaFrames = 60 * 75;   // more than the arena's counter lasts
constexpr int kArenaCounter = 60 * 30;  // its 60 counted down by two a second

class ArenaPlayer {
 public:
  explicit ArenaPlayer(uint64_t seed) : engine_{engine::EngineOptions{seed, {}, true}}, dice_(seed) {
    scenes::RegisterScenes(engine_, config_);
    // The store first, kept as the title's is, so that the arena starts from the record.
    engine_.RegisterScene("record",
                          [](engine::Scene& s) { s.CreateObject("GameData").AddComponent<game::GameData>(); });
    engine_.LoadSceneNow("record");
    game::GameData::gameData->saveData = app::RecordSuitedTo(game::kArenaLevel);
    engine_.LoadSceneNow("arena");
    engine_.Frame(kFrame);
    if (auto* ok = engine_.FindByName("FadePanelController.OK"))
      if (auto* button = ok->GetComponent<engine::Button>()) button->Click();
  }
  ~ArenaPlayer() { engine_.Quit(); }

  game::_Board* board() const { return engine_.FindObjectOfType<game::_Board>(); }
  game::HephaistosScripts* hero() const { return engine_.FindObjectOfType<game::HephaistosScripts>(); }
  bool Over() const {
    auto state = board()->currentState;
    return state == game::GameState::win || state == game::GameState::lose;
  }

  // Plays the arena out, making a matching swap whenever the board takes one if `matching`.
  void Play(bool matching) {
    for (frames = 0; frames < kArenaFrames && !Over(); ++frames) {
      if (matching && board()->currentState == game::GameState::move && Swipe()) continue;
      engine_.Frame(kFrame);
    }
  }

  int Balance() const { return game::GameData::gameData->saveData.highScore; }

  int frames = 0;
  int swipes = 0;

 private:
  static constexpr float kFrame = 1.f / 60.f;

  // One of the swaps that make a line, picked at random.
  bool Swipe() {
    game::_Board& b = *board();
    std::vector<std::pair<engine::Vector2, engine::Vector2>> found;
    for (int c = 0; c < b.width; ++c)
      for (int r = 0; r < b.heigth; ++r)
        for (engine::Vector2 d : {engine::Vector2{1, 0}, engine::Vector2{0, 1}}) {
          if (!b.PieceAt(c, r) || !b.allDots.Contains(c + static_cast<int>(d.x), r + static_cast<int>(d.y)) ||
              !b.PieceAt(c + static_cast<int>(d.x), r + static_cast<int>(d.y)))
            continue;
          if (b.SwitchAndCheck(c, r, d)) found.push_back({{static_cast<float>(c), static_cast<float>(r)}, d});
        }
    if (found.empty()) return false;
    auto [at, d] = found[std::uniform_int_distribution<size_t>(0, found.size() - 1)(dice_)];
    engine_.input.Press(engine_.WorldToScreen({at.x, at.y, 0}));
    engine_.Frame(kFrame);
    engine_.input.Release(engine_.WorldToScreen({at.x + 1.5f * d.x, at.y + 1.5f * d.y, 0}));
    engine_.Frame(kFrame);
    frames += 1;
    ++swipes;
    return true;
  }

  GameConfig config_;
  engine::Engine engine_;
  std::mt19937_64 dice_;
};

TEST(ArenaPlay, APlayerWhoKeepsMatchingOutlastsTheTimerAndWins) {
  for (uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    ArenaPlayer player(seed);
    ASSERT_NE(player.hero(), nullptr);
    int before = player.Balance();
    player.Play(true);
    EXPECT_EQ(player.board()->currentState, game::GameState::win);
    EXPECT_GT(player.hero()->HP, 0);
    EXPECT_GT(player.swipes, 10);
    int earned = player.Balance() - before;  // 4 a demon: the fireballs fought the waves
    EXPECT_GT(earned, 0);
    EXPECT_EQ(earned % 4, 0);
  }
}

TEST(ArenaPlay, AnIdlePlayerLosesHisHitPointsToTheDemons) {
  ArenaPlayer player(1);
  ASSERT_NE(player.hero(), nullptr);
  float full = player.hero()->HP;
  player.Play(false);
  EXPECT_EQ(player.board()->currentState, game::GameState::lose);
  EXPECT_LE(player.hero()->HP, 0);
  EXPECT_GT(full, 0);
  EXPECT_LT(player.frames, kArenaCounter);
}

}  // namespace
}  // namespace arenatest
