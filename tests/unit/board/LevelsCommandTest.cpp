/*
 * Runs the levels command in-process, with string streams in place of the console, and checks the
 * exit status and both outputs. A sound world gives 0 and a summary on out, a faulty one gives 1
 * and one line a fault on err, and wrong arguments give 2.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/LevelsCommand.h"

namespace {

using ::testing::HasSubstr;

struct Outcome {
  int status;
  std::string out, err;
};

Outcome Levels(std::vector<std::string> args) {
  std::ostringstream out, err;
  int status = app::RunLevelsCommand(args, {}, out, err);
  return {status, out.str(), err.str()};
}

TEST(LevelsCommand, TheShippedWorldIsSound) {
  Outcome run = Levels({"check", "assets/levels/world.json"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "assets/levels/world.json: 24 levels, no faults\n");
}

TEST(LevelsCommand, EveryFaultIsOneLine) {
  Outcome run = Levels({"check", "tests/worlds/faulty.json"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_THAT(run.err, HasSubstr("level 1: unknown field \"heigth\"\n"));
  EXPECT_THAT(run.err, HasSubstr("level 3: boardLayout[3]: (2, 2) already holds Ice (boardLayout[2])\n"));
  std::istringstream lines(run.err);
  int count = 0;
  // The count goes up after each line is checked. The newline that ends the last fault adds no
  // empty line.
  for (std::string line; std::getline(lines, line); ++count)
    EXPECT_TRUE(line.starts_with("level ") || line.starts_with("tiles.")) << line;
  EXPECT_EQ(count, 19);
}

TEST(LevelsCommand, Usage) {
  for (auto args : {std::vector<std::string>{}, {"list"}, {"check", "a.json", "b.json"}})
    EXPECT_EQ(Levels(args).status, 2);
}

}  // namespace
