/*
 * Shared helpers for the save tests: a field-by-field record comparison, a sample record with play
 * progress, a builder for binary save data, and temporary folders with whole-file reading and
 * writing. The builder appends bytes through small primitives that return the builder, so calls
 * chain in the order of the output. It doesn't check that order or the ids; the caller has to put
 * the records together correctly.
 */
#include "SaveTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <fstream>
#include <iterator>

namespace savetest {

using game::SaveData;

// Reports each differing field by itself instead of one failure for the whole record. The size
// check is an ASSERT because the loop indexes both lists; it leaves this function but doesn't stop
// the calling test.
void ExpectSameRecord(const SaveData& expected, const SaveData& actual) {
  ASSERT_EQ(expected.items.size(), actual.items.size()) << "items";
  for (std::size_t i = 0; i < expected.items.size(); ++i) {
    // Two empty slots count as equal, one empty slot is a failure, and neither case may reach the
    // dereference below.
    if (!expected.items[i] || !actual.items[i]) {
      EXPECT_EQ(expected.items[i] == nullptr, actual.items[i] == nullptr) << "items[" << i << "]";
      continue;
    }
    const auto& e = *expected.items[i];
    const auto& a = *actual.items[i];
    EXPECT_EQ(e.Tag, a.Tag) << "items[" << i << "].Tag";
    EXPECT_EQ(e.Name, a.Name) << "items[" << i << "].Name";
    EXPECT_EQ(e.Count, a.Count) << "items[" << i << "].Count";
    EXPECT_EQ(e.CountInGame, a.CountInGame) << "items[" << i << "].CountInGame";
    EXPECT_EQ(e.Max, a.Max) << "items[" << i << "].Max";
    EXPECT_EQ(e.Available, a.Available) << "items[" << i << "].Available";
    EXPECT_EQ(e.Countable, a.Countable) << "items[" << i << "].Countable";
    EXPECT_EQ(e.isActive, a.isActive) << "items[" << i << "].isActive";
  }
  EXPECT_EQ(expected.leverForEnebled, actual.leverForEnebled);
  EXPECT_EQ(expected.isActive, actual.isActive);
  EXPECT_EQ(expected.tutorial, actual.tutorial);
  EXPECT_EQ(expected.tutorialHello, actual.tutorialHello);
  EXPECT_EQ(expected.tutorialInventar, actual.tutorialInventar);
  EXPECT_EQ(expected.tutorialInvGo, actual.tutorialInvGo);
  EXPECT_EQ(expected.sound, actual.sound);
  EXPECT_EQ(expected.stars, actual.stars);
  EXPECT_EQ(expected.payActive, actual.payActive);
  EXPECT_EQ(expected.level, actual.level);
  EXPECT_EQ(expected.fakeScore, actual.fakeScore);
  EXPECT_EQ(expected.nextLevel, actual.nextLevel);
  EXPECT_EQ(expected.levelScore, actual.levelScore);
  EXPECT_EQ(expected.highScore, actual.highScore);
  EXPECT_EQ(expected.lives, actual.lives);
  EXPECT_EQ(expected.ambrosia, actual.ambrosia);
  EXPECT_EQ(expected.heroDamage, actual.heroDamage);
  EXPECT_EQ(expected.heroSave, actual.heroSave);
  // Comparing the bits makes a NaN equal to itself and tells -0 from 0, neither of which == on
  // floats does.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(expected.hpHero), std::bit_cast<std::uint32_t>(actual.hpHero));
  EXPECT_EQ(std::bit_cast<std::uint32_t>(expected.fillHpHero), std::bit_cast<std::uint32_t>(actual.fillHpHero));
  EXPECT_EQ(std::bit_cast<std::uint32_t>(expected.decrease), std::bit_cast<std::uint32_t>(actual.decrease));
  EXPECT_EQ(expected.changeData, actual.changeData);
  EXPECT_EQ(expected.enemyTag, actual.enemyTag);
}

// Starts from the first-run record and sets nearly all counters to values that differ from each
// other, so two mixed-up fields show. Arrays keep their full first-run sizes and the values must
// stay sane: other tests expect loading to add or correct nothing here.
SaveData Played() {
  SaveData r = game::FirstRunSaveData();
  r.items[0]->Count = 3;
  r.items[0]->CountInGame = 1;
  r.items[0]->Available = true;
  r.items[0]->isActive = true;
  r.items[5]->Count = 4;
  r.items[5]->Available = true;
  for (int i = 0; i < 5; ++i) r.isActive[i] = true;
  for (int i = 0; i < 100; ++i) r.stars[i] = i % 4;
  r.leverForEnebled = {0, 1, 2, 3, 4, 5};
  r.payActive = {true, false, true, false, false, true};
  r.tutorial = true;
  r.tutorialHello = true;
  r.tutorialInventar = false;
  r.tutorialInvGo = true;
  r.sound = true;
  r.level = 2;
  r.fakeScore = 345;
  r.nextLevel = 4;
  r.levelScore = 56789;
  r.highScore = 1200;
  r.lives = 3;
  r.ambrosia = 7;
  r.heroDamage = 11;
  r.heroSave = 13;
  // These fractions are exact in binary, so they pass through text and files without rounding.
  r.hpHero = 125.5f;
  r.fillHpHero = 150.25f;
  r.decrease = 3000.0f;
  r.changeData = true;
  r.enemyTag = "Ares";
  return r;
}

NrbfBuilder& NrbfBuilder::Byte(std::uint8_t value) {
  bytes_.push_back(value);
  return *this;
}

// Writes four bytes, lowest first: 1000 is 0x3e8 and becomes e8 03 00 00. Going through the
// unsigned type keeps the bits of negative numbers, so -1 becomes four ff bytes.
NrbfBuilder& NrbfBuilder::Int(std::int32_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  return *this;
}

// Writes the bit pattern and not the rounded value: 1.0f is 0x3f800000 and gives 00 00 80 3f.
NrbfBuilder& NrbfBuilder::Float(float value) { return Int(std::bit_cast<std::int32_t>(value)); }

// Puts the length in bytes first, seven bits at a time from the low end, with the top bit set
// while more follow. 300 gives ac 02: 300 & 0x7f is 2c, plus 80, then 300 >> 7 is 2. The loop runs
// at least once, so an empty text still writes its zero length.
NrbfBuilder& NrbfBuilder::Text(std::string_view text) {
  std::size_t length = text.size();
  do {
    bytes_.push_back(static_cast<std::uint8_t>((length & 0x7f) | (length > 0x7f ? 0x80 : 0)));
    length >>= 7;
  } while (length);
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  return *this;
}

// The order of the arguments isn't the order in the output: headerId is the last argument but is
// written second, right after root.
NrbfBuilder& NrbfBuilder::Header(std::int32_t root, std::int32_t major, std::int32_t minor, std::int32_t headerId) {
  return Byte(0x00).Int(root).Int(headerId).Int(major).Int(minor);
}

NrbfBuilder& NrbfBuilder::Library(std::int32_t id, std::string_view name) { return Byte(0x0c).Int(id).Text(name); }

// Writes the class layout without any values. Names, types and extra type information are matched
// by position, so a change to one list needs the same change in the others. There are 24 names and
// 24 types but 22 single info bytes: items has a class name and library instead, and enemyTag has
// none.
NrbfBuilder& NrbfBuilder::SaveDataClass(std::int32_t id, std::int32_t library) {
  Byte(0x05).Int(id).Text("SaveData").Int(24);
  for (const char* name :
       {"items",         "leverForEnebled", "isActive",   "tutorial",  "tutorialHello", "tutorialInventar",
        "tutorialInvGo", "sound",           "stars",      "payActive", "level",         "fakeScore",
        "nextLevel",     "levelScore",      "highScore",  "lives",     "ambrosia",      "heroDamage",
        "heroSave",      "hpHero",          "fillHpHero", "decrease",  "changeData",    "enemyTag"})
    Text(name);
  for (std::uint8_t type : {4, 7, 7, 0, 0, 0, 0, 0, 7, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}) Byte(type);
  Text("SaveData+Items[]").Int(library);
  for (std::uint8_t info : {8, 1, 1, 1, 1, 1, 1, 8, 1, 8, 8, 8, 8, 8, 8, 8, 8, 8, 11, 11, 11, 1}) Byte(info);
  return Int(library);
}

// Same scheme as SaveDataClass with 8 fields. The strings Tag and Name need no extra information,
// which leaves 6 info bytes.
NrbfBuilder& NrbfBuilder::ItemsClass(std::int32_t id, std::int32_t library) {
  Byte(0x05).Int(id).Text("SaveData+Items").Int(8);
  for (const char* name : {"Tag", "Name", "Count", "CountInGame", "Max", "Available", "Countable", "isActive"})
    Text(name);
  for (std::uint8_t type : {1, 1, 0, 0, 0, 0, 0, 0}) Byte(type);
  for (std::uint8_t info : {8, 8, 8, 1, 1, 1}) Byte(info);
  return Int(library);
}

// Starts another object that reuses the layout of the earlier class with id layout, so names and
// types aren't repeated. Its values have to follow.
NrbfBuilder& NrbfBuilder::ClassWithId(std::int32_t id, std::int32_t layout) { return Byte(0x01).Int(id).Int(layout); }

// Writes just the start of the array. The caller must then append as many entries as length says.
NrbfBuilder& NrbfBuilder::ItemsArray(std::int32_t id, std::int32_t length, std::int32_t library) {
  return Byte(0x07).Int(id).Byte(0).Int(1).Int(length).Byte(4).Text("SaveData+Items").Int(library);
}

// Unlike ItemsArray, this one is complete: the length is taken from values and the elements follow
// at once, four bytes each.
NrbfBuilder& NrbfBuilder::IntArray(std::int32_t id, const std::vector<int>& values) {
  Byte(0x0f).Int(id).Int(static_cast<std::int32_t>(values.size())).Byte(8);
  for (int v : values) Int(v);
  return *this;
}

// Takes one byte per element, 1 or 0, although vector<bool> packs its values in memory.
NrbfBuilder& NrbfBuilder::BoolArray(std::int32_t id, const std::vector<bool>& values) {
  Byte(0x0f).Int(id).Int(static_cast<std::int32_t>(values.size())).Byte(1);
  for (bool v : values) Byte(v);
  return *this;
}

// Stands for an object written elsewhere under this id, as SaveDataValues does for the arrays.
NrbfBuilder& NrbfBuilder::Ref(std::int32_t id) { return Byte(0x09).Int(id); }
NrbfBuilder& NrbfBuilder::Null() { return Byte(0x0a); }
NrbfBuilder& NrbfBuilder::String(std::int32_t id, std::string_view text) { return Byte(0x06).Int(id).Text(text); }
NrbfBuilder& NrbfBuilder::End() { return Byte(0x0b); }

// Writes the values in the order of the names in SaveDataClass, with references for the arrays; an
// id of 0 writes a null instead. It stops after changeData, the 23rd of 24 fields, so the caller
// must append enemyTag.
NrbfBuilder& NrbfBuilder::SaveDataValues(const SaveData& p, ArrayIds arrays) {
  auto refOrNull = [&](std::int32_t id) -> NrbfBuilder& { return id ? Ref(id) : Null(); };
  refOrNull(arrays.items);
  refOrNull(arrays.lever);
  refOrNull(arrays.isActive);
  Byte(p.tutorial).Byte(p.tutorialHello).Byte(p.tutorialInventar).Byte(p.tutorialInvGo).Byte(p.sound);
  refOrNull(arrays.stars);
  refOrNull(arrays.payActive);
  Int(p.level).Int(p.fakeScore).Int(p.nextLevel).Int(p.levelScore).Int(p.highScore).Int(p.lives);
  Int(p.ambrosia).Int(p.heroDamage).Int(p.heroSave);
  return Float(p.hpHero).Float(p.fillHpHero).Float(p.decrease).Byte(p.changeData);
}

// Writes the last six of an item's eight fields. The caller writes Tag and Name before this call.
NrbfBuilder& NrbfBuilder::ItemNumbers(const SaveData::Items& item) {
  return Int(item.Count)
      .Int(item.CountInGame)
      .Int(item.Max)
      .Byte(item.Available)
      .Byte(item.Countable)
      .Byte(item.isActive);
}

// mkdtemp replaces the X characters in the buffer itself, so pattern must be writable and holds
// the real path afterwards. On failure the constructor throws, so no object exists whose
// destructor would remove anything.
TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "of-save-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // A test may have taken away write permission, which would block the removal, so the owner's
  // rights come back first. The error_code forms keep a failure from throwing out of the
  // destructor.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
  std::filesystem::remove_all(path_, ec);
}

// A file that can't be opened gives an empty vector, the same as a file of zero bytes.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the content directly, without the backup that a real save makes, so tests can plant any
// bytes. The stream closes on return, so the file can be read right after the call.
void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace savetest
