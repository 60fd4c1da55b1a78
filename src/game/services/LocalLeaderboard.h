#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct LeaderboardEntry {
  std::string userName;
  std::int64_t score = 0;
  bool operator==(const LeaderboardEntry&) const = default;
};

// The games service's leaderboards, kept on this device: the best scores of each leaderboard,
// highest first, in one JSON file that is rewritten whole at every accepted report.
class LocalLeaderboard {
 public:
  static constexpr std::size_t kMaxEntries = 10;  // per leaderboard
  static constexpr std::size_t kMaxBoards = 16;
  static constexpr std::size_t kMaxIdLength = 128;

  // Reads the table from `file` (empty: memory only). Returns the failure, or an empty string;
  // after a failure the table starts empty and the damaged file is replaced at the next report.
  std::string Open(std::filesystem::path file);
  // Enters a score; one below the kept best scores is still a report that went well. Returns
  // the failure, or an empty string; a failed report leaves the table as it was.
  std::string Report(const std::string& leaderboardId, LeaderboardEntry entry);
  std::vector<LeaderboardEntry> Top(const std::string& leaderboardId) const;
  // How the file's write in the last report went (its failure, or empty); none when it wrote nothing.
  const std::optional<std::string>& lastWrite() const { return lastWrite_; }

 private:
  using Table = std::map<std::string, std::vector<LeaderboardEntry>>;
  std::filesystem::path file_;
  Table table_;
  std::optional<std::string> lastWrite_;
};

}  // namespace game
