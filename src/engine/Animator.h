#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

struct AnimationEvent {
  float time = 0;        // seconds into the clip
  std::string function;  // an operation of the animated object, called by name
};

struct Keyframe {
  float time = 0;
  float value = 0;
};

struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::vector<AnimationEvent> events;
  std::vector<std::string> frames;  // pictures shown in turn over the clip, if any
  std::vector<Keyframe> alpha;      // the object's picture alpha over the clip, if any
  std::vector<Keyframe> scale;      // a uniform scale over the clip, if any
};

// A state changes to `to` when `parameter` holds `value`, or, with `atEnd`, when the state's
// clip has played to its end (and the parameter condition holds, if one is named).
struct AnimatorTransition {
  std::string from;  // empty: from any other state
  std::string to;
  std::string parameter;
  bool value = true;
  bool atEnd = false;
};

struct AnimatorController {
  std::string defaultState;
  std::vector<AnimationClip> states;
  std::vector<AnimatorTransition> transitions;
  const AnimationClip* Find(const std::string& name) const;
};

class Animator : public Component {
 public:
  static constexpr BuiltinKind kind = BuiltinKind::Animator;
  Animator() : Component(kind) {}
  std::shared_ptr<const AnimatorController> controller;
  bool enabled = true;
  float speed = 1;

  void SetBool(const std::string& name, bool value) { parameters_[name] = value; }
  bool GetBool(const std::string& name) const;
  void Play(const std::string& state);
  const std::string& state() const { return state_; }
  float stateTime() const { return time_; }
  const std::map<std::string, bool>& parameters() const { return parameters_; }

  // Advances the clip by dt seconds of game time: transitions, events, frames and curves.
  void Advance(float dt);
  void Tick(float scaledSeconds, float) override { Advance(scaledSeconds); }

 private:
  void Enter(const std::string& state);
  void ApplyCurves(const AnimationClip& clip);
  const AnimationClip* CurrentClip();
  std::map<std::string, bool> parameters_;
  std::string state_;
  float time_ = 0;
  // The clip of state_ in the controller it was found in, so a frame need not look it up by name.
  const AnimationClip* clip_ = nullptr;
  const AnimatorController* clipOf_ = nullptr;
};

}  // namespace engine
