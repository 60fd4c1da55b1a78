#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace game {

// The game's side of the games service: signs the player in when its scene starts, reports level
// scores to the leaderboard and opens the leaderboard screen. The game never acts on an answer.
class GooglePlayLeaderboard : public engine::Behaviour {
 public:
  void Start() override;

  // Callable from any scene; the service must have been set up by a start in this scene or an
  // earlier one, or the report is lost with a log line.
  static void AddScoreToLeaderboard(engine::Engine& engine, const std::string& leaderboardId, int score);
  void ShowLeaderboardsUI();

  const char* DumpName() const override { return "GooglePlayLeaderboard"; }
  void Fields(engine::FieldVisitor& v) const override;
};

}  // namespace game
