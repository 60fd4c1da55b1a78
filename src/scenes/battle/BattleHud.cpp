/*
 * Builds the battle's canvas elements below the board: the header with portraits, names and bars,
 * and the row of item slots. AddHeader gives the portraits and the enemy's name label to the
 * PresonsManager and returns the bars and the timer, which the caller must connect to the hero and
 * the selector. AddSlots connects both ways, storing each slot in FieldsInScene and sending each
 * press back to it. Names, counts and portraits start empty.
 */
#include <string>

#include "game/battle/FieldsInScene.h"
#include "game/battle/PresonsManager.h"
#include "game/localisation/LocalizationUIText.h"
#include "scenes/battle/BattleParts.h"
#include "scenes/common/MenuUi.h"

namespace scenes {

namespace {

// Canvas pixels. The header sits under the largest board (9 rows reach down to -288), the
// slots beside the balance below it, the two sharing the screen's last third evenly.
constexpr float kHeaderY = -385;
// Offsets from the centre, negated for the hero's side. The bars span 30 to 230 and the portrait
// 230 to 350, so they touch without overlapping; changing one size means moving the other.
constexpr float kPortraitX = 290, kPortrait = 120;
constexpr float kBarsX = 130, kBarWidth = 200;
constexpr float kNameY = kHeaderY + 38, kHpY = kHeaderY, kArmourY = kHeaderY - 32;
// A step of 112 with slots of 100 leaves gaps of 12: centres at -290, -178, -66 and so on.
constexpr float kSlotsY = -535, kFirstSlotX = -290, kSlot = 100, kSlotStep = 112;

// For decoration only: with raycastTarget off, the picture does not catch presses.
engine::Image& Picture(engine::GameObject& object, const std::string& sprite) {
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = sprite;
  image.raycastTarget = false;
  return image;
}

engine::Text& Label(engine::GameObject& object, const std::string& text, int fontSize) {
  auto& label = object.AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  return label;
}

// A framed bar that fills from the left, full at the start.
engine::Image& Bar(engine::Scene& scene, const std::string& name, engine::GameObject& parent, float x, float y,
                   float height, const std::string& fill) {
  auto& frame = ui::Element(scene, parent, name, {x, y}, {kBarWidth, height});
  Picture(frame, "bar/frame");
  // The fill is 12 narrower and 10 lower than its frame, so a bar of 28 gets a fill of 18 with a
  // rim of 5 above and below. The fill is what gets returned, as its fillAmount shows the value.
  auto& inside = Picture(ui::Element(scene, frame, name + "Fill", {0, 0}, {kBarWidth - 12, height - 10}), fill);
  inside.fillMethod = engine::FillMethod::Horizontal;
  return inside;
}

}  // namespace

// Without gods the timer and both enemy bars stay null in the result, while the enemy's portrait
// and name are made in either case.
Header AddHeader(engine::Scene& scene, engine::GameObject& canvas, game::PresonsManager& portraits, bool gods) {
  Header header;
  auto& root = ui::Element(scene, canvas, "BattleHeader", {0, 0}, {720, 160});
  portraits.hero =
      &Picture(ui::Element(scene, root, "HeroPortrait", {-kPortraitX, kHeaderY}, {kPortrait, kPortrait}), "");
  auto& heroName = ui::Element(scene, root, "HeroName", {-kBarsX, kNameY}, {kBarWidth, 34});
  Label(heroName, "", 26);
  heroName.AddComponent<game::LocalizationUIText>().key = "hero.name";
  header.heroBar = &Bar(scene, "HeroBar", root, -kBarsX, kHpY, 28, "bar/hp");
  header.shieldBar = &Bar(scene, "ShieldBar", root, -kBarsX, kArmourY, 22, "bar/armor");
  // Bars start full, but the hero begins without armour.
  header.shieldBar->fillAmount = 0;

  if (gods) {
    // The attack timer rings the enemy's portrait, emptying towards the next attack.
    auto& timer = Picture(
        ui::Element(scene, root, "TimerAtt", {kPortraitX, kHeaderY}, {kPortrait + 20, kPortrait + 20}), "timer");
    // At 140 around a portrait of 120, a ring of 10 stays visible.
    timer.fillMethod = engine::FillMethod::Radial360;
    header.timer = &timer;
  }
  portraits.enemy =
      &Picture(ui::Element(scene, root, "EnemyPortrait", {kPortraitX, kHeaderY}, {kPortrait, kPortrait}), "");
  portraits.enemyTxt = &Label(ui::Element(scene, root, "EnemyName", {kBarsX, kNameY}, {kBarWidth, 34}), "", 26);
  if (gods) {
    header.aresBar = &Bar(scene, "EnemyBar", root, kBarsX, kHpY, 28, "bar/hp");
    header.armorBar = &Bar(scene, "ArmorBar", root, kBarsX, kArmourY, 22, "bar/armor");
  }
  return header;
}

void AddSlots(engine::Scene& scene, engine::GameObject& canvas, game::FieldsInScene& slots) {
  for (int i = 0; i < game::FieldsInScene::kSlots; ++i) {
    float x = kFirstSlotX + kSlotStep * static_cast<float>(i);
    auto& slot = ui::Element(scene, canvas, "FieldsInScene.OnItemButton(" + std::to_string(i) + ")", {x, kSlotsY},
                             {kSlot, kSlot});
    // Not made with Picture, because this image has to receive the button's presses.
    slot.AddComponent<engine::Image>().sprite = "item/empty";
    // The listener keeps a checked reference, so a press after the FieldsInScene is gone does
    // nothing. The index is copied, giving each button its own slot.
    slot.AddComponent<engine::Button>().AddListener([ref = engine::Ref<game::FieldsInScene>(&slots), i] {
      if (ref) ref->OnItemButton(i);
    });
    Label(ui::Element(scene, slot, "Count", {31, -31}, {40, 34}), "", 26);
    // The place in this array must match the index sent to OnItemButton.
    slots.imageForItem[i] = &slot;
  }
}

}  // namespace scenes
