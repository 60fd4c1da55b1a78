#pragma once

#include "engine/Scene.h"

namespace scenes {

// The objects of the outside services, for the scenes that hold them: the leaderboard (sign-in
// at start, the screen for a leaderboard button) and the adverts (set-up at start).
engine::GameObject& AddLeaderboard(engine::Scene& scene);
engine::GameObject& AddAdverts(engine::Scene& scene);

}  // namespace scenes
