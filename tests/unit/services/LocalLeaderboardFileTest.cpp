/*
 * Tests the reader and writer of the leaderboard file directly, without an engine. Each case
 * writes a text to a temporary file and opens it with a new LocalLeaderboard, whose Open returns
 * an empty string on success and a reason otherwise. A last test checks that a rejected file does
 * not block later reports.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/services/LocalLeaderboard.h"

using game::LeaderboardEntry;
using game::LocalLeaderboard;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct LocalLeaderboardFileTest : ::testing::Test {
  // The process id keeps test processes that run at the same time from sharing a file.
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("of-leaderboard-" + std::to_string(::getpid()) + ".json");
  void TearDown() override { std::filesystem::remove(file); }
  // Each write replaces the former text, and the stream closes before the call returns, so Open
  // sees the complete file.
  void Write(const std::string& text) { std::ofstream(file, std::ios::binary | std::ios::trunc) << text; }
};

// Builds an object of empty leaderboards: Boards(2) gives {"b0": [],"b1": []}.
std::string Boards(int count) {
  std::string text = "{";
  for (int i = 0; i < count; ++i) text += (i ? "," : "") + ("\"b" + std::to_string(i) + "\": []");
  return text + "}";
}

// Builds one leaderboard of equal entries, so that only their number can decide whether it is
// accepted.
std::string Scores(int count) {
  std::string text = R"({"leaderboard_best_god": [)";
  for (int i = 0; i < count; ++i) text += std::string(i ? "," : "") + R"({"userName": "Player", "score": 1})";
  return text + "]}";
}

TEST_F(LocalLeaderboardFileTest, ReadsTheShapeItWritesAndRejectsEveryOther) {
  struct Case {
    const char* what;
    std::string text;
    bool accepted;
  };
  // The limits on counts are tested from both sides: 10 scores pass and 11 fail, 16 leaderboards
  // pass and 17 fail. 9223372036854775808 is 2^63, one more than a signed 64-bit integer can hold.
  const Case cases[] = {
      {"written shape", R"({"leaderboard_best_god": [{"userName": "Player", "score": 9}]})", true},
      {"full leaderboard", Scores(10), true},
      {"most leaderboards", Boards(16), true},
      {"not JSON", "{\"leaderboard_best_god\": [", false},
      {"an array", "[]", false},
      {"scores not a list", R"({"leaderboard_best_god": {"score": 9}})", false},
      {"score as text", R"({"leaderboard_best_god": [{"userName": "Player", "score": "9"}]})", false},
      {"fractional score", R"({"leaderboard_best_god": [{"userName": "Player", "score": 9.5}]})", false},
      {"score beyond 64 bits", R"({"leaderboard_best_god": [{"userName": "Player", "score": 9223372036854775808}]})",
       false},
      {"extra field", R"({"leaderboard_best_god": [{"userName": "Player", "score": 9, "rank": 1}]})", false},
      {"empty name", R"({"leaderboard_best_god": [{"userName": "", "score": 9}]})", false},
      {"long name", R"({"leaderboard_best_god": [{"userName": ")" + std::string(33, 'n') + R"(", "score": 9}]})",
       false},
      {"long identifier", "{\"" + std::string(129, 'i') + "\": []}", false},
      {"too many scores", Scores(11), false},
      {"too many leaderboards", Boards(17), false},
      {"too large", R"({"leaderboard_best_god": [], "pad": ")" + std::string(70000, ' ') + "\"}", false},
  };
  for (const Case& c : cases) {
    Write(c.text);
    // A new object for each case, so entries accepted earlier cannot hide a rejection.
    LocalLeaderboard board;
    std::string error = board.Open(file);
    EXPECT_EQ(error.empty(), c.accepted) << c.what << ": " << error;
    if (!c.accepted) {
      // A rejected file must leave nothing behind, not even entries read before the fault was met.
      EXPECT_THAT(board.Top("leaderboard_best_god"), IsEmpty()) << c.what;
    }
  }
}

TEST_F(LocalLeaderboardFileTest, ADamagedFileIsReplacedByTheNextReport) {
  Write("garbage");
  LocalLeaderboard board;
  // The failed Open still leaves the board usable: the report below goes to the same path and
  // replaces the text.
  EXPECT_FALSE(board.Open(file).empty());
  EXPECT_EQ(board.Report("leaderboard_best_god", {"Player", 70}), "");
  // Read back through a second object, so the entry must come from disk and not from the first
  // one's memory.
  LocalLeaderboard reread;
  EXPECT_EQ(reread.Open(file), "");
  EXPECT_THAT(reread.Top("leaderboard_best_god"), ElementsAre(LeaderboardEntry{"Player", 70}));
}

}  // namespace
