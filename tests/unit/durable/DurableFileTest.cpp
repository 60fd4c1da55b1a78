/*
 * Checks that a durable write replaces a file whole or leaves it untouched, and that no temporary
 * file stays behind. Each test works on a small disk of its own, which can be filled to make a
 * write fail. An empty string from WriteFileDurably means success; otherwise it holds the reason.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/DurableFile.h"
#include "unit/common/SmallDisk.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Only the file itself, the filler and nothing left behind by a write.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename() != "filler") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The disk is mounted while the fixture is constructed, so SetUp can already tell whether to skip.
// A skip there keeps the test body from running without a disk.
struct DurableFileTest : ::testing::Test {
  testbots::SmallDisk disk{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  fs::path file;
  void SetUp() override {
    if (!disk.skipReason.empty()) GTEST_SKIP() << disk.skipReason;
    file = disk.folder / "settings.json";
  }
};

TEST_F(DurableFileTest, ReplacesTheFileWholeAndLeavesNothingBeside) {
  ASSERT_EQ(engine::WriteFileDurably(file, "old\n"), "");
  bool ranBeforeReplace = false;
  EXPECT_EQ(engine::WriteFileDurably(file, "new\n",
                                     [&] {
                                       // This callback runs between writing the new content and
                                       // replacing the old file, the one moment when both exist.
                                       ranBeforeReplace = true;
                                       EXPECT_EQ(Read(file), "old\n")
                                           << "the old file stays until the new one is on disk";
                                     }),
            "");
  EXPECT_TRUE(ranBeforeReplace);
  EXPECT_EQ(Read(file), "new\n");
  EXPECT_THAT(Names(disk.folder), ::testing::ElementsAre("settings.json"));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask keeps only the permission bits; st_mode also holds the file type.
  EXPECT_EQ(info.st_mode & 0777, 0644u);
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  ASSERT_EQ(engine::WriteFileDurably(file, "kept private\n"), "");
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u) << "a replaced file keeps its mode";
}

TEST_F(DurableFileTest, AFullDiskLeavesTheOldFileAsItWasAndSaysWhy) {
  const std::string old = R"({"Current Level": 4, "music": 70})";
  ASSERT_EQ(engine::WriteFileDurably(file, old), "");
  disk.Fill();
  bool ranBeforeReplace = false;
  // The failure comes before the callback is due, so the flag stays false.
  std::string error = engine::WriteFileDurably(file, std::string(64 * 1024, 'y'), [&] { ranBeforeReplace = true; });
  EXPECT_THAT(error, HasSubstr("No space left on device"));
  EXPECT_FALSE(ranBeforeReplace);
  EXPECT_EQ(Read(file), old);
  EXPECT_THAT(Names(disk.folder), ::testing::ElementsAre("settings.json"));
  disk.Free();
  EXPECT_EQ(engine::WriteFileDurably(file, "again"), "") << "a disk with room again takes the write";
  EXPECT_EQ(Read(file), "again");
}

TEST_F(DurableFileTest, AFolderThatIsNotThereIsAFailure) {
  // The missing folder "gone" isn't created on the way.
  std::string error = engine::WriteFileDurably(disk.folder / "gone" / "vardel.dat", "x");
  EXPECT_THAT(error, HasSubstr("cannot create a temporary file"));
}

// Two copies of the game writing one file: each write is whole and none fails for the other.
TEST_F(DurableFileTest, TwoWritersOfOneFileNeverShareATemporaryFile) {
  // Different letters and lengths, so a mix of both writes would equal neither string.
  const std::string a(3000, 'a'), b(5000, 'b');
  std::vector<std::string> errors;
  std::mutex guard;
  auto writer = [&](const std::string& bytes) {
    for (int i = 0; i < 200; ++i)
      if (std::string error = engine::WriteFileDurably(file, bytes); !error.empty()) {
        // Both threads add to the same list, so each addition needs the lock.
        std::lock_guard<std::mutex> lock(guard);
        errors.push_back(error);
      }
  };
  std::thread first(writer, a), second(writer, b);
  first.join();
  second.join();
  EXPECT_THAT(errors, ::testing::IsEmpty());
  std::string last = Read(file);
  // Either writer may finish last, so both contents are right.
  EXPECT_TRUE(last == a || last == b);
  EXPECT_THAT(Names(disk.folder), ::testing::ElementsAre("settings.json"));
}

}  // namespace
