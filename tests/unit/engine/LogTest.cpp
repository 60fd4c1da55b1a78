#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"

// A game in a window never reads its log or its sounds played; they must not grow without end.
TEST(Log, KeepsTheNewestLinesWhetherOrNotAnyoneReadsThem) {
  engine::Log log;
  for (int i = 0; i < 200000; ++i) log.Write("line " + std::to_string(i));
  EXPECT_LE(log.Lines().size(), 65536u);
  EXPECT_EQ(log.Lines().back(), "line 199999");
  auto fresh = log.TakeNew();
  EXPECT_EQ(fresh.size(), log.Lines().size());
  log.Write("after");
  EXPECT_EQ(log.TakeNew(), std::vector<std::string>{"after"});
}

TEST(Log, SoundsPlayedAreKeptForTheNextDumpUpToALimit) {
  engine::Engine engine(engine::EngineOptions{1, {}, true});
  for (int i = 0; i < 100000; ++i) engine.RecordSound("Swipe" + std::to_string(i));
  auto sounds = engine.TakeSounds(true);
  EXPECT_LE(sounds.size(), 65536u);
  EXPECT_EQ(sounds.back(), "Swipe99999");
  EXPECT_TRUE(engine.TakeSounds(true).empty());
}
