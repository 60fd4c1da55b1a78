// Whether the player has a move, dealing the pieces again when not, and the hints.
#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <set>

#include "BoardFixture.h"
#include "game/board/HitManger.h"
#include "unit/common/BoardInvariants.h"

namespace boardtest {
namespace {

nlohmann::json Level(int width, int height, std::vector<std::string> preset,
                     nlohmann::json dots = {"sword", "kick", "armor", "shell", "fun"}) {
  nlohmann::json level{{"width", width}, {"height", height}, {"dots", dots}};
  if (!preset.empty()) level["preset"] = preset;
  return level;
}

// The deadlocked start of the tests' level data.
std::vector<std::string> NoMove() { return Preset({"S K A H", "A H S K", "S K A H", "A H S K"}); }

class Deadlock : public BoardTest {
 protected:
  std::multiset<std::string> Tags() {
    std::multiset<std::string> tags;
    for (game::Dot* d : LivePieces()) tags.insert(d->gameObject().tag);
    return tags;
  }
  void Remove(int colum, int row) {
    At(colum, row)->isMatched = true;
    board().DestroyMatchesAd(colum, row);
  }
};

TEST_F(Deadlock, TheLowerPieceOfAPossibleSwapIsFound) {
  Play("hello", Level(3, 3, Preset({"A H A", "H K S", "K A K"})));
  EXPECT_FALSE(board().IsDeadLocked());
  EXPECT_TRUE(board().SwitchAndCheck(1, 0, {0, 1}));
  EXPECT_FALSE(board().SwitchAndCheck(0, 0, {1, 0}));
  EXPECT_EQ(TagAt(1, 0), "armor");  // the trial swaps leave the grid as it was
  auto hints = engine.FindObjectOfType<game::HitManger>()->FindAllMatches();
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].get(), At(1, 0));
}

TEST_F(Deadlock, ALockedPieceStillCountsAsAMove) {
  nlohmann::json level = Level(3, 3, Preset({"A H A", "H K S", "K A K"}));
  level["boardLayout"] = {{{"x", 1}, {"y", 1}, {"tileKind", "Lock"}}};
  Play("hello", level);
  EXPECT_EQ(TagAt(1, 1), "kick");  // not shuffled
  EXPECT_FALSE(board().IsDeadLocked());
}

TEST_F(Deadlock, AStandingLineIsNeverADeadlock) {
  Play("hello", Level(4, 4, Preset({"S K A H", "A H S K", "S K A H", "K K K S"})));
  EXPECT_TRUE(board().CheckForMatches());
  EXPECT_FALSE(board().IsDeadLocked());
  // Any trial swap that leaves the line standing finds it, so pieces far from it are hints too.
  auto hints = engine.FindObjectOfType<game::HitManger>()->FindAllMatches();
  auto hinted = [&](int c, int r) {
    return std::any_of(hints.begin(), hints.end(), [&](auto& p) { return p.get() == At(c, r); });
  };
  EXPECT_TRUE(hinted(0, 3));
  EXPECT_TRUE(hinted(2, 2));
}

TEST_F(Deadlock, TheStartIsShuffledUntilAMoveExists) {
  Play("hello", Level(4, 4, NoMove()));
  EXPECT_FALSE(board().IsDeadLocked());
  EXPECT_FALSE(board().CheckForMatches());
  EXPECT_EQ(std::count(engine.log.Lines().begin(), engine.log.Lines().end(), "deadlock"), 1);
  EXPECT_EQ(BrokenInvariant(engine, board()), "");
  // The same pieces, dealt again.
  EXPECT_EQ(Tags(),
            (std::multiset<std::string>{"sword", "sword", "sword", "sword", "kick", "kick", "kick", "kick", "armor",
                                        "armor", "armor", "armor", "shell", "shell", "shell", "shell"}));
  // They glide from where they were to their new cells.
  ASSERT_TRUE(RunUntilQuiet());
  EXPECT_EQ(BrokenInvariant(engine, board()), "");
}

TEST_F(Deadlock, WithFewerPiecesThanCellsTheRestStayEmpty) {
  Play("hello", Level(4, 4, NoMove()));
  std::vector<game::Dot*> before = LivePieces();
  Remove(3, 3);
  Remove(0, 2);
  board().ShuffleBoard();
  int filled = 0;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (game::Dot* d = At(c, r)) {
        ++filled;
        EXPECT_EQ(d->colum, c);
        EXPECT_EQ(d->row, r);
        EXPECT_NE(std::find(before.begin(), before.end(), d), before.end()) << "a new piece";
      }
  EXPECT_EQ(filled, 14);
}

// The check looks at the whole grid once rather than after every trial swap; it must answer as
// the trials would, on boards with and without lines, moves and empty cells.
TEST_F(Deadlock, AnswersAsEveryTrialSwapWould) {
  Play("hello", Level(6, 6, {}, {"sword", "kick", "armor"}));
  std::mt19937 dice(5);
  const std::string kinds[] = {"sword", "kick", "armor", "shell"};
  game::_Board& b = board();
  int deadlocks = 0;
  for (int round = 0; round < 400; ++round) {
    auto grid = b.allDots;
    // Half the boards are random, half a board without moves with one piece changed.
    for (int c = 0; c < 6; ++c)
      for (int r = 0; r < 6; ++r) {
        const std::string& kind = round % 2 ? kinds[dice() % 3] : kinds[(c + (r % 2) * 2) % 4];
        At(c, r)->gameObject().tag = kind;
      }
    if (round % 2 == 0)
      At(static_cast<int>(dice() % 6), static_cast<int>(dice() % 6))->gameObject().tag = kinds[dice() % 4];
    for (int c = 0; c < 6; ++c)
      for (int r = 0; r < 6; ++r)
        if (dice() % 12 == 0) b.allDots.at(c, r) = {};
    bool trials = true;
    for (int c = 0; c < 6; ++c)
      for (int r = 0; r < 6; ++r)
        if (At(c, r) && ((c < 5 && b.SwitchAndCheck(c, r, {1, 0})) || (r < 5 && b.SwitchAndCheck(c, r, {0, 1}))))
          trials = false;
    ASSERT_EQ(b.IsDeadLocked(), trials) << "round " << round;
    deadlocks += trials;
    b.allDots = grid;
  }
  EXPECT_GT(deadlocks, 50);
}

// Two of each of five kinds and one more: no deal of these nine pieces can make a line, so the
// shuffle gives up on them and deals fresh pieces of the level's kinds.
TEST_F(Deadlock, PiecesThatCanNeverMakeALineAreReplaced) {
  Play("hello", Level(3, 3, Preset({"S K A", "H F S", "K A H"}), {"sword", "kick", "armor"}));
  EXPECT_FALSE(board().IsDeadLocked());
  EXPECT_FALSE(board().CheckForMatches());
  EXPECT_EQ(BrokenInvariant(engine, board()), "");
  for (game::Dot* d : LivePieces()) EXPECT_NE(d->gameObject().tag, "shell");
}

// With a single kind every deal holds lines: the shuffle stops at its bound and leaves a full
// board that the next find pass resolves.
TEST_F(Deadlock, TheShuffleIsBounded) {
  Play("hello", Level(3, 3, Preset({"S K A", "H F S", "K A H"}), {"sword", "kick", "armor"}));
  board().dots.resize(1);
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) At(c, r)->gameObject().tag = "fun";
  board().ShuffleBoard();
  EXPECT_EQ(BrokenInvariant(engine, board()), "");
}

}  // namespace
}  // namespace boardtest
