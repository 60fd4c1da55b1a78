// The pieces the battle builder puts together.
#pragma once

#include <string>

#include "engine/Graphics.h"
#include "engine/Scene.h"

namespace game {
class EnemySelector;
class FieldsInScene;
class HephaistosScripts;
class PresonsManager;
}  // namespace game

namespace scenes {

// Stage layout in world units, from the stage root on the floor's centre line.
constexpr float kFigureX = 3.2f;  // hero left, enemy right of the centre
constexpr float kFigureHeight = 2.3f;
constexpr float kFigureY = kFigureHeight / 2;

// The stage root standing on the board's top edge, with its backdrop.
engine::GameObject& AddStage(engine::Scene& scene, const std::string& backdrop);
// `acrossStage`: where no god stands, his fireballs fly on over the whole stage.
game::HephaistosScripts& AddHero(engine::Scene& scene, engine::GameObject& stage, bool acrossStage);
void AddForgingHero(engine::Scene& scene, engine::GameObject& stage);
// The eleven gods, inactive, each attacking on the shared timer image.
void AddGods(engine::Scene& scene, engine::GameObject& stage, game::EnemySelector& selector, engine::Image& timer);

// The UI under the board: what a header shows of both sides.
struct Header {
  engine::Image* heroBar = nullptr;
  engine::Image* shieldBar = nullptr;
  engine::Image* aresBar = nullptr;  // null without an enemy god
  engine::Image* armorBar = nullptr;
  engine::Image* timer = nullptr;
};
Header AddHeader(engine::Scene& scene, engine::GameObject& canvas, game::PresonsManager& portraits, bool gods);
void AddSlots(engine::Scene& scene, engine::GameObject& canvas, game::FieldsInScene& slots);

}  // namespace scenes
