/*
 * Plays a batch of levels with the bots and reports how they did. The options become a flat list
 * of tasks, one for each level, bot and seed, and a result has the same index as its task whether
 * it was played in this process or in a forked one. Forked processes hand their results back as
 * text lines in temporary files, which the parent decodes into the shared order. The summary
 * depends on that order, since it cuts the results into blocks of one level and one bot.
 */
#include "app/play/LevelsPlay.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <sstream>

#include "app/RunGame.h"
#include "app/play/LevelRecord.h"
#include "app/play/PlaySummary.h"
#include "engine/DurableFile.h"
#include "scenes/common/LevelData.h"

namespace app {

namespace {

constexpr int kMaxRuns = 100000;
constexpr int kMaxJobs = 64;

// Accepts a number from `low` to `high`, both included, and leaves `value` untouched on failure.
// std::stoi throws on text without a number or with one too large, but stops quietly at a stray
// character: "12x" gives `used` 2 against a size of 3 and is refused.
bool ReadCount(const std::string& text, int low, int high, int& value) {
  try {
    size_t used = 0;
    int read = std::stoi(text, &used);
    if (used != text.size() || read < low || read > high) return false;
    value = read;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// "A-B" or one index "A", both ends within the level list's bounds.
bool ReadRange(const std::string& text, int& first, int& last) {
  // A lone index fills both ends, so "7" means 7 to 7. A leading dash leaves an empty first part,
  // so "-3" is refused.
  const size_t dash = text.find('-');
  if (dash == std::string::npos) return ReadCount(text, 0, 99, first) && ReadCount(text, 0, 99, last);
  // Both ends are stored before they are compared: "5-2" returns false with `first` and `last`
  // already changed.
  return ReadCount(text.substr(0, dash), 0, 99, first) && ReadCount(text.substr(dash + 1), 0, 99, last) &&
         first <= last;
}

// One play to make: which level, by which bot, with which seed.
struct Task {
  int level;
  BotKind bot;
  int seed;
};

// Seventeen significant digits bring a double back exactly, so a result that went through a file
// equals one kept in memory. Decode reads the fields in this order; change the two together.
std::string Encode(const RunResult& r) {
  char line[160];
  std::snprintf(line, sizeof line, "%d %d %.17g %d %d %d %.17g\n", r.won, r.timedOut, r.hitPoints, r.counterLeft,
                r.moves, r.bombs, r.seconds);
  return line;
}

bool Decode(const std::string& line, RunResult& r) {
  std::istringstream in(line);
  int won = 0, timedOut = 0;
  if (!(in >> won >> timedOut >> r.hitPoints >> r.counterLeft >> r.moves >> r.bombs >> r.seconds)) return false;
  r.won = won;
  r.timedOut = timedOut;
  return true;
}

RunResult Play(const GameConfig& config, ClipLengths& clips, const Task& task) {
  return PlayLevelOnce(config, clips, task.level, task.bot, static_cast<uint64_t>(task.seed));
}

// A single write may take only part of the text, so the loop offers the rest from where it
// stopped.
bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Every task in `jobs` processes side by side, each taking every jobs-th task and writing its
// results, one line a task, to a nameless temporary file of its own.
bool PlayInProcesses(const GameConfig& config, const std::vector<Task>& tasks, int jobs,
                     std::vector<RunResult>& results, std::ostream& err) {
  struct Worker {
    pid_t pid = -1;
    std::FILE* file = nullptr;
  };
  std::vector<Worker> workers(static_cast<size_t>(jobs));
  bool sound = true;
  for (int w = 0; w < jobs; ++w) {
    Worker& worker = workers[static_cast<size_t>(w)];
    worker.file = std::tmpfile();
    if (!worker.file) {
      err << "cannot make a temporary file for the results\n";
      sound = false;
      break;
    }
    // Empties the stdio buffers before the fork, so that the child does not start with a copy of
    // pending output.
    std::fflush(nullptr);
    worker.pid = ::fork();
    if (worker.pid < 0) {
      err << "cannot start a process for the runs\n";
      sound = false;
      break;
    }
    if (worker.pid == 0) {
      // The child ends with _exit after its tasks, so it neither goes on with this loop nor runs
      // the exit handlers it inherited. A failed write or a caught exception reaches the parent as
      // status 1.
      int status = 0;
      try {
        ClipLengths clips;
        // With 3 jobs, worker 1 plays tasks 1, 4, 7 and so on.
        for (size_t i = static_cast<size_t>(w); i < tasks.size(); i += static_cast<size_t>(jobs))
          if (!WriteAll(::fileno(worker.file), Encode(Play(config, clips, tasks[i])))) status = 1;
      } catch (const std::exception& e) {
        std::fprintf(stderr, "a run stopped: %s\n", e.what());
        status = 1;
      }
      ::_exit(status);
    }
  }
  // Runs even when a start failed above, so that children already going are waited for and the
  // files closed. A worker that was never forked keeps a pid of -1 and is not waited for.
  for (int w = 0; w < jobs; ++w) {
    Worker& worker = workers[static_cast<size_t>(w)];
    if (worker.pid > 0) {
      int status = 0;
      if (::waitpid(worker.pid, &status, 0) != worker.pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        err << "a process of the runs failed\n";
        sound = false;
      }
      // After one failure the remaining children are still waited for, but their results are not
      // read, as the caller discards them all.
      if (sound) {
        // Parent and child share one file offset, which the child's writes have moved to the end.
        // The lines carry no task number: only walking the same steps as the child matches each to
        // its task.
        std::rewind(worker.file);
        char line[256];
        for (size_t i = static_cast<size_t>(w); i < tasks.size(); i += static_cast<size_t>(jobs))
          if (!std::fgets(line, sizeof line, worker.file) || !Decode(line, results[i])) {
            err << "a process of the runs left its results short\n";
            sound = false;
            break;
          }
      }
    }
    if (worker.file) std::fclose(worker.file);
  }
  return sound;
}

}  // namespace

// Words are taken in pairs of name and value, so a last word without a partner is refused before
// its name is checked. A repeated option replaces the earlier value, and options read before a bad
// one stay set.
bool ParsePlayOptions(const std::vector<std::string>& args, PlayOptions& options, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (i + 1 >= args.size()) {
      error = name + " needs a value";
      return false;
    }
    const std::string& value = args[++i];
    bool good = true;
    if (name == "--runs")
      good = ReadCount(value, 1, kMaxRuns, options.runs);
    else if (name == "--jobs")
      good = ReadCount(value, 1, kMaxJobs, options.jobs);
    else if (name == "--levels")
      good = ReadRange(value, options.first, options.last);
    else if (name == "--csv")
      options.csv = value, good = !value.empty();
    else if (name == "--bot") {
      good = value == "novice" || value == "skilled";
      // One named bot replaces the default pair. An unknown name is stored as skilled too, but
      // `good` is already false and the call fails.
      options.bots = {value == "novice" ? BotKind::novice : BotKind::skilled};
    } else {
      error = "unknown option " + name;
      return false;
    }
    if (!good) {
      error = "bad value for " + name + ": " + value;
      return false;
    }
  }
  return true;
}

int RunLevelsPlay(const PlayOptions& options, const std::filesystem::path& worldFile, std::ostream& out,
                  std::ostream& err) {
  GameConfig config = FindGameConfig(err);
  if (!config.dataMissing.empty()) return 1;
  config.worldFile = worldFile;
  // Loaded before any fork, so the children inherit this data with `config`.
  config.levelData = scenes::LoadLevelData(config);
  // The same check as `levels check`: a level with faults builds no board to play on.
  auto named = [](const std::string& tag) { return engine::Template{tag, {}}; };
  // Faults found while loading are reported alone; only data that loaded without them is read as a
  // world.
  const std::vector<std::string> faults = config.levelData->faults.empty()
                                              ? game::ReadWorld(config.levelData->data, named).faults
                                              : config.levelData->faults;
  if (!faults.empty()) {
    for (const std::string& fault : faults) err << fault << "\n";
    return 1;
  }
  std::vector<int> levels;
  for (int level = options.first; level <= options.last; ++level) {
    if (SceneOfLevel(level).empty())
      err << "level " << level << ": no button of the game opens it; not played\n";
    else
      levels.push_back(level);
  }
  std::vector<Task> tasks;
  // The seed must stay the innermost loop: the summary below expects all runs of one level and bot
  // side by side.
  for (int level : levels)
    for (BotKind bot : options.bots)
      for (int seed = 1; seed <= options.runs; ++seed) tasks.push_back({level, bot, seed});
  std::vector<RunResult> results(tasks.size());
  if (options.jobs > 1) {
    if (!PlayInProcesses(config, tasks, options.jobs, results, err)) return 1;
  } else {
    ClipLengths clips;
    for (size_t i = 0; i < tasks.size(); ++i) results[i] = Play(config, clips, tasks[i]);
  }
  std::vector<LevelSummary> rows;
  // With 200 runs and both bots, results 0 to 199 are the first level's novice row and 200 to 399
  // its skilled row.
  for (size_t i = 0; i < tasks.size(); i += static_cast<size_t>(options.runs)) {
    std::vector<RunResult> runs(results.begin() + static_cast<long>(i),
                                results.begin() + static_cast<long>(i) + options.runs);
    rows.push_back(Summarise(tasks[i].level, SceneOfLevel(tasks[i].level), tasks[i].bot, runs));
  }
  WriteTable(out, rows);
  if (!options.csv.empty()) {
    // The table is already out by now, so a failed CSV write changes only the exit status and adds
    // a message.
    std::string problem = engine::WriteFileDurably(options.csv, CsvOf(rows));
    if (!problem.empty()) {
      err << "cannot write " << options.csv.string() << ": " << problem << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace app
