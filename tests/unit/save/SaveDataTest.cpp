/*
 * Pins down the record a new player starts with and how a record with missing parts is filled up
 * from it. The first tests spell out the first-run counters, arrays and item catalogue as literal
 * values. The completion tests then use that first-run record as their source of expected values,
 * so they rely on the first group. Completion lengthens short arrays and fills empty catalogue
 * slots, but keeps whatever was read, even where it differs from a first run.
 */
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "game/save/SaveData.h"

namespace {

using game::SaveData;
using savetest::ExpectSameRecord;

TEST(FirstRunSaveData, StartsWithTheFirstRunCounters) {
  SaveData r = game::FirstRunSaveData();
  EXPECT_EQ(r.lives, 5);
  EXPECT_EQ(r.ambrosia, 3);
  EXPECT_EQ(r.highScore, 500);
  EXPECT_EQ(r.nextLevel, 1);
  EXPECT_EQ(r.decrease, 1000.0f);
  EXPECT_EQ(r.hpHero, 100.0f);
  EXPECT_EQ(r.fillHpHero, 100.0f);
  EXPECT_EQ(r.heroDamage, 3);
  EXPECT_TRUE(r.changeData);
  EXPECT_EQ(r.level, 0);
  EXPECT_EQ(r.fakeScore, 0);
  EXPECT_EQ(r.levelScore, 0);
  EXPECT_EQ(r.heroSave, 0);
  EXPECT_FALSE(r.tutorial || r.tutorialHello || r.tutorialInventar || r.tutorialInvGo || r.sound);
  EXPECT_FALSE(r.enemyTag.has_value());
}

TEST(FirstRunSaveData, OpensOnlyTheFirstMapLevel) {
  SaveData r = game::FirstRunSaveData();
  std::vector<bool> isActive(100, false);
  isActive[0] = true;
  EXPECT_EQ(r.isActive, isActive);
  EXPECT_EQ(r.stars, std::vector<int>(100, 0));
  EXPECT_EQ(r.payActive, std::vector<bool>(6, false));
  EXPECT_EQ(r.leverForEnebled, std::vector<int>(6, 0));
}

TEST(FirstRunSaveData, HoldsTheItemCatalogueWithSixEmptySlots) {
  struct Row {
    const char* tag;
    const char* name;
    int max;
    bool countable;
  };
  // The row order is the slot order: row i describes items[i], from slot 0 to slot 9.
  const Row rows[] = {
      {"bomb", "Colum", 1, true},   {"bomb", "Row", 1, true},   {"bomb", "Ajeclt", 1, true}, {"bomb", "Color", 1, true},
      {"save", "Armor", 0, false},  {"att", "Kunay", 0, false}, {"save", "Shell", 0, false}, {"att", "Fun", 0, false},
      {"att", "Knuckle", 0, false}, {"att", "Sword", 0, false},
  };
  SaveData r = game::FirstRunSaveData();
  ASSERT_EQ(r.items.size(), 16u);
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    // Stops the test at an empty slot, since the next check dereferences it.
    ASSERT_TRUE(r.items[i]) << i;
    EXPECT_EQ(*r.items[i], SaveData::Items(rows[i].tag, rows[i].name, 0, rows[i].max, false, rows[i].countable, false))
        << i;
    // Checked by itself because the constructor has no argument for CountInGame.
    EXPECT_EQ(r.items[i]->CountInGame, 0);
  }
  for (std::size_t i = 10; i < 16; ++i) EXPECT_FALSE(r.items[i]) << i;
}

TEST(SaveDataItems, ConstructorTakesTagNameCountMaxAvailableCountableActive) {
  // Count 7 and Max 2 differ, and Countable is the one false flag, so swapping the two numbers or
  // moving that flag would show.
  SaveData::Items item("att", "Sword", 7, 2, true, false, true);
  EXPECT_EQ(item.Tag, "att");
  EXPECT_EQ(item.Name, "Sword");
  EXPECT_EQ(item.Count, 7);
  EXPECT_EQ(item.CountInGame, 0);
  EXPECT_EQ(item.Max, 2);
  EXPECT_TRUE(item.Available);
  EXPECT_FALSE(item.Countable);
  EXPECT_TRUE(item.isActive);
}

TEST(CompleteToFirstRun, AnEmptyRecordBecomesTheFirstRunArraysAndCatalogue) {
  SaveData empty;  // what a file with null arrays reads as
  game::CompleteToFirstRun(empty);
  SaveData firstRun = game::FirstRunSaveData();
  EXPECT_EQ(empty.isActive, firstRun.isActive);
  EXPECT_EQ(empty.stars, firstRun.stars);
  EXPECT_EQ(empty.payActive, firstRun.payActive);
  EXPECT_EQ(empty.leverForEnebled, firstRun.leverForEnebled);
  ASSERT_EQ(empty.items.size(), 16u);
  for (std::size_t i = 0; i < 16; ++i) {
    // Both slots must be empty or both filled before they are dereferenced. Slots 10 to 15 are
    // empty in a first run and must stay so.
    ASSERT_EQ(empty.items[i] == nullptr, firstRun.items[i] == nullptr) << i;
    if (firstRun.items[i]) {
      EXPECT_EQ(*empty.items[i], *firstRun.items[i]) << i;
    }
  }
  EXPECT_EQ(empty.lives, 0) << "plain fields are not arrays and keep what was read";
}

TEST(CompleteToFirstRun, KeepsEveryValueAndFillsOnlyWhatIsMissing) {
  SaveData r = savetest::Played();
  // Three slots are left with a hole in the middle: slot 1 has to be filled from the first run,
  // and slots 3 to 15 have to be appended.
  r.items.resize(3);
  r.items[1] = nullptr;
  r.isActive = {false, true, true};
  r.stars = {3, 2};
  r.payActive = {true};
  r.leverForEnebled = {9, 8, 7, 6, 5, 4, 3};  // longer than the first run's
  // The expected record is built from a copy taken before completion, so values already present
  // are compared with what went in.
  SaveData expected = r;
  SaveData firstRun = game::FirstRunSaveData();
  expected.items = {r.items[0], firstRun.items[1], r.items[2]};
  for (std::size_t i = 3; i < 16; ++i) expected.items.push_back(firstRun.items[i]);
  // The padding is false from index 3 to 99. Entry 0 stays false although a first run has true
  // there, because it was read and isn't missing.
  expected.isActive.resize(100, false);
  expected.stars.resize(100, 0);
  expected.payActive.resize(6, false);

  game::CompleteToFirstRun(r);
  ExpectSameRecord(expected, r);
  EXPECT_FALSE(r.isActive[0]) << "a closed first level that was read stays closed";
}

TEST(CompleteToFirstRun, KeepsALongerCatalogueAndItsEmptySlotsBeyondTheFirstTen) {
  SaveData r = game::FirstRunSaveData();
  // Resizing from 16 to 20 adds four empty slots. After slot 17 is set, slots 10 to 16, 18 and 19
  // are still empty, and completion must neither fill them nor cut the list back to 16.
  r.items.resize(20);
  r.items[17] = std::make_shared<SaveData::Items>("att", "Spear", 1, 0, true, false, false);
  SaveData expected = r;
  game::CompleteToFirstRun(r);
  ExpectSameRecord(expected, r);
}

}  // namespace
