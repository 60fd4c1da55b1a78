/*
 * Forwards sign-in, scores and the leaderboard screen to the games service, and writes its state
 * to the dump. Start activates the service before signing in; the other methods look it up on each
 * call and handle its absence themselves.
 */
#include "game/services/GooglePlayLeaderboard.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/Fields.h"
#include "game/services/LocalGamesService.h"
#include "game/services/ServiceSettings.h"

namespace game {

void GooglePlayLeaderboard::Start() {
  auto& service = LocalGamesService::Activate(engine(), LoadServiceSettings(engine()).leaderboard_best_god);
  // The result is dropped: the service logs a failed sign-in itself, and refuses scores while no
  // player is signed in.
  service.Authenticate();
}

void GooglePlayLeaderboard::AddScoreToLeaderboard(engine::Engine& engine, const std::string& leaderboardId, int score) {
  if (auto* service = LocalGamesService::Active(engine))
    service->ReportScore(static_cast<std::int64_t>(score), leaderboardId);
  else
    engine.log.Write("games service: score " + std::to_string(score) + " not reported: not set up");
}

void GooglePlayLeaderboard::ShowLeaderboardsUI() {
  if (auto* service = LocalGamesService::Active(engine())) service->ShowLeaderboardUI();
}

void GooglePlayLeaderboard::Fields(engine::FieldVisitor& v) const {
  auto* service = LocalGamesService::Active(engine());
  const bool signedIn = service && service->signedIn();
  v("signedIn", signedIn);
  if (signedIn)
    v("userName", service->userName());
  else
    v.Null("userName");
  v("lastReportedScore", service ? service->lastReportedScore() : std::nullopt);
  v("leaderboardShown", service && service->leaderboardShown());
  v.Array("scores", [&] {
    // Lists the scores of the leaderboard the screen is set to show, whether or not it is open;
    // without a service the array is empty.
    if (service)
      for (const auto& entry : service->Top(service->shownLeaderboardId())) v(nullptr, entry.score);
  });
}

}  // namespace game
