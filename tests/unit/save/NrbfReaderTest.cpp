/*
 * Checks the decoder of the binary save file from three sides. Records written by the game's own
 * encoder must come back unchanged, files put together record by record with NrbfBuilder in other
 * valid layouts must load as well, and damaged or foreign files must give no record and an error
 * text. The hand-made files share one order: header, library, root record with its plain values,
 * enemyTag, arrays, catalogue entries, end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "SaveTestSupport.h"
#include "game/save/NrbfReader.h"
#include "game/save/NrbfWriter.h"

namespace {

using game::SaveData;
using savetest::ExpectSameRecord;
using savetest::NrbfBuilder;
using savetest::Played;
using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view kLibrary = "OlympusForge, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// EXPECT is used because ASSERT cannot stand in a function that returns a value. On failure an
// empty record is returned, so the caller's comparison fails too instead of reading a missing
// result.
SaveData RoundTrip(const SaveData& record) {
  auto result = game::DecodeSaveData(game::EncodeSaveData(record));
  EXPECT_TRUE(result.record) << result.error;
  return result.record ? *result.record : SaveData{};
}

TEST(DecodeSaveData, ReadsBackEveryFieldThatWasWritten) {
  SaveData longStrings = Played();
  // Each byte of a length prefix carries seven bits, so one byte reaches 127 and two reach 16383.
  // The lengths 128 and 20000 therefore need two and three bytes.
  longStrings.items[1]->Name = std::string(128, 'r');    // two-byte length prefix
  longStrings.items[2]->Name = std::string(20000, 'a');  // three-byte length prefix
  longStrings.items[3]->Tag = "Ἥφαιστος";
  longStrings.items[4]->Name = "Кузня 🔥";
  longStrings.enemyTag = std::string(100, 'Z') + "Ζεύς";
  SaveData nulls = Played();
  // A null string and an empty one are different values, so one entry gets each, and the
  // comparison must tell them apart after reading.
  nulls.items[0]->Tag.reset();
  nulls.items[2]->Name = "";
  nulls.items[7] = nullptr;
  nulls.enemyTag.reset();
  SaveData empty;  // every array empty

  const std::pair<const char*, SaveData> cases[] = {
      {"first run, with null entries 10-15 and a null enemyTag", game::FirstRunSaveData()},
      {"played, with all 100 flags and stars set", Played()},
      {"long and non-ASCII strings", longStrings},
      {"null and empty strings, a null entry among the first ten", nulls},
      {"empty arrays", empty},
  };
  for (const auto& [name, record] : cases) {
    SCOPED_TRACE(name);
    ExpectSameRecord(record, RoundTrip(record));
  }
}

TEST(DecodeSaveData, AnEntryInTwoSlotsIsReadAsOneObject) {
  SaveData r = game::FirstRunSaveData();
  // Slot 12 is null in a first-run record, so sharing entry 3 there disturbs nothing else.
  r.items[12] = r.items[3];
  SaveData read = RoundTrip(r);
  ASSERT_TRUE(read.items[12]);
  // This compares the pointers, so an equal copy in slot 12 would fail. The next line makes sure
  // that separate entries have not been merged.
  EXPECT_EQ(read.items[12], read.items[3]);
  EXPECT_NE(read.items[3], read.items[2]);
}

// Both entries have the tag "bomb" but differ in name, numbers and flags, so variants can share
// the tag string between them and a mixed-up pair still shows.
const SaveData::Items kColum("bomb", "Colum", 3, 2, true, true, false);
const SaveData::Items kRow("bomb", "Row", 0, 1, false, true, true);

// The plain fields of Played() and the item values above, which every variant below writes.
void ExpectPlain(const SaveData& r) {
  // The fields copied from the record under test cannot differ in the comparison, which leaves the
  // plain ones. A variant that cares about a copied field has to check it on its own.
  SaveData p = Played();
  p.items = r.items;
  p.leverForEnebled = r.leverForEnebled;
  p.isActive = r.isActive;
  p.stars = r.stars;
  p.payActive = r.payActive;
  p.enemyTag = r.enemyTag;
  ExpectSameRecord(p, r);
}

void ExpectItems(const SaveData& r, const std::vector<const SaveData::Items*>& expected) {
  // The sizes must match before the loop, since it indexes the read list by the expected one. A
  // null pointer in the expected list stands for an empty slot; other entries are compared by
  // value.
  ASSERT_EQ(r.items.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (!expected[i]) {
      EXPECT_FALSE(r.items[i]) << i;
      continue;
    }
    ASSERT_TRUE(r.items[i]) << i;
    EXPECT_EQ(*r.items[i], *expected[i]) << i;
  }
}

// Files as other writers make them: all must load.
struct Variant {
  const char* name;
  Bytes bytes;
  // Called only after the file has decoded, so it can rely on having a record.
  std::function<void(const SaveData&)> check;
};

// In each block the root is written first and names its five arrays by id. An empty id list stands
// for 3 to 7: items, leverForEnebled, isActive, stars, payActive. The record written straight
// after SaveDataValues is enemyTag, a string or a null. The arrays and entries follow under the
// ids already named, so an id changed in one place has to be changed in the other.
std::vector<Variant> Variants() {
  std::vector<Variant> v;
  {
    NrbfBuilder b;
    b.Header(1).Library(2, "Name").SaveDataClass(1, 2).SaveDataValues(Played(), {}).String(8, "Ares");
    // The list refers to object 9 before that object appears in the file, so a reference cannot be
    // resolved at the moment it is read.
    b.ItemsArray(3, 2, 2).Ref(9).Null();
    b.IntArray(4, {1, 2}).BoolArray(5, {true, false}).IntArray(6, {}).BoolArray(7, {true});
    b.ItemsClass(9, 2).String(10, "bomb").String(11, "Colum").ItemNumbers(kColum).End();
    v.push_back({"a short library name, empty arrays", b.bytes(), [](const SaveData& r) {
                   ExpectPlain(r);
                   ExpectItems(r, {&kColum, nullptr});
                   EXPECT_EQ(r.leverForEnebled, (std::vector<int>{1, 2}));
                   EXPECT_EQ(r.isActive, (std::vector<bool>{true, false}));
                   EXPECT_TRUE(r.stars.empty());
                   EXPECT_EQ(r.payActive, std::vector<bool>{true});
                   EXPECT_EQ(r.enemyTag, "Ares");
                 }});
  }
  {
    std::string library;
    // The prefix counts bytes, not characters: 100 letters of two bytes make 200, which is above
    // 127 and needs a two-byte prefix.
    for (int i = 0; i < 100; ++i) library += "Ζ";  // 200 bytes
    NrbfBuilder b;
    b.Header(1).Library(2, library).SaveDataClass(1, 2).SaveDataValues(Played(), {}).Null();
    b.ItemsArray(3, 1, 2).Ref(8).IntArray(4, {}).BoolArray(5, {}).IntArray(6, {}).BoolArray(7, {});
    b.ItemsClass(8, 2).String(9, "bomb").String(10, "Colum").ItemNumbers(kColum).End();
    v.push_back({"a long non-ASCII library name", b.bytes(), [](const SaveData& r) {
                   ExpectPlain(r);
                   ExpectItems(r, {&kColum});
                 }});
  }
  {
    NrbfBuilder b;
    b.Header(1).Library(2, kLibrary).SaveDataClass(1, 2).SaveDataValues(Played(), {}).Null();
    b.ItemsArray(3, 2, 2).Ref(8).Ref(9).IntArray(4, {}).BoolArray(5, {}).IntArray(6, {}).BoolArray(7, {});
    b.ItemsClass(8, 2).String(10, "bomb").String(11, "Colum").ItemNumbers(kColum);
    // ClassWithId takes its member names and types from object 8, so only the values follow. The
    // tag is a reference to string 10, already written for the first entry.
    b.ClassWithId(9, 8).Ref(10).String(12, "Row").ItemNumbers(kRow).End();
    v.push_back({"object ids without gaps", b.bytes(), [](const SaveData& r) { ExpectItems(r, {&kColum, &kRow}); }});
  }
  {
    NrbfBuilder b;
    // The header names 50 as the root, and the array ids fall from 40 to 5, so neither a root id
    // of 1 nor rising ids may be assumed.
    b.Header(50).Library(7, kLibrary).SaveDataClass(50, 7);
    b.SaveDataValues(Played(), {40, 30, 20, 10, 5}).Null();
    b.ItemsArray(40, 1, 7).Ref(60).IntArray(30, {6}).BoolArray(20, {}).IntArray(10, {}).BoolArray(5, {});
    b.ItemsClass(60, 7).String(61, "bomb").String(62, "Colum").ItemNumbers(kColum).End();
    v.push_back({"object ids in any order", b.bytes(), [](const SaveData& r) {
                   ExpectPlain(r);
                   ExpectItems(r, {&kColum});
                   EXPECT_EQ(r.leverForEnebled, std::vector<int>{6});
                 }});
  }
  {
    NrbfBuilder b;
    b.Header(1).Library(2, kLibrary).SaveDataClass(1, 2).SaveDataValues(Played(), {}).Null();
    // The slots add up to the length of 6: a reference, two single nulls, a reference and a run of
    // 2. The run has a four-byte count although one byte would hold it.
    b.ItemsArray(3, 6, 2).Ref(8).Null().Null().Ref(9).Byte(0x0e).Int(2);
    b.IntArray(4, {}).BoolArray(5, {}).IntArray(6, {}).BoolArray(7, {});
    b.ItemsClass(8, 2).String(10, "bomb").String(11, "Colum").ItemNumbers(kColum);
    // The same value again as a new string, not a reference.
    b.ClassWithId(9, 8).String(12, "bomb").String(13, "Row").ItemNumbers(kRow).End();
    v.push_back({"two nulls as two records, a short run in the long form, a string written twice", b.bytes(),
                 [](const SaveData& r) {
                   ExpectItems(r, {&kColum, nullptr, nullptr, &kRow, nullptr, nullptr});
                 }});
  }
  {
    NrbfBuilder b;
    b.Header(1).Library(2, kLibrary).SaveDataClass(1, 2).SaveDataValues(Played(), {}).Null();
    // The run record with a one-byte count skips 19 slots, so the reference lands in slot 19, the
    // last of 20.
    b.ItemsArray(3, 20, 2).Byte(0x0d).Byte(19).Ref(8);
    b.IntArray(4, {}).BoolArray(5, {}).IntArray(6, {}).BoolArray(7, {});
    b.ItemsClass(8, 2).String(10, "bomb").String(11, "Row").ItemNumbers(kRow).End();
    v.push_back({"an item list longer than 16", b.bytes(), [](const SaveData& r) {
                   std::vector<const SaveData::Items*> expected(20, nullptr);
                   expected[19] = &kRow;
                   ExpectItems(r, expected);
                 }});
  }
  {
    NrbfBuilder b;
    // An id of 0 gives a null array. The check expects it to load as an empty list, so null and
    // empty arrays cannot be told apart after loading.
    b.Header(1).Library(2, kLibrary).SaveDataClass(1, 2).SaveDataValues(Played(), {0, 0, 0, 0, 0}).Null().End();
    v.push_back({"null arrays", b.bytes(), [](const SaveData& r) {
                   ExpectPlain(r);
                   EXPECT_TRUE(r.items.empty() && r.leverForEnebled.empty() && r.isActive.empty() && r.stars.empty() &&
                               r.payActive.empty());
                 }});
  }
  {
    std::string name;
    for (int i = 0; i < 200; ++i) name += "Ζ";
    std::string tag(20000, 't');
    NrbfBuilder b;
    b.Header(1).Library(2, kLibrary).SaveDataClass(1, 2).SaveDataValues(Played(), {}).String(8, tag);
    b.ItemsArray(3, 2, 2).Ref(9).Ref(10).IntArray(4, {}).BoolArray(5, {}).IntArray(6, {}).BoolArray(7, {});
    b.ItemsClass(9, 2).Null().String(11, "").ItemNumbers(kColum);
    // The second entry's name refers to string 8, which is enemyTag, so one string serves both the
    // root and the catalogue.
    b.ClassWithId(10, 9).String(12, name).Ref(8).ItemNumbers(kRow).End();
    // The check runs after this block has ended, so it keeps its own copies of name and tag;
    // references would dangle.
    v.push_back({"null, empty, multi-byte and long strings", b.bytes(), [=](const SaveData& r) {
                   ASSERT_EQ(r.items.size(), 2u);
                   EXPECT_EQ(r.items[0]->Tag, std::nullopt);
                   EXPECT_EQ(r.items[0]->Name, "");
                   EXPECT_EQ(r.items[1]->Tag, name);
                   EXPECT_EQ(r.items[1]->Name, tag);
                   EXPECT_EQ(r.enemyTag, tag);
                 }});
  }
  {
    NrbfBuilder b;
    b.Header(1, 1, 7, 0).Library(2, kLibrary).SaveDataClass(1, 2).SaveDataValues(Played(), {0, 0, 0, 0, 0});
    // Reading stops at the end record, so the two bytes behind it must not make the file fail.
    b.Null().End().Byte(0xde).Byte(0xad);
    v.push_back({"another minor version and header id, bytes after the end", b.bytes(), ExpectPlain});
  }
  return v;
}

TEST(DecodeSaveData, LoadsTheFilesOfOtherWriters) {
  for (const Variant& v : Variants()) {
    SCOPED_TRACE(v.name);
    auto result = game::DecodeSaveData(v.bytes);
    ASSERT_TRUE(result.record) << result.error;
    EXPECT_TRUE(result.error.empty());
    v.check(*result.record);
  }
}

// A small valid file, for the damaged ones to start from.
NrbfBuilder Start(NrbfBuilder::ArrayIds arrays = {}) {
  // Ends after a null enemyTag, with no array, entry or end record yet. The caller adds what its
  // case needs and then calls End.
  NrbfBuilder b;
  b.Header(1).Library(2, kLibrary).SaveDataClass(1, 2).SaveDataValues(Played(), arrays).Null();
  return b;
}

// Uses the default ids 4 to 7, so it fits only files whose root was written with those; the item
// list, id 3, has to be added separately.
void EmptyArrays(NrbfBuilder& b) { b.IntArray(4, {}).BoolArray(5, {}).IntArray(6, {}).BoolArray(7, {}); }

// Overwrites the first match in place, without moving bytes or touching the length prefix. The new
// text must therefore be as long as the old one, or the file would be damaged in another way than
// meant.
Bytes Replace(Bytes bytes, std::string_view from, std::string_view to) {
  auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
  EXPECT_NE(at, bytes.end()) << from;
  std::copy(to.begin(), to.end(), at);
  return bytes;
}

TEST(DecodeSaveData, RefusesDamagedAndForeignFiles) {
  Bytes good = game::EncodeSaveData(Played());
  Bytes tooLarge = good;
  // One byte more than 1 MiB. Bytes behind the end record are otherwise accepted, so the added
  // zeros leave the size as the reason to refuse.
  tooLarge.resize((1 << 20) + 1, 0);
  Bytes badVersion = good;
  // The major version starts at byte 9, after the record type of one byte and two ids of four
  // bytes each.
  badVersion[9] = 2;
  Bytes badHeader = good;
  badHeader[0] = 0x01;
  // The member types follow the last name; the second is leverForEnebled's.
  Bytes retyped = good;
  const std::string_view lastName = "enemyTag";
  auto types = std::search(good.begin(), good.end(), lastName.begin(), lastName.end()) - good.begin() + lastName.size();
  retyped[types + 1] = 0;

  struct Damaged {
    const char* name;
    Bytes bytes;
  };
  // The string lengths are seven-bit groups, lowest first. FF FF FF FF 07 gives 0x7fffffff, far
  // beyond the file. 84 80 80 80 10 gives 2^32 + 4, which would shrink to 4 in 32 bits and then
  // fit "Name" exactly, so the overflow itself has to be noticed.
  std::vector<Damaged> cases = {
      {"empty", {}},
      {"only a header", NrbfBuilder().Header(1).bytes()},
      {"no end record", Bytes(good.begin(), good.end() - 1)},
      {"larger than 1 MiB", tooLarge},
      {"major version 2", badVersion},
      {"not starting with a header", badHeader},
      {"a member renamed", Replace(good, "leverForEnebled", "leverForEnabled")},
      {"a member of another type", retyped},
      {"another class name", Replace(good, "SaveData+Items", "SaveData+Itema")},
      {"root of another class", NrbfBuilder()
                                    .Header(1)
                                    .Library(2, "Other")
                                    .Byte(0x05)
                                    .Int(1)
                                    .Text("Other.Settings")
                                    .Int(0)
                                    .Int(2)
                                    .End()
                                    .bytes()},
      {"too many members",
       NrbfBuilder().Header(1).Library(2, "x").Byte(0x05).Int(1).Text("SaveData").Int(0x7fffffff).bytes()},
      {"a huge string length",
       NrbfBuilder().Header(1).Byte(0x0c).Int(2).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0x07).End().bytes()},
      {"a length prefix that overflows 32 bits", NrbfBuilder()
                                                     .Header(1)
                                                     .Byte(0x0c)
                                                     .Int(2)
                                                     .Byte(0x84)
                                                     .Byte(0x80)
                                                     .Byte(0x80)
                                                     .Byte(0x80)
                                                     .Byte(0x10)
                                                     .Text("Name")
                                                     .End()
                                                     .bytes()},
      {"a length prefix of six bytes", NrbfBuilder()
                                           .Header(1)
                                           .Byte(0x0c)
                                           .Int(2)
                                           .Byte(0x80)
                                           .Byte(0x80)
                                           .Byte(0x80)
                                           .Byte(0x80)
                                           .Byte(0x80)
                                           .Byte(0x01)
                                           .End()
                                           .bytes()},
  };
  {
    NrbfBuilder b = Start();
    b.Byte(0x11).End();
    cases.push_back({"an unknown record type", b.bytes()});
  }
  {
    NrbfBuilder b = Start();
    b.ItemsArray(3, 1, 2).Ref(99);
    EmptyArrays(b);
    cases.push_back({"a reference to a missing object", b.End().bytes()});
  }
  {
    // The first id is that of the item list, and 1 is the root's own, so the reference leads to an
    // object of the wrong kind.
    NrbfBuilder b = Start({1, 0, 0, 0, 0});
    cases.push_back({"a cycle: the item list is the record itself", b.End().bytes()});
  }
  {
    NrbfBuilder b = Start();
    b.ItemsArray(3, 1, 2).Ref(3);
    EmptyArrays(b);
    cases.push_back({"a cycle: the item list holds itself", b.End().bytes()});
  }
  {
    NrbfBuilder b = Start();
    b.ItemsArray(3, 1, 2).Ref(1);
    EmptyArrays(b);
    cases.push_back({"a cycle: an entry is the record", b.End().bytes()});
  }
  {
    NrbfBuilder b = Start();
    // A list that reserved its room before checking this count would ask for over two billion
    // slots, although hardly any bytes follow.
    b.ItemsArray(3, 0x7fffffff, 2);
    cases.push_back({"a huge item list", b.End().bytes()});
  }
  {
    NrbfBuilder b = Start();
    b.ItemsArray(3, 2, 2).Byte(0x0e).Int(0x7fffffff);
    cases.push_back({"a run of nulls longer than the list", b.End().bytes()});
  }
  {
    NrbfBuilder b = Start();
    b.ItemsArray(3, 2, 2).Byte(0x0e).Int(-1);
    cases.push_back({"a negative run of nulls", b.End().bytes()});
  }
  {
    NrbfBuilder b = Start();
    // A run of 65536 nulls takes five bytes, so the size of the file does not limit the number of
    // slots. The second list brings the total to 65537.
    b.ItemsArray(3, 1 << 16, 2).Byte(0x0e).Int(1 << 16).ItemsArray(8, 1, 2).Null();
    cases.push_back({"more catalogue entries in all lists than one list may hold", b.End().bytes()});
  }
  {
    // Five bytes a copy in the file, 60 000 in memory.
    NrbfBuilder b;
    b.Header(1)
        .Library(2, kLibrary)
        .SaveDataClass(1, 2)
        .SaveDataValues(Played(), {})
        .String(8, std::string(60000, 'x'));
    b.ItemsArray(3, 80, 2);
    // Eighty entries with a 60 000 byte tag would fill 4.8 million bytes if each held a copy, from
    // a file well below the 1 MiB limit.
    for (int i = 0; i < 80; ++i) b.Ref(9 + i);
    EmptyArrays(b);
    b.ItemsClass(9, 2).Ref(8).Null().ItemNumbers(kRow);
    for (int i = 1; i < 80; ++i) b.ClassWithId(9 + i, 9).Ref(8).Null().ItemNumbers(kRow);
    cases.push_back({"one long string named by many entries", b.End().bytes()});
  }
  {
    NrbfBuilder b = Start();
    // The array record is written by hand, since IntArray takes its length from the numbers it is
    // given and could not claim a false one.
    b.ItemsArray(3, 0, 2).Byte(0x0f).Int(4).Int(0x7fffffff).Byte(8);
    cases.push_back({"a huge number list", b.End().bytes()});
  }
  {
    NrbfBuilder b = Start();
    // A thousand numbers need 4000 bytes, but only one number of four bytes is there before the
    // end record.
    b.ItemsArray(3, 0, 2).Byte(0x0f).Int(4).Int(1000).Byte(8).Int(1);
    cases.push_back({"a number list longer than the file", b.End().bytes()});
  }
  {
    NrbfBuilder b = Start();
    b.ItemsArray(3, 0, 2).IntArray(4, {}).IntArray(4, {});
    cases.push_back({"an object id used twice", b.End().bytes()});
  }
  {
    NrbfBuilder b = Start();
    b.ItemsArray(3, 0, 2).IntArray(0, {});
    cases.push_back({"object id 0", b.End().bytes()});
  }
  {
    NrbfBuilder b = Start();
    // Id 5 is where the root expects isActive, so the array is sound in itself and wrong only for
    // the member that names it.
    b.ItemsArray(3, 0, 2).IntArray(4, {}).IntArray(5, {}).IntArray(6, {}).BoolArray(7, {});
    cases.push_back({"a number list where flags belong", b.End().bytes()});
  }
  {
    NrbfBuilder b = Start();
    b.ItemsArray(3, 1, 2).Byte(0x06).Int(8).Text("bomb");
    EmptyArrays(b);
    cases.push_back({"a string in the item list", b.End().bytes()});
  }
  {
    NrbfBuilder b = Start();
    b.ItemsArray(3, 1, 2).Ref(8);
    EmptyArrays(b);
    // No object 77 exists to take the member names and types from, so the values after it cannot
    // be interpreted.
    b.ClassWithId(8, 77).Null().Null().ItemNumbers(kRow);
    cases.push_back({"an entry with an unknown layout", b.End().bytes()});
  }
  {
    NrbfBuilder b = Start();
    // Written by hand because ItemsArray takes a single length. This one has rank 2 and two
    // lengths of 4.
    b.Byte(0x07).Int(3).Byte(0).Int(2).Int(4).Int(4).Byte(4).Text("SaveData+Items").Int(2);
    cases.push_back({"an item list of rank 2", b.End().bytes()});
  }
  {
    NrbfBuilder b;
    // The only library declared has id 2, while the class names 9.
    b.Header(1).Library(2, kLibrary).SaveDataClass(1, 9);
    cases.push_back({"an unknown library", b.End().bytes()});
  }
  {
    NrbfBuilder b;
    // The entry is complete and the header's root id does exist; only its class is wrong for a
    // root.
    b.Header(8).Library(2, kLibrary).ItemsClass(8, 2).Null().Null().ItemNumbers(kRow).End();
    cases.push_back({"a root that is an entry, not the record", b.bytes()});
  }

  // EXPECT lets the loop go on, so one run names each case that was wrongly accepted or left
  // without an error text.
  for (const Damaged& c : cases) {
    auto result = game::DecodeSaveData(c.bytes);
    EXPECT_FALSE(result.record) << c.name;
    EXPECT_FALSE(result.error.empty()) << c.name;
  }
}

TEST(DecodeSaveData, RefusesTheFileCutShortAtAnyByte) {
  Bytes good = game::EncodeSaveData(Played());
  // The full size is left out, since that file is valid. The longest cut lacks only the end
  // record, which shows that a file without it is refused even when all values are there.
  for (std::size_t size = 0; size < good.size(); ++size) {
    auto result = game::DecodeSaveData(std::span(good.data(), size));
    ASSERT_FALSE(result.record) << "cut at " << size;
  }
}

TEST(DecodeSaveData, ErrorsSayWhatIsWrong) {
  Bytes good = game::EncodeSaveData(game::FirstRunSaveData());
  EXPECT_EQ(game::DecodeSaveData({}).error, "the file is empty");
  // The header takes 17 bytes and the library record 73, so the class record starts at 90 and its
  // name at 96. The name needs 8 bytes and the cut leaves 4; the error gives the place where the
  // name starts.
  EXPECT_EQ(game::DecodeSaveData(std::span(good.data(), 100)).error, "the file ends too early (at byte 96)");
  // The first "SaveData" is the root's class name, at bytes 96 to 103. It is read whole before it
  // is refused, so this error gives the byte after it, 104.
  EXPECT_EQ(game::DecodeSaveData(Replace(good, "SaveData", "Settings")).error,
            "the file holds a class of another program, \"Settings\" (at byte 104)");
}

}  // namespace
