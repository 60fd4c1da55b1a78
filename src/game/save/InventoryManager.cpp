/*
 * Moves items between the list views and the battle slots. Awake finds the record and gathers the
 * views, OnEnable fills them and puts the items marked active back into slots, and OnDisable
 * writes the result to the record. In between, PickObject names the object that the next AddItem
 * or DeleteItem acts on: an item view for the first, a slot for the second.
 */
#include "game/save/InventoryManager.h"

#include <string>

#include "engine/Fields.h"
#include "game/save/ActiveField.h"
#include "game/save/GameData.h"
#include "game/save/Item.h"
#include "game/save/Saturating.h"

namespace game {

namespace {

SaveData::Items* Entry(SaveData* record, size_t i) {
  if (!record || i >= record->items.size()) return nullptr;
  return record->items[i].get();
}

void SetShown(Item& item, bool shown) { item.gameObject().SetActive(shown); }

}  // namespace

void InventoryManager::Awake() {
  sv = GameData::gameData ? &GameData::gameData->saveData : nullptr;
  // A view's position here is its catalogue index, so the children must stand in catalogue order;
  // inactive ones and those without an Item take no index.
  items.clear();
  if (auto* folder = folderItems.get())
    for (engine::GameObject* child : folder->transform.children())
      if (child->activeSelf())
        if (auto* item = child->GetComponent<Item>()) items.emplace_back(item);
}

void InventoryManager::Start() { tutorial = Found<InventoryTutorial>::Find(engine()); }

void InventoryManager::OnEnable() {
  for (size_t i = 0; i < items.size(); ++i) {
    Item* item = items[i].get();
    const SaveData::Items* entry = Entry(sv, i);
    if (!item || !entry) continue;
    item->Count = entry->Count;
    item->CountInGame = entry->CountInGame;
    item->Max = entry->Max;
    item->available = entry->Available;
    item->countable = entry->Countable;
    item->isActive = entry->isActive;
    item->ShowPlusCount();
    // Comes after the counts are copied, because OnLoad labels the slot from them and may give
    // copies back to `Count`.
    if (item->isActive) OnLoad(*item);
    if ((item->countable && item->Count == 0) || !item->available) SetShown(*item, false);
  }
}

void InventoryManager::OnDisable() {
  for (size_t i = 0; i < items.size(); ++i) {
    const Item* item = items[i].get();
    SaveData::Items* entry = Entry(sv, i);
    if (!item || !entry) continue;
    entry->isActive = item->isActive;
    entry->Count = item->Count;
    entry->CountInGame = item->CountInGame;
  }
}

void InventoryManager::PickObject(engine::GameObject* obj) { PickedObject = obj; }

ActiveField* InventoryManager::FirstEmptySlot() const {
  for (const auto& slot : activeWin)
    if (slot && slot->isEmpty) return slot.get();
  return nullptr;
}

void InventoryManager::PlaceInSlot(Item& item, ActiveField& slot) {
  if (auto* image = slot.image()) {
    if (auto* picture = item.imgToCopyInActive.get()) image->sprite = picture->sprite;
    image->enabled = true;
  }
  slot.isEmpty = false;
  item.isActive = true;
  slot.activeItem = &item;
}

// Restores a slot from the saved counts without taking another copy, unlike ActiveIcons: with
// `Count` 3 and `CountInGame` 2 the slot shows 2 and the view +3.
void InventoryManager::OnLoad(Item& item) {
  ActiveField* slot = FirstEmptySlot();
  if (!slot) {
    // No slot left for it: the item stays in the store rather than going into battle unseen,
    // and a bomb's copies come back to its count.
    item.isActive = false;
    if (item.countable) {
      // With 3 in the store and 2 meant for battle the count becomes 5; clearing `CountInGame`
      // keeps those 2 from being counted twice when the record is written.
      item.Count = SaturatingAdd(item.Count, item.CountInGame);
      item.CountInGame = 0;
      item.ShowPlusCount();
    }
    return;
  }
  PlaceInSlot(item, *slot);
  if (item.countable) {
    slot->SetLabel(std::to_string(item.CountInGame));
    item.ShowPlusCount();
    if (item.Count == 0) SetShown(item, false);
  } else {
    slot->SetLabel("+" + std::to_string(item.Count));
    SetShown(item, false);
  }
}

// A countable item stays picked, so after its first copy each further call adds one while
// `CountInGame` is below `Max` and the store has some left. For any other item the pick is
// dropped, even when no slot was free.
void InventoryManager::AddItem() {
  engine::GameObject* picked = PickedObject.get();
  if (Item* item = picked ? picked->GetComponent<Item>() : nullptr) {
    if (!item->countable) {
      // Only an item that found a slot leaves the list.
      if (ActiveIcons(*item)) SetShown(*item, false);
      PickedObject = {};
    } else if (!item->isActive) {
      ActiveIcons(*item);
    } else if (item->CountInGame < item->Max && item->Count > 0) {
      AddToActiveIcons(*item);
    }
  }
  if (tutorial) tutorial->InvenTutExitOff();
}

bool InventoryManager::ActiveIcons(Item& item) {
  ActiveField* slot = FirstEmptySlot();
  if (!slot) return false;
  if (item.countable)
    AddItemCountInGame(item, *slot);
  else
    slot->SetLabel("+" + std::to_string(item.Count));
  PlaceInSlot(item, *slot);
  return true;
}

void InventoryManager::AddToActiveIcons(Item& item) {
  for (const auto& slot : activeWin)
    if (slot && slot->activeItem.get() == &item) AddItemCountInGame(item, *slot);
}

// Moves one copy from the store to the slot: counts of 3 and 0 become 2 and 1. The view hides when
// its last copy leaves.
void InventoryManager::AddItemCountInGame(Item& item, ActiveField& activeField) {
  item.Count = SaturatingSub(item.Count, 1);
  item.CountInGame = SaturatingAdd(item.CountInGame, 1);
  activeField.SetLabel(std::to_string(item.CountInGame));
  item.ShowPlusCount();
  if (item.Count == 0) SetShown(item, false);
}

// Undoes a placement: all copies in the slot return to the store at once, so 2 in the store and 3
// in the slot become 5 and 0.
void InventoryManager::DeleteItem() {
  engine::GameObject* picked = PickedObject.get();
  ActiveField* slot = picked ? picked->GetComponent<ActiveField>() : nullptr;
  if (!slot || slot->isEmpty) return;
  if (auto* image = slot->image()) image->enabled = false;
  slot->isEmpty = true;
  if (Item* item = slot->activeItem.get()) {
    item->isActive = false;
    if (item->countable) {
      item->Count = SaturatingAdd(item->Count, item->CountInGame);
      item->CountInGame = 0;
      if (item->countTxt) item->countTxt->text = std::to_string(item->Count);
    }
    // The view may have been hidden when the item, or its last copy, went into the slot.
    SetShown(*item, true);
  }
  slot->activeItem = {};
  slot->SetLabel("");
  PickedObject = {};
}

void InventoryManager::Fields(engine::FieldVisitor& v) const {
  v("PickedObject", PickedObject)("activeWin", activeWin)("items", items);
  v("folderItems", folderItems)("folderActive", folderActive);
  // The record is named by the store that keeps it.
  v("sv", sv && GameData::gameData ? &GameData::gameData->gameObject() : nullptr)("tutorial", tutorial);
}

}  // namespace game
