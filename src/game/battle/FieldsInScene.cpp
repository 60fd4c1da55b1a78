#include "game/battle/FieldsInScene.h"

#include <algorithm>

#include "engine/Fields.h"
#include "game/save/GameData.h"
#include "game/save/InventoryForScene.h"
#include "game/save/Saturating.h"

namespace game {

std::shared_ptr<SaveData::Items> FieldsInScene::PickedItem;
int FieldsInScene::indexPickedItem = 0;

namespace {

// Which request each bomb item arms; the flags cross the pieces they make.
struct BombItem {
  const char* name;
  bool ArmedItems::*request;
};
constexpr BombItem kBombs[] = {
    {"Colum", &ArmedItems::iscolumBom},
    {"Row", &ArmedItems::isRowBom},
    {"Ajeclt", &ArmedItems::isColorBom},
    {"Color", &ArmedItems::isWrappedBom},
};

// A slot as the player sees it, in one object: its picture, its number and whether it takes a tap.
void WriteSlot(engine::FieldVisitor& v, const char* name, const engine::GameObject* slot) {
  if (!slot) return v.Null(name);
  v.Object(name, [&] {
    if (auto* image = slot->GetComponent<engine::Image>()) {
      v("sprite", image->sprite)("fillAmount", image->fillAmount)("color", image->color);
      v("enabled", image->enabled && slot->activeInHierarchy());
    }
    v("text", slot->GetComponentInChildren<engine::Text>(true));
    auto* button = slot->GetComponent<engine::Button>();
    v("interactable", button && button->interactable);
  });
}

// An entry as a slot uses it: what it is and how many are left.
void WriteSlotItem(engine::FieldVisitor& v, const char* name, const SaveData::Items* item) {
  if (!item) return v.Null(name);
  v.Object(name, [&] {
    v("Tag", item->Tag)("Name", item->Name);
    v("Count", item->Count)("CountInGame", item->CountInGame);
    v("Countable", item->Countable)("isActive", item->isActive);
  });
}

}  // namespace

void FieldsInScene::Awake() {
  if (engine::GameObject* first = imageForItem[0].get())
    if (auto* image = first->GetComponent<engine::Image>()) originalSprite = image->sprite;
}

void FieldsInScene::Start() {
  gameData = FindObjectOfType<GameData>();
  BooleanFalse();
  GatherSlots();
  int damage = kBaseDamage;
  for (int i = 0; i < kSlots; ++i) {
    ShowSlot(i);
    const SaveData::Items* item = items[i].get();
    if (!item || !item->isActive || item->Countable) continue;
    if (item->Tag == "save") {
      saveActive = true;
      itemCount = SaturatingAdd(itemCount, item->Count);
      saveHero = saveHero1 = itemCount;
    } else if (item->Tag == "att") {
      damage = SaturatingAdd(damage, item->Count);
    }
  }
  // The damage is made afresh at every battle from the weapons in the slots, so that it neither
  // grows from one battle to the next nor depends on where the weapons stand.
  if (gameData) gameData->saveData.heroDamage = damage;
}

// Catalogue order is slot order; an active entry beyond the fourth has no slot.
void FieldsInScene::GatherSlots() {
  if (!gameData) return;
  const auto& catalogue = gameData->saveData.items;
  for (size_t i = 0; i < catalogue.size() && counter < kSlots; ++i) {
    const auto& entry = catalogue[i];
    if (!entry || !entry->isActive) continue;
    items[counter] = entry;
    InventoryForScene* pictures = InventoryForScene::instance;
    if (pictures && i < pictures->sprites.size()) itemsSprite[counter] = pictures->sprites[i];
    ++counter;
  }
  counter = 0;
}

void FieldsInScene::ShowSlot(int index) {
  engine::GameObject* slot = imageForItem[index].get();
  if (!slot) return;
  auto* image = slot->GetComponent<engine::Image>();
  auto* button = slot->GetComponent<engine::Button>();
  const SaveData::Items* item = items[index].get();
  bool filled = item && item->isActive;
  if (image) image->sprite = filled ? itemsSprite[index] : originalSprite;
  bool countable = filled && item->Countable;
  if (button) button->interactable = countable;
  SetSlotText(index, countable ? std::to_string(item->CountInGame) : "");
}

void FieldsInScene::SetSlotText(int index, const std::string& text) {
  if (index < 0 || index >= kSlots) return;
  if (engine::GameObject* slot = imageForItem[index].get())
    if (auto* label = slot->GetComponentInChildren<engine::Text>(true)) label->text = text;
}

void FieldsInScene::Update() {
  if (!saveHeroText) return;
  float fill = itemCount == 0 ? 0 : static_cast<float>(saveHero1) / static_cast<float>(itemCount);
  saveHeroText->fillAmount = std::clamp(fill, 0.f, 1.f);
}

void FieldsInScene::OnDisable() { PickedItem = nullptr; }

void FieldsInScene::OnDestroy() { PickedItem = nullptr; }

void FieldsInScene::OnItemButton(int index) {
  if (index < 0 || index >= kSlots || !items[index]) return;
  PickedItem = items[index];
  indexPickedItem = index;
  UseItem();
}

// Another bomb tapped before a piece is pressed replaces the request.
void FieldsInScene::UseItem() {
  if (!PickedItem || PickedItem->CountInGame == 0) return;
  for (const BombItem& bomb : kBombs) {
    if (PickedItem->Name != bomb.name) continue;
    BooleanFalse();
    this->*bomb.request = true;
    return;
  }
}

void FieldsInScene::BooleanFalse() { iscolumBom = isRowBom = isColorBom = isWrappedBom = false; }

void FieldsInScene::MinusCount() {
  if (!PickedItem || !PickedItem->Countable || PickedItem->CountInGame <= 0) return;
  --PickedItem->CountInGame;
  if (PickedItem->CountInGame == 0) PickedItem->isActive = false;
  SetSlotText(indexPickedItem, std::to_string(PickedItem->CountInGame));
}

void FieldsInScene::Fields(engine::FieldVisitor& v) const {
  v.Array("imageForItem", [&] {
    for (const auto& slot : imageForItem) WriteSlot(v, nullptr, slot.get());
  });
  v.Array("items", [&] {
    for (const auto& item : items) WriteSlotItem(v, nullptr, item.get());
  });
  v("itemsSprite", itemsSprite)("originalSprite", originalSprite);
  v("iscolumBom", iscolumBom)("isRowBom", isRowBom)("isColorBom", isColorBom)("isWrappedBom", isWrappedBom);
  WriteSlotItem(v, "PickedItem", PickedItem.get());
  v("indexPickedItem", indexPickedItem)("itemCount", itemCount);
  v("saveHero", saveHero)("saveHero1", saveHero1)("saveActive", saveActive)("saveHeroText", saveHeroText);
  v("counter", counter)("gameData", gameData);
}

}  // namespace game
