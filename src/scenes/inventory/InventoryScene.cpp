/*
 * Builds the inventory screen and connects its clicks to one InventoryManager. A click on a slot
 * or an item passes that object to PickObject, while AddItem and DeleteItem have buttons of their
 * own on the same manager. PickMarker shares the manager and gets the ring, the caption label and
 * a caption key for each item. Order matters: AddSlots must fill activeWin, and AddItems the item
 * folder, before the click handlers and captions are attached.
 */
#include "scenes/inventory/InventoryScene.h"

#include <array>
#include <string>

#include "game/meta/LevelMain.h"
#include "game/names/SceneNames.h"
#include "game/save/ActiveField.h"
#include "game/save/InventoryManager.h"
#include "game/save/Item.h"
#include "game/save/PickMarker.h"
#include "scenes/SoundBoard.h"
#include "scenes/common/MenuUi.h"
#include "scenes/common/Navigation.h"
#include "scenes/common/SceneServices.h"
#include "scenes/common/TutorialObjects.h"

namespace scenes {

namespace {

constexpr int kSlots = 4;  // as many as a battle has
constexpr float kSlotSize = 126;
constexpr float kItemSize = 96;

// The catalogue, in its order: picture item/<name>, caption key item.<key>.
struct Ware {
  const char* name;
  const char* key;
};
// The position in this list numbers the views, Item(0) to Item(9), and also picks their captions,
// so a reordered entry keeps its picture and caption together.
constexpr std::array<Ware, 10> kCatalogue = {{{"Colum", "item.colum"},
                                              {"Row", "item.row"},
                                              {"Ajeclt", "item.ajeclt"},
                                              {"Color", "item.color"},
                                              {"Armor", "item.armor"},
                                              {"Kunay", "item.kunay"},
                                              {"Shell", "item.shell"},
                                              {"Fun", "item.fun"},
                                              {"Knuckle", "item.knuckle"},
                                              {"Sword", "item.sword"}}};

// Gives LevelMain four labels. The hub's AddCounters also hands it a score bar, a level score and
// two stats; here those fields keep their defaults.
void AddCounters(engine::Scene& scene, engine::GameObject& canvas) {
  auto& levelMain = scene.CreateObject("LevelMain").AddComponent<game::LevelMain>();
  auto& bar = ui::Panel(scene, canvas, "Counters", "panel/dark", {0, 570}, {700, 110});
  // Puts an icon at x and its number to the right: the label is 110 wide around x + 90, so its
  // text starts at x + 35, 7 pixels past the icon's edge.
  auto counter = [&](const char* name, const char* icon, float x) -> engine::Text& {
    ui::Picture(scene, bar, std::string(name) + "Icon", icon, {x, 0}, {56, 56});
    return ui::Label(scene, bar, name, {x + 90, 0}, {110, 56}, 36, ui::kLight, engine::TextAlign::Left);
  };
  levelMain.livesText = &counter("Lives", "icon/life", -300);
  levelMain.ambrosiText = &counter("Ambrosia", "icon/ambrosia", -150);
  levelMain.scoreText = &counter("Points", "icon/coin", 0);
  ui::LocalLabel(scene, bar, "hub.level", {215, 0}, {150, 50}, 28, ui::kGold, engine::TextAlign::Right);
  levelMain.levelNext = &ui::Label(scene, bar, "PlayerLevel", {315, 0}, {50, 50}, 34, ui::kGold);
}

engine::GameObject& AddSlots(engine::Scene& scene, engine::GameObject& window, game::InventoryManager& manager) {
  auto& folder = scene.CreateObject("ActiveFields", &window);
  folder.transform.localPosition = {0, 250, 0};
  for (int k = 0; k < kSlots; ++k) {
    // Centres the row on the folder: slots 0 to 3 land at x = -213, -71, 71 and 213, with 16
    // pixels between frames.
    const engine::Vector2 at{(static_cast<float>(k) - 1.5f) * 142.f, 0};
    ui::Picture(scene, folder, "SlotFrame", "item/empty", at, {kSlotSize, kSlotSize});
    auto& slot = ui::Button(scene, folder, "ActiveField(" + std::to_string(k) + ")", "", at,
                            {kSlotSize - 20, kSlotSize - 20}, {});
    // SlotFrame already draws the slot, so the button's own image starts switched off.
    slot.GetComponent<engine::Image>()->enabled = false;
    ui::Label(scene, slot, "Count", {30, -38}, {60, 36}, 28, ui::kGold, engine::TextAlign::Right);
    // Appended in slot order; BuildInventory later walks this list to attach the clicks.
    manager.activeWin.emplace_back(&slot.AddComponent<game::ActiveField>());
  }
  return folder;
}

engine::GameObject& AddItems(engine::Scene& scene, engine::GameObject& window) {
  auto& folder = scene.CreateObject("Items", &window);
  folder.transform.localPosition = {0, -40, 0};
  for (size_t i = 0; i < kCatalogue.size(); ++i) {
    // Two rows of five: item 7 is in column 2 of the second row, so x = (2 - 2) * 112 = 0 and y =
    // -90.
    const engine::Vector2 at{(static_cast<float>(i % 5) - 2.f) * 112.f, i < 5 ? 80.f : -90.f};
    // Each view must stay a direct child of the folder with nothing else beside it, because
    // BuildInventory reads children()[i] as the view of kCatalogue[i].
    auto& view =
        ui::Button(scene, folder, "Item(" + std::to_string(i) + ")", "panel/dark", at, {kItemSize, kItemSize}, {});
    auto& item = view.AddComponent<game::Item>();
    item.imgToCopyInActive =
        &ui::Picture(scene, view, "Picture", std::string("item/") + kCatalogue[i].name, {0, 4}, {78, 78});
    item.countTxt = &ui::Label(scene, view, "Count", {22, -30}, {56, 32}, 24, ui::kGold, engine::TextAlign::Right);
    auto& lock = ui::Picture(scene, view, "Lock", "lock", {0, 0}, {60, 60});
    lock.enabled = false;
    item.lockImg = &lock;
  }
  return folder;
}

}  // namespace

void BuildInventory(engine::Scene& scene, const GameConfig& config) {
  AddSceneServices(scene, config);
  AddSoundManager(scene);
  auto& canvas = ui::Canvas(scene, "Canvas");
  ui::Picture(scene, canvas, "Background", "background/main", {0, 0}, {720, 1280});
  AddCounters(scene, canvas);
  auto& window = ui::Panel(scene, canvas, "Window", "panel", {0, -20}, {680, 1000});
  // Below the frame's top border, as every panel's title.
  ui::LocalLabel(scene, window, "inventory.title", {0, 405}, {560, 70}, 50);
  ui::LocalLabel(scene, window, "inventory.slots", {0, 345}, {560, 50}, 34);
  ui::LocalLabel(scene, window, "inventory.items", {0, 130}, {560, 50}, 34);

  // Beneath the views and slots, so its rim frames the picked one.
  auto& ring = ui::Picture(scene, window, "PickRing", "hint", {0, 0}, {kSlotSize + 16, kSlotSize + 16});
  // Starts hidden. At 142 pixels it reaches 8 pixels past a slot frame on each side.
  ring.gameObject().SetActive(false);

  auto& managerObject = scene.CreateObject("InventoryManager");
  auto& manager = managerObject.AddComponent<game::InventoryManager>();
  manager.folderActive = &AddSlots(scene, window, manager);
  auto& items = AddItems(scene, window);
  manager.folderItems = &items;
  // The listener outlives this function, so it holds a Ref and an ObjectHandle by value instead of
  // the local references. If the manager is gone the click does nothing; the picked object is
  // looked up at the moment of the click.
  auto pick = [&manager](engine::GameObject& object) {
    object.GetComponent<engine::Button>()->AddListener(
        [ref = engine::Ref<game::InventoryManager>(&manager), handle = engine::ObjectHandle(&object)] {
          if (ref) ref->PickObject(handle.get());
        });
  };
  for (auto& slot : manager.activeWin) pick(slot->gameObject());
  for (engine::GameObject* view : items.transform.children()) pick(*view);

  ui::TextButton(scene, window, "InventoryManager.AddItem", "inventory.add", {-140, -270}, {250, 92},
                 ui::Call(manager, &game::InventoryManager::AddItem));
  ui::TextButton(scene, window, "InventoryManager.DeleteItem", "inventory.remove", {140, -270}, {250, 92},
                 ui::Call(manager, &game::InventoryManager::DeleteItem));
  auto& marker = managerObject.AddComponent<game::PickMarker>();
  marker.manager = &manager;
  marker.ring = &ring.gameObject();
  marker.caption = &ui::Label(scene, window, "PickedName", {0, -175}, {560, 50}, 32);
  // Pairs views and keys by position, for example Item(4) with item.armor.
  for (size_t i = 0; i < kCatalogue.size(); ++i)
    marker.captions.emplace_back(items.transform.children()[i], kCatalogue[i].key);

  auto& back = AddMainScene(scene, "MainScene", game::scene::kMain);
  ui::TextButton(scene, window, "MainScene.PlayOne", "common.back", {0, -378}, {280, 84},
                 ui::Call(back, &game::MainScene::PlayOne));
  AddTutorial(scene);
}

}  // namespace scenes
