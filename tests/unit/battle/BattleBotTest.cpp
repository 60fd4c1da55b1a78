#include <array>
#include <set>

#include "BattleFixture.h"
#include "engine/Graphics.h"
#include "game/board/Dot.h"

namespace battletest {
namespace {

const std::set<std::string> kWeapons = {"sword", "kick", "knuckle", "kunay", "Punch", "fun"};

// A player who looks at the board and makes the swap that destroys the most weapon pieces.
struct Bot {
  BattleTest& t;

  struct Swap {
    int colum = -1, row = -1;
    bool up = false;
    int score = 0;
  };

  std::string TagAt(const game::_Board& board, int c, int r) const {
    const game::Dot* piece = board.PieceAt(c, r);
    return piece ? piece->gameObject().tag : "";
  }

  int Score(std::vector<std::vector<std::string>> tags, int w, int h, int c, int r, int dc, int dr) const {
    if (tags[c][r].empty() || tags[c + dc][r + dr].empty()) return 0;
    std::swap(tags[c][r], tags[c + dc][r + dr]);
    std::set<std::pair<int, int>> matched;
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) {
        const std::string& tag = tags[x][y];
        if (tag.empty()) continue;
        if (x + 2 < w && tags[x + 1][y] == tag && tags[x + 2][y] == tag)
          for (int i = 0; i < 3; ++i) matched.insert({x + i, y});
        if (y + 2 < h && tags[x][y + 1] == tag && tags[x][y + 2] == tag)
          for (int i = 0; i < 3; ++i) matched.insert({x, y + i});
      }
    int score = 0;
    for (auto [x, y] : matched) score += kWeapons.count(tags[x][y]) ? 10 : 1;
    return score;
  }

  Swap Best() const {
    const game::_Board& board = t.board();
    int w = board.width, h = board.heigth;
    std::vector<std::vector<std::string>> tags(w, std::vector<std::string>(h));
    for (int c = 0; c < w; ++c)
      for (int r = 0; r < h; ++r) tags[c][r] = TagAt(board, c, r);
    Swap best;
    for (int c = 0; c < w; ++c)
      for (int r = 0; r < h; ++r) {
        if (c + 1 < w)
          if (int s = Score(tags, w, h, c, r, 1, 0); s > best.score) best = {c, r, false, s};
        if (r + 1 < h)
          if (int s = Score(tags, w, h, c, r, 0, 1); s > best.score) best = {c, r, true, s};
      }
    return best;
  }

  void SwipeOnce(const Swap& s) {
    engine::Vector3 from{static_cast<float>(s.colum), static_cast<float>(s.row), 0};
    engine::Vector3 to = from;
    (s.up ? to.y : to.x) += 1.5f;
    t.engine->input.Press(t.engine->WorldToScreen(from));
    t.Frames(1);
    t.engine->input.Release(t.engine->WorldToScreen(to));
    t.Frames(1);
  }

  bool Over() const {
    auto state = t.board().currentState;
    return state == game::GameState::win || state == game::GameState::lose;
  }

  // Plays until the level ends or `frames` have gone by; the swipes made.
  int Play(int frames) {
    int swipes = 0;
    uint64_t until = t.engine->clock.frameCount + frames;
    while (!Over() && t.engine->clock.frameCount < until) {
      t.Frames(1);
      if (t.board().currentState != game::GameState::move) continue;
      Swap s = Best();
      if (s.score == 0) continue;
      SwipeOnce(s);
      ++swipes;
    }
    return swipes;
  }
};

void ConfirmStartPanel(BattleTest& t) {
  engine::GameObject* ok = t.engine->FindByName("FadePanelController.OK");
  ASSERT_TRUE(ok);
  ok->GetComponent<engine::Button>()->Click();
  t.Frames(60);
}

TEST_F(BattleTest, APlayerWhoSwipesWeaponsBeatsAresOnTheShippedLevel) {
  Play("hello", 0);
  ConfirmStartPanel(*this);
  Bot bot{*this};
  int swipes = bot.Play(60 * 60 * 3);
  EXPECT_EQ(board().currentState, game::GameState::win) << swipes << " swipes, Ares at " << selector().HP;
  EXPECT_LE(selector().HP, 0);
  EXPECT_GT(hero().HP, 0);
  EXPECT_TRUE(engine->FindByName("YouWinPanel"));
}

TEST_F(BattleTest, AnIdlePlayerLosesToTheGodsTimer) {
  Play("hello", 0);
  ConfirmStartPanel(*this);
  Bot bot{*this};
  // One match begins the battle; from then on the player does nothing.
  while (!board().EnemyAttac) bot.Play(1);
  int frames = FramesUntil([&] { return board().currentState == game::GameState::lose; }, 60 * 120);
  ASSERT_GT(frames, 0);
  // Twelve hits of 9 take the hero's 100 hit points below 0; the lose comes with the twelfth.
  EXPECT_NEAR(frames / 60.f, 12 * 7, 3);
  EXPECT_EQ(LogCount("arrackTwo"), 12);
  EXPECT_GT(selector().HP, 0);
}

}  // namespace
}  // namespace battletest
