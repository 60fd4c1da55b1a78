/*
 * Checks how level data becomes either a world or a list of fault lines, and that the world is
 * null once a fault is found. Most tests take the level from Good(), change one thing and pass it
 * through Read, which wraps it as the only level, so their faults begin with "level 0". Two
 * parameterised suites share one test body and differ in the edit made and the exact line
 * expected. The remaining tests call ReadWorld, ParseWorldText, LoadWorldFile or ReadWorldFile
 * directly, for faults of the whole world, limits on the text and files that can't be read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/board/WorldReader.h"

namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Accepts any name and hands it back as the template's tag. It can't fail, so a fault about an
// unknown piece kind has to come from the reader and not from this lookup.
engine::Template Named(const std::string& tag) { return {tag, {}}; }

// A level that reads without faults: a 5 x 4 grid, the least number of piece kinds allowed, and a
// move limit. Each call builds a new value, so a test may edit its copy freely. The fault cases
// rely on it having no fault of its own.
json Good() {
  return {{"width", 5},
          {"height", 4},
          {"dots", {"sword", "kick", "armor"}},
          {"endGameRequirements", {{"gameType", "Moves"}, {"counterValue", 20}}}};
}

// Puts the level into a world as its only entry. `extra` carries fields that stand beside
// "levels", such as "tiles"; a "levels" in it would be overwritten.
game::WorldRead Read(json level, json extra = json::object()) {
  json world = extra;
  world["levels"] = json::array({level});
  return game::ReadWorld(world, Named);
}

TEST(WorldReader, ReadsALevelWithEveryField) {
  json level = Good();
  // Blocks the cells (1, 2) and (0, 0). The preset below has to agree with this and show "-" at
  // exactly these two places.
  level["boardLayout"] = {{{"x", 1}, {"y", 2}, {"tileKind", "Blunk"}}, {{"x", 0}, {"y", 0}, {"tileKind", "Ice"}}};
  level["scoreGoals"] = {1000, 2000};
  level["scoreGoalsText"] = "star";
  // Replaces the move limit from Good(), so the other kind of limit is read here too.
  level["endGameRequirements"] = {{"gameType", "Time"}, {"counterValue", 60}};
  level["levelGoals"] = {{{"numberNeeded", 20}, {"matchValue", "frost"}, {"goalSprite", "tile/ice"}}};
  level["levelWin"] = {{{"countInv", 2}, {"name", "Kunay"}, {"winSprite", "item/Kunay"}}};
  // With a height of 4, the string at index i is board row 3 - i. The "-" in the second string is
  // therefore (1, 2), the Blunk cell, and the "-" that opens the last string is (0, 0), the Ice
  // cell.
  level["preset"] = {"sword kick/row . armor sword", "kick - . . .", ". . . . .", "- . . . sword/color"};
  auto read = Read(level, {{"tiles", {{"Ice", {{"hitPoint", 3}, {"tag", "frost"}}}}}});
  // Stops the test here on any fault, because the world is then null and the lines below
  // dereference it.
  ASSERT_THAT(read.faults, IsEmpty());
  ASSERT_EQ(read.world->levels.size(), 1u);
  const game::Level& l = *read.world->levels[0];
  EXPECT_EQ(l.width, 5);
  EXPECT_EQ(l.height, 4);
  ASSERT_EQ(l.dots.size(), 3u);
  EXPECT_EQ(l.dots[2].name, "armor");
  // The entries keep the order of the list: Ice was written second and is found at index 1.
  EXPECT_EQ(l.boardLayout[1].tileKind, game::TileKind::Ice);
  EXPECT_THAT(l.scoreGoals, ElementsAre(1000, 2000));
  EXPECT_EQ(l.scoreGoalsText, "star");
  EXPECT_EQ(l.endGameRequirements.gameType, game::GameType::Time);
  EXPECT_EQ(l.endGameRequirements.counterValue, 60);
  EXPECT_EQ(l.levelGoals[0].matchValue, "frost");
  EXPECT_EQ(l.levelWin[0].countInv, 2);
  EXPECT_EQ(read.world->Ice.hitPoint, 3);
  EXPECT_EQ(read.world->Ice.tag, "frost");  // so a goal may count "frost"
  // "tiles" names only Ice, so this tag comes from the defaults and not from the data.
  EXPECT_EQ(read.world->Breakable.tag, "breakable");
  // The top row comes first: "kick/row" is the cell (1, 3); the cell (1, 2) holds no piece.
  EXPECT_EQ(l.preset.at(1, 3).tag, "kick");
  EXPECT_EQ(l.preset.at(1, 3).special, game::Special::row);
  EXPECT_EQ(l.preset.at(1, 2).fill, game::PresetCell::Fill::empty);
  EXPECT_EQ(l.preset.at(2, 2).fill, game::PresetCell::Fill::random);
  // The fifth token of the last string, "sword/color". The part before the slash is still read as
  // the piece kind, as the next check shows.
  EXPECT_EQ(l.preset.at(4, 0).special, game::Special::color);
  EXPECT_EQ(l.preset.at(4, 0).piece.name, "sword");
}

// A null entry is no fault. It keeps its place in the list as a null pointer, so code that walks
// the levels must check each one before using it.
TEST(WorldReader, AnEmptyEntryIsAnAbsentLevel) {
  auto read = game::ReadWorld({{"levels", {Good(), nullptr}}}, Named);
  ASSERT_THAT(read.faults, IsEmpty());
  EXPECT_EQ(read.world->levels[1], nullptr);
}

// One edit to a good level and the one fault it must cause. `what` also becomes part of the test's
// name, `change` edits the level in place, and `fault` is the whole line, compared exactly.
struct FaultCase {
  const char* what;
  std::function<void(json&)> change;
  const char* fault;
};

class WorldFaults : public ::testing::TestWithParam<FaultCase> {};

// ElementsAre with a single value demands exactly one fault, so a case also fails if its edit sets
// off a second complaint. One bad level is enough to leave the whole world null.
TEST_P(WorldFaults, NamesTheLevelAndTheEntry) {
  json level = Good();
  GetParam().change(level);
  auto read = Read(level);
  EXPECT_EQ(read.world, nullptr);
  EXPECT_THAT(read.faults, ElementsAre(GetParam().fault));
}

json Entry(int x, int y, const char* kind) { return {{"x", x}, {"y", y}, {"tileKind", kind}}; }

// Each edit leaves the rest of the level valid. A new case has to do the same, or the extra fault
// breaks the exact match.
INSTANTIATE_TEST_SUITE_P(
    Level, WorldFaults,
    ::testing::Values(
        FaultCase{"misspelt field", [](json& l) { l["heigth"] = 4; }, "level 0: unknown field \"heigth\""},
        FaultCase{"no width", [](json& l) { l.erase("width"); }, "level 0: no \"width\""},
        FaultCase{"too wide", [](json& l) { l["width"] = 10; },
                  "level 0: width must be a whole number from 3 to 9, not 10"},
        FaultCase{"fractional", [](json& l) { l["height"] = 4.5; },
                  "level 0: height must be a whole number from 3 to 9, not 4.5"},
        FaultCase{"two kinds",
                  [](json& l) {
                    l["dots"] = {"sword", "kick"};
                  },
                  "level 0: dots: a level needs at least three piece kinds"},
        FaultCase{"kind twice",
                  [](json& l) {
                    // The index names the repeat, dots[3], and not the first "kick" at dots[1].
                    l["dots"] = {"sword", "kick", "armor", "kick"};
                  },
                  "level 0: dots[3]: piece kind \"kick\" is listed twice"},
        FaultCase{"unknown kind",
                  [](json& l) {
                    // Kinds are compared with regard to case, so "Sword" isn't "sword".
                    l["dots"] = {"sword", "kick", "armor", "Sword"};
                  },
                  "level 0: dots[3]: unknown piece kind \"Sword\""},
        FaultCase{"colour bomb as a kind",
                  [](json& l) {
                    l["dots"] = {"sword", "kick", "armor", "Color"};
                  },
                  "level 0: dots[3]: unknown piece kind \"Color\""},
        FaultCase{"outside", [](json& l) { l["boardLayout"] = {Entry(5, 0, "Ice")}; },
                  "level 0: boardLayout[0]: (5, 0) is outside the 5 x 4 grid"},
        FaultCase{"negative", [](json& l) { l["boardLayout"] = {Entry(-1, 0, "Ice")}; },
                  "level 0: boardLayout[0]: x must be a whole number of at least 0, not -1"},
        FaultCase{"unknown tile", [](json& l) { l["boardLayout"] = {Entry(1, 1, "Stone")}; },
                  "level 0: boardLayout[0]: unknown tileKind \"Stone\""},
        FaultCase{"one cell twice",
                  [](json& l) {
                    // The fault is laid on the later entry and points back to the earlier one, so
                    // both places can be found in the data.
                    l["boardLayout"] = {Entry(1, 1, "Ice"), Entry(1, 1, "Ice")};
                  },
                  "level 0: boardLayout[1]: (1, 1) already holds Ice (boardLayout[0])"},
        FaultCase{"blank and lock",
                  [](json& l) {
                    // Two different kinds clash just as two equal ones do: a Blunk cell takes no
                    // Lock.
                    l["boardLayout"] = {Entry(1, 1, "Blunk"), Entry(1, 1, "Lock")};
                  },
                  "level 0: boardLayout[1]: (1, 1) already holds Blunk (boardLayout[0])"},
        FaultCase{"no move possible",
                  [](json& l) {
                    // Blanks the cells where x + y is odd, like one colour of a chessboard: (0, 0)
                    // stays, while (1, 0) and (0, 1) go. Of the 20 cells 10 remain, and they touch
                    // only at their corners, so no two neighbours are left to swap.
                    l["boardLayout"] = json::array();
                    for (int x = 0; x < 5; ++x)
                      for (int y = 0; y < 4; ++y)
                        if ((x + y) % 2) l["boardLayout"].push_back(Entry(x, y, "Blunk"));
                  },
                  "level 0: no swap can ever make a line of three on this layout"},
        FaultCase{"limit kind",
                  [](json& l) {
                    l["endGameRequirements"] = {{"gameType", "Turns"}, {"counterValue", 5}};
                  },
                  "level 0: endGameRequirements: gameType must be \"Moves\" or \"Time\", not \"Turns\""},
        FaultCase{"no limit", [](json& l) { l.erase("endGameRequirements"); }, "level 0: no \"endGameRequirements\""},
        FaultCase{"no limit value",
                  [](json& l) {
                    l["endGameRequirements"] = {{"gameType", "Moves"}};
                  },
                  "level 0: endGameRequirements: no \"counterValue\""},
        FaultCase{"goal tag",
                  [](json& l) {
                    // "rock" is none of the three kinds in Good(), and this world sets no tile
                    // tags of its own.
                    l["levelGoals"] = {{{"numberNeeded", 3}, {"matchValue", "rock"}, {"goalSprite", "x"}}};
                  },
                  "level 0: levelGoals[0]: matchValue \"rock\" is neither a piece kind nor a tile tag"},
        FaultCase{"goal of nothing",
                  [](json& l) {
                    // The goal's other fields are valid, so the count is the only thing wrong. 1
                    // is the least allowed, which makes 0 the nearest value refused.
                    l["levelGoals"] = {{{"numberNeeded", 0}, {"matchValue", "kick"}, {"goalSprite", "x"}}};
                  },
                  "level 0: levelGoals[0]: numberNeeded must be a whole number of at least 1, not 0"},
        FaultCase{"reward without name",
                  [](json& l) {
                    l["levelWin"] = {{{"countInv", 2}, {"winSprite", "x"}}};
                  },
                  "level 0: levelWin[0]: no \"name\""},
        FaultCase{"score goal",
                  [](json& l) {
                    // The first score is fine, so the index in the fault must be 1.
                    l["scoreGoals"] = {100, -5};
                  },
                  "level 0: scoreGoals[1]: must be a whole number of at least 1"},
        FaultCase{"preset rows",
                  [](json& l) {
                    // A wrong number of rows is one fault for the list, with no further line for
                    // each row that is absent.
                    l["preset"] = {". . . . .", ". . . . ."};
                  },
                  "level 0: preset: must be a list of 4 rows, top row first"},
        FaultCase{"preset cells",
                  [](json& l) {
                    // The number in preset[1] is the place in the list, counted from the top. It
                    // isn't the board row, which would be 2 here.
                    l["preset"] = {". . . . .", ". . . .", ". . . . .", ". . . . ."};
                  },
                  "level 0: preset[1]: has 4 cells, not 5"},
        FaultCase{"preset token",
                  [](json& l) {
                    // The fault gives both positions: index 1 in the list is board row 4 - 1 - 1 =
                    // 2, and the second token is column 1, hence (1, 2).
                    l["preset"] = {". . . . .", ". sword/big . . .", ". . . . .", ". . . . ."};
                  },
                  "level 0: preset[1] (1, 2): unknown token \"sword/big\""},
        FaultCase{"piece on a blank cell",
                  [](json& l) {
                    // The blank cell (0, 3) is the top left one, where the first token of the
                    // first string lands.
                    l["boardLayout"] = {Entry(0, 3, "Blunk")};
                    l["preset"] = {"kick . . . .", ". . . . .", ". . . . .", ". . . . ."};
                  },
                  "level 0: preset[0] (0, 3): \"kick\" stands on a blank or ice cell"},
        FaultCase{"no piece on a playable cell",
                  [](json& l) {
                    // The reverse of the case before: "-" may stand only where the layout leaves
                    // no room for a piece, and (0, 0) is an open cell.
                    l["preset"] = {". . . . .", ". . . . .", ". . . . .", "- . . . ."};
                  },
                  "level 0: preset[3] (0, 0): \"-\" stands on a cell that holds a piece"}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores in these names, so "misspelt field"
      // becomes "misspelt_field". Two cases of one suite must not end up with the same name.
      std::string name = info.param.what;
      // The cast inside matters because std::isalnum is undefined for a negative char.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// A list of n equal entries. They may be invalid themselves, as the number 1 is for a goal: if the
// reader went on into such a list, more faults would appear and the exact match would fail.
json Many(std::size_t n, const json& entry) { return json(std::vector<json>(n, entry)); }

// Every list and text has a bound; one over it is one fault, and the list is not read further.
INSTANTIATE_TEST_SUITE_P(
    Bounds, WorldFaults,
    ::testing::Values(
        FaultCase{"dots", [](json& l) { l["dots"] = Many(17, "sword"); }, "level 0: dots holds 17 entries, at most 16"},
        FaultCase{"scoreGoals", [](json& l) { l["scoreGoals"] = Many(17, 100); },
                  "level 0: scoreGoals holds 17 entries, at most 16"},
        FaultCase{"levelGoals", [](json& l) { l["levelGoals"] = Many(17, 1); },
                  "level 0: levelGoals holds 17 entries, at most 16"},
        FaultCase{"levelWin", [](json& l) { l["levelWin"] = Many(17, nullptr); },
                  "level 0: levelWin holds 17 entries, at most 16"},
        FaultCase{"boardLayout", [](json& l) { l["boardLayout"] = Many(163, Entry(0, 0, "Blunk")); },
                  "level 0: boardLayout holds 163 entries, at most 162"},
        FaultCase{
            "long text",
            [](json& l) {
              // 65 bytes is one over the bound. The value is shown as JSON and then cut, so the
              // line keeps the opening quote but has no closing one.
              l["levelGoals"] = {{{"numberNeeded", 1}, {"matchValue", "sword"}, {"goalSprite", std::string(65, 'g')}}};
            },
            "level 0: levelGoals[0]: goalSprite is longer than 64 bytes: \"ggggggggggggggggggggggggggggggggggggggg..."},
        FaultCase{"long preset row",
                  [](json& l) {
                    // The length is judged before the row is split; otherwise this single long
                    // token would be reported as an unknown token or a wrong number of cells.
                    l["preset"] = {std::string(1000, '.'), ". . . . .", ". . . . .", ". . . . ."};
                  },
                  "level 0: preset[0]: is longer than 585 bytes"},
        FaultCase{"long field name", [](json& l) { l[std::string(5000, 'w')] = 1; },
                  "level 0: unknown field \"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww...\""},
        FaultCase{
            "long value", [](json& l) { l["width"] = Many(1000, 7); },
            "level 0: width must be a whole number from 3 to 9, not [7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7..."}),
    [](const auto& info) {
      // Names need to differ only within this list, since the prefix Bounds keeps them apart from
      // those of Level.
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// Null entries are valid on their own, so the number of levels is the only possible fault in the
// first check. The second shows that 100 itself is still allowed, here with full levels.
TEST(WorldReader, AtMostAHundredLevels) {
  EXPECT_THAT(game::ReadWorld({{"levels", Many(101, nullptr)}}, Named).faults,
              ElementsAre("levels: holds 101 levels, at most 100"));
  EXPECT_THAT(game::ReadWorld({{"levels", Many(100, Good())}}, Named).faults, IsEmpty());
}

// A file with a fault in every entry tells the first hundred and counts the rest.
TEST(WorldReader, ManyFaultsAreCounted) {
  json level = Good();
  // The number makes 300 different keys. A JSON object holds one value per key, so equal names
  // would leave a single fault.
  for (int i = 0; i < 300; ++i) level["field" + std::to_string(i)] = i;
  auto faults = Read(level).faults;
  // The extra line is the closing count: 300 faults less the 100 listed leaves 200.
  ASSERT_EQ(faults.size(), game::kMaxWorldFaults + 1);
  EXPECT_EQ(faults.back(), "world: 200 more faults");
}

// A fault line shows at most 40 bytes of outside text, and never half a character.
TEST(WorldReader, FaultTextIsCutBetweenCharacters) {
  EXPECT_EQ(game::FaultText("short"), "short");
  // "ж" takes two bytes in UTF-8. After 39 letters it would end at byte 41, so it is dropped whole
  // and 39 bytes remain.
  EXPECT_EQ(game::FaultText(std::string(39, 'a') + "ж" + "more"), std::string(39, 'a') + "...");
  // After 38 letters it ends exactly at byte 40 and stays. The three dots aren't counted in the
  // 40.
  EXPECT_EQ(game::FaultText(std::string(38, 'a') + "ж" + "more"), std::string(38, 'a') + "ж...");
}

TEST(WorldReader, TextTooLargeOrTooDeepIsNoWorld) {
  // The outer object and the "levels" list are two levels of nesting already, so 17 more make 19.
  std::string deep = R"({"levels": [)" + std::string(17, '[') + std::string(17, ']') + "]}";
  // 2 + 14 = 16, exactly the bound. It parses without faults although a list is no valid level,
  // because ParseWorldText doesn't judge what the data means.
  std::string nested = R"({"levels": [)" + std::string(14, '[') + std::string(14, ']') + "]}";
  // The padding alone is as long as the bound, so the text around it takes the whole over it.
  std::string large = R"({"levels": [], "tiles": {}, "x": ")" + std::string(game::kMaxWorldBytes, ' ') + "\"}";
  EXPECT_THAT(game::ParseWorldText(deep, "w.json").faults,
              ElementsAre("w.json: lists and objects nested deeper than 16 levels"));
  EXPECT_THAT(game::ParseWorldText(nested, "w.json").faults, IsEmpty());
  EXPECT_THAT(game::ParseWorldText(large, "w.json").faults,
              ElementsAre("w.json: larger than 1 MiB, too large for level data"));
  EXPECT_TRUE(game::ParseWorldText(large, "w.json").data.is_null());
}

// A device that never ends and a file far too large are refused after reading one byte more
// than the bound, not read to their end.
TEST(WorldReader, AFileOverTheBoundIsRefusedUnread) {
  auto dir = std::filesystem::temp_directory_path() / ("of-world-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto huge = dir / "huge.json";
  // The temporary stream is closed at the end of this statement, so the text is written before
  // resize_file stretches the file with zeros.
  std::ofstream(huge) << R"({"levels": []})";
  std::filesystem::resize_file(huge, std::uintmax_t{300} << 20);  // sparse: no disk is used
  // The device has no file size that could be checked beforehand, while the large file has one.
  // Both must end in the same fault and leave no data.
  for (const std::filesystem::path& file : {std::filesystem::path("/dev/zero"), huge}) {
    SCOPED_TRACE(file);
    game::WorldFile loaded = game::LoadWorldFile(file);
    EXPECT_THAT(loaded.faults, ElementsAre(file.string() + ": larger than 1 MiB, too large for level data"));
    EXPECT_TRUE(loaded.data.is_null());
  }
  EXPECT_THAT(game::LoadWorldFile(dir).faults, ElementsAre(dir.string() + ": cannot be read"));
  std::filesystem::remove_all(dir);
}

// One bad entry doesn't stop the reading. The faults come in a fixed order: unknown fields of the
// world, then the tiles, then the levels by index. Level 0 is good and adds no line.
TEST(WorldReader, ReportsEveryFaultOfAFile) {
  json world = {
      {"tiles", {{"Glass", {{"hitPoint", 1}, {"tag", "glass"}}}, {"Lock", {{"hitPoint", 0}, {"tag", "lock"}}}}},
      {"levels",
       {Good(),
        [] {
          json l = Good();
          l["width"] = 2;
          return l;
        }(),
        7}},
      {"version", 2}};
  auto read = game::ReadWorld(world, Named);
  EXPECT_EQ(read.world, nullptr);
  EXPECT_THAT(
      read.faults,
      ElementsAre("world: unknown field \"version\"", "tiles: unknown tile template \"Glass\" (Breakable, Lock or Ice)",
                  "tiles.Lock: hitPoint must be a whole number of at least 1, not 0",
                  "level 1: width must be a whole number from 3 to 9, not 2", "level 2: must be an object, not 7"));
}

// These inputs fail before any level is looked at, and each gives a single fault. The last one
// shows that ReadWorldFile passes on the fault of loading the file.
TEST(WorldReader, AFileThatIsNoWorld) {
  EXPECT_THAT(game::ReadWorld(json::array(), Named).faults, ElementsAre("world: the level data must be a JSON object"));
  EXPECT_THAT(game::ReadWorld(json::object(), Named).faults, ElementsAre("world: no \"levels\" list"));
  EXPECT_THAT(game::ReadWorldFile("tests/worlds/none.json", Named).faults,
              ElementsAre("tests/worlds/none.json: cannot be read"));
}

}  // namespace
