// The save command line, the save file's other way in and out besides the game.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "app/SaveCommands.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveJson.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Output and errors are kept apart so that a test can demand that one of them stays empty.
struct CommandRun {
  int code;
  std::string out, err;
};

// Runs the command inside the test process, with string streams in place of the console.
CommandRun Save(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  int code = RunSaveCommand(args, out, err);
  return {code, out.str(), err.str()};
}

// Gives each test a fresh folder, so tests can reuse names such as vardel.dat without meeting each
// other's files.
class SaveCommandsTest : public ::testing::Test {
 protected:
  SaveCommandsTest() {
    std::string pattern = (fs::temp_directory_path() / "of-save-commands-XXXXXX").string();
    // mkdtemp creates the folder and replaces the X characters in place, so it needs a writable
    // buffer, and pattern then holds the real name.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    folder = pattern;
  }
  ~SaveCommandsTest() override { fs::remove_all(folder); }

  std::string Path(const std::string& name) const { return (folder / name).string(); }
  // The temporary stream is closed at the end of the statement, so the file is complete before a
  // command opens it. Zero bytes in text are written too, which the binary save file relies on.
  void Write(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }

  fs::path folder;
};

TEST_F(SaveCommandsTest, NewWritesAFirstRunFileThatDumpPrints) {
  CommandRun made = Save({"new", Path("vardel.dat")});
  ASSERT_EQ(made.code, 0) << made.err;
  CommandRun dumped = Save({"dump", Path("vardel.dat")});
  ASSERT_EQ(dumped.code, 0) << dumped.err;
  // Compared as parsed JSON, so the spacing of the printed text doesn't matter.
  EXPECT_EQ(json::parse(dumped.out), game::SaveDataToJson(game::FirstRunSaveData()));
  EXPECT_EQ(dumped.err, "");
}

TEST_F(SaveCommandsTest, FromJsonWritesTheRecordGiven) {
  game::SaveData record = game::FirstRunSaveData();
  // These changes set the record apart from a first run, so a command that ignored its input and
  // wrote the default would fail.
  record.lives = 2;
  record.enemyTag = "Hera";
  record.items[12] = std::make_shared<game::SaveData::Items>("att", "Spear", 4, 0, true, false, true);
  Write("in.json", game::SaveDataToJson(record).dump());
  CommandRun run = Save({"from-json", Path("in.json"), Path("out.dat")});
  ASSERT_EQ(run.code, 0) << run.err;
  // Reads the file with SaveFile directly, so the check doesn't lean on the dump command.
  auto read = game::SaveFile::ReadFile(Path("out.dat"));
  ASSERT_TRUE(read.record) << read.error;
  EXPECT_EQ(game::SaveDataToJson(*read.record), game::SaveDataToJson(record));
}

TEST_F(SaveCommandsTest, AFileThatCannotBeReadOrWrittenExitsWithOneAndSaysWhy) {
  Write("damaged.dat", "not a save file");
  Write("bad.json", "{ nope");
  // Valid JSON, but with the other fields of the record left out, unlike bad.json, which doesn't
  // even parse.
  Write("shape.json", R"({"lives": 5})");
  const std::vector<std::string> cases[] = {
      {"dump", Path("missing.dat")},
      {"dump", Path("damaged.dat")},
      {"new", Path("no-such-folder/vardel.dat")},
      {"from-json", Path("missing.json"), Path("out.dat")},
      {"from-json", Path("bad.json"), Path("out.dat")},
      {"from-json", Path("shape.json"), Path("out.dat")},
  };
  for (const auto& args : cases) {
    CommandRun run = Save(args);
    EXPECT_EQ(run.code, 1) << args[0] << " " << args[1];
    EXPECT_NE(run.err, "") << args[0] << " " << args[1];
    EXPECT_EQ(run.out, "");
  }
  // All three from-json cases name this file, so none of them may have created it before failing.
  EXPECT_FALSE(fs::exists(Path("out.dat")));
}

// The bytes .NET's BinaryFormatter writes for a record with null arrays: items, leverForEnebled,
// stars and payActive null, isActive two entries long, everything else as on a first run.
std::string NullArraysFile() {
  // Two digits make one byte, so "18000000" is the number 24 as four bytes, lowest first.
  auto hex = [](std::string_view digits) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
      bytes += static_cast<char>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16));
    return bytes;
  };
  // Puts a single length byte before the text, which is enough only for strings of up to 127
  // bytes.
  auto text = [](std::string_view s) { return std::string(1, static_cast<char>(s.size())) + std::string(s); };
  std::string file =
      hex("00"
          "01000000"
          "ffffffff"
          "01000000"
          "00000000");  // header: root 1, version 1.0
  file += hex("0c"
              "02000000") +
          text("OlympusForge, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  file += hex("05"
              "01000000") +
          text("SaveData") + hex("18000000");  // class SaveData, 24 members
  // The order of the names is binding: the kinds, the types and the values below follow it. Adding
  // or moving a name means changing all of these, and the count above too.
  for (const char* name :
       {"items",         "leverForEnebled", "isActive",   "tutorial",  "tutorialHello", "tutorialInventar",
        "tutorialInvGo", "sound",           "stars",      "payActive", "level",         "fakeScore",
        "nextLevel",     "levelScore",      "highScore",  "lives",     "ambrosia",      "heroDamage",
        "heroSave",      "hpHero",          "fillHpHero", "decrease",  "changeData",    "enemyTag"})
    file += text(name);
  file +=
      hex("04"
          "0707"
          "0000000000"
          "0707"
          "000000000000000000"
          "000000"
          "00"
          "01");                                       // member kinds
  file += text("SaveData+Items[]") + hex("02000000");  // items: a class array of library 2
  file +=
      hex("0801"
          "0101010101"
          "0801"
          "080808080808080808"
          "0b0b0b"
          "01");            // Int32 01, Boolean 08, Single 0b
  file += hex("02000000");  // library
  // The values start here. A null array takes one byte, whereas isActive is only a reference, and
  // its contents come after the class.
  file +=
      hex("0a"
          "0a"
          "09"
          "03000000");  // items and leverForEnebled null, isActive the object 3
  file +=
      hex("0000000000"
          "0a"
          "0a");  // five flags false, stars and payActive null
  // The nine Int32 members from level to heroSave, four bytes each.
  file +=
      hex("00000000"
          "00000000"
          "01000000"
          "00000000"
          "f4010000"
          "05000000"
          "03000000"
          "03000000"
          "00000000");
  file +=
      hex("0000c842"
          "0000c842"
          "00007a44"
          "01"
          "0a");  // hpHero, fillHpHero, decrease, changeData, enemyTag
  // Carries the number 3 that the isActive member refers to, then the length and one byte for each
  // entry.
  file +=
      hex("0f"
          "03000000"
          "02000000"
          "01"
          "0100");  // isActive: bool[2] {true, false}
  return file + hex("0b");
}

// A file with null arrays goes through JSON and back byte for byte; the game itself still
// completes its arrays when it loads it.
TEST_F(SaveCommandsTest, NullArraysStayNullThroughJsonAndTheGameCompletesThem) {
  const std::string bytes = NullArraysFile();
  // Catches a slip in the bytes above before it can show up as a puzzling reader error.
  ASSERT_EQ(bytes.size(), 492u);
  Write("vardel.dat", bytes);
  CommandRun dumped = Save({"dump", Path("vardel.dat")});
  ASSERT_EQ(dumped.code, 0) << dumped.err;
  json j = json::parse(dumped.out);
  for (const char* field : {"items", "leverForEnebled", "stars", "payActive"}) EXPECT_TRUE(j[field].is_null()) << field;
  EXPECT_EQ(j["isActive"], json::array({true, false}));
  // The dump is passed on exactly as printed, so the JSON text alone has to carry the difference
  // between null and empty.
  Write("vardel.json", dumped.out);
  CommandRun back = Save({"from-json", Path("vardel.json"), Path("again.dat")});
  ASSERT_EQ(back.code, 0) << back.err;
  std::ifstream again(Path("again.dat"), std::ios::binary);
  // Comparing whole files also covers what the JSON checks above don't look at, such as member
  // order and the header.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), bytes);

  // Load is given only the folder and finds the vardel.dat written above, the original file and
  // not again.dat.
  game::SaveFile::LoadResult loaded = game::SaveFile::Load(folder);
  ASSERT_EQ(loaded.outcome, game::SaveFile::LoadOutcome::Loaded);
  EXPECT_EQ(loaded.record.items.size(), 16u);
  EXPECT_EQ(loaded.record.leverForEnebled.size(), 6u);
  EXPECT_EQ(loaded.record.stars.size(), 100u);
  EXPECT_EQ(loaded.record.payActive.size(), 6u);
  // Stops the test on a wrong size, because the next line reads an element.
  ASSERT_EQ(loaded.record.isActive.size(), 100u);
  EXPECT_TRUE(loaded.record.isActive[0]);
  // Once the arrays are filled in, none may still be marked null, or it would be written as null
  // again.
  EXPECT_TRUE(loaded.record.nullArrays.empty());
  json completed = game::SaveDataToJson(loaded.record);
  EXPECT_EQ(completed["stars"].size(), 100u);
}

TEST_F(SaveCommandsTest, AWrongCommandIsAUsageError) {
  // In turn: no command, missing arguments, an unknown command and one argument too many. None of
  // the files named here exist, yet the code is 2 and not the 1 of a failed read.
  const std::vector<std::string> cases[] = {
      {}, {"dump"}, {"new"}, {"from-json", "in.json"}, {"load", "x"}, {"dump", "a", "b"},
  };
  for (const auto& args : cases) {
    CommandRun run = Save(args);
    EXPECT_EQ(run.code, 2) << args.size();
    EXPECT_NE(run.err.find("usage"), std::string::npos);
  }
}

}  // namespace
