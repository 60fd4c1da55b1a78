// The game's side of the save file interop tests, the counterpart of SaveInterop.cs:
//   save_interop case NAME        a test record, as interop text
//   save_interop encode TEXT OUT  the record given as interop text, written by the game's writer
//   save_interop decode IN        a save file read by the game's reader, as interop text
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <sstream>

#include "InteropText.h"
#include "game/save/NrbfReader.h"
#include "game/save/NrbfWriter.h"

namespace {

using game::SaveData;
using Item = SaveData::Items;

std::shared_ptr<Item> MakeItem(std::optional<std::string> tag, std::optional<std::string> name, int count, int inGame,
                               int max, bool available, bool countable, bool active) {
  auto item = std::make_shared<Item>(std::move(tag), std::move(name), count, max, available, countable, active);
  item->CountInGame = inGame;
  return item;
}

SaveData EveryItem() {
  SaveData r = game::FirstRunSaveData();
  r.items.clear();
  const char* tags[] = {"bomb", "save", "att"};
  for (int i = 0; i < 16; ++i)
    r.items.push_back(
        MakeItem(tags[i % 3], "Item" + std::to_string(i), i * 7, i % 4, i, i % 2, i % 3 == 0, i % 5 == 0));
  r.items[10]->Name = "bomb";  // a string shared with a Tag, looked up right after it
  r.items[11]->Tag = std::nullopt;
  r.items[12]->Name = "";
  for (int i = 0; i < 100; ++i) {
    r.isActive[i] = i % 3 != 1;
    r.stars[i] = i % 4;
  }
  r.stars[98] = INT_MIN;
  r.stars[99] = INT_MAX;
  r.leverForEnebled = {1, -2, 3, -4, 5, -6};
  r.payActive = {true, false, true, true, false, true};
  r.tutorial = r.tutorialInvGo = r.sound = true;
  r.level = 4;
  r.fakeScore = 123456;
  r.nextLevel = 7;
  r.levelScore = 987654;
  r.highScore = -3;
  r.lives = 0;
  r.ambrosia = 9;
  r.heroDamage = 13;
  r.heroSave = 2;
  r.hpHero = -0.0f;
  r.fillHpHero = std::numeric_limits<float>::infinity();
  r.decrease = std::numeric_limits<float>::denorm_min();
  r.changeData = false;
  r.enemyTag = "Zeus";
  return r;
}

SaveData LongStrings() {
  SaveData r = game::FirstRunSaveData();
  r.items[0]->Name = std::string(127, 'a');
  r.items[1]->Name = std::string(128, 'b');
  r.items[2]->Name = std::string(16383, 'c');
  r.items[3]->Name = std::string(16384, 'd');
  r.items[4]->Name = "Ἥφαιστος — Кузня 🔥";
  r.items[5]->Tag = "Ηφαίστειο";
  std::string greek;
  for (int i = 0; i < 60; ++i) greek += "Ζεύς";
  r.items[6]->Name = greek;  // 480 bytes of two-byte characters
  r.enemyTag = "Афродіта";
  return r;
}

// Runs of 1, 2, 255, 256 and 300 nulls, between entries and at the end.
SaveData NullRuns() {
  SaveData r = game::FirstRunSaveData();
  auto first = r.items;
  r.items.clear();
  int next = 0;
  for (int run : {1, 2, 255, 256, 300}) {
    r.items.push_back(first[next++]);
    r.items.insert(r.items.end(), run, nullptr);
  }
  r.items.insert(r.items.end(), 3, nullptr);
  return r;
}

SaveData EmptyArrays() {
  SaveData r = game::FirstRunSaveData();
  r.items.clear();
  r.leverForEnebled.clear();
  r.isActive.clear();
  r.stars.clear();
  r.payActive.clear();
  return r;
}

// Null arrays beside a short one, as a foreign writer may leave them.
SaveData NullArrays() {
  SaveData r = game::FirstRunSaveData();
  for (auto* array : {&r.leverForEnebled, &r.stars}) array->clear();
  r.items.clear();
  r.payActive.clear();
  r.isActive = {true, false};
  r.nullArrays = {"items", "leverForEnebled", "stars", "payActive"};
  return r;
}

// One entry object in several slots, twice in a row.
SaveData SharedItems() {
  SaveData r = game::FirstRunSaveData();
  r.items[3] = r.items[1];
  r.items[6] = r.items[5];
  r.items[12] = r.items[0];
  r.items[13] = r.items[0];
  return r;
}

const std::map<std::string, std::function<SaveData()>> kCases = {
    {"first-run", game::FirstRunSaveData}, {"every-item", EveryItem},
    {"long-strings", LongStrings},         {"null-runs", NullRuns},
    {"empty-arrays", EmptyArrays},         {"shared-items", SharedItems},
    {"null-arrays", NullArrays},
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "case" && kCases.count(args[1])) {
    std::cout << ToInteropText(kCases.at(args[1])());
    return 0;
  }
  if (args.size() == 3 && args[0] == "encode") {
    auto record = FromInteropText(ReadAll(args[1]));
    if (!record) {
      std::cerr << "bad interop text in " << args[1] << "\n";
      return 1;
    }
    auto bytes = game::EncodeSaveData(*record);
    std::ofstream out(args[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 1;
  }
  if (args.size() == 2 && args[0] == "decode") {
    std::string bytes = ReadAll(args[1]);
    auto result = game::DecodeSaveData({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    if (!result.record) {
      std::cerr << args[1] << ": " << result.error << "\n";
      return 1;
    }
    std::cout << ToInteropText(*result.record);
    return 0;
  }
  std::cerr << "usage: save_interop case NAME | encode TEXT OUT | decode IN\n";
  return 2;
}
