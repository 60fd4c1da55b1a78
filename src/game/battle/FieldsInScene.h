#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Graphics.h"
#include "game/board/BoardPorts.h"
#include "game/save/SaveData.h"

namespace game {

class GameData;

// The four battle slots beside the board: the bombs the player can arm during the battle, the
// armour that makes the hero's shield and the weapons that make his damage.
class FieldsInScene : public engine::Behaviour, public ArmedItems {
 public:
  static constexpr int kSlots = 4;
  static constexpr int kBaseDamage = 3;  // the hero's damage with no weapon

  std::array<engine::ObjectHandle, kSlots> imageForItem;       // slot buttons, each with a child text
  std::string originalSprite;                                  // the empty slot's picture
  std::array<std::shared_ptr<SaveData::Items>, kSlots> items;  // the save record's own entries
  std::array<std::string, kSlots> itemsSprite;
  static std::shared_ptr<SaveData::Items> PickedItem;
  static int indexPickedItem;
  engine::Ref<engine::Image> saveHeroText;  // the shield bar
  int counter = 0;
  engine::Ref<GameData> gameData;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnItemButton(int index);
  void UseItem();
  void BooleanFalse();
  void MinusCount() override;

  const char* DumpName() const override { return "FieldsInScene"; }
  void Fields(engine::FieldVisitor& v) const override;

 private:
  void GatherSlots();
  void ShowSlot(int index);
  void SetSlotText(int index, const std::string& text);
};

}  // namespace game
