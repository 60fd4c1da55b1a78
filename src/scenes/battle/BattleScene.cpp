/*
 * Chooses and connects the battle's parts by level kind. Where the hero fights, AddFighters makes
 * the stage and hero first, then the canvas and header, whose bars it hands back to the hero, the
 * slots and the selector. The gods come last because they need the header's timer and the
 * selector. A forge level gets only a stage and the forging hero, and a kind that is neither gets
 * nothing.
 */
#include "scenes/battle/BattleScene.h"

#include "engine/Engine.h"
#include "game/battle/EnemySelector.h"
#include "game/battle/EnemyTable.h"
#include "game/battle/FieldsInScene.h"
#include "game/battle/HephaistosScripts.h"
#include "game/battle/PresonsManager.h"
#include "game/save/InventoryForScene.h"
#include "scenes/battle/BattleParts.h"

namespace scenes {

namespace {

// Slot pictures in catalogue order; the six entries past the shipped items stay empty.
void AddItemPictures(engine::Scene& scene) {
  auto& pictures = scene.CreateObject("InventoryForScene").AddComponent<game::InventoryForScene>();
  const char* names[] = {"Colum", "Row", "Ajeclt", "Color", "Armor", "Kunay", "Shell", "Fun", "Knuckle", "Sword"};
  size_t i = 0;
  // The position in the list is the item's number, so a new name may only be added at the end
  // without shifting the others.
  for (const char* name : names) pictures.sprites[i++] = std::string("item/") + name;
  for (; i < pictures.sprites.size(); ++i) pictures.sprites[i] = "item/empty";
}

void AddFighters(engine::Scene& scene, bool gods) {
  auto& stage = AddStage(scene, gods ? "stage/hello" : "stage/arena");
  game::HephaistosScripts& hero = AddHero(scene, stage, !gods);

  auto& canvas = scene.CreateObject("BattleCanvas");
  canvas.AddComponent<engine::Canvas>().sortingOrder = 4;
  auto& portraits = scene.CreateObject("PresonsManager").AddComponent<game::PresonsManager>();
  portraits.hephustosl = "hero";
  portraits.mobs = "portrait/demon";
  // Portraits are pushed in level order, the same order in which AddGods fills the selector.
  for (int level = 0; level < game::kGodCount; ++level)
    portraits.enemySprite.push_back(std::string("portrait/") + game::GodTag(level));
  Header header = AddHeader(scene, canvas, portraits, gods);
  // The hero is made before the header, so his bar can only be set now.
  hero.heroBar = header.heroBar;

  AddItemPictures(scene);
  auto& slots = scene.CreateObject("FieldsInScene").AddComponent<game::FieldsInScene>();
  slots.saveHeroText = header.shieldBar;
  AddSlots(scene, canvas, slots);

  // The selector comes before the gods, so that a god reads the bar of the frame's own hits.
  auto& selector = scene.CreateObject("EnemySelector").AddComponent<game::EnemySelector>();
  // The arena keeps a selector with no bars and no gods. The header's timer is null there, so
  // going on would dereference null.
  if (!gods) return;
  selector.aresBar = header.aresBar;
  selector.armorBar = header.armorBar;
  AddGods(scene, stage, selector, *header.timer);
}

}  // namespace

void AddBattle(engine::Scene& scene, game::LevelKind kind) {
  if (game::HeroFights(kind))
    AddFighters(scene, kind == game::LevelKind::godBattle);
  else if (kind == game::LevelKind::forge)
    AddForgingHero(scene, AddStage(scene, "stage/extraction"));
}

}  // namespace scenes
