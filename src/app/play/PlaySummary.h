#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/play/LevelRun.h"
#include "app/play/PlayBot.h"
#include "app/play/PlayStats.h"

namespace app {

const char* BotName(BotKind bot);

// One level's runs by one bot, summed up.
struct LevelSummary {
  int level = 0;
  std::string scene;
  BotKind bot = BotKind::novice;
  int runs = 0;
  int wins = 0;
  int timeouts = 0;
  Interval interval;
  double hitPoints = 0;  // medians over every run
  double counterLeft = 0;
  double moves = 0;
  double bombs = 0;
  double seconds = 0;

  double winRate() const { return runs ? static_cast<double>(wins) / runs : 0; }
};

LevelSummary Summarise(int level, const std::string& scene, BotKind bot, const std::vector<RunResult>& runs);

// The table a person reads.
void WriteTable(std::ostream& out, const std::vector<LevelSummary>& rows);

// One row per level and bot; the columns start with level, bot, runs, wins and win_rate.
std::string CsvOf(const std::vector<LevelSummary>& rows);

}  // namespace app
