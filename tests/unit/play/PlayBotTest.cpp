/*
 * Tests a bot that picks swipes on a plain model of the board. Everything rests on
 * PiecesDestroyed, which predicts how many pieces a swipe clears: the first tests pin it to small
 * hand-made boards, and the later ones use it to judge what PlayBot::Choose returns. The skilled
 * bot goes by the biggest count, while the novice varies among the swaps that make a line. A Swipe
 * holds column, row, column step, row step and, if a bomb is used, its slot.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <tuple>

#include "app/play/PlayBot.h"

using app::BoardView;
using app::Special;
using app::Swipe;

namespace {

// A board from rows of one letter a cell, the top row first: a letter is a piece kind, `.` no
// piece, an upper-case letter a locked piece of that kind. `marks` sets special pieces.
BoardView Board(const std::vector<std::string>& rows, std::vector<std::pair<std::pair<int, int>, Special>> marks = {}) {
  // The width comes from the first row, so there must be at least one row and all must be equally
  // long.
  const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
  BoardView view(w, h);
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) {
      // The strings run from the top but the board counts rows from the bottom: with {"abaa",
      // "cbcd"} h is 2, and r = 0 reads rows[1], "cbcd".
      char ch = rows[static_cast<size_t>(h - 1 - r)][static_cast<size_t>(c)];
      if (ch == '.') continue;
      BoardView::Cell& cell = view.at(c, r);
      cell.locked = std::isupper(static_cast<unsigned char>(ch));
      // The tag is lower case even for a locked piece, so "B" and "b" are one kind and differ only
      // in the lock.
      cell.tag = std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    }
  for (auto [at, special] : marks) view.at(at.first, at.second).special = special;
  return view;
}

}  // namespace

TEST(PlayBot, PiecesASwipeDestroys) {
  struct Case {
    const char* what;
    BoardView view;
    Swipe swipe;
    int destroyed;
  };
  // The swipe {0, 1, 1, 0} moves the piece at column 0, row 1 one cell right: "abaa" becomes
  // "baaa", a line of three. In the last case the line takes columns 1 to 3 and the bomb at column
  // 3 clears the nine cells around and under it; only the piece at column 1 lies outside them, so
  // 9 + 1 = 10.
  const Case cases[] = {
      {"a line of three", Board({"abaa", "cbcd"}), {0, 1, 1, 0}, 3},
      {"no line", Board({"abaa", "cdcd"}), {1, 1, 1, 0}, 0},
      {"a line of four", Board({"abaaa", "cdcdc"}), {0, 1, 1, 0}, 4},
      {"a cross of five", Board({"bcacb", "cbabc", "aabca", "bcabc", "cbcbc"}), {2, 1, 0, 1}, 5},
      {"a lock holds the partner", Board({"aBaa", "cdcd"}), {0, 1, 1, 0}, 0},
      {"a lock holds the piece", Board({"Abaa", "cbcd"}), {0, 1, 1, 0}, 0},
      {"no piece to swap with", Board({"a.aa", "cdcd"}), {0, 1, 1, 0}, 0},
      {"off the board", Board({"abaa", "cdcd"}), {3, 1, 1, 0}, 0},
      {"a line that stands elsewhere", Board({"abab", "cccd"}), {0, 1, 1, 0}, 0},
      {"a colour bomb takes the partner's kind", Board({"xbab", "acac"}, {{{0, 1}, Special::color}}), {0, 1, 1, 0}, 3},
      {"a row sword in the line clears its row",
       Board({"abaac", "dcdcd", "cdcdc"}, {{{2, 2}, Special::row}}),
       {0, 2, 1, 0},
       5},
      {"one special sets off the next",
       Board({"abaac", "dcdcd", "cdcdc"}, {{{2, 2}, Special::row}, {{4, 2}, Special::colum}}),
       {0, 2, 1, 0},
       7},
      {"a wrapped bomb clears around it",
       Board({"dcdcd", "abaac", "cdcdc"}, {{{3, 1}, Special::wrapped}}),
       {0, 1, 1, 0},
       10},
  };
  for (const Case& c : cases) EXPECT_EQ(app::PiecesDestroyed(c.view, c.swipe), c.destroyed) << c.what;
}

TEST(PlayBot, ASlotBombArmsThePressedPiece) {
  BoardView view = Board({"abaac", "dcdcd", "cdcdc"});
  // A swipe's fifth number is an index into these slots; without it no bomb is used.
  view.slots = {Special::none, Special::colum, Special::none, Special::color};
  EXPECT_EQ(app::PiecesDestroyed(view, {0, 2, 1, 0}), 3);
  // The armed piece lands in column 1: three pieces of the line and two more below it make 5.
  EXPECT_EQ(app::PiecesDestroyed(view, {0, 2, 1, 0, 1}), 5) << "a column sword on the moved piece";
  // The same swap from its other end presses the b, which moves to column 0 and takes the bomb out
  // of the line with it.
  EXPECT_EQ(app::PiecesDestroyed(view, {1, 2, -1, 0, 1}), 3) << "the armed piece is not in the line";
  EXPECT_EQ(app::PiecesDestroyed(view, {0, 2, 1, 0, 3}), 2) << "a colour bomb takes every b, and goes";
  EXPECT_EQ(app::PiecesDestroyed(view, {0, 2, 1, 0, 0}), 0) << "an empty slot arms nothing";
  view.at(0, 2).special = Special::row;
  EXPECT_EQ(app::PiecesDestroyed(view, {0, 2, 1, 0, 1}), 0) << "a special piece takes no bomb";
}

TEST(PlayBot, TheSkilledBotTakesTheBiggestSwipe) {
  app::PlayBot bot(app::BotKind::skilled, 1);
  // Swiping the e at column 2, row 1 up brings an a down and makes "aaaab". The bottom row offers
  // only "dccce", three.
  BoardView view = Board({"bcace", "aaeab", "cdcce"});
  auto chosen = bot.Choose(view);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, (Swipe{2, 1, 0, 1})) << "the line of four, not the three below it";
  EXPECT_EQ(app::PiecesDestroyed(view, *chosen), 4);
}

TEST(PlayBot, TheSkilledBotTakesTheLowestOfEqualSwipes) {
  app::PlayBot bot(app::BotKind::skilled, 1);
  BoardView view = Board({"abaae", "edeae", "cdccb"});
  // The top row's swipe clears three as well, so the count alone cannot decide between it and the
  // bottom row.
  EXPECT_EQ(app::PiecesDestroyed(view, {0, 2, 1, 0}), 3);
  auto chosen = bot.Choose(view);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, (Swipe{0, 0, 1, 0})) << "the bottom row's line, from its leftmost cell";
}

TEST(PlayBot, TheSkilledBotTakesABombOnlyWhenItClearsMore) {
  app::PlayBot bot(app::BotKind::skilled, 1);
  BoardView view = Board({"abaac", "defgh", "efghd"});
  view.slots = {Special::none, Special::none, Special::row, Special::none};
  auto chosen = bot.Choose(view);
  ASSERT_TRUE(chosen);
  // With the row bomb on the moved piece the whole row of 5 goes, against 3 for the bare line, so
  // the bomb is worth spending.
  EXPECT_EQ(*chosen, (Swipe{0, 2, 1, 0, 2}));
  EXPECT_EQ(app::PiecesDestroyed(view, *chosen), 5);
  view.slots = {};
  chosen = bot.Choose(view);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, (Swipe{0, 2, 1, 0}));
}

TEST(PlayBot, TheNoviceTakesEverySwapThatMakesALineAndNoOther) {
  BoardView view = Board({"abaab", "cacdc", "dbdbd"});
  std::set<std::tuple<int, int, int, int>> seen;
  app::PlayBot bot(app::BotKind::novice, 7);
  // The board has only 22 neighbouring pairs, so 400 picks give each valid swap ample chance to
  // turn up, and the fixed seed makes the outcome repeatable.
  for (int i = 0; i < 400; ++i) {
    auto chosen = bot.Choose(view);
    ASSERT_TRUE(chosen);
    EXPECT_GT(app::PiecesDestroyed(view, *chosen), 0);
    EXPECT_EQ(chosen->slot, -1);
    seen.insert({chosen->colum, chosen->row, chosen->dc, chosen->dr});
  }
  int lines = 0;
  for (int r = 0; r < view.heigth; ++r)
    for (int c = 0; c < view.width; ++c)
      lines += (app::PiecesDestroyed(view, {c, r, 1, 0}) > 0) + (app::PiecesDestroyed(view, {c, r, 0, 1}) > 0);
  EXPECT_EQ(static_cast<int>(seen.size()), lines);
  // Where no swap makes a line, Choose returns nothing instead of a useless swipe.
  EXPECT_FALSE(app::PlayBot(app::BotKind::novice, 1).Choose(Board({"abc", "bca", "cab"})));
}

TEST(PlayBot, TheSameSeedMakesTheSameChoices) {
  BoardView view = Board({"abaab", "cacdc", "dbdbd"});
  app::PlayBot a(app::BotKind::novice, 42), b(app::BotKind::novice, 42);
  // Comparing 50 picks in a row, not just the first, shows that the two generators stay in step.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Choose(view), b.Choose(view));
}
