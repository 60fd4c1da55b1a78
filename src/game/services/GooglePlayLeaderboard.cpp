#include "game/services/GooglePlayLeaderboard.h"

#include <cstdint>

#include "engine/Engine.h"
#include "game/services/LocalGamesService.h"
#include "game/services/ServiceSettings.h"

namespace game {

void GooglePlayLeaderboard::Start() {
  auto& service = LocalGamesService::Activate(engine(), LoadServiceSettings(engine()).leaderboard_best_god);
  service.Authenticate();
}

void GooglePlayLeaderboard::AddScoreToLeaderboard(engine::Engine& engine, const std::string& leaderboardId,
                                                  int score) {
  if (auto* service = LocalGamesService::Active(engine))
    service->ReportScore(static_cast<std::int64_t>(score), leaderboardId);
  else
    engine.log.Write("games service: score " + std::to_string(score) + " not reported: not set up");
}

void GooglePlayLeaderboard::ShowLeaderboardsUI() {
  if (auto* service = LocalGamesService::Active(engine())) service->ShowLeaderboardUI();
}

void GooglePlayLeaderboard::Dump(nlohmann::json& out) const {
  auto* service = LocalGamesService::Active(engine());
  out["signedIn"] = service && service->signedIn();
  out["userName"] = service && service->signedIn() ? nlohmann::json(service->userName()) : nullptr;
  auto last = service ? service->lastReportedScore() : std::nullopt;
  out["lastReportedScore"] = last ? nlohmann::json(*last) : nullptr;
  out["leaderboardShown"] = service && service->leaderboardShown();
  nlohmann::json scores = nlohmann::json::array();
  if (service)
    for (auto& entry : service->Top(service->shownLeaderboardId())) scores.push_back(entry.score);
  out["scores"] = std::move(scores);
}

}  // namespace game
