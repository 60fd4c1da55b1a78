/*
 * Lays out real folders around a stand-alone program file and checks which one the data search
 * picks. The order is the environment's folder, share under the prefix, assets beside the program,
 * then assets one level up. When none holds data, the search has to report each place it tried,
 * and the message for the player has to name them all.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "app/DataFolder.h"

namespace fs = std::filesystem;

namespace {

// A program at <root>/prefix/bin/olympus-forge and the data folders a case lays out around it.
struct DataFolderTest : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("of-data-folder-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path prefix = root / "prefix";
  fs::path program = prefix / "bin" / "olympus-forge";

  void SetUp() override {
    // A folder left by an earlier run with the same process id would add data that the case did
    // not lay out.
    fs::remove_all(root);
    fs::create_directories(program.parent_path());
    // The file is empty but has to exist, as fs::canonical fails on a missing path.
    std::ofstream(program) << "";
  }
  void TearDown() override { fs::remove_all(root); }

  // The level file matters: a folder with only lang in it does not count as data, as
  // NoneFoundNamesEveryPlaceLookedIn checks.
  fs::path Data(const fs::path& dir) {
    fs::create_directories(dir / "lang");
    fs::create_directories(dir / "levels");
    std::ofstream(dir / "levels" / "world.json") << "{}";
    return dir;
  }
};

TEST_F(DataFolderTest, TheFirstPlaceThatHoldsTheDataInTheOrderGiven) {
  const fs::path installed = prefix / "share" / "olympus-forge", beside = prefix / "bin" / "assets",
                 source = prefix / "assets", chosen = root / "chosen";
  struct Case {
    const char* what;
    std::vector<fs::path> laidOut;
    std::string environment;
    fs::path found;
  };
  const std::vector<Case> cases = {
      {"the environment's folder first", {chosen, installed, beside, source}, chosen.string(), chosen},
      {"an installed game", {installed, beside, source}, "", installed},
      {"an environment that names no data is passed over", {installed}, (root / "nothing").string(), installed},
      {"a copy with its data beside it", {beside, source}, "", beside},
      {"a build folder in the source tree", {source}, "", source},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one root, so folders from the case before must go first, or an earlier place
    // would win again.
    for (const auto& dir : {chosen, installed, beside, source}) fs::remove_all(dir);
    for (const auto& dir : c.laidOut) Data(dir);
    const app::DataSearch search = app::FindDataFolder(c.environment.c_str(), program);
    ASSERT_TRUE(search.found);
    // Both sides are resolved because the temporary folder may itself be reached through a link.
    EXPECT_EQ(fs::canonical(*search.found), fs::canonical(c.found));
  }
}

TEST_F(DataFolderTest, NoneFoundNamesEveryPlaceLookedIn) {
  // A folder without its level data is no data folder.
  fs::create_directories(prefix / "share" / "olympus-forge" / "lang");
  const app::DataSearch search = app::FindDataFolder("/nowhere", program);
  EXPECT_FALSE(search.found);
  // The search reports places around the resolved program path, so the expected ones are built
  // from that too.
  const fs::path bin = fs::canonical(program).parent_path();
  const std::vector<fs::path> looked = {"/nowhere", bin.parent_path() / "share" / "olympus-forge", bin / "assets",
                                        bin.parent_path() / "assets"};
  // Comparing whole vectors checks the order and that no place is listed twice.
  EXPECT_EQ(search.looked, looked);
  const std::string message = app::NoDataMessage(search);
  for (const auto& dir : looked) EXPECT_NE(message.find(dir.string()), std::string::npos) << dir;
  EXPECT_NE(message.find("OLYMPUS_FORGE_DATA"), std::string::npos);
}

TEST_F(DataFolderTest, ALinkToTheProgramFindsTheDataOfTheProgramItself) {
  Data(prefix / "share" / "olympus-forge");
  fs::create_directories(root / "elsewhere" / "bin");
  fs::create_symlink(program, root / "elsewhere" / "bin" / "olympus-forge");
  // Nothing is laid out around the link and no environment folder is given, so the data can only
  // be found by following the link to its target.
  const app::DataSearch search = app::FindDataFolder(nullptr, root / "elsewhere" / "bin" / "olympus-forge");
  ASSERT_TRUE(search.found);
  EXPECT_EQ(fs::canonical(*search.found), fs::canonical(prefix / "share" / "olympus-forge"));
}

}  // namespace
