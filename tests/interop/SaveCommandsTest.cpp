// The save command line, the save file's other way in and out besides the game.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "app/SaveCommands.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveJson.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct CommandRun {
  int code;
  std::string out, err;
};

CommandRun Save(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  int code = RunSaveCommand(args, out, err);
  return {code, out.str(), err.str()};
}

class SaveCommandsTest : public ::testing::Test {
 protected:
  SaveCommandsTest() {
    std::string pattern = (fs::temp_directory_path() / "of-save-commands-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    folder = pattern;
  }
  ~SaveCommandsTest() override { fs::remove_all(folder); }

  std::string Path(const std::string& name) const { return (folder / name).string(); }
  void Write(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }

  fs::path folder;
};

TEST_F(SaveCommandsTest, NewWritesAFirstRunFileThatDumpPrints) {
  CommandRun made = Save({"new", Path("vardel.dat")});
  ASSERT_EQ(made.code, 0) << made.err;
  CommandRun dumped = Save({"dump", Path("vardel.dat")});
  ASSERT_EQ(dumped.code, 0) << dumped.err;
  EXPECT_EQ(json::parse(dumped.out), game::SaveDataToJson(game::FirstRunSaveData()));
  EXPECT_EQ(dumped.err, "");
}

TEST_F(SaveCommandsTest, FromJsonWritesTheRecordGiven) {
  game::SaveData record = game::FirstRunSaveData();
  record.lives = 2;
  record.enemyTag = "Hera";
  record.items[12] = std::make_shared<game::SaveData::Items>("att", "Spear", 4, 0, true, false, true);
  Write("in.json", game::SaveDataToJson(record).dump());
  CommandRun run = Save({"from-json", Path("in.json"), Path("out.dat")});
  ASSERT_EQ(run.code, 0) << run.err;
  auto read = game::SaveFile::ReadFile(Path("out.dat"));
  ASSERT_TRUE(read.record) << read.error;
  EXPECT_EQ(game::SaveDataToJson(*read.record), game::SaveDataToJson(record));
}

TEST_F(SaveCommandsTest, AFileThatCannotBeReadOrWrittenExitsWithOneAndSaysWhy) {
  Write("damaged.dat", "not a save file");
  Write("bad.json", "{ nope");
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
  EXPECT_FALSE(fs::exists(Path("out.dat")));
}

TEST_F(SaveCommandsTest, AWrongCommandIsAUsageError) {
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
