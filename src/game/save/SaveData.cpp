/*
 * Builds the record for a first start and fills the gaps in a loaded one. FirstRunSaveData and
 * CompleteToFirstRun share the size constants and take catalogue entries from FirstRunItem, so a
 * change to its table reaches new records and the filled gaps of loaded ones. Completion never
 * shortens an array or alters an entry that is present.
 */
#include "game/save/SaveData.h"

#include <cstddef>

namespace game {

namespace {

constexpr std::size_t kCatalogueSize = 16;
constexpr std::size_t kLevelCount = 100;
constexpr std::size_t kForgeSlots = 6;

// Entries 0-9 of the first-run catalogue; 10-15 stay empty.
std::shared_ptr<SaveData::Items> FirstRunItem(std::size_t index) {
  struct Entry {
    const char* tag;
    const char* name;
    int max;
    bool countable;
  };
  static constexpr Entry kEntries[] = {
      {"bomb", "Colum", 1, true},   {"bomb", "Row", 1, true},   {"bomb", "Ajeclt", 1, true}, {"bomb", "Color", 1, true},
      {"save", "Armor", 0, false},  {"att", "Kunay", 0, false}, {"save", "Shell", 0, false}, {"att", "Fun", 0, false},
      {"att", "Knuckle", 0, false}, {"att", "Sword", 0, false},
  };
  // Any index past the table gives null, so CompleteToFirstRun can pass every index of a list
  // longer than the catalogue.
  if (index >= std::size(kEntries)) return nullptr;
  const Entry& e = kEntries[index];
  return std::make_shared<SaveData::Items>(e.tag, e.name, 0, e.max, false, e.countable, false);
}

template <typename T>
void GrowTo(std::vector<T>& values, std::size_t size) {
  // Added elements are null, 0 or false. For stars, leverForEnebled and payActive that is already
  // the first-run value; items and isActive need more work from the caller.
  if (values.size() < size) values.resize(size);
}

}  // namespace

SaveData::Items::Items(std::optional<std::string> tag, std::optional<std::string> name, int count, int max,
                       bool available, bool countable, bool active)
    : Tag(std::move(tag)),
      Name(std::move(name)),
      Count(count),
      Max(max),
      Available(available),
      Countable(countable),
      isActive(active) {}

SaveData FirstRunSaveData() {
  SaveData record;
  record.isActive.assign(kLevelCount, false);
  record.payActive.assign(kForgeSlots, false);
  record.leverForEnebled.assign(kForgeSlots, 0);
  record.stars.assign(kLevelCount, 0);
  record.decrease = 1000.0f;
  record.nextLevel = 1;
  record.fakeScore = 0;
  record.lives = 5;
  record.ambrosia = 3;
  record.changeData = true;
  // Needs the assign above, which creates the element.
  record.isActive[0] = true;
  record.highScore = 500;
  record.levelScore = 0;
  record.heroDamage = 3;
  record.hpHero = 100.0f;
  record.fillHpHero = 100.0f;
  record.items.resize(kCatalogueSize);
  for (std::size_t i = 0; i < kCatalogueSize; ++i) record.items[i] = FirstRunItem(i);
  return record;
}

void CompleteToFirstRun(SaveData& record) {
  // Every other part reads the first ten catalogue entries without a presence test, so an empty
  // slot there is as good as missing.
  GrowTo(record.items, kCatalogueSize);
  for (std::size_t i = 0; i < record.items.size(); ++i)
    if (!record.items[i]) record.items[i] = FirstRunItem(i);
  // Map level 1 is always open on a first start.
  if (record.isActive.empty()) record.isActive.push_back(true);
  // Must follow the push above: growing an empty list first would leave level 1 closed, as the
  // list would no longer be empty.
  GrowTo(record.isActive, kLevelCount);
  GrowTo(record.leverForEnebled, kForgeSlots);
  GrowTo(record.stars, kLevelCount);
  GrowTo(record.payActive, kForgeSlots);
  // All five arrays now have contents, so none may still be listed as null.
  record.nullArrays.clear();
}

}  // namespace game
