/*
 * Creates an object for each outside service, named after the component it carries, and returns it
 * for further wiring. Nothing checks for an existing one, so call each once per scene.
 */
#include "scenes/common/ServiceObjects.h"

#include "game/services/AdvertisementManager.h"
#include "game/services/GooglePlayLeaderboard.h"

namespace scenes {

engine::GameObject& AddLeaderboard(engine::Scene& scene) {
  auto& object = scene.CreateObject("GooglePlayLeaderboard");
  object.AddComponent<game::GooglePlayLeaderboard>();
  return object;
}

engine::GameObject& AddAdverts(engine::Scene& scene) {
  auto& object = scene.CreateObject("AdvertisementManager");
  object.AddComponent<game::AdvertisementManager>();
  return object;
}

}  // namespace scenes
