#include "scenes/battle/BattleAnimations.h"

#include <initializer_list>

#include "game/names/AnimatorParameters.h"
#include "game/names/Messages.h"

namespace scenes {

namespace {

constexpr float kAttack = 0.4f;  // seconds of the plain throw
constexpr float kThrow = 0.2f;   // the moment the fireball leaves the hand
constexpr float kStrong = 0.6f;
constexpr float kBoom = 0.35f;  // the moment the super attack strikes
constexpr float kHurt = 0.3f;
constexpr float kRaise = 0.35f;  // the hammer raised at the "Jump" button
constexpr float kBlow = 0.5f;
constexpr float kStrike = 0.25f;  // the hammer meets the anvil
constexpr float kGodAttack = 0.8f;
constexpr float kGodThrow = 0.4f;

engine::AnimationClip Still(const std::string& name, const std::string& picture) {
  engine::AnimationClip clip;
  clip.name = name;
  clip.loop = true;
  clip.frames = {picture};
  return clip;
}

engine::AnimationClip Pose(const std::string& name, const std::string& picture, float length,
                           std::vector<engine::AnimationEvent> events = {}) {
  engine::AnimationClip clip;
  clip.name = name;
  clip.length = length;
  clip.frames = {picture};
  clip.events = std::move(events);
  return clip;
}

// Into `state` from any of `from` when `parameter` is set, back to "Idle" once it has played.
// A state left out of `from` plays to its end: a hurt pose does not swallow a throw.
void Triggered(engine::AnimatorController& controller, const std::string& state, const std::string& parameter,
               std::initializer_list<const char*> from) {
  for (const char* source : from) controller.transitions.push_back({source, state, parameter, true, false});
  controller.transitions.push_back({state, "Idle", "", true, true});
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> HeroController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->defaultState = "Idle";
  controller->states = {
      Still("Idle", "hero"), Pose("Attack", "hero/attack", kAttack, {{kThrow, game::message::kFireball}}),
      Pose("Strong", "hero/attack", kStrong, {{kThrow, game::message::kFireball}, {kBoom, game::message::kSuperBoom}}),
      Pose("Hurt", "hero/hurt", kHurt),
      Pose("Raise", "hero/attack", kRaise, {{kRaise * 0.9f, game::message::kPoseEnd}})};
  // The raised pose throws nothing and gives way to every throw and hurt, so it changes no fight.
  Triggered(*controller, "Strong", game::parameter::kAtt2, {"Idle", "Hurt", "Attack", "Raise"});
  Triggered(*controller, "Attack", game::parameter::kAtt1, {"Idle", "Hurt", "Raise"});
  Triggered(*controller, "Hurt", game::parameter::kHbobo, {"Idle", "Raise"});
  Triggered(*controller, "Raise", game::parameter::kAtt, {"Idle"});
  return controller;
}

std::shared_ptr<const engine::AnimatorController> ForgeController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->defaultState = "Idle";
  controller->states = {
      Still("Idle", "hero"),
      Pose("Forge", "hero/forge", kBlow, {{kStrike, game::message::kKovkaEff}, {kStrike, game::message::kSoundMolot}})};
  Triggered(*controller, "Forge", game::parameter::kKovka, {"Idle"});
  return controller;
}

std::shared_ptr<const engine::AnimatorController> GodController(const std::string& picture,
                                                                const std::string& attackParameter) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->defaultState = "Idle";
  engine::AnimationClip hurt = Pose("Hurt", picture, kHurt);
  hurt.alpha = {{0, 1}, {0.1f, 0.3f}, {0.2f, 1}, {kHurt, 1}};
  controller->states = {Still("Idle", picture),
                        Pose("Attack", picture, kGodAttack, {{kGodThrow, game::message::kFireball}}), hurt};
  Triggered(*controller, "Attack", attackParameter, {"Idle", "Hurt"});
  Triggered(*controller, "Hurt", game::parameter::kAbobo, {"Idle"});
  return controller;
}

std::shared_ptr<const engine::AnimatorController> FlashController(const std::string& parameter, float seconds) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->defaultState = "Idle";
  engine::AnimationClip idle;
  idle.name = "Idle";
  idle.loop = true;
  idle.alpha = {{0, 0}};
  engine::AnimationClip flash;
  flash.name = "Flash";
  flash.length = seconds;
  flash.alpha = {{0, 0}, {seconds * 0.3f, 1}, {seconds, 0}};
  controller->states = {idle, flash};
  controller->transitions = {{"", "Flash", parameter, true, false}, {"Flash", "Idle", "", true, true}};
  return controller;
}

}  // namespace scenes
