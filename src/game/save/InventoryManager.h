#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "game/Found.h"
#include "game/save/InventoryPorts.h"
#include "game/save/SaveData.h"

namespace game {

class ActiveField;
class Item;

// The inventory screen: copies the catalogue into the item views when it is enabled, moves
// items between the views and the battle slots, and copies the counts and slot flags back into
// the record when it is disabled.
class InventoryManager : public engine::Behaviour {
 public:
  engine::ObjectHandle PickedObject;
  std::vector<engine::Ref<ActiveField>> activeWin;  // set in the scene, in slot order
  std::vector<engine::Ref<Item>> items;             // view i stands for catalogue entry i
  engine::ObjectHandle folderItems;                 // set in the scene
  engine::ObjectHandle folderActive;                // set in the scene
  SaveData* sv = nullptr;
  Found<InventoryTutorial> tutorial;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void PickObject(engine::GameObject* obj);
  void AddItem();
  void DeleteItem();

  const char* DumpName() const override { return "InventoryManager"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  ActiveField* FirstEmptySlot() const;
  void OnLoad(Item& item);
  bool ActiveIcons(Item& item);
  void AddToActiveIcons(Item& item);
  void AddItemCountInGame(Item& item, ActiveField& activeField);
  void PlaceInSlot(Item& item, ActiveField& slot);
};

}  // namespace game
