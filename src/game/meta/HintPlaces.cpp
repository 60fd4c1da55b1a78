/*
 * Awake binds four messages to two actions, moving the hint and showing or hiding the counters.
 * The handles are resolved when a message arrives, so one whose object is absent is simply
 * ignored.
 */
#include "game/meta/HintPlaces.h"

#include "game/names/Messages.h"

namespace game {

void HintPlaces::Awake() {
  OnMessage(message::kPointForge, [this] { Place(atForge); });
  OnMessage(message::kPointInventory, [this] { Place(atInventory); });
  OnMessage(message::kShowCounters, [this] { ShowCounters(true); });
  OnMessage(message::kHideCounters, [this] { ShowCounters(false); });
}

void HintPlaces::Place(engine::Vector2 at) {
  if (auto* h = hint.get()) h->transform.localPosition = {at.x, at.y, 0};
}

void HintPlaces::ShowCounters(bool shown) {
  if (auto* c = counters.get()) c->SetActive(shown);
}

}  // namespace game
