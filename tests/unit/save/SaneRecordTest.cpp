/*
 * Checks that impossible values in a save record are replaced by usable ones and that possible
 * records are left alone. A table damages one field at a time in an otherwise sane record, and the
 * repair must return one log line for it and find nothing more to do on a second pass. A further
 * test holds records at the limits to the same standard. The last test goes through a real file:
 * loading repairs the record in memory, puts the repair lines before "load" in the log, and leaves
 * the bytes on disk unchanged.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "SaveTestSupport.h"
#include "game/save/NrbfWriter.h"
#include "game/save/Progression.h"
#include "game/save/SaneRecord.h"
#include "game/save/SaveFile.h"

namespace {

using game::SaveData;
using savetest::Played;
namespace p = game::progression;

constexpr float kInf = std::numeric_limits<float>::infinity();
// NaN compares false with everything, so a plain "below the minimum" or "above the maximum" test
// lets it through. That is why it has rows of its own beside the infinities.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One row: damage breaks a single field, sane tells whether the repaired value is right, and line
// is the complete log text expected, old and new value included.
struct Case {
  std::function<void(SaveData&)> damage;
  std::function<bool(const SaveData&)> sane;
  std::string line;
};

// The replacement isn't a simple clamp for all fields. decrease has 1000 as its floor, so 999.5,
// -inf and NaN end there while +inf goes to the maximum. For hpHero, 100 is a fallback and no
// floor: -5 and NaN become 100, yet the weak record below keeps its 3.
const Case kCases[] = {
    {[](SaveData& r) { r.decrease = -kInf; }, [](const SaveData& r) { return r.decrease == 1000; },
     "save: decrease was -inf, now 1000"},
    {[](SaveData& r) { r.decrease = kNaN; }, [](const SaveData& r) { return r.decrease == 1000; },
     "save: decrease was nan, now 1000"},
    {[](SaveData& r) { r.decrease = 999.5f; }, [](const SaveData& r) { return r.decrease == 1000; },
     "save: decrease was 999.5, now 1000"},
    {[](SaveData& r) { r.decrease = kInf; }, [](const SaveData& r) { return r.decrease == p::kMaxThreshold; },
     "save: decrease was inf, now 2147484928"},
    {[](SaveData& r) { r.nextLevel = INT_MAX; }, [](const SaveData& r) { return r.nextLevel == p::kMaxLevel; },
     "save: nextLevel was 2147483647, now 1073743"},
    {[](SaveData& r) { r.nextLevel = 0; }, [](const SaveData& r) { return r.nextLevel == 1; },
     "save: nextLevel was 0, now 1"},
    {[](SaveData& r) { r.hpHero = kNaN; }, [](const SaveData& r) { return r.hpHero == 100; },
     "save: hpHero was nan, now 100"},
    {[](SaveData& r) { r.hpHero = -5; }, [](const SaveData& r) { return r.hpHero == 100; },
     "save: hpHero was -5, now 100"},
    {[](SaveData& r) { r.fillHpHero = kInf; }, [](const SaveData& r) { return r.fillHpHero == p::kMaxHitPoints; },
     "save: fillHpHero was inf, now 26843650"},
    {[](SaveData& r) { r.lives = INT_MIN; }, [](const SaveData& r) { return r.lives == 0; },
     "save: lives was -2147483648, now 0"},
    {[](SaveData& r) { r.highScore = -1; }, [](const SaveData& r) { return r.highScore == 0; },
     "save: highScore was -1, now 0"},
    {[](SaveData& r) { r.fakeScore = -7; }, [](const SaveData& r) { return r.fakeScore == 0; },
     "save: fakeScore was -7, now 0"},
    {[](SaveData& r) { r.items[5]->Count = -3; }, [](const SaveData& r) { return r.items[5]->Count == 0; },
     "save: items[5].Count was -3, now 0"},
    {[](SaveData& r) { r.items[0]->CountInGame = -1; }, [](const SaveData& r) { return r.items[0]->CountInGame == 0; },
     "save: items[0].CountInGame was -1, now 0"},
};

TEST(MakeSane, BringsEachImpossibleValueToTheNearestPossibleOneWithALineNamingTheField) {
  for (const Case& c : kCases) {
    SaveData r = Played();
    c.damage(r);
    auto lines = game::MakeSane(r);
    // The whole list is compared, so a second line would fail the row too. This needs Played() to
    // be sane in all its other fields.
    EXPECT_EQ(lines, std::vector<std::string>{c.line});
    EXPECT_TRUE(c.sane(r)) << c.line;
    SaveData expected = r;
    EXPECT_TRUE(game::MakeSane(r).empty()) << c.line << ": a sane record stays as it is";
    savetest::ExpectSameRecord(expected, r);
  }
}

TEST(MakeSane, LeavesEveryRecordTheGameCanWriteAsItIs) {
  SaveData top = Played();
  top.nextLevel = p::kMaxLevel;
  top.decrease = p::kMaxThreshold;
  top.hpHero = top.fillHpHero = p::kMaxHitPoints;
  // The scores and lives are accepted up to INT_MAX; the table above corrects them just when they
  // are negative.
  top.fakeScore = top.levelScore = top.highScore = top.lives = INT_MAX;
  SaveData weak = Played();
  weak.hpHero = 3;  // a small positive value still plays as it should
  // An empty slot is a legal entry, so the repair must step over it without a line.
  weak.items[10] = nullptr;
  const std::pair<const char*, SaveData> cases[] = {
      {"first run", game::FirstRunSaveData()}, {"played", Played()}, {"at the top", top}, {"weak", weak}};
  for (const auto& [what, record] : cases) {
    SaveData r = record;
    EXPECT_TRUE(game::MakeSane(r).empty()) << what;
    savetest::ExpectSameRecord(record, r);
  }
}

// A runaway file's values as a player's file holds them: loaded sane, with a line for each, and the
// file on disk is only rewritten by the next save.
TEST(SaveFileLoad, AnImpossibleRecordLoadsSaneAndASaneOneSavesBackByteForByte) {
  savetest::TempFolder folder;
  SaveData runaway = Played();
  runaway.decrease = -kInf;
  runaway.nextLevel = INT_MAX;
  // The encoder writes the values as they stand, -inf included, so the file really holds the
  // impossible record.
  const auto bytes = game::EncodeSaveData(runaway);
  savetest::WriteBytes(folder.path() / "vardel.dat", bytes);

  auto loaded = game::SaveFile::Load(folder.path());
  EXPECT_EQ(loaded.outcome, game::SaveFile::LoadOutcome::Loaded);
  // The nextLevel line comes first although decrease was damaged first: the order is that of the
  // repair's checks.
  EXPECT_EQ(loaded.logLines, (std::vector<std::string>{"save: nextLevel was 2147483647, now 1073743",
                                                       "save: decrease was -inf, now 1000", "load"}));
  EXPECT_EQ(loaded.record.decrease, 1000);
  EXPECT_EQ(savetest::ReadBytes(folder.path() / "vardel.dat"), bytes);

  const auto played = game::EncodeSaveData(Played());
  savetest::WriteBytes(folder.path() / "vardel.dat", played);
  auto again = game::SaveFile::Load(folder.path());
  EXPECT_EQ(again.logLines, std::vector<std::string>{"load"});
  ASSERT_TRUE(game::SaveFile::Save(folder.path(), again.record).ok);
  EXPECT_EQ(savetest::ReadBytes(folder.path() / "vardel.dat"), played);
}

}  // namespace
