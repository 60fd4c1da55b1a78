/*
 * Checks how the arena's tuning values are read from a world file. Each text is written to a file
 * in the fixture's directory, loaded with game::LoadWorldFile and passed to
 * scenes::ReadArenaValues, which returns the values together with a list of faults. A
 * default-constructed scenes::ArenaValues supplies the expected fallbacks, so these tests repeat
 * none of the defaults.
 */
#include <fstream>

#include "ArenaFixture.h"
#include "game/board/WorldReader.h"

namespace arenatest {
namespace {

struct ArenaValuesTest : ArenaTest {
  // Through the same reading as the game's, so that a file with faults leaves no JSON.
  scenes::ArenaRead Read(const std::string& text) {
    auto file = dir / "world.json";
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before the next one loads it. Each call overwrites the previous text.
    std::ofstream(file) << text;
    return scenes::ReadArenaValues(game::LoadWorldFile(file).data);
  }
};

TEST_F(ArenaValuesTest, TheWorldFileGivesTheArenasValuesAndKeepsTheRest) {
  auto read = Read(R"({"arena": {"hazerCount": 5, "wait": 2.5, "hpDeamon": 25}, "levels": []})");
  EXPECT_TRUE(read.faults.empty());
  EXPECT_EQ(read.values.hazerCount, 5);
  EXPECT_FLOAT_EQ(read.values.wait, 2.5f);
  EXPECT_EQ(read.values.hpDeamon, 25);
  scenes::ArenaValues own;
  EXPECT_FLOAT_EQ(read.values.startWave, own.startWave);
  EXPECT_FLOAT_EQ(read.values.spawnWave, own.spawnWave);
  EXPECT_FLOAT_EQ(read.values.speed, own.speed);
}

// Every value out of its bounds is named and the arena's own is kept.
TEST_F(ArenaValuesTest, ValuesOutOfBoundsAreFaultsAndKeepTheArenasOwn) {
  scenes::ArenaValues own;
  // Each text holds a single mistake, such as a fraction for a count, a string for a number or a
  // misspelt key, so exactly one fault is due.
  for (const char* arena : {R"({"hazerCount": -1})", R"({"hazerCount": 2.5})", R"({"hazerCount": 101})",
                            R"({"hpDeamon": 0})", R"({"startWave": -1})", R"({"spawnWave": "1"})", R"({"wait": 1e9})",
                            R"({"speed": null})", R"({"hpDeamons": 5})"}) {
    SCOPED_TRACE(arena);
    auto read = Read(std::string(R"({"levels": [], "arena": )") + arena + "}");
    EXPECT_EQ(read.faults.size(), 1u);
    EXPECT_EQ(read.values.hazerCount, own.hazerCount);
    EXPECT_EQ(read.values.hpDeamon, own.hpDeamon);
    EXPECT_FLOAT_EQ(read.values.startWave, own.startWave);
    EXPECT_FLOAT_EQ(read.values.spawnWave, own.spawnWave);
    EXPECT_FLOAT_EQ(read.values.wait, own.wait);
    EXPECT_FLOAT_EQ(read.values.speed, own.speed);
  }
}

TEST_F(ArenaValuesTest, AWorldWithoutArenaValuesOrNoFileLeavesTheArenasOwn) {
  for (const char* text : {R"({"levels": []})", "not json", R"({"arena": 3})"}) {
    SCOPED_TRACE(text);
    auto read = Read(text);
    EXPECT_EQ(read.values.hazerCount, scenes::ArenaValues{}.hazerCount);
  }
  // An arena that is not an object counts as a fault, but an absent file does not.
  EXPECT_EQ(Read(R"({"arena": 3})").faults.size(), 1u);
  EXPECT_TRUE(scenes::ReadArenaValues(game::LoadWorldFile(dir / "absent.json").data).faults.empty());
}

}  // namespace
}  // namespace arenatest
