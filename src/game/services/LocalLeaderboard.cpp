/*
 * Keeps ranked score lists in memory and mirrors them in one JSON file. Open replaces the table
 * with what the file holds, checked entry by entry and refused whole at the first misfit. Report
 * changes a copy, writes that out and only then adopts it, so a score that could not be saved does
 * not show up in Top either. Both ways in keep each list sorted highest first, which the binary
 * search in Report relies on.
 */
#include "game/services/LocalLeaderboard.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "game/services/LocalPlayerProfile.h"
#include "game/services/ServiceFiles.h"

namespace game {

namespace {

using nlohmann::json;

constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

std::optional<LeaderboardEntry> ReadEntry(const json& item) {
  if (!item.is_object() || item.size() != 2) return std::nullopt;
  auto name = BoundedString(item, "userName", LocalPlayerProfile::kMaxNameLength);
  auto score = item.find("score");
  if (!name || score == item.end() || !score->is_number_integer()) return std::nullopt;
  // The parser stores integers too big for int64_t as unsigned, and get would convert them without
  // complaint: 9223372036854775808 would turn into a negative score.
  if (score->is_number_unsigned() && score->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
    return std::nullopt;
  return LeaderboardEntry{*name, score->get<std::int64_t>()};
}

bool HigherFirst(const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.score > b.score; }

using Table = std::map<std::string, std::vector<LeaderboardEntry>>;

// Only the shape this file is written in: {"<id>": [{"userName", "score"}, ...], ...}.
std::optional<Table> ReadTable(const json& document) {
  if (!document.is_object() || document.size() > LocalLeaderboard::kMaxBoards) return std::nullopt;
  Table table;
  for (auto& [id, scores] : document.items()) {
    if (id.empty() || id.size() > LocalLeaderboard::kMaxIdLength) return std::nullopt;
    if (!scores.is_array() || scores.size() > LocalLeaderboard::kMaxEntries) return std::nullopt;
    auto& board = table[id];
    for (auto& item : scores) {
      auto entry = ReadEntry(item);
      if (!entry) return std::nullopt;
      board.push_back(std::move(*entry));
    }
    // A hand-edited file may be out of order. The stable sort keeps equal scores in the order the
    // file gives them.
    std::stable_sort(board.begin(), board.end(), HigherFirst);
  }
  return table;
}

json WriteTable(const Table& table) {
  json document = json::object();
  for (auto& [id, board] : table) {
    json scores = json::array();
    for (auto& entry : board) scores.push_back({{"userName", entry.userName}, {"score", entry.score}});
    document[id] = std::move(scores);
  }
  return document;
}

}  // namespace

std::string LocalLeaderboard::Open(std::filesystem::path file) {
  file_ = std::move(file);
  table_.clear();
  if (file_.empty()) return {};
  JsonFileRead read = ReadJsonFile(file_, kMaxFileBytes);
  if (!read.error.empty()) return read.error;
  if (!read.document) return {};
  auto table = ReadTable(*read.document);
  if (!table) return file_.string() + " is not a leaderboard file";
  table_ = std::move(*table);
  return {};
}

std::string LocalLeaderboard::Report(const std::string& leaderboardId, LeaderboardEntry entry) {
  // Cleared before the checks, so that an early return does not leave the outcome of the previous
  // report showing.
  lastWrite_.reset();
  if (leaderboardId.empty() || leaderboardId.size() > kMaxIdLength) return "no such leaderboard";
  // Only a new id can hit this limit; with 16 boards kept, a known one still takes scores.
  if (!table_.count(leaderboardId) && table_.size() >= kMaxBoards) return "too many leaderboards";
  Table next = table_;
  auto& board = next[leaderboardId];
  // An equal score does not push out one that was there first.
  board.insert(std::upper_bound(board.begin(), board.end(), entry, HigherFirst), std::move(entry));
  if (board.size() > kMaxEntries) board.resize(kMaxEntries);
  // On a full board whose lowest score is 50, a report of 50 goes in eleventh and is cut off
  // again, so the copy equals the table and no write is needed.
  if (next == table_) return {};
  if (!file_.empty()) {
    lastWrite_ = WriteJsonFile(file_, WriteTable(next));
    if (!lastWrite_->empty()) return *lastWrite_;
  }
  table_ = std::move(next);
  return {};
}

std::vector<LeaderboardEntry> LocalLeaderboard::Top(const std::string& leaderboardId) const {
  auto it = table_.find(leaderboardId);
  return it == table_.end() ? std::vector<LeaderboardEntry>{} : it->second;
}

}  // namespace game
