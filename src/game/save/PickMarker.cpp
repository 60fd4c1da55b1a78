/*
 * Each Update moves the ring onto the object the inventory has picked and puts that item's
 * localised name in the caption. A picked object that is inactive in the hierarchy counts as
 * nothing picked: the ring is hidden and the caption emptied.
 */
#include "game/save/PickMarker.h"

#include "game/localisation/LocalizationManager.h"
#include "game/save/ActiveField.h"
#include "game/save/Item.h"

namespace game {

namespace {

// The item a picked object stands for: the view itself, or the view in a picked slot.
const engine::GameObject* ItemView(const engine::GameObject& picked) {
  if (picked.GetComponent<Item>()) return &picked;
  if (auto* slot = picked.GetComponent<ActiveField>())
    if (auto* item = slot->activeItem.get()) return &item->gameObject();
  return nullptr;
}

}  // namespace

void PickMarker::Update() {
  engine::GameObject* picked = manager ? manager->PickedObject.get() : nullptr;
  const bool shown = picked && picked->activeInHierarchy();
  if (auto* r = ring.get()) {
    r->SetActive(shown);
    if (shown) r->transform.SetPosition(picked->transform.position());
  }
  if (!caption) return;
  std::string name;
  const engine::GameObject* view = shown ? ItemView(*picked) : nullptr;
  auto* texts = LocalizationManager::Instance();
  // The name stays empty without a matching view; if a view is listed twice, the later entry wins.
  for (const auto& [object, key] : captions)
    if (view && object.get() == view && texts) name = texts->GetText(key);
  caption->text = name;
}

}  // namespace game
