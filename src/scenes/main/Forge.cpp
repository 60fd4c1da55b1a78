/*
 * Builds the two forge windows, weapons and bombs, as switched-off panels on one canvas.
 * AddForgePanel sizes a window to its wares and has AddSlot make a buy button for each, priced by
 * a function of the ware's level. The buttons get no action here: BuildNavigation finds them later
 * by name. Only the weapon slots are passed on to PayManager.
 */
#include <array>

#include "game/meta/MainScene.h"
#include "game/meta/PayManager.h"
#include "scenes/common/MenuUi.h"
#include "scenes/main/MainParts.h"

namespace scenes::main {

namespace {

// The level ties a ware together: it is the argument of the price function and the number in the
// buy button's name.
struct Ware {
  int level;
  const char* item;  // picture item/<item>, name key item.<lower case>
  const char* key;
};

constexpr std::array<Ware, 6> kWeapons = {{{11, "Armor", "item.armor"},
                                           {12, "Kunay", "item.kunay"},
                                           {13, "Shell", "item.shell"},
                                           {14, "Fun", "item.fun"},
                                           {15, "Knuckle", "item.knuckle"},
                                           {16, "Sword", "item.sword"}}};
constexpr std::array<Ware, 4> kBombs = {
    {{17, "Colum", "item.colum"}, {18, "Row", "item.row"}, {19, "Ajeclt", "item.ajeclt"}, {20, "Color", "item.color"}}};

// One forge slot: its buy button holds the item's picture, name, price and requirement line.
struct Slot {
  // These point at objects that belong to the scene; the slot itself owns nothing.
  engine::GameObject* button;
  engine::Text* need;
  engine::Text* name;
  engine::Text* price;
  engine::Image* picture;
};

Slot AddSlot(engine::Scene& scene, engine::GameObject& window, const std::string& operation, const Ware& ware,
             int price, engine::Vector2 at) {
  // The name is a lookup key: level 13 under MainScene.Kuznya becomes MainScene.Kuznya(13), which
  // BuildNavigation searches for.
  auto& button =
      ui::Button(scene, window, operation + "(" + std::to_string(ware.level) + ")", "panel/dark", at, {260, 215}, {});
  Slot slot{&button, nullptr, nullptr, nullptr, nullptr};
  slot.picture = &ui::Picture(scene, button, "Item", std::string("item/") + ware.item, {0, 40}, {92, 92});
  slot.name = &ui::LocalLabel(scene, button, ware.key, {0, -18}, {210, 40}, 28, ui::kLight);
  ui::Picture(scene, button, "CoinIcon", "icon/coin", {-50, -58}, {34, 34});
  slot.price = &ui::Label(scene, button, "Price", {35, -58}, {120, 40}, 30, ui::kGold, engine::TextAlign::Left);
  slot.price->text = std::to_string(price);
  slot.need = &ui::Label(scene, button, "Need", {0, 0}, {240, 60}, 32, ui::kLight);
  return slot;
}

template <size_t N, class Price>
std::array<Slot, N> AddForgePanel(engine::Scene& scene, engine::GameObject& canvas, const char* name,
                                  const char* titleKey, const char* closeOperation, const char* operation,
                                  const std::array<Ware, N>& wares, Price price) {
  // Two slots to a row, rounded up, so an odd last ware still gets a row. Six wares give 3 rows
  // and a window 240 + 3 * 240 = 960 high.
  constexpr int rows = static_cast<int>((N + 1) / 2);
  auto& shade = ui::Panel(scene, canvas, name, "panel/dark", {0, 0}, {720, 1280});
  shade.GetComponent<engine::Image>()->color.a = 0.6f;
  const float height = 240.f + static_cast<float>(rows) * 240.f;
  auto& window = ui::Panel(scene, shade, "Window", "panel", {0, 0}, {660, height});
  ui::LocalLabel(scene, window, titleKey, {-20, height / 2 - 95}, {480, 60}, 36);
  ui::Button(scene, window, closeOperation, "icon/close", {255, height / 2 - 95}, {72, 72}, {});
  std::array<Slot, N> slots{};
  for (size_t i = 0; i < N; ++i) {
    const float x = i % 2 == 0 ? -137.f : 137.f;
    // With six wares the rows lie at y = 480 - 270 = 210, then -30 and -270.
    const float y = height / 2 - 270.f - static_cast<float>(i / 2) * 240.f;
    slots[i] = AddSlot(scene, window, operation, wares[i], price(wares[i].level), {x, y});
  }
  // Hidden until opened; BuildNavigation hands the panel, found by its name, to the forge's
  // MainScene.
  shade.SetActive(false);
  return slots;
}

}  // namespace

void BuildForge(engine::Scene& scene) {
  auto& canvas = ui::Canvas(scene, "ForgeCanvas", 1);
  auto weapons = AddForgePanel(scene, canvas, "PanelKuznya", "forge.weapons", "MainScene.KuznyaGetOut",
                               "MainScene.Kuznya", kWeapons, game::MainScene::KuznyaPrice);
  AddForgePanel(scene, canvas, "PanelKuznya2", "forge.bombs", "MainScene.KuznyaGet2Out", "MainScene.KuznyaBomb", kBombs,
                game::MainScene::KuznyaBombPrice);
  auto& pay = scene.CreateObject("PayManager").AddComponent<game::PayManager>();
  // Entry k is the ware of level 11 + k in all five fields, so each of them needs room for six
  // entries.
  for (size_t k = 0; k < weapons.size(); ++k) {
    pay.g[k] = weapons[k].button;
    pay.t[k] = weapons[k].need;
    pay.t1[k] = weapons[k].name;
    pay.t2[k] = weapons[k].price;
    pay.img[k] = weapons[k].picture;
  }
}

}  // namespace scenes::main
