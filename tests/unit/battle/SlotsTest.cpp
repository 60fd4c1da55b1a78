#include <climits>

#include "BattleFixture.h"
#include "engine/Graphics.h"

namespace battletest {
namespace {

engine::Text* SlotText(game::FieldsInScene& slots, int i) {
  return slots.imageForItem[i]->GetComponentInChildren<engine::Text>(true);
}
bool Tappable(game::FieldsInScene& slots, int i) {
  return slots.imageForItem[i]->GetComponent<engine::Button>()->interactable;
}

// Weapons make the damage afresh at every battle: it neither grows from battle to battle nor
// falls back to 3 because an armour item stands after the weapon in the slots.
TEST_F(BattleTest, HeroDamageIsThreePlusTheWeaponsInTheSlotsAtEveryBattle) {
  Play("hello", 0, [](game::SaveData& r) {
    Slot(r, kKunay, 4);
    Slot(r, kShell, 2);
  });
  EXPECT_EQ(game::GameData::gameData->saveData.heroDamage, 7);
  Play("hello", 0);
  EXPECT_EQ(game::GameData::gameData->saveData.heroDamage, 7);
  ASSERT_TRUE(Throw());
  EXPECT_FLOAT_EQ(selector().armorEnemy, 13);
  Play("hello", 0, [](game::SaveData& r) {
    r.items[kKunay]->isActive = false;
    r.items[kShell]->isActive = false;
  });
  EXPECT_EQ(game::GameData::gameData->saveData.heroDamage, 3);
}

TEST_F(BattleTest, TwoArmourItemsMakeOneShield) {
  Play("hello", 0, [](game::SaveData& r) {
    Slot(r, kArmor, 3);
    Slot(r, kShell, 5);
  });
  game::FieldsInScene& s = slots();
  EXPECT_EQ(s.itemCount, 8);
  EXPECT_EQ(s.saveHero, 8);
  EXPECT_EQ(s.saveHero1, 8);
  EXPECT_TRUE(s.saveActive);
  EXPECT_FLOAT_EQ(s.saveHeroText->fillAmount, 1);
  for (int i : {0, 1}) {
    EXPECT_EQ(SlotText(s, i)->text, "") << "armour shows no number";
    EXPECT_FALSE(Tappable(s, i));
  }
  EXPECT_EQ(s.imageForItem[0]->GetComponent<engine::Image>()->sprite, "item/Armor");
  EXPECT_EQ(s.imageForItem[1]->GetComponent<engine::Image>()->sprite, "item/Shell");
}

// Saved strengths at the top of the range add up to the top, never round to a negative shield.
TEST_F(BattleTest, StrengthsAtTheTopOfTheRangeStopThere) {
  Play("hello", 0, [](game::SaveData& r) {
    Slot(r, kArmor, INT_MAX);
    Slot(r, kShell, INT_MAX);
    Slot(r, kKunay, INT_MAX);
    Slot(r, 7, INT_MAX);  // the war fan, a second weapon
  });
  EXPECT_EQ(slots().itemCount, INT_MAX);
  EXPECT_EQ(game::GameData::gameData->saveData.heroDamage, INT_MAX);
}

TEST_F(BattleTest, NoActiveItemLeavesFourEmptySlotsAndAnEmptyShield) {
  Play("hello", 0);
  game::FieldsInScene& s = slots();
  for (int i = 0; i < game::FieldsInScene::kSlots; ++i) {
    EXPECT_EQ(s.imageForItem[i]->GetComponent<engine::Image>()->sprite, "item/empty");
    EXPECT_EQ(SlotText(s, i)->text, "");
    EXPECT_FALSE(Tappable(s, i));
    s.OnItemButton(i);
  }
  EXPECT_FALSE(s.iscolumBom || s.isRowBom || s.isColorBom || s.isWrappedBom);
  EXPECT_EQ(s.itemCount, 0);
  EXPECT_FLOAT_EQ(s.saveHeroText->fillAmount, 0);
}

TEST_F(BattleTest, AFifthActiveEntryHasNoSlot) {
  Play("hello", 0, [](game::SaveData& r) {
    for (int i : {0, 1, 2, 3}) {
      Slot(r, i, 1);
      r.items[i]->CountInGame = 1;
    }
    Slot(r, kArmor, 5);
  });
  game::FieldsInScene& s = slots();
  EXPECT_EQ(*s.items[3]->Name, "Color");
  EXPECT_EQ(s.itemCount, 0) << "the armour after four bombs is not in the battle";
}

}  // namespace
}  // namespace battletest
