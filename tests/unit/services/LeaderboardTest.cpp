/*
 * Follows a score from the static report call to the file in the data folder, the score screen and
 * the next run. Sign-in happens when a scene holding the leaderboard behaviour loads, and reports
 * work from later scenes without it. The tests read results from the "GooglePlayLeaderboard"
 * section of the state dump, the texts of the screen's rows and the lines added to the log.
 * Failures are provoked by putting files or folders where the service wants to write.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

#include "ServicesFixture.h"
#include "game/services/GooglePlayLeaderboard.h"
#include "game/services/LocalLeaderboard.h"
#include "game/services/ServiceSettings.h"
#include "scenes/common/ServiceObjects.h"

using game::GooglePlayLeaderboard;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

struct LeaderboardTest : servicestest::ServicesTest {
  void LoadWithLeaderboard() {
    Load("Splash", [](engine::Scene& s) { scenes::AddLeaderboard(s); });
  }
  // The identifier is looked up through the service settings for each report, so a services.json
  // written by a test decides which leaderboard receives the score.
  void Report(int score) {
    GooglePlayLeaderboard::AddScoreToLeaderboard(*engine, game::LoadServiceSettings(*engine).leaderboard_best_god,
                                                 score);
  }
  // The behaviour is used without a null check, so a scene that holds it must be loaded first.
  void ShowScreen() { engine->FindObjectOfType<GooglePlayLeaderboard>()->ShowLeaderboardsUI(); }
  // Gives the text of one named child of a row. "(hidden)" means that no row of that number was
  // found and "(none)" that the row has no such child, so a mismatch tells which of the two was
  // missing.
  std::string RowText(int row, const char* part) {
    auto* o = engine->FindByName("Row(" + std::to_string(row) + ")");
    if (!o) return "(hidden)";
    for (auto* child : o->transform.children())
      if (child->name == part) return child->GetComponent<engine::Text>()->text;
    return "(none)";
  }
};

TEST_F(LeaderboardTest, SignsInAtStartAndAReportedScoreSurvivesARestart) {
  LoadWithLeaderboard();
  auto section = Section("GooglePlayLeaderboard");
  EXPECT_EQ(section["signedIn"], true);
  EXPECT_EQ(section["userName"], "Player");
  EXPECT_EQ(section["lastReportedScore"], nullptr);

  // Reported from a later scene that does not hold the behaviour, as the result screens do.
  Load("hello", [](engine::Scene&) {});
  Report(1200);
  EXPECT_TRUE(std::filesystem::exists(dir / "leaderboard.json"));
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path() << " left behind";

  // The new engine keeps nothing in memory from the first, so the score can only come back from
  // the file.
  Restart(dir);
  LoadWithLeaderboard();
  section = Section("GooglePlayLeaderboard");
  EXPECT_EQ(section["signedIn"], true);
  EXPECT_EQ(section["scores"], engine::Json::array({1200}));
  EXPECT_EQ(section["lastReportedScore"], nullptr) << "a new run has reported nothing yet";
  EXPECT_THAT(engine->log.Lines(), IsEmpty());
}

TEST_F(LeaderboardTest, ScreenListsTheBestScoresHighestFirstAndClosesByItsButton) {
  LoadWithLeaderboard();
  ShowScreen();
  EXPECT_TRUE(Shown("NoScores"));
  EXPECT_EQ(RowText(0, "Player"), "(hidden)");
  // Closed before the reports, so that the next opening has to build its rows from the new scores.
  Click("GooglePlayLeaderboard.CloseLeaderboardsUI");

  // Twelve reports: the two lowest fall off a table of ten; an equal score keeps its place.
  for (int score : {300, 1200, 700, 50, 900, 1200, 400, 800, 600, 100, 500, 200}) Report(score);
  ShowScreen();
  Frames(1);
  EXPECT_EQ(Section("GooglePlayLeaderboard")["leaderboardShown"], true);
  EXPECT_FALSE(Shown("NoScores"));
  EXPECT_EQ(RowText(0, "Player"), "1.  Player");
  std::vector<std::string> scores;
  // Exactly ten rows are read: of the twelve reports 50 and 100 are gone, and 200 is the lowest
  // that remains.
  for (int row = 0; row < 10; ++row) scores.push_back(RowText(row, "Score"));
  EXPECT_THAT(scores, ElementsAre("1200", "1200", "900", "800", "700", "600", "500", "400", "300", "200"));
  // The last report is kept by order and not by rank: 200 came last, though it stands at the
  // bottom of the table.
  EXPECT_EQ(Section("GooglePlayLeaderboard")["lastReportedScore"], 200);

  Click("GooglePlayLeaderboard.CloseLeaderboardsUI");
  EXPECT_FALSE(Shown("LeaderboardScreen"));
  EXPECT_EQ(Section("GooglePlayLeaderboard")["leaderboardShown"], false);
}

TEST_F(LeaderboardTest, TheLeaderboardIdentifierComesFromTheServiceSettings) {
  // The temporary stream closes at the end of the statement, so the whole text is on disk before
  // the settings are read.
  std::ofstream(dir / "services.json") << R"({"leaderboard_best_god": "CgkIlocal", "gameId": "7"})";
  LoadWithLeaderboard();
  EXPECT_EQ(game::LoadServiceSettings(*engine).leaderboard_best_god, "CgkIlocal");
  Report(640);
  EXPECT_EQ(Section("GooglePlayLeaderboard")["scores"], engine::Json::array({640}));
  std::ifstream in(dir / "leaderboard.json");
  // The identifier is the key of the score list in the file, so another identifier means another
  // list.
  EXPECT_EQ(engine::Json::parse(in).begin().key(), "CgkIlocal");

  // An unknown field makes the whole file unused: the identifier falls back to its default and one
  // log line tells why. No restart is needed, as the settings are read again on this call.
  std::ofstream(dir / "services.json") << R"({"leaderboardId": "misspelt"})";
  auto lines =
      LogOf([&] { EXPECT_EQ(game::LoadServiceSettings(*engine).leaderboard_best_god, "leaderboard_best_god"); });
  EXPECT_THAT(lines, ElementsAre(HasSubstr("service settings not used")));
}

// Each failure of the service is one log line, and play goes on.
TEST_F(LeaderboardTest, AnUnwritableDataFolderCostsOneLogLinePerFailure) {
  std::ofstream(dir / "blocker") << "a file where the data folder should be";
  // A folder cannot be created beneath a regular file, so every write in this run fails, whatever
  // rights the user has.
  Restart(dir / "blocker" / "data");
  auto atStart = LogOf([&] { LoadWithLeaderboard(); });
  EXPECT_THAT(atStart, testing::Contains(HasSubstr("games service: sign-in failed")));
  // Other parts may log about the same folder, so only the lines of the games service are counted.
  EXPECT_EQ(std::count_if(atStart.begin(), atStart.end(), [](auto& l) { return l.starts_with("games service"); }), 1);
  EXPECT_EQ(Section("GooglePlayLeaderboard")["signedIn"], false);

  EXPECT_THAT(LogOf([&] { Report(500); }), ElementsAre("games service: score 500 not reported: no player signed in"));
  Frames(3);
  ShowScreen();
  EXPECT_TRUE(Shown("NoScores"));
}

TEST_F(LeaderboardTest, AReportThatCannotBeWrittenIsLostWithOneLogLine) {
  // A folder that bears the file's name lets sign-in go ahead but makes the final replacement of
  // the file fail.
  std::filesystem::create_directories(dir / "leaderboard.json");
  LoadWithLeaderboard();
  auto lines = LogOf([&] { Report(800); });
  ASSERT_THAT(lines, SizeIs(1));
  EXPECT_THAT(lines[0], HasSubstr("games service: score 800 not reported: cannot replace"));
  Frames(2);
  auto section = Section("GooglePlayLeaderboard");
  // A failed write must leave no trace in memory either, or the screen would list a score that the
  // next run does not have.
  EXPECT_EQ(section["lastReportedScore"], nullptr);
  EXPECT_EQ(section["scores"], engine::Json::array());
}

TEST_F(LeaderboardTest, AReportBeforeAnySceneSetTheServiceUpIsALogLine) {
  // This scene holds no leaderboard behaviour, and none was loaded before it, so nothing has
  // signed in.
  Load("hello", [](engine::Scene&) {});
  EXPECT_THAT(LogOf([&] { Report(10); }), ElementsAre("games service: score 10 not reported: not set up"));
}

}  // namespace
