// Finding lines, firing the special pieces in them and classifying their shapes.
#include <gmock/gmock.h>

#include "BoardFixture.h"
#include "game/board/FindMatches.h"

namespace boardtest {
namespace {

using ::testing::ElementsAre;

// The preset lists the top row first, so its last string is row 0, and the cell at column c is the
// c-th entry of the string, counted from 0.
nlohmann::json Level(int width, int height, std::vector<std::string> preset,
                     nlohmann::json layout = nlohmann::json::array()) {
  return {{"width", width},
          {"height", height},
          {"dots", {"sword", "kick", "armor", "shell", "fun"}},
          {"boardLayout", layout},
          {"preset", preset}};
}

class MatchRules : public BoardTest {
 protected:
  game::FindMatches& finder() { return *board().findMatches; }
  std::vector<std::pair<int, int>> Cells(const game::PieceList& list) {
    std::vector<std::pair<int, int>> cells;
    for (auto& p : list) cells.emplace_back(p->colum, p->row);
    return cells;
  }
  // An empty cell counts as unmarked; the null test comes first because At gives null there.
  int Marked() {
    int n = 0;
    for (int c = 0; c < board().width; ++c)
      for (int r = 0; r < board().heigth; ++r) n += At(c, r) && At(c, r)->isMatched;
    return n;
  }
};

// Only the two cells to the left and the two below are looked at.
TEST_F(MatchRules, MatchesAtLooksLeftAndDown) {
  // Traced on this grid: (2, 0) has swords at (0, 0) and (1, 0) to its left, so a sword there
  // would match. (4, 2) has a kick at (3, 2) but armor at (2, 2), so the pair is broken. (1, 1)
  // has just one cell to its left and one below, too few either way.
  Play("hello", Level(5, 5, Preset({"A H A H A", "H K H A H", "K K A K K", "A K H S H", "S S A S S"})));
  struct Case {
    int c, r;
    const char* tag;
    bool matches;
  };
  for (Case k : {Case{2, 0, "sword", true}, Case{2, 0, "kick", false}, Case{2, 2, "kick", true},
                 Case{1, 4, "kick", true},   // the two below, in a column next to the edge
                 Case{0, 2, "kick", false},  // the pair to its right does not count
                 Case{3, 2, "kick", false},  // nor does standing between two kicks
                 Case{4, 2, "kick", false}, Case{1, 1, "sword", false}}) {
    EXPECT_EQ(board().MatchesAt(k.c, k.r, k.tag), k.matches) << k.c << "," << k.r << " " << k.tag;
  }
}

TEST_F(MatchRules, ALineOfFourIsListedOnceAPieceInGridOrder) {
  Play("hello", Level(6, 3, Preset({"A H A H A H", "H A H A H A", "A S S S S H"})));
  finder().ScanMatches();
  // The four swords hold two overlapping threes, columns 1 to 3 and 2 to 4, so (2, 0) and (3, 0)
  // are found twice and must still be listed once.
  EXPECT_THAT(Cells(finder().currentMatches),
              ElementsAre(std::pair{1, 0}, std::pair{2, 0}, std::pair{3, 0}, std::pair{4, 0}));
  EXPECT_EQ(Marked(), 4);
  EXPECT_FALSE(finder().att2);
  EXPECT_EQ(board().ColumOrRow().type, 3);
}

TEST_F(MatchRules, AnLOfFiveListsItsCornerOnce) {
  Play("hello", Level(5, 5, Preset({"A H A H A", "H A H A H", "K A H A H", "K H A H A", "K K K H A"})));
  finder().ScanMatches();
  // Three in column 0 and three in row 0 share (0, 0): 3 + 3 - 1 = 5 entries.
  EXPECT_EQ(finder().currentMatches.size(), 5u);
  game::MatchType& shape = board().ColumOrRow();
  EXPECT_EQ(shape.type, 2);
  EXPECT_EQ(shape.color, "kick");
}

struct ShapeCase {
  const char* what;
  std::vector<std::string> preset;
  int type;
};

class Shapes : public MatchRules, public ::testing::WithParamInterface<ShapeCase> {};

// The first piece in list order that qualifies decides; the counts take in every entry of the
// tag in the piece's row or column, next to it or not.
TEST_P(Shapes, ClassifiesTheMatch) {
  Play("hello", Level(7, 5, GetParam().preset));
  finder().ScanMatches();
  EXPECT_EQ(board().ColumOrRow().type, GetParam().type);
}

// Type 1 is a line of five, 2 a row and a column that cross, 3 a count of four, and 0 none of
// these. Two threes in one row give a count of six, which is none of them. In the last case column
// 0 holds swords in rows 0, 2, 3 and 4, so the gap at row 1 does not stop it counting as four.
INSTANTIATE_TEST_SUITE_P(
    Lines, Shapes,
    ::testing::Values(
        ShapeCase{"three",
                  Preset({"A H A H A H A", "H A H A H A H", "A H A H A H A", "H A H A H A H", "S S S H A H A"}), 0},
        ShapeCase{"five", Preset({"A H A H A H A", "H A H A H A H", "A H A H A H A", "H A H A H A H", "S S S S S H A"}),
                  1},
        ShapeCase{"T", Preset({"A H A H A H A", "H A H A H A H", "A H S H A H A", "H A S A H A H", "S S S H A H A"}),
                  2},
        ShapeCase{"plus", Preset({"A H A H A H A", "H A S A H A H", "A S S S A H A", "H A S A H A H", "A H A H A H A"}),
                  2},
        ShapeCase{"two threes in a row",
                  Preset({"A H A H A H A", "H A H A H A H", "A H A H A H A", "H A H A H A H", "S S S H S S S"}), 0},
        ShapeCase{"a column of three and a row of three a cell apart",
                  Preset({"S H A H A H A", "S A H A H A H", "S H A H A H A", "H A H A H A H", "S S S H A H A"}), 3}),
    [](const auto& info) {
      std::string name = info.param.what;
      // Test names may not hold spaces, so "two threes in a row" becomes two_threes_in_a_row.
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

struct SwordCase {
  float angle;
  bool row;
};

class SwordRule : public MatchRules, public ::testing::WithParamInterface<SwordCase> {};

// A horizontal swipe gives a row sword; the limits differ from the swipe's own at exactly 135
// and -135 degrees.
TEST_P(SwordRule, FollowsTheSwipe) {
  Play("hello", Level(5, 3, Preset({"A H A H A", "H A H A H", "A S S S S"})));
  game::Dot* swiped = At(1, 0);
  // No scan runs here, so the test sets by hand what CheckBombs works from: the swiped piece, its
  // angle and its mark. The mark must be gone afterwards, or the new sword would be destroyed with
  // the line that made it.
  board().currentDot = swiped;
  swiped->swipeAngle = GetParam().angle;
  swiped->isMatched = true;
  finder().CheckBombs({3, "sword"});
  EXPECT_FALSE(swiped->isMatched);
  EXPECT_EQ(swiped->isRowBomb, GetParam().row);
  EXPECT_EQ(swiped->iscolumBomb, !GetParam().row);
}

// The row ranges are above -45 up to and including 45, from 135 upwards, and below -135. Angles
// between them give a column sword, so 135 and -135 fall on different sides.
INSTANTIATE_TEST_SUITE_P(Angles, SwordRule,
                         ::testing::Values(SwordCase{0, true}, SwordCase{45, true}, SwordCase{45.01f, false},
                                           SwordCase{90, false}, SwordCase{134.99f, false}, SwordCase{135, true},
                                           SwordCase{180, true}, SwordCase{-180, true}, SwordCase{-135.01f, true},
                                           SwordCase{-135, false}, SwordCase{-90, false}, SwordCase{-45, false},
                                           SwordCase{-44.99f, true}));

TEST_F(MatchRules, WithoutASwipedPieceALineOfFourLeavesNoSword) {
  Play("hello", Level(6, 3, Preset({"A H A H A H", "H A H A H A", "A S S S S H"})));
  finder().ScanMatches();
  // With no swiped piece to turn into a sword, nothing is spared. No frame runs after the call, so
  // the collapse has not yet refilled the four cells.
  board().currentDot = {};
  board().DestroyMatches();
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(At(c, 0), nullptr);
}

TEST_F(MatchRules, ARowSwordInALineSweepsItsRowAndItsIce) {
  Play(
      "hello",
      Level(8, 5,
            Preset({"A H A H A H A H", "- S S/row S H A H -", "A H A H A H A H", "H A H A H A H A", "A H A H A H A H"}),
            {{{"x", 0}, {"y", 3}, {"tileKind", "Ice"}}, {{"x", 7}, {"y", 3}, {"tileKind", "Ice"}}}));
  finder().ScanMatches();
  // Columns 0 and 7 hold ice and no piece, so the loop leaves them out. The sweep marks the pieces
  // at 4, 5 and 6 without listing them: the list keeps just the three swords of the line.
  for (int c = 1; c <= 6; ++c) EXPECT_TRUE(At(c, 3)->isMatched) << c;
  EXPECT_FALSE(At(4, 2)->isMatched);
  EXPECT_FALSE(At(1, 2)->isMatched);
  EXPECT_TRUE(finder().att2);
  EXPECT_EQ(finder().currentMatches.size(), 3u);
  EXPECT_EQ(board().iceTile.at(0, 3)->hitPoint, 1);
  EXPECT_EQ(board().iceTile.at(7, 3)->hitPoint, 1);
}

TEST_F(MatchRules, AWrappedBombInTheCornerMarksItsNeighbours) {
  Play("hello", Level(5, 5, Preset({"A H A H A", "H A H A H", "S H A H A", "S A H A H", "S/wrapped K A H A"})));
  finder().ScanMatches();
  // The bomb's three by three block is cut by the edges to columns 0 and 1 and rows 0 and 1. (1,
  // 2) touches the line's top sword but lies two rows above the bomb, so it stays.
  EXPECT_TRUE(At(0, 0)->isMatched);
  EXPECT_TRUE(At(1, 0)->isMatched);
  EXPECT_TRUE(At(1, 1)->isMatched);
  EXPECT_FALSE(At(2, 0)->isMatched);
  EXPECT_FALSE(At(1, 2)->isMatched);
  EXPECT_TRUE(finder().att2);
}

TEST_F(MatchRules, AColourBombInASweptRowSweepsItsColumn) {
  Play("hello", Level(5, 5, Preset({"A H K H A", "H A H A H", "A H A H A", "H A H A H", "S S/row S K/color A"})));
  finder().ScanMatches();
  // The row sword at (1, 0) sweeps row 0 and reaches the colour bomb at (3, 0), which takes column
  // 3 with it.
  for (int r = 0; r < 5; ++r) EXPECT_TRUE(At(3, r)->isMatched) << r;
  EXPECT_FALSE(At(2, 4)->isMatched);
}

// Colour bombs at (1, 1) and (3, 3) and row swords at (1, 3) and (3, 1) send the sweep round
// rows 1 and 3 and columns 1 and 3 for ever; it stops where it has already been.
TEST_F(MatchRules, TheSweepEndsAtALineItHasSwept) {
  Play("hello",
       Level(5, 5, Preset({"A H A H A", "H S/row A K/color H", "A H H S A", "H K/color A S/row H", "A H A S A"})));
  // Row 1 reaches (1, 1), which sweeps column 1; that reaches (1, 3) and row 3, then (3, 3) and
  // column 3, and (3, 1) leads back to row 1. The returned list holds the five pieces of the row
  // asked for, although the other lines are marked too.
  game::PieceList row = finder().GetRowPieces(1);
  EXPECT_EQ(row.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(At(i, 1)->isMatched);
    EXPECT_TRUE(At(i, 3)->isMatched);
    EXPECT_TRUE(At(1, i)->isMatched);
    EXPECT_TRUE(At(3, i)->isMatched);
  }
  EXPECT_FALSE(At(0, 2)->isMatched);
  // Sweeps outside a find pass start afresh each time.
  At(0, 1)->isMatched = false;
  EXPECT_EQ(finder().GetRowPieces(1).size(), 5u);
  EXPECT_TRUE(At(0, 1)->isMatched);
}

TEST_F(MatchRules, AFindPassGoesRoundTheLoopOnceAndEnds) {
  Play("hello",
       Level(5, 5, Preset({"A H A H A", "H S/row A K/color H", "A H H S A", "H K/color A S/row H", "A H A S A"})));
  // The line here is column 3, rows 0 to 2, and its middle piece (3, 1) is the row sword that
  // starts the loop. The swept pieces are marked but not added to the three listed.
  finder().ScanMatches();
  EXPECT_TRUE(At(0, 3)->isMatched);
  EXPECT_TRUE(At(1, 4)->isMatched);
  EXPECT_FALSE(At(0, 2)->isMatched);
  EXPECT_EQ(finder().currentMatches.size(), 3u);
}

TEST_F(MatchRules, EveryPassThatFindsAColumSwordHitsTheIceAgain) {
  Play("hello",
       Level(5, 5, Preset({"A H A H A", "H A - A H", "A H S H A", "H A S/col A H", "A H S H A"}),
             {{{"x", 2}, {"y", 3}, {"tileKind", "Ice"}}}),
       {}, {{"Ice", {{"hitPoint", 5}, {"tag", "ice"}}}});
  // Each call scans 12 frames after it is made. The calls are 6 frames apart, so the ice is hit at
  // frame 12 (5 to 4) and again at frame 18 (4 to 3), although the first pass has already marked
  // the line.
  finder().FindAllMatches();
  Frames(6);
  finder().FindAllMatches();
  Frames(5);
  EXPECT_EQ(board().iceTile.at(2, 3)->hitPoint, 5);
  Frames(1);
  EXPECT_EQ(board().iceTile.at(2, 3)->hitPoint, 4);
  Frames(6);
  EXPECT_EQ(board().iceTile.at(2, 3)->hitPoint, 3);
}

TEST_F(MatchRules, MatchingAColourMarksEveryPieceOfIt) {
  Play("hello", Level(5, 3, Preset({"K H A H K", "H K H A H", "A H K H A"})));
  finder().MatchPicesofColor("kick");
  // The kicks stand at (0, 2), (4, 2), (1, 1) and (2, 0). They are marked directly, without a
  // line, so the match list stays empty while att2 is still raised.
  EXPECT_EQ(Marked(), 4);
  EXPECT_TRUE(finder().att2);
  EXPECT_TRUE(finder().currentMatches.empty());
}

}  // namespace
}  // namespace boardtest
