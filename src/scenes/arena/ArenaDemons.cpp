/*
 * Builds the arena's demon template and the spawner that sends the demons out. AddArenaDemons
 * reads the authored values, logs the refused ones, puts a spawn point on the stage and hands the
 * GameController the template with the wave timing. No demon exists yet at that point: the
 * template holds a function that builds one complete demon each time it runs. On each demon the
 * root carries movement, contact and damage, while the "Figure" child carries the picture, the
 * animator and the effects.
 */
#include "scenes/arena/ArenaDemons.h"

#include <memory>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/Physics.h"
#include "game/battle/AttScripts.h"
#include "game/battle/DetstroyBomb.h"
#include "game/battle/GameController.h"
#include "game/battle/Shot1.h"
#include "game/names/AnimatorParameters.h"
#include "game/names/Messages.h"
#include "scenes/battle/BattleParts.h"
#include "scenes/common/LevelData.h"

namespace scenes {

namespace {

constexpr float kWalkLeft = 180;  // degrees: demons come from the right, where the hero faces
constexpr float kDemonWidth = 1.3f, kDemonHeight = 1.45f;
constexpr float kStrikeTime = 0.5f;  // seconds into the attack clip: the hit frame
constexpr float kAttackLength = 1;   // seconds
constexpr int kDemonLayer = 8;       // among the stage's figures, under their effects
// Half the stage is 5.625 and half a demon 0.65, together 6.275, so at 6.3 the whole picture is
// out of sight.
constexpr float kSpawnX = 6.3f;      // from the stage's centre: just past the screen's right edge
constexpr int16_t kDemonCrowd = -1;  // demons pass through one another unseen

// Walking loops until the attack parameter is set. The way back has no parameter and waits for the
// clip's end, so a begun attack plays through, its hit event at 0.5 of 1 second included.
std::shared_ptr<const engine::AnimatorController> DemonAnimations() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->defaultState = "Walk";
  engine::AnimationClip walk;
  walk.name = "Walk";
  walk.length = 0.6f;
  walk.loop = true;
  walk.frames = {"demon"};
  engine::AnimationClip attack;
  attack.name = "MobAtt";
  attack.length = kAttackLength;
  attack.events = {{kStrikeTime, game::message::kDamageHero}};
  attack.frames = {"demon", "demon/attack", "demon/attack", "demon"};
  c->states = {walk, attack};
  engine::AnimatorTransition strike;
  strike.from = "Walk";
  strike.to = "MobAtt";
  strike.parameter = game::parameter::kMobAtt;
  engine::AnimatorTransition back;
  back.from = "MobAtt";
  back.to = "Walk";
  back.atEnd = true;
  c->transitions = {strike, back};
  return c;
}

// A short swell from the demon's place: the explosion grows and fades, the coin pops up.
std::shared_ptr<const engine::AnimatorController> Pop(float from, float to, bool fade) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->defaultState = "Pop";
  engine::AnimationClip clip;
  clip.name = "Pop";
  clip.length = 0.3f;
  clip.scale = {{0, from}, {0.3f, to}};
  // Only the explosion fades, and only to 0.4; the coin's clip has no alpha keys.
  if (fade) clip.alpha = {{0, 1}, {0.3f, 0.4f}};
  c->states.push_back(std::move(clip));
  return c;
}

// The effect hangs on the figure, so it follows the demon, and it is drawn one layer above him. It
// starts inactive, to be shown when its moment comes instead of with the demon's creation.
engine::GameObject& Effect(engine::Scene& scene, const char* name, engine::GameObject& figure, const char* picture,
                           float size, engine::Vector3 at, std::shared_ptr<const engine::AnimatorController> pop) {
  auto& effect = scene.CreateObject(name, &figure);
  effect.transform.localPosition = at;
  auto& sprite = effect.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = picture;
  sprite.size = {size, size};
  sprite.sortingOrder = kDemonLayer + 1;
  effect.AddComponent<engine::Animator>().controller = std::move(pop);
  effect.SetActive(false);
  return effect;
}

}  // namespace

// The three controllers are made once and shared by all demons of this template. The values are
// captured by copy because the function runs long after the caller's ArenaRead is gone.
engine::Template DemonTemplate(const ArenaValues& values, float walkRotation) {
  auto animations = DemonAnimations();
  auto boom = Pop(0.5f, 1.4f, true);
  auto rise = Pop(0.3f, 1, false);
  return {"Demon", [values, walkRotation, animations, boom, rise](engine::Scene& scene) -> engine::GameObject& {
            auto& demon = scene.CreateObject("Demon");
            demon.tag = "Demon";
            // The hero's own area has no body, and two still areas never meet, so the demon has to
            // bring the Rigidbody2D for the contact to happen.
            auto& body = demon.AddComponent<engine::Rigidbody2D>();
            body.isKinematic = true;
            auto& area = demon.AddComponent<engine::Collider2D>();
            // 0.91 by 1.16 against a picture of 1.3 by 1.45, so the picture's margins do not count
            // as contact.
            area.size = {kDemonWidth * 0.7f, kDemonHeight * 0.8f};
            area.isTrigger = true;
            area.group = kDemonCrowd;

            auto& figure = scene.CreateObject("Figure", &demon);
            // Undoes the root's turn: 180 on the root and -180 here add up to 0. The effects below
            // inherit this, so the coin's offset of 0.9 points up.
            figure.transform.localRotation = -walkRotation;
            auto& sprite = figure.AddComponent<engine::SpriteRenderer>();
            sprite.sprite = "demon";
            sprite.size = {kDemonWidth, kDemonHeight};
            sprite.sortingOrder = kDemonLayer;
            auto& animator = figure.AddComponent<engine::Animator>();
            animator.controller = animations;
            figure.AddComponent<game::AttScripts>();  // the attack clip's hit frame lands here

            auto& walk = demon.AddComponent<game::Shot1>();
            walk.speed = values.speed;
            // The animator sits on the child, not beside Shot1, so it has to be passed by pointer.
            walk.deamonAnim = &animator;
            auto& hits = demon.AddComponent<game::DetstroyBomb>();
            hits.hpDeamon = values.hpDeamon;
            hits.expPrefub = &Effect(scene, "Explosion", figure, "explosion", 1.6f, {}, boom);
            hits.coin = &Effect(scene, "Coin", figure, "coin", 0.6f, {0, 0.9f, 0}, rise);
            return demon;
          }};
}

// Needs the stage in the scene already, since it finds it by name.
void AddArenaDemons(engine::Scene& scene, const GameConfig& config) {
  ArenaRead read = ReadArenaValues(LevelDataOf(config)->data);
  // A refused value does not stop the level: it is logged and the default stands in for it.
  for (auto& fault : read.faults) scene.engine().log.Write(fault);

  engine::GameObject* stage = nullptr;
  for (auto& object : scene.objects())
    if (object->name == "Stage") stage = object.get();
  auto& spawnPos = scene.CreateObject("SpawnPos", stage);
  // The same height as the hero's centre, so a demon walking level runs into his area.
  spawnPos.transform.localPosition = {kSpawnX, kFigureY, 0};
  spawnPos.transform.localRotation = kWalkLeft;

  auto& spawner = scene.CreateObject("GameController").AddComponent<game::GameController>();
  spawner.hazard = DemonTemplate(read.values, kWalkLeft);
  spawner.spawnPos = &spawnPos;
  spawner.hazerCount = read.values.hazerCount;
  spawner.spawnWave = read.values.spawnWave;
  spawner.startWave = read.values.startWave;
  spawner.wait = read.values.wait;
}

}  // namespace scenes
