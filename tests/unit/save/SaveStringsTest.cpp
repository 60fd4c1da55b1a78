/*
 * Checks that text which isn't valid UTF-8 makes a save count as damaged, wherever in the record
 * it sits. Ill-formed strings are put into each place, encoded and decoded again; the encoder
 * passes the bytes through, so the refusal comes from decoding. The last test follows such a file
 * through loading, which falls back to the backup.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SaveTestSupport.h"
#include "game/save/NrbfReader.h"
#include "game/save/NrbfWriter.h"
#include "game/save/SaveFile.h"

namespace {

using game::SaveData;
using savetest::Played;

// Where a string sits in the record, and bytes no BinaryFormatter writes: it encodes strictly.
const std::pair<const char*, std::function<void(SaveData&, const std::string&)>> kPlaces[] = {
    {"enemyTag", [](SaveData& r, const std::string& s) { r.enemyTag = s; }},
    {"an item's Tag", [](SaveData& r, const std::string& s) { r.items[3]->Tag = s; }},
    {"an item's Name", [](SaveData& r, const std::string& s) { r.items[9]->Name = s; }},
};
// The first literal is split because a hex escape takes in all hex digits that follow: "\xffes"
// would read the e as part of the number.
const std::pair<const char*, std::string> kIllFormed[] = {
    {"a 0xFF byte",
     "Ar\xff"
     "es"},
    {"a lone continuation byte", "\x80"},
    {"an overlong form", "\xc0\xaf"},
    {"a surrogate", "\xed\xa0\x80"},
    {"a sequence cut short", "Zeus\xe2\x82"},
};

TEST(DecodeSaveData, RefusesAStringThatIsNotUtf8AsDamage) {
  for (const auto& [place, put] : kPlaces) {
    for (const auto& [what, text] : kIllFormed) {
      SaveData r = Played();
      put(r, text);
      auto result = game::DecodeSaveData(game::EncodeSaveData(r));
      EXPECT_FALSE(result.record) << place << ", " << what;
      EXPECT_NE(result.error.find("a string is not UTF-8 text"), std::string::npos) << result.error;
    }
    // The counterpart on a fresh record: Greek text and U+10FFFF, the highest code point, must be
    // accepted in the same place.
    SaveData r = Played();
    put(r, "Ἥφαιστος \xf4\x8f\xbf\xbf");
    EXPECT_TRUE(game::DecodeSaveData(game::EncodeSaveData(r)).record) << place << ": well-formed text is read";
  }
}

TEST(SaveFileLoad, ASaveWithAByteThatIsNotUtf8IsKeptAsideAndTheBackupLoads) {
  savetest::TempFolder folder;
  SaveData good = Played();
  ASSERT_TRUE(game::SaveFile::Save(folder.path(), good).ok);
  SaveData damaged = Played();
  damaged.enemyTag =
      "Ar\xff"
      "es";
  // Saving succeeds with the bad byte and moves the good record to the backup, where the load
  // below finds it.
  ASSERT_TRUE(game::SaveFile::Save(folder.path(), damaged).ok);

  auto loaded = game::SaveFile::Load(folder.path());
  EXPECT_EQ(loaded.outcome, game::SaveFile::LoadOutcome::RecoveredFromBackup);
  savetest::ExpectSameRecord(good, loaded.record);
  EXPECT_EQ(savetest::ReadBytes(folder.path() / "vardel.dat.damaged-1"), game::EncodeSaveData(damaged));
}

}  // namespace
