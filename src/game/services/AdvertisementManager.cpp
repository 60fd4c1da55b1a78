/*
 * Passes advert requests from the game to the advertising service and writes that service's state
 * to the dump. Start sets the service up with the configured game identifier. The static show
 * calls look it up through the engine each time, so they hold no pointer that a scene change could
 * leave stale.
 */
#include "game/services/AdvertisementManager.h"

#include <initializer_list>
#include <string>

#include "engine/Engine.h"
#include "engine/Fields.h"
#include "game/services/LocalAdvertService.h"
#include "game/services/ServiceSettings.h"

namespace game {

namespace {
// Readiness is asked for the service's default placement, whichever placement follows.
void ShowWhenReady(engine::Engine& engine, const char* placement) {
  auto* service = LocalAdvertService::Active(engine);
  if (service && service->IsReady()) service->Show(placement);
}
}  // namespace

void AdvertisementManager::Start() { LocalAdvertService::Initialize(engine(), LoadServiceSettings(engine()).gameId); }

void AdvertisementManager::ShowAdvertisement(engine::Engine& engine) { ShowWhenReady(engine, kVideo); }

void AdvertisementManager::ShowRewardedVideo(engine::Engine& engine) { ShowWhenReady(engine, kRewardedVideo); }

void AdvertisementManager::Fields(engine::FieldVisitor& v) const {
  auto* service = LocalAdvertService::Active(engine());
  // The service may be absent here, so each value has a fallback of false, 0 or null and the dump
  // keeps the same keys.
  v("initialized", service && service->isInitialized())("ready", service && service->IsReady());
  v.Object("shown", [&] {
    for (const char* placement : {kVideo, kRewardedVideo}) v(placement, service ? service->ShownCount(placement) : 0);
  });
  const bool cardShown = service && service->cardShown();
  v("cardShown", cardShown);
  if (cardShown)
    v("cardPlacement", service->cardPlacement());
  else
    v.Null("cardPlacement");
}

}  // namespace game
