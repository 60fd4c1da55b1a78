/*
 * Runs the game's own services on a small disk that is filled on purpose, and checks three things
 * together: the files on disk, the lines in the log and the notice the player sees. Start builds
 * an engine over the disk and loads a scene; Save, Report and the settings then write, and a frame
 * has to run before the notice is read. The last test opens the folder as a copy that may only
 * read, and expects no write at all.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "engine/Dump.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "game/save/DataNotice.h"
#include "game/save/GameData.h"
#include "game/save/SaveFile.h"
#include "game/services/GooglePlayLeaderboard.h"
#include "game/services/ServiceSettings.h"
#include "scenes/common/SceneServices.h"
#include "scenes/common/ServiceObjects.h"
#include "unit/common/SmallDisk.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

constexpr float kFrame = 1.f / 60.f;
constexpr const char* kTold = "player told: progress not saved";

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A game over a data folder on a small disk of its own, with the scene services every screen
// holds and the leaderboard.
struct FullDiskTest : ::testing::Test {
  testbots::SmallDisk disk{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  // Declared after the disk, so it is destroyed first, while the folder is still mounted.
  std::unique_ptr<engine::Engine> engine;

  void SetUp() override {
    if (!disk.skipReason.empty()) GTEST_SKIP() << disk.skipReason;
  }
  // Also runs after a skipped SetUp, and after a test that has reset the engine itself, so the
  // engine may be null here.
  void TearDown() override {
    if (engine) engine->Quit();
  }
  // May be called again within a test: the running game quits first, and the new one opens the
  // same folder and finds what was saved there.
  void Start(const std::string& language = "en", bool readOnly = false) {
    if (engine) engine->Quit();
    engine = std::make_unique<engine::Engine>(engine::EngineOptions{1, disk.folder, true, readOnly});
    GameConfig config;
    config.language = language;
    // Both scenes get the same services, so a test can change scene and still find the notice. The
    // callback holds its own copy of the config because scenes are loaded after this function has
    // returned.
    for (const char* name : {"Main", "Map"})
      engine->RegisterScene(name, [config](engine::Scene& s) {
        scenes::AddSceneServices(s, config);
        scenes::AddLeaderboard(s);
      });
    engine->LoadSceneNow("Main");
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(kFrame);
  }
  engine::Json Notice() { return engine::StateDump(*engine, false)["DataNotice"]; }
  std::string StripText() { return engine->FindByName("SaveFailedText")->GetComponent<engine::Text>()->text; }
  int Count(const std::string& line) {
    const auto& lines = engine->log.Lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  bool Logged(const std::string& part) {
    for (const auto& line : engine->log.Lines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  // Needs a started engine, from whose service settings the leaderboard's id is taken.
  void Report(int score) {
    game::GooglePlayLeaderboard::AddScoreToLeaderboard(*engine, game::LoadServiceSettings(*engine).leaderboard_best_god,
                                                       score);
  }
  void Save(int highScore) {
    game::GameData::gameData->saveData.highScore = highScore;
    game::GameData::gameData->Save();
  }
};

// One way in which the game writes a file, so that a single test body can put all of them through
// the same failure.
struct WriteKind {
  const char* file;
  std::function<void(FullDiskTest&, int)> write;  // the game writes the file with a new value
  const char* logged;                             // what the log says of the failure
};

TEST_F(FullDiskTest, EveryKindOfWriteKeepsTheOldFileReportsItAndTellsThePlayer) {
  const WriteKind kinds[] = {
      {"vardel.dat", [](FullDiskTest& t, int v) { t.Save(v); }, "save failed: cannot write"},
      {"settings.json", [](FullDiskTest& t, int v) { t.engine->settings.SetInt("music", v); },
       "settings not written: cannot write"},
      {"leaderboard.json", [](FullDiskTest& t, int v) { t.Report(v); }, "not reported: cannot write"},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.file);
    for (const auto& entry : fs::directory_iterator(disk.folder)) fs::remove_all(entry.path());
    Start();
    // The first write goes to a disk with room and makes the old content that must survive. The
    // second uses another value, so a file that was replaced would show.
    kind.write(*this, 800);
    const fs::path file = disk.folder / kind.file;
    const std::string old = Read(file);
    ASSERT_FALSE(old.empty());
    EXPECT_EQ(Notice()["saveFailedShown"], false);

    disk.Fill();
    kind.write(*this, 940);
    EXPECT_EQ(Read(file), old);
    EXPECT_TRUE(Logged(kind.logged));
    Frames(1);
    EXPECT_EQ(Notice()["saveFailedShown"], true);
    EXPECT_EQ(Notice()["writesFailing"], true);
    EXPECT_EQ(Count(kTold), 1);
    EXPECT_THAT(StripText(), HasSubstr("could not be saved"));
    // At 60 frames a second this is the strip's full time and one frame more.
    Frames(static_cast<int>(game::DataNotice::kStripSeconds * 60) + 1);
    EXPECT_EQ(Notice()["saveFailedShown"], false) << "the notice is short";
    for (const auto& entry : fs::directory_iterator(disk.folder))
      EXPECT_THAT(entry.path().filename().string(), ::testing::Not(HasSubstr(".tmp"))) << "left behind";
    disk.Free();
  }
}

// A first sign-in makes the player's profile; on a full disk none is made, not even half of one.
TEST_F(FullDiskTest, AProfileThatCannotBeMadeLeavesNoFileAndTellsThePlayer) {
  // The disk is full before the game starts, so the sign-in during Start already meets the
  // failure.
  disk.Fill();
  Start();
  Frames(1);
  EXPECT_FALSE(fs::exists(disk.folder / "player.json"));
  EXPECT_TRUE(Logged("sign-in failed: cannot write"));
  EXPECT_EQ(Notice()["saveFailedShown"], true);
}

TEST_F(FullDiskTest, ThePlayerIsToldOncePerRunOfFailuresAndAgainAfterASuccess) {
  Start();
  Save(800);
  disk.Fill();
  for (int i = 0; i < 3; ++i) {
    Save(900 + i);
    Frames(1);
  }
  EXPECT_EQ(Count(kTold), 1) << "not at every save";
  // Lets the first strip run out, so a strip seen at the end of the test must be a new one.
  Frames(static_cast<int>(game::DataNotice::kStripSeconds * 60) + 1);
  disk.Free();
  // This success ends the run of failures. Without it the failed save of 960 would belong to the
  // same run, and the count would stay at 1.
  Save(950);
  Frames(1);
  EXPECT_EQ(Notice()["writesFailing"], false);
  EXPECT_EQ(Notice()["saveFailedShown"], false);
  disk.Fill();
  Save(960);
  Frames(1);
  EXPECT_EQ(Count(kTold), 2);
  EXPECT_EQ(Notice()["saveFailedShown"], true);
  disk.Free();
  auto read = game::SaveFile::ReadFile(disk.folder / "vardel.dat");
  ASSERT_TRUE(read.record);
  EXPECT_EQ(read.record->highScore, 950) << "the last save that went well";
}

TEST_F(FullDiskTest, TheNoticeSpeaksThePlayersLanguageOnTheScreenTheyAreOn) {
  const std::pair<const char*, const char*> languages[] = {
      {"en", "Your progress could not be saved"},
      {"ru", "Не удалось сохранить прогресс"},
      {"uk", "Не вдалося зберегти поступ"},
  };
  for (const auto& [language, text] : languages) {
    SCOPED_TRACE(language);
    Start(language);
    // The failure happens after leaving Main, so the notice has to appear in the scene that is
    // open now.
    engine->LoadSceneNow("Map");
    Frames(1);
    disk.Fill();
    Save(800);
    Frames(1);
    EXPECT_EQ(engine->activeSceneName(), "Map");
    EXPECT_EQ(Notice()["saveFailedShown"], true);
    EXPECT_THAT(StripText(), HasSubstr(text));
    disk.Free();
  }
}

// A second copy on a folder another copy holds reads it, says so, and writes nothing.
TEST_F(FullDiskTest, ACopyThatMayNotWriteSaysSoUntilClosedAndKeepsTheFilesAsTheyWere) {
  Start();
  Save(800);
  const std::string save = Read(disk.folder / "vardel.dat");
  // The first copy has quit by the time this one opens the folder; the read-only flag alone is
  // what forbids it to write.
  Start("ru", true);
  EXPECT_EQ(game::GameData::gameData->saveData.highScore, 800);
  EXPECT_EQ(Notice()["otherCopyShown"], true);
  EXPECT_EQ(Notice()["readOnly"], true);
  EXPECT_THAT(engine->FindByName("OtherCopyText")->GetComponent<engine::Text>()->text,
              HasSubstr("Другая копия Olympus Forge"));
  // Tries all three kinds of write, each with a value that would show in its file.
  Save(940);
  engine->settings.SetInt("music", 30);
  Report(940);
  EXPECT_TRUE(Logged("not saved: another copy of the game uses the data folder"));
  EXPECT_EQ(Notice()["saveFailedShown"], false) << "the panel has said it already";

  auto* ok = engine->FindByName("DataNotice.CloseOtherCopy");
  ASSERT_TRUE(ok);
  // The button is pressed through the pointer like a real click. The next check makes sure that
  // nothing lies over it at that point.
  auto at = engine::Engine::CanvasToScreen(ok->transform.position());
  ASSERT_EQ(engine->PointerTargetAt(at), ok);
  engine->input.Press(at);
  Frames(1);
  engine->input.Release(at);
  Frames(1);
  EXPECT_EQ(Notice()["otherCopyShown"], false);
  // A new scene builds its services again, and the panel must still stay closed.
  engine->LoadSceneNow("Map");
  Frames(1);
  EXPECT_EQ(Notice()["otherCopyShown"], false) << "closed once for the run";
  // Ends the game before the files are compared, so a write made while quitting would be noticed
  // too.
  engine->Quit();
  engine.reset();
  EXPECT_EQ(Read(disk.folder / "vardel.dat"), save);
  EXPECT_FALSE(fs::exists(disk.folder / "settings.json"));
  EXPECT_FALSE(fs::exists(disk.folder / "leaderboard.json"));
}

}  // namespace
