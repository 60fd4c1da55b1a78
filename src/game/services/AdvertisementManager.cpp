#include "game/services/AdvertisementManager.h"

#include <string>

#include "engine/Engine.h"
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

void AdvertisementManager::Dump(nlohmann::json& out) const {
  auto* service = LocalAdvertService::Active(engine());
  out["initialized"] = service && service->isInitialized();
  out["ready"] = service && service->IsReady();
  out["shown"] = {{kVideo, service ? service->ShownCount(kVideo) : 0},
                  {kRewardedVideo, service ? service->ShownCount(kRewardedVideo) : 0}};
  out["cardShown"] = service && service->cardShown();
  out["cardPlacement"] = service && service->cardShown() ? nlohmann::json(service->cardPlacement()) : nullptr;
}

}  // namespace game
