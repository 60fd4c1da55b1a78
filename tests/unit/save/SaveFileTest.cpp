/*
 * Exercises saving and loading on real folders: the current file, the backup of the previous save,
 * and the damaged files that loading sets aside. Most tests put files in place, call Load or Save,
 * and then check the outcome, the record, and which files remain with which bytes. Records that
 * differ just in their lives show which save a file came from. Failing saves run in a child
 * process, because they need reduced rights or a file size limit that the test runner must not
 * keep.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SaveTestSupport.h"
#include "game/save/NrbfWriter.h"
#include "game/save/SaveFile.h"

namespace {

namespace fs = std::filesystem;
namespace SaveFile = game::SaveFile;
using game::SaveData;
using savetest::ExpectSameRecord;
using savetest::Played;
using savetest::ReadBytes;
using savetest::WriteBytes;
using Bytes = std::vector<std::uint8_t>;
using Outcome = SaveFile::LoadOutcome;

// GoogleTest builds a new fixture object for each test, so each one starts with an empty folder of
// its own.
class SaveFileTest : public ::testing::Test {
 protected:
  fs::path File(const std::string& name = SaveFile::kFileName) const { return folder.path() / name; }
  // The names are sorted because a directory iterator returns them in no fixed order, and the
  // tests compare whole lists.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  savetest::TempFolder folder;
};

SaveData WithLives(int lives) {
  SaveData r = Played();
  r.lives = lives;
  return r;
}

// Six bytes that loading must refuse as a record. They aren't empty, which sets this case apart
// from the zero-length file tested further down.
const Bytes kDamaged = {0x00, 0x01, 0x00, 0x00, 0x00, 0xff};

TEST_F(SaveFileTest, SaveReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  auto result = SaveFile::Save(folder.path(), Played());
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(result.message, "");
  EXPECT_EQ(ReadBytes(File()), game::EncodeSaveData(Played()));
  // There was no earlier file, so the first save makes no backup either.
  EXPECT_EQ(Files(), std::vector<std::string>{"vardel.dat"});
}

TEST_F(SaveFileTest, EachSaveKeepsThePreviousFileAsTheBackup) {
  // After three saves the file holds 3 lives and the backup 2. The save with 1 life is gone: one
  // earlier generation is kept.
  for (int lives = 1; lives <= 3; ++lives) ASSERT_TRUE(SaveFile::Save(folder.path(), WithLives(lives)).ok);
  EXPECT_EQ(ReadBytes(File()), game::EncodeSaveData(WithLives(3)));
  EXPECT_EQ(ReadBytes(File("vardel.dat.bak")), game::EncodeSaveData(WithLives(2)));
  EXPECT_EQ(Files(), (std::vector<std::string>{"vardel.dat", "vardel.dat.bak"}));
}

TEST_F(SaveFileTest, NoFileIsAFirstRunWithNothingToTell) {
  auto loaded = SaveFile::Load(folder.path());
  EXPECT_EQ(loaded.outcome, Outcome::FirstRun);
  ExpectSameRecord(game::FirstRunSaveData(), loaded.record);
  EXPECT_EQ(loaded.message, "");
  EXPECT_TRUE(loaded.logLines.empty());
  EXPECT_TRUE(Files().empty()) << "nothing is written before the first save";
}

TEST_F(SaveFileTest, ASavedRecordLoadsAsItWasAndLogsLoad) {
  ASSERT_TRUE(SaveFile::Save(folder.path(), Played()).ok);
  auto loaded = SaveFile::Load(folder.path());
  EXPECT_EQ(loaded.outcome, Outcome::Loaded);
  ExpectSameRecord(Played(), loaded.record);
  EXPECT_EQ(loaded.message, "");
  EXPECT_EQ(loaded.logLines, std::vector<std::string>{"load"});
}

TEST_F(SaveFileTest, AShortRecordIsCompletedOnLoad) {
  SaveData shortRecord = Played();
  shortRecord.items.resize(4);
  shortRecord.isActive = {true, true};
  shortRecord.stars.clear();
  shortRecord.payActive = {true};
  // Saving writes the arrays as short as they are. The completion to 16 items, 100 levels and 6
  // payActive entries happens on load.
  ASSERT_TRUE(SaveFile::Save(folder.path(), shortRecord).ok);
  auto loaded = SaveFile::Load(folder.path());
  EXPECT_EQ(loaded.outcome, Outcome::Loaded);
  ASSERT_EQ(loaded.record.items.size(), 16u);
  EXPECT_EQ(*loaded.record.items[0], *Played().items[0]);
  EXPECT_EQ(*loaded.record.items[9], *game::FirstRunSaveData().items[9]);
  EXPECT_EQ(loaded.record.isActive.size(), 100u);
  EXPECT_TRUE(loaded.record.isActive[1]);
  EXPECT_EQ(loaded.record.stars, std::vector<int>(100, 0));
  EXPECT_EQ(loaded.record.payActive.size(), 6u);
  EXPECT_TRUE(loaded.record.payActive[0]);
  EXPECT_EQ(loaded.record.lives, Played().lives);
}

TEST_F(SaveFileTest, ADamagedFileIsKeptAsideAndTheBackupIsUsed) {
  // Two saves are needed to get a backup: the second moves the record with 1 life there, and that
  // is the one recovered below.
  ASSERT_TRUE(SaveFile::Save(folder.path(), WithLives(1)).ok);
  ASSERT_TRUE(SaveFile::Save(folder.path(), WithLives(2)).ok);
  WriteBytes(File(), kDamaged);
  // The number 1 is already taken, so the file set aside now must get 2 and leave the older one
  // untouched.
  WriteBytes(File("vardel.dat.damaged-1"), {1, 2, 3});  // from an earlier mishap

  auto loaded = SaveFile::Load(folder.path());
  EXPECT_EQ(loaded.outcome, Outcome::RecoveredFromBackup);
  ExpectSameRecord(WithLives(1), loaded.record);
  EXPECT_NE(loaded.message.find("vardel.dat.damaged-2"), std::string::npos) << loaded.message;
  EXPECT_EQ(loaded.logLines.back(), "load");
  EXPECT_EQ(ReadBytes(File("vardel.dat.damaged-2")), kDamaged);
  EXPECT_EQ(ReadBytes(File("vardel.dat.damaged-1")), (Bytes{1, 2, 3}));
  EXPECT_FALSE(fs::exists(File()));

  // The next save starts a new file and leaves the good backup as it is.
  ASSERT_TRUE(SaveFile::Save(folder.path(), WithLives(3)).ok);
  // Loading moved the damaged file away, so this save found no previous file to turn into a
  // backup, and the record with 1 life is still there.
  EXPECT_EQ(ReadBytes(File("vardel.dat.bak")), game::EncodeSaveData(WithLives(1)));
  EXPECT_EQ(SaveFile::Load(folder.path()).outcome, Outcome::Loaded);
}

TEST_F(SaveFileTest, AMissingFileWithABackupIsRecovered) {
  ASSERT_TRUE(SaveFile::Save(folder.path(), WithLives(1)).ok);
  ASSERT_TRUE(SaveFile::Save(folder.path(), WithLives(2)).ok);
  // With a backup present, a missing file isn't a first run: the backup is loaded and the player
  // gets a message.
  fs::remove(File());
  auto loaded = SaveFile::Load(folder.path());
  EXPECT_EQ(loaded.outcome, Outcome::RecoveredFromBackup);
  ExpectSameRecord(WithLives(1), loaded.record);
  EXPECT_FALSE(loaded.message.empty());
}

TEST_F(SaveFileTest, WithNoGoodFileLeftTheGameStartsAfreshAndKeepsEveryDamagedFile) {
  Bytes foreign = game::EncodeSaveData(Played());
  // The new name has eight letters like SaveData, so a length stored before the name still fits
  // and the file differs in the name alone.
  std::copy_n("Settings", 8, foreign.begin() + 96);  // another program's class as the root
  struct Case {
    const char* name;
    // No value means the file doesn't exist; an empty Bytes means it exists with zero bytes, which
    // counts as damaged and is set aside as well.
    std::optional<Bytes> file, backup;
    std::vector<std::string> filesAfter;
  };
  const Case cases[] = {
      {"damaged, no backup", kDamaged, std::nullopt, {"vardel.dat.damaged-1"}},
      {"another program's file", foreign, std::nullopt, {"vardel.dat.damaged-1"}},
      {"empty file and damaged backup", Bytes{}, kDamaged, {"vardel.dat.bak.damaged-1", "vardel.dat.damaged-1"}},
      {"only a damaged backup", std::nullopt, kDamaged, {"vardel.dat.bak.damaged-1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each row keeps the numbering of damaged files starting at 1.
    savetest::TempFolder here;
    if (c.file) WriteBytes(here.path() / "vardel.dat", *c.file);
    if (c.backup) WriteBytes(here.path() / "vardel.dat.bak", *c.backup);
    auto loaded = SaveFile::Load(here.path());
    // Even the row with just a damaged backup reports a reset and not a first run, so the player
    // is told that something was lost.
    EXPECT_EQ(loaded.outcome, Outcome::ResetToFirstRun);
    ExpectSameRecord(game::FirstRunSaveData(), loaded.record);
    EXPECT_FALSE(loaded.message.empty());
    EXPECT_FALSE(loaded.logLines.empty());
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(here.path())) files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, c.filesAfter);
    if (c.file) {
      EXPECT_EQ(ReadBytes(here.path() / "vardel.dat.damaged-1"), *c.file);
    }
  }
}

// Runs a save in a child process, so that it can give up privileges or take a file size limit
// without touching the test runner. The child's exit code says how the save went.
enum ChildResult { kFailedWithMessage = 0, kSucceeded = 1, kFailedSilently = 2, kSetupFailed = 3 };

// Runs setup and then the save in a forked child, and returns the child's exit code. The result is
// a ChildResult, or -1 when a signal ended the child, which matches none of them. A failed setup
// has its own code, so it can't pass for a failed save.
template <typename Setup>
int SaveInChild(const fs::path& folder, Setup setup) {
  pid_t pid = ::fork();
  if (pid == 0) {
    // _exit skips destructors and exit handlers. With a normal return, the child would go on
    // running the test and its copy of the fixture would delete the folder the parent still uses.
    if (!setup()) ::_exit(kSetupFailed);
    auto result = SaveFile::Save(folder, WithLives(9));
    ::_exit(result.ok ? kSucceeded : result.message.empty() ? kFailedSilently : kFailedWithMessage);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SaveFileTest, ASaveIntoAReadOnlyFolderFailsAndLeavesTheOldFile) {
  ASSERT_TRUE(SaveFile::Save(folder.path(), WithLives(1)).ok);
  // Without write permission on the folder, no file can be created, renamed or removed in it,
  // whatever the permissions of the files themselves.
  ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
  // The group is changed before the user, because a process that has given up the superuser's
  // rights may no longer change its group.
  int result = SaveInChild(folder.path(), [] {
    // The superuser writes anywhere, so the child becomes an ordinary user first.
    return ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0);
  });
  ::chmod(folder.path().c_str(), 0755);
  EXPECT_EQ(result, kFailedWithMessage);
  EXPECT_EQ(ReadBytes(File()), game::EncodeSaveData(WithLives(1)));
  // A single name also shows that the failed save made no backup and left no temporary file.
  EXPECT_EQ(Files(), std::vector<std::string>{"vardel.dat"});
}

TEST_F(SaveFileTest, ASaveThatRunsOutOfSpaceFailsAndLeavesTheOldFile) {
  ASSERT_TRUE(SaveFile::Save(folder.path(), WithLives(1)).ok);
  // By default SIGXFSZ kills the process that exceeds the limit. Ignored, it lets the write return
  // an error that the save can report.
  int result = SaveInChild(folder.path(), [] {
    // A file size limit makes the write fail part way, as a full disk does.
    ::signal(SIGXFSZ, SIG_IGN);
    // 100 bytes is well below the size of a record: the 100 stars alone take 400 bytes as 32-bit
    // integers.
    rlimit limit{100, 100};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  });
  EXPECT_EQ(result, kFailedWithMessage);
  EXPECT_EQ(ReadBytes(File()), game::EncodeSaveData(WithLives(1)));
  EXPECT_EQ(Files(), std::vector<std::string>{"vardel.dat"});
}

TEST_F(SaveFileTest, ReadFileRefusesMissingAndOversizedFiles) {
  EXPECT_FALSE(SaveFile::ReadFile(File()).record);
  // One byte more than 1 MiB, 1048577 bytes. The error must name the size, not the unreadable
  // content.
  WriteBytes(File(), Bytes((1 << 20) + 1, 0));
  auto result = SaveFile::ReadFile(File());
  EXPECT_FALSE(result.record);
  EXPECT_EQ(result.error, "the file is too large");
}

}  // namespace
