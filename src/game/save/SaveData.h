#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {

// The one persistent record of the game. Fields are in declaration order, which is also the
// order of the save file; every part of the game changes them in place.
struct SaveData {
  // One entry of the item catalogue; its index in `items` is the item's identity.
  struct Items {
    Items() = default;
    Items(std::optional<std::string> tag, std::optional<std::string> name, int count, int max, bool available,
          bool countable, bool active);

    std::optional<std::string> Tag;
    std::optional<std::string> Name;
    int Count = 0;
    int CountInGame = 0;
    int Max = 0;
    bool Available = false;
    bool Countable = false;
    bool isActive = false;

    bool operator==(const Items&) const = default;
  };

  std::vector<std::shared_ptr<Items>> items;  // null entries are empty catalogue slots
  std::vector<int> leverForEnebled;
  std::vector<bool> isActive;
  bool tutorial = false;
  bool tutorialHello = false;
  bool tutorialInventar = false;
  bool tutorialInvGo = false;
  bool sound = false;
  std::vector<int> stars;
  std::vector<bool> payActive;
  int level = 0;
  int fakeScore = 0;
  int nextLevel = 0;
  int levelScore = 0;
  int highScore = 0;
  int lives = 0;
  int ambrosia = 0;
  int heroDamage = 0;
  int heroSave = 0;
  float hpHero = 0;
  float fillHpHero = 0;
  float decrease = 0;
  bool changeData = false;
  std::optional<std::string> enemyTag;

  // The array fields a file left null, by name; not a field of the file. BinaryFormatter writes
  // a null array as null, and the save commands keep it so, for the file's way through JSON and
  // back. The game completes such arrays when it loads a save (CompleteToFirstRun).
  std::set<std::string> nullArrays;
};

// The record of a player's first start, before anything has been saved.
SaveData FirstRunSaveData();

// Grows a record read from an older or foreign file to the first-run sizes: missing catalogue
// entries and array entries take their first-run values, everything present is kept.
void CompleteToFirstRun(SaveData& record);

// A record, or why there is none.
struct SaveDataResult {
  std::optional<SaveData> record;
  std::string error;  // short, for a person; empty when record is set

  static SaveDataResult Failure(std::string message) { return {std::nullopt, std::move(message)}; }
};

}  // namespace game
