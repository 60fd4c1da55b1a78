#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Graphics.h"
#include "game/services/LocalLeaderboard.h"
#include "game/services/LocalPlayerProfile.h"

namespace game {

// The games service on this device: signs the local player in, takes score reports into the
// local leaderboard file and shows its own leaderboard screen. Its failures are log lines; each
// operation also answers whether it went well, which the game is free to ignore.
class LocalGamesService : public engine::Behaviour {
 public:
  // The service that a scene has set up, or null.
  static LocalGamesService* Active(engine::Engine& engine);
  // Sets the service up, or finds it set up by an earlier scene; `leaderboardId` is the one its
  // screen shows.
  static LocalGamesService& Activate(engine::Engine& engine, const std::string& leaderboardId);

  bool Authenticate();
  bool ReportScore(std::int64_t score, const std::string& leaderboardId);
  void ShowLeaderboardUI();
  void CloseLeaderboardUI();

  bool signedIn() const { return player_.authenticated(); }
  const std::string& userName() const { return player_.userName(); }
  std::optional<std::int64_t> lastReportedScore() const { return lastReportedScore_; }
  bool leaderboardShown() const;
  const std::string& shownLeaderboardId() const { return shownLeaderboardId_; }
  std::vector<LeaderboardEntry> Top(const std::string& leaderboardId) const { return board_.Top(leaderboardId); }

  void BuildScreens(engine::GameObject& canvas);

 private:
  void ShowTexts();
  void Fail(const std::string& what);

  LocalPlayerProfile player_;
  LocalLeaderboard board_;
  bool opened_ = false;
  std::string shownLeaderboardId_;
  std::optional<std::int64_t> lastReportedScore_;
  engine::ObjectHandle screen_;
  engine::Ref<engine::Text> titleText_;
  engine::Ref<engine::Text> emptyNote_;
  std::vector<engine::Ref<engine::Text>> rankTexts_;
  std::vector<engine::Ref<engine::Text>> scoreTexts_;
};

}  // namespace game
