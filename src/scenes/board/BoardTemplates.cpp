/*
 * Makes the templates a level board creates its objects from: each is a name paired with a
 * function that builds one object in the scene it is given. Making a template creates no object;
 * the functions carry copies of the names, pictures and values they need, so they stay usable
 * after the code that made them returns. Animation controllers are built ahead of the objects and
 * shared between them.
 */
#include "scenes/board/BoardTemplates.h"

#include <memory>

#include "engine/Animator.h"
#include "engine/Graphics.h"
#include "game/board/Dot.h"
#include "game/board/_BackgroundTail.h"
#include "game/names/AnimatorParameters.h"

namespace scenes {

namespace {

// Drawing order on the board, back to front.
enum Layer { kTileLayer, kObstacleLayer, kPieceLayer, kOverlayLayer, kLockLayer, kHintLayer, kParticleLayer };

constexpr float kPieceSize = 0.9f;  // world units, so neighbours keep a little gap

engine::SpriteRenderer& AddSprite(engine::GameObject& object, const std::string& picture, Layer layer, float size = 1) {
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = picture;
  sprite.sortingOrder = layer;
  sprite.size = {size, size};
  return sprite;
}

engine::Template Sprite(const std::string& name, const std::string& picture, Layer layer, float size = 1) {
  return {name, [=](engine::Scene& scene) -> engine::GameObject& {
            auto& object = scene.CreateObject(name);
            AddSprite(object, picture, layer, size);
            return object;
          }};
}

// The function holds its own copy of `values`, so the world they came from need not outlive it.
// Each obstacle starts with the full hit points, whatever happened to others from the same
// template.
engine::Template Obstacle(const std::string& name, const std::string& picture, Layer layer,
                          const game::TileTemplateValues& values) {
  return {name, [=](engine::Scene& scene) -> engine::GameObject& {
            auto& object = scene.CreateObject(name);
            object.tag = values.tag;
            AddSprite(object, picture, layer);
            object.AddComponent<game::_BackgroundTail>().hitPoint = values.hitPoint;
            return object;
          }};
}

// A destroyed piece grows and fades while it waits to be removed.
std::shared_ptr<const engine::AnimatorController> PieceController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->defaultState = "idle";
  engine::AnimationClip idle{"idle", 1, true, {}, {}, {}, {}};
  // Pairs are {time, value}: opacity runs from 1 to 0 and scale from 1 to 1.4 over the clip's 0.5
  // seconds. No transition leads back to idle.
  engine::AnimationClip over{"over", 0.5f, false, {}, {}, {{0, 1}, {0.5f, 0}}, {{0, 1}, {0.5f, 1.4f}}};
  controller->states = {idle, over};
  controller->transitions = {{"", "over", game::parameter::kOver, true, false}};
  return controller;
}

// With a single state and no transitions, the burst plays from the start without a parameter. The
// scale begins at 0.9, which on a sprite of size 1 matches kPieceSize, and ends at 2.2.
std::shared_ptr<const engine::AnimatorController> BurstController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->defaultState = "burst";
  // Bright while the piece fades beneath it, then gone by the time the board removes it.
  controller->states = {{"burst", 0.5f, false, {}, {}, {{0, 1}, {0.25f, 1}, {0.5f, 0}}, {{0, 0.9f}, {0.5f, 2.2f}}}};
  return controller;
}

engine::Template Particle(const std::string& picture) {
  auto controller = BurstController();
  return {"particle", [=](engine::Scene& scene) -> engine::GameObject& {
            auto& object = scene.CreateObject("particle");
            AddSprite(object, picture, kParticleLayer);
            object.AddComponent<engine::Animator>().controller = controller;
            return object;
          }};
}

}  // namespace

PieceTemplates::PieceTemplates() : controller_(PieceController()) {}

engine::Template PieceTemplates::Piece(const std::string& tag) const {
  // The shared pointer is captured by itself, not through `this`, so the template still works
  // after this PieceTemplates is gone, as happens when AddLevelBoard returns. The tag also picks
  // the picture: "sword" draws "piece/sword".
  return {tag, [tag, controller = controller_](engine::Scene& scene) -> engine::GameObject& {
            auto& object = scene.CreateObject(tag);
            object.tag = tag;
            AddSprite(object, "piece/" + tag, kPieceLayer, kPieceSize);
            object.AddComponent<engine::PointerArea>();
            object.AddComponent<engine::Animator>().controller = controller;
            auto& dot = object.AddComponent<game::Dot>();
            // These are templates too: a new piece carries no overlay object until one is created
            // from them.
            dot.rowSword = Sprite("rowSword", "special/row", kOverlayLayer, kPieceSize);
            dot.columSword = Sprite("columSword", "special/colum", kOverlayLayer, kPieceSize);
            dot.colorBomb = Sprite("colorBomb", "special/color", kOverlayLayer, kPieceSize);
            dot.wrappedBomb = Sprite("wrappedBomb", "special/wrapped", kOverlayLayer, kPieceSize);
            return object;
          }};
}

BoardTemplates MakeBoardTemplates(const game::World& world) {
  BoardTemplates t;
  t.tile = Sprite("tile", "tile/background", kTileLayer);
  // Breakable and ice tiles are drawn beneath the piece in their cell, the lock above it.
  t.breakable = Obstacle("breakable", "tile/breakable", kObstacleLayer, world.Breakable);
  t.lock = Obstacle("lock", "tile/lock", kLockLayer, world.Lock);
  t.ice = Obstacle("ice", "tile/ice", kObstacleLayer, world.Ice);
  t.particlePink = Particle("particle/red");
  t.particleYellow = Particle("particle/gold");
  t.particleGreen = Particle("particle/green");
  t.particleBlue = Particle("particle/blue");
  t.hint = Sprite("hint", "hint", kHintLayer);
  return t;
}

}  // namespace scenes
