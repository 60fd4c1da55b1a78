/*
 * Condenses the results of repeated runs into one row per level and bot, then prints such rows as
 * an aligned text table or as CSV. Summarise fills a LevelSummary by counting and by taking
 * medians, and both writers read only that struct. They differ in scale: the table shows wins as
 * percentages, the CSV as shares of 1.
 */
#include "app/play/PlaySummary.h"

#include <cstdio>
#include <sstream>

namespace app {

namespace {

std::string Fixed(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  return text;
}

// The counter's meaning by scene: a forge level or god battle counts moves, the arena seconds.
const char* CounterUnit(const std::string& scene) { return scene == "arena" ? "s" : "moves"; }

}  // namespace

const char* BotName(BotKind bot) { return bot == BotKind::novice ? "novice" : "skilled"; }

// Lost and timed-out runs count towards the medians as much as won ones. With no runs the medians
// are 0 and the interval is the whole of 0..1.
LevelSummary Summarise(int level, const std::string& scene, BotKind bot, const std::vector<RunResult>& runs) {
  LevelSummary s;
  s.level = level;
  s.scene = scene;
  s.bot = bot;
  s.runs = static_cast<int>(runs.size());
  std::vector<double> hp, left, moves, bombs, seconds;
  for (const RunResult& run : runs) {
    s.wins += run.won;
    s.timeouts += run.timedOut;
    hp.push_back(run.hitPoints);
    left.push_back(run.counterLeft);
    moves.push_back(run.moves);
    bombs.push_back(run.bombs);
    seconds.push_back(run.seconds);
  }
  // Needs the finished win count, so it comes after the loop.
  s.interval = WilsonInterval(s.wins, s.runs);
  s.hitPoints = Median(hp);
  s.counterLeft = Median(left);
  s.moves = Median(moves);
  s.bombs = Median(bombs);
  s.seconds = Median(seconds);
  return s;
}

void WriteTable(std::ostream& out, const std::vector<LevelSummary>& rows) {
  char line[256];
  // The header and the rows below repeat the same column widths, so a change to one format must be
  // made in the other.
  std::snprintf(line, sizeof line, "%-5s %-10s %-7s %5s %5s %7s  %-15s %7s %11s %6s %5s %7s\n", "level", "scene", "bot",
                "runs", "wins", "win %", "95 % (Wilson)", "hp left", "left", "moves", "bombs", "game s");
  out << line;
  for (const LevelSummary& s : rows) {
    std::string interval = Fixed(100 * s.interval.low, 1) + "-" + Fixed(100 * s.interval.high, 1);
    std::string left = Fixed(s.counterLeft, 1) + " " + CounterUnit(s.scene);
    // The dash is for readers of the table only; the CSV still writes the number for this scene.
    std::string hp = s.scene == "extraction" ? "-" : Fixed(s.hitPoints, 1);
    // The temporary strings behind c_str() live until this whole call ends, so the pointers stay
    // valid while it formats.
    std::snprintf(line, sizeof line, "%-5d %-10s %-7s %5d %5d %7s  %-15s %7s %11s %6s %5s %7s\n", s.level,
                  s.scene.c_str(), BotName(s.bot), s.runs, s.wins, Fixed(100 * s.winRate(), 1).c_str(),
                  interval.c_str(), hp.c_str(), left.c_str(), Fixed(s.moves, 1).c_str(), Fixed(s.bombs, 1).c_str(),
                  Fixed(s.seconds, 1).c_str());
    out << line;
    if (s.timeouts) out << "      " << s.timeouts << " of its runs neither won nor lost within the bound\n";
  }
  out << "medians over every run; hp left: the hero's hit points at the end; left: the counter just before it\n";
}

std::string CsvOf(const std::vector<LevelSummary>& rows) {
  std::ostringstream csv;
  csv << "level,bot,runs,wins,win_rate,win_low,win_high,scene,hp_left,counter_left,moves_used,bombs_used,game_seconds,"
         "timeouts\n";
  // The order must match the header above. Winning 3 runs of 4 gives 0.750000 here and 75.0 in the
  // table. The scene is written without quotes, so it must not contain a comma.
  for (const LevelSummary& s : rows)
    csv << s.level << ',' << BotName(s.bot) << ',' << s.runs << ',' << s.wins << ',' << Fixed(s.winRate(), 6) << ','
        << Fixed(s.interval.low, 6) << ',' << Fixed(s.interval.high, 6) << ',' << s.scene << ','
        << Fixed(s.hitPoints, 2) << ',' << Fixed(s.counterLeft, 2) << ',' << Fixed(s.moves, 2) << ','
        << Fixed(s.bombs, 2) << ',' << Fixed(s.seconds, 2) << ',' << s.timeouts << '\n';
  return csv.str();
}

}  // namespace app
