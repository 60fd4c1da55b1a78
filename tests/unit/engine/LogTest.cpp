#include <gtest/gtest.h>

#include "engine/Log.h"

// A window's game never reads its log; it must not grow without end.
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
