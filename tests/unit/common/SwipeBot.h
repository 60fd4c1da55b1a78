/*
 * Plays a level through the engine's pointer input. Play runs one frame at a time and acts only
 * while the board waits for a move: Best copies the board's tags, tries each swap on the copy with
 * Score, and SwipeOnce carries out the winner. The board itself is only read, so the game judges
 * each swipe by its own rules.
 */
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/board/Dot.h"
#include "game/board/_Board.h"

namespace testbots {

// A player who looks at the board and makes the swap that destroys the most pieces, weapons
// counting most, through the pointer as a finger would.
class SwipeBot {
 public:
  SwipeBot(engine::Engine& engine, std::function<void(int)> frames) : engine_(engine), frames_(std::move(frames)) {}

  // Plays until the level ends or `frames` have gone by; returns the swipes made.
  int Play(int frames) {
    int swipes = 0;
    // An absolute frame number on the engine's clock. The `frames_` callback must advance that
    // clock, or the loop can't run out.
    uint64_t until = engine_.clock.frameCount + static_cast<uint64_t>(frames);
    while (!Over() && engine_.clock.frameCount < until) {
      frames_(1);
      auto* board = Board();
      if (!board || board->currentState != game::GameState::move) continue;
      Swap s = Best(*board);
      // No swap gives a match, so the bot lets another frame pass and looks again.
      if (s.score == 0) continue;
      SwipeOnce(s);
      ++swipes;
    }
    return swipes;
  }

  bool Over() const {
    auto* board = Board();
    return board && (board->currentState == game::GameState::win || board->currentState == game::GameState::lose);
  }

 private:
  struct Swap {
    int colum = -1, row = -1;
    bool up = false;
    int score = 0;
  };
  using Tags = std::vector<std::vector<std::string>>;

  game::_Board* Board() const { return engine_.FindObjectOfType<game::_Board>(); }

  // Scores the swap on the board's tags, which it swaps back before it returns.
  static int Score(Tags& tags, int w, int h, int c, int r, int dc, int dr) {
    static const std::set<std::string> weapons = {"sword", "kick", "knuckle", "kunay", "Punch", "fun"};
    if (tags[c][r].empty() || tags[c + dc][r + dr].empty()) return 0;
    std::swap(tags[c][r], tags[c + dc][r + dr]);
    // A set, so a cell shared by two lines counts once: an L of two sword lines has 5 cells and
    // scores 50, not 60.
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
    // Must come before the swap back, as it reads the tags in their swapped places.
    for (auto [x, y] : matched) score += weapons.count(tags[x][y]) ? 10 : 1;
    std::swap(tags[c][r], tags[c + dc][r + dr]);
    return score;
  }

  static Swap Best(const game::_Board& board) {
    int w = board.width, h = board.heigth;
    Tags tags(w, std::vector<std::string>(h));
    for (int c = 0; c < w; ++c)
      for (int r = 0; r < h; ++r)
        if (const game::Dot* piece = board.PieceAt(c, r)) tags[c][r] = piece->gameObject().tag;
    Swap best;
    for (int c = 0; c < w; ++c)
      for (int r = 0; r < h; ++r) {
        // Right and up are enough, since a swap to the left or down is the same pair seen from the
        // other cell. On equal scores the first one found stays.
        if (c + 1 < w)
          if (int s = Score(tags, w, h, c, r, 1, 0); s > best.score) best = {c, r, false, s};
        if (r + 1 < h)
          if (int s = Score(tags, w, h, c, r, 0, 1); s > best.score) best = {c, r, true, s};
      }
    return best;
  }

  void SwipeOnce(const Swap& s) {
    engine::Vector3 from{static_cast<float>(s.colum), static_cast<float>(s.row), 0};
    // The finger moves one and a half cells, with a frame run between press and release.
    engine::Vector3 to = from;
    (s.up ? to.y : to.x) += 1.5f;
    engine_.input.Press(engine_.WorldToScreen(from));
    frames_(1);
    engine_.input.Release(engine_.WorldToScreen(to));
    frames_(1);
  }

  engine::Engine& engine_;
  std::function<void(int)> frames_;
};

}  // namespace testbots
