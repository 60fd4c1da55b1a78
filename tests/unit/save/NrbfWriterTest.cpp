#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "game/save/NrbfWriter.h"

namespace {

using game::SaveData;
using savetest::NrbfBuilder;
using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view kLibrary = "OlympusForge, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The first-run file record by record, as BinaryFormatter writes it. Each "bomb" after the first
// is a reference to 18, and each such look-up uses up an id: "Row" is 21, not 20.
Bytes FirstRunFile(std::string_view library) {
  SaveData r = game::FirstRunSaveData();
  NrbfBuilder b;
  b.Header(1).Library(2, library).SaveDataClass(1, 2).SaveDataValues(r, {}).Null();
  b.ItemsArray(3, 16, 2);
  for (int id = 8; id <= 17; ++id) b.Ref(id);
  b.Byte(0x0d).Byte(6);
  b.IntArray(4, r.leverForEnebled).BoolArray(5, r.isActive).IntArray(6, r.stars).BoolArray(7, r.payActive);
  struct Entry {
    int tagId;
    bool tagIsNew;
    int nameId;
  };
  const Entry entries[] = {{18, true, 19}, {18, false, 21}, {18, false, 23}, {18, false, 25}, {26, true, 27},
                           {28, true, 29}, {26, false, 31}, {28, false, 33}, {28, false, 35}, {28, false, 37}};
  for (int i = 0; i < 10; ++i) {
    const SaveData::Items& item = *r.items[i];
    if (i == 0)
      b.ItemsClass(8, 2);
    else
      b.ClassWithId(8 + i, 8);
    if (entries[i].tagIsNew)
      b.String(entries[i].tagId, *item.Tag);
    else
      b.Ref(entries[i].tagId);
    b.String(entries[i].nameId, *item.Name).ItemNumbers(item);
  }
  b.End();
  return b.bytes();
}

TEST(EncodeSaveData, FirstRunFileIsBinaryFormattersByteForByte) {
  EXPECT_EQ(game::EncodeSaveData(game::FirstRunSaveData()), FirstRunFile(kLibrary));
}

TEST(EncodeSaveData, FirstRunFileIs1591BytesPlusTheLibraryName) {
  const std::string longest(127, 'n');  // the longest with a one-byte length prefix
  for (std::string_view library : {std::string_view("Name"), kLibrary, std::string_view(longest)}) {
    Bytes bytes = game::EncodeSaveData(game::FirstRunSaveData(), library);
    EXPECT_EQ(bytes.size(), 1591 + library.size()) << library;
    EXPECT_EQ(bytes, FirstRunFile(library)) << library;
  }
}

// A record whose catalogue is the given entries and whose arrays are empty, with the ids that
// BinaryFormatter gives: root 1, library 2, items 3, arrays 4-7, entries from 8.
struct SmallRecord {
  SaveData record;
  NrbfBuilder expected;

  explicit SmallRecord(std::vector<std::shared_ptr<SaveData::Items>> items) {
    record.items = std::move(items);
    expected.Header(1).Library(2, kLibrary).SaveDataClass(1, 2).SaveDataValues(record, {}).Null();
    expected.ItemsArray(3, static_cast<std::int32_t>(record.items.size()), 2);
  }
  void Arrays() { expected.IntArray(4, {}).BoolArray(5, {}).IntArray(6, {}).BoolArray(7, {}); }
};

TEST(EncodeSaveData, LookingUpTheObjectJustLookedUpAgainUsesNoId) {
  auto bombs = std::make_shared<SaveData::Items>("bomb", "bomb", 1, 2, true, true, false);
  auto row = std::make_shared<SaveData::Items>("bomb", "Row", 1, 2, true, true, false);
  SmallRecord s({bombs, row});
  s.expected.Ref(8).Ref(9);
  s.Arrays();
  // "bomb" as Name, and again as the next entry's Tag, is the string looked up just before.
  s.expected.ItemsClass(8, 2).String(10, "bomb").Ref(10).ItemNumbers(*bombs);
  s.expected.ClassWithId(9, 8).Ref(10).String(11, "Row").ItemNumbers(*row).End();
  EXPECT_EQ(game::EncodeSaveData(s.record), s.expected.bytes());
}

TEST(EncodeSaveData, AnEntryInSeveralSlotsIsOneObjectAndEachLaterLookUpUsesAnId) {
  auto a = std::make_shared<SaveData::Items>("att", "Fun", 0, 0, false, false, false);
  auto b = std::make_shared<SaveData::Items>("save", "Shell", 0, 0, false, false, false);
  SmallRecord s({a, a, b, a});
  s.expected.Ref(8).Ref(8).Ref(9).Ref(8);  // the last look-up of a uses up id 10
  s.Arrays();
  s.expected.ItemsClass(8, 2).String(11, "att").String(12, "Fun").ItemNumbers(*a);
  s.expected.ClassWithId(9, 8).String(13, "save").String(14, "Shell").ItemNumbers(*b).End();
  EXPECT_EQ(game::EncodeSaveData(s.record), s.expected.bytes());
}

TEST(EncodeSaveData, RunsOfNullsTakeTheShortestRecord) {
  struct Case {
    int run;
    Bytes encoded;
  };
  const Case cases[] = {
      {1, {0x0a}},
      {2, {0x0d, 2}},
      {255, {0x0d, 255}},
      {256, {0x0e, 0x00, 0x01, 0x00, 0x00}},
      {300, {0x0e, 0x2c, 0x01, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    auto item = std::make_shared<SaveData::Items>("att", "Fun", 0, 0, false, false, false);
    std::vector<std::shared_ptr<SaveData::Items>> items(c.run + 2);
    items.front() = item;
    items.back() = item;
    SmallRecord s(items);
    s.expected.Ref(8);
    for (std::uint8_t byte : c.encoded) s.expected.Byte(byte);
    s.expected.Ref(8);  // nulls touch no id, so this is the object looked up just before
    s.Arrays();
    s.expected.ItemsClass(8, 2).String(9, "att").String(10, "Fun").ItemNumbers(*item).End();
    EXPECT_EQ(game::EncodeSaveData(s.record), s.expected.bytes()) << c.run;
  }
}

TEST(EncodeSaveData, EnemyTagSharesAStringOfTheCatalogue) {
  SaveData r = game::FirstRunSaveData();
  r.enemyTag = "Colum";
  Bytes bytes = game::EncodeSaveData(r);
  // Met first in the root, the string is written there and the catalogue refers back to it.
  NrbfBuilder head;
  head.Header(1).Library(2, kLibrary).SaveDataClass(1, 2).SaveDataValues(r, {}).String(8, "Colum");
  ASSERT_GE(bytes.size(), head.bytes().size());
  EXPECT_TRUE(std::equal(head.bytes().begin(), head.bytes().end(), bytes.begin()));
  NrbfBuilder firstItem;
  firstItem.ItemsClass(9, 2).String(19, "bomb").Ref(8);
  auto found = std::search(bytes.begin(), bytes.end(), firstItem.bytes().begin(), firstItem.bytes().end());
  EXPECT_NE(found, bytes.end());
}

}  // namespace
