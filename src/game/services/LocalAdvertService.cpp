/*
 * Shows adverts as a timed card on a canvas that is built once. The methods share cardPlacement_,
 * and a non-empty name there counts as an advert on the screen: Show sets it, CloseAdvert clears
 * it, and Update measures unscaled time from shownAt_ until it closes the card. The close button
 * ends in the same CloseAdvert, so both ways out leave the same state.
 */
#include "game/services/LocalAdvertService.h"

#include "engine/Engine.h"
#include "game/services/KeptService.h"
#include "game/services/ServiceUi.h"

namespace game {

LocalAdvertService* LocalAdvertService::Active(engine::Engine& engine) {
  return engine.FindObjectOfType<LocalAdvertService>();
}

LocalAdvertService& LocalAdvertService::Initialize(engine::Engine& engine, const std::string& gameId) {
  auto& service = KeptService<LocalAdvertService>(engine, "LocalAdvertService", serviceui::kAdvertOrder);
  // An empty identifier leaves gameId_ as it was, so a service initialised by an earlier scene
  // stays initialised.
  if (gameId.empty())
    engine.log.Write("advertising service: not initialised: no game identifier");
  else
    service.gameId_ = gameId;
  return service;
}

bool LocalAdvertService::IsReady() const { return isInitialized() && !cardShown(); }

void LocalAdvertService::Show(const std::string& placement) {
  // A request made during an advert is refused here, before the count, the name or the start time
  // changes, so the running card keeps its full time.
  if (!IsReady()) {
    engine().log.Write("advertising service: " + placement + " not shown: not ready");
    return;
  }
  // A placement not seen before starts at 0 in the map, so its first showing counts as 1.
  ++shown_[placement];
  cardPlacement_ = placement;
  shownAt_ = engine().clock.unscaledTime;
  if (placementText_) placementText_->text = placement;
  // The card outlives scene changes, so it reads its texts in the language of the moment.
  if (titleText_) titleText_->text = serviceui::Localised("advert.title", "Advert");
  if (messageText_) messageText_->text = serviceui::Localised("advert.message", "Forge your legend");
  // Clears the fill left by the previous advert, which would otherwise show until the next Update.
  if (progress_) progress_->fillAmount = 0;
  if (auto* card = card_.get()) card->SetActive(true);
}

void LocalAdvertService::CloseAdvert() {
  // Clearing the name is what stops Update and lets IsReady hold again, even if the card object is
  // gone.
  cardPlacement_.clear();
  if (auto* card = card_.get()) card->SetActive(false);
}

int LocalAdvertService::ShownCount(const std::string& placement) const {
  auto it = shown_.find(placement);
  return it == shown_.end() ? 0 : it->second;
}

bool LocalAdvertService::cardShown() const { return !cardPlacement_.empty(); }

void LocalAdvertService::Update() {
  if (!cardShown()) return;
  double elapsed = engine().clock.unscaledTime - shownAt_;
  if (elapsed >= kCardSeconds) {
    CloseAdvert();
    return;
  }
  // Two seconds into the five gives a fill of 0.4. The test above closes the card at five, so the
  // fraction stays below 1.
  if (progress_) progress_->fillAmount = static_cast<float>(elapsed / kCardSeconds);
}

void LocalAdvertService::BuildScreens(engine::GameObject& canvas) {
  using serviceui::AddText;
  auto& panel = serviceui::AddScreen(canvas, "AdvertCard", {560, 760});
  // The handle is to the panel's parent, so showing and hiding act on the whole screen and not on
  // the panel alone.
  card_ = panel.transform.parent();
  titleText_ = &AddText(panel, "Title", {0, 240}, {400, 80}, 52);
  auto& placement = AddText(panel, "Placement", {0, 175}, {440, 50}, 30);
  placementText_ = &placement;
  messageText_ = &AddText(panel, "Message", {0, 0}, {480, 200}, 40);
  auto& track = serviceui::AddImage(panel, "ProgressTrack", {0, -240}, {400, 24}, "white");
  track.color = {serviceui::kInk.r, serviceui::kInk.g, serviceui::kInk.b, 0.2f};
  track.raycastTarget = false;
  auto& bar = serviceui::AddImage(track.gameObject(), "Progress", {}, {400, 24}, "white");
  bar.color = {0.85f, 0.55f, 0.2f, 1};
  bar.fillMethod = engine::FillMethod::Horizontal;
  bar.raycastTarget = false;
  progress_ = &bar;
  serviceui::AddCloseButton(panel, "AdvertisementManager.CloseAdvertisement",
                            [self = engine::Ref<LocalAdvertService>(this)] {
                              if (self) self->CloseAdvert();
                            });
}

}  // namespace game
