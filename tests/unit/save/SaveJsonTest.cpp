/*
 * Covers the conversion between a save record and JSON in both directions. Writing must use the
 * record's field names and show empty item slots and absent strings as null. Reading must give
 * back the same record after a trip through text, and must refuse JSON of another shape with an
 * error that gives the path of the offending field.
 */
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "game/save/SaveJson.h"

namespace {

using game::SaveData;
using nlohmann::json;
using savetest::ExpectSameRecord;
using savetest::Played;

TEST(SaveJson, UsesTheRecordsOwnFieldNamesWithNullEntriesAndStrings) {
  json j = game::SaveDataToJson(game::FirstRunSaveData());
  // Keep this check ahead of the lookups. On a non-const json object, operator[] adds a missing
  // key with a null value, which would change the size and let the enemyTag check pass for an
  // absent field.
  EXPECT_EQ(j.size(), 24u);
  EXPECT_EQ(j["lives"], 5);
  EXPECT_EQ(j["decrease"], 1000.0);
  EXPECT_EQ(j["changeData"], true);
  EXPECT_TRUE(j["enemyTag"].is_null());
  EXPECT_EQ(j["isActive"].size(), 100u);
  EXPECT_EQ(j["isActive"][0], true);
  EXPECT_EQ(j["leverForEnebled"], json::array({0, 0, 0, 0, 0, 0}));
  // The size is asserted first because the checks below index into the array.
  ASSERT_EQ(j["items"].size(), 16u);
  EXPECT_EQ(j["items"][1], json::parse(R"({"Tag": "bomb", "Name": "Row", "Count": 0, "CountInGame": 0,
      "Max": 1, "Available": false, "Countable": true, "isActive": false})"));
  EXPECT_TRUE(j["items"][10].is_null());
}

TEST(SaveJson, ReadsBackWhatItWrites) {
  SaveData nulls = Played();
  // Covers what the other two records lack: an absent Tag in a filled slot, a name outside ASCII,
  // and no enemyTag in a played record.
  nulls.items[3]->Tag.reset();
  nulls.items[4]->Name = "Кузня";
  nulls.enemyTag.reset();
  for (const SaveData& record : {game::FirstRunSaveData(), Played(), nulls}) {
    // Through text, as the command line does.
    auto read = game::SaveDataFromJson(json::parse(game::SaveDataToJson(record).dump()));
    ASSERT_TRUE(read.record) << read.error;
    // Floats are compared by their bits, so hpHero 125.5 has to survive the trip through decimal
    // text exactly.
    ExpectSameRecord(record, *read.record);
  }
}

TEST(SaveJson, RefusesAnotherShapeAndSaysWhere) {
  // Each row changes its own copy of this valid record in one place, so the error can come from
  // that change alone.
  const json good = game::SaveDataToJson(Played());
  struct Case {
    const char* name;
    std::function<void(json&)> change;
    std::string error;
  };
  // The limits are tested one step outside: 2147483648 is INT_MAX plus 1 and -2147483649 is
  // INT_MIN minus 1. 1e39 fits a double but exceeds the largest float, about 3.4e38. Types aren't
  // converted: 1 is no flag and "5" no number.
  const Case cases[] = {
      {"not an object", [](json& j) { j = json::array(); }, "the record must be an object"},
      {"a field missing", [](json& j) { j.erase("lives"); }, "lives is missing"},
      {"an unknown field", [](json& j) { j["livez"] = 1; }, "livez is not a field"},
      {"a string for a number", [](json& j) { j["lives"] = "5"; }, "lives must be a whole number"},
      {"a fraction for a number", [](json& j) { j["lives"] = 5.5; }, "lives must be a whole number"},
      {"a number too large", [](json& j) { j["highScore"] = 2147483648LL; }, "highScore is out of range"},
      {"a number too small", [](json& j) { j["highScore"] = -2147483649LL; }, "highScore is out of range"},
      {"a number for a flag", [](json& j) { j["sound"] = 1; }, "sound must be true or false"},
      {"a string for a float", [](json& j) { j["hpHero"] = "100"; }, "hpHero must be a number"},
      {"a float too large", [](json& j) { j["hpHero"] = 1e39; }, "hpHero is out of range"},
      {"a number for a string", [](json& j) { j["enemyTag"] = 3; }, "enemyTag must be a string or null"},
      {"a string for an array", [](json& j) { j["stars"] = "none"; }, "stars must be an array or null"},
      {"a wrong array entry", [](json& j) { j["isActive"][7] = 1; }, "isActive[7] must be true or false"},
      {"items not an array", [](json& j) { j["items"] = json::object(); }, "items must be an array or null"},
      {"an entry not an object", [](json& j) { j["items"][2] = 4; }, "items[2] must be an object"},
      {"an entry field missing", [](json& j) { j["items"][3].erase("Max"); }, "items[3].Max is missing"},
      {"an entry field of another type", [](json& j) { j["items"][0]["Tag"] = false; },
       "items[0].Tag must be a string or null"},
      {"an entry with an unknown field", [](json& j) { j["items"][1]["Colour"] = "red"; },
       "items[1].Colour is not a field"},
  };
  for (const Case& c : cases) {
    json j = good;
    c.change(j);
    auto read = game::SaveDataFromJson(j);
    EXPECT_FALSE(read.record) << c.name;
    // The full text is compared, including the index in paths such as items[3].Max.
    EXPECT_EQ(read.error, c.error) << c.name;
  }
}

}  // namespace
