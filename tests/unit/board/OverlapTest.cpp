// Cascades, swaps and refills that overlap in time keep one piece in every cell.
#include <gmock/gmock.h>

#include "BoardFixture.h"
#include "unit/common/BoardInvariants.h"

namespace boardtest {
namespace {

nlohmann::json Swipes() {
  return {{"width", 5},
          {"height", 5},
          {"dots", {"sword", "kick", "armor", "shell"}},
          {"preset", Preset({"H A H A H", "H H K A H", "A K S H A", "H H A K S", "H S S A S"})}};
}

// A sword line at the bottom once the sword at (2, 1) is swiped down.
nlohmann::json Line() {
  return {{"width", 5},
          {"height", 5},
          {"dots", {"sword", "kick", "armor", "shell"}},
          {"preset", Preset({"A H A H A", "H A H A H", "A H A H A", "H A S A H", "S S K H A"})}};
}

class Overlap : public BoardTest, public ::testing::WithParamInterface<uint64_t> {
 public:
  Overlap() : BoardTest(GetParam()) {}

 protected:
  FakeCounter* counter = nullptr;
  void PlayLevel(nlohmann::json level) {
    Play("hello", level, [this](engine::Scene& s) { counter = &Add<FakeCounter>(s, "EndGameManager"); });
    Frames(20);
  }
  void Remove(int colum, int row) {
    At(colum, row)->isMatched = true;
    board().DestroyMatchesAd(colum, row);
  }
  void ExpectSound() {
    ASSERT_TRUE(RunUntilQuiet());
    EXPECT_EQ(BrokenInvariant(engine, board()), "");
    EXPECT_FALSE(board().CheckForMatches());
  }
};

// Collapses and a refill that resume in the same frame, in whatever order: a falling piece's
// new cell is never filled a second time.
TEST_P(Overlap, CollapsesAndARefillInOneFrame) {
  PlayLevel(Swipes());
  Remove(2, 0);
  Remove(2, 1);
  Remove(3, 0);
  board().StartSequence(board().DecreaseRowCo2());
  board().StartSequence(board().DecreaseRowCo2());
  board().Invoke([this] { board().RefillBoard(); }, 0.5f);
  ExpectSound();
}

// Another cascade destroys the partner while the swap waits for its check: the swap is neither
// kept nor undone, costs no move, and that cascade hands the board back.
TEST_P(Overlap, ASwapWhosePartnerIsDestroyedMeanwhile) {
  PlayLevel(Swipes());
  Swipe(2, 2, 90);
  Frames(10);
  Remove(2, 2);
  board().DestroyMatches();
  Frames(20);
  EXPECT_EQ(counter->decreases, 0);
  EXPECT_EQ(TagAt(2, 3), "sword");  // not swapped back
  ExpectSound();
}

// The swap made a line, but another cascade destroyed it before the check: no second
// destruction and no move counted.
TEST_P(Overlap, ASwapWhoseLineAnotherCascadeDestroyed) {
  PlayLevel(Line());
  Swipe(2, 1, -90);
  Frames(15);
  ASSERT_TRUE(At(2, 0)->isMatched);
  board().DestroyMatches();
  Frames(15);
  EXPECT_EQ(counter->decreases, 0);
  ExpectSound();
}

// With the board handed back early by another cascade, the same piece is swiped again before
// its first check: each check looks after its own swap only.
TEST_P(Overlap, ASecondSwipeOnThePieceBeforeItsCheck) {
  PlayLevel(Swipes());
  Swipe(2, 2, 90);
  Frames(5);
  board().currentState = game::GameState::move;
  Swipe(2, 3, 180);
  EXPECT_EQ(TagAt(1, 3), "sword");
  ExpectSound();
  EXPECT_EQ(TagAt(2, 2), "kick");
  EXPECT_EQ(TagAt(1, 3), "shell");
}

// A destroyed piece plays its end where it is: it takes no swipe and claims no cell.
TEST_P(Overlap, ADyingPieceTakesNoSwipe) {
  PlayLevel(Swipes());
  Remove(2, 2);
  Sounds();
  Swipe(2, 2, 0);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(board().currentState, game::GameState::move);
  Frames(5);
  EXPECT_EQ(At(2, 2), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Overlap, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

}  // namespace
}  // namespace boardtest
