#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Sequence.h"

namespace engine {

class Collider2D;
class FieldVisitor;
struct Template;

// A game behaviour: the engine calls it at creation, start, every frame and physics step, on
// contact, on pointer events, when disabled and when the app pauses.
class Behaviour : public Component {
 public:
  Behaviour() : Component(BehaviourKind{}) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseOver() {}

  // The state dump: the section name (usually the class name) and the behaviour's fields by
  // their own names. A behaviour without a name writes no section.
  virtual const char* DumpName() const { return nullptr; }
  virtual void Fields(FieldVisitor& /*v*/) const {}
  // A class that a scene holds several of is written as an array even when only one is there.
  virtual bool DumpAsArray() const { return false; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool started() const { return started_; }

  // Starts a sequence now: it runs until its first wait. Returns 0 when the object is inactive.
  SequenceId StartSequence(Sequence sequence);
  void StopSequence(SequenceId id);
  void StopAllSequences();
  // Calls `fn` after `delay` seconds of game time, and then every `rate` seconds if rate > 0.
  void Invoke(std::function<void()> fn, float delay);
  void InvokeRepeating(std::function<void()> fn, float delay, float rate);
  void CancelInvoke();

  bool HandleMessage(std::string_view message);

 protected:
  // Binds an operation name that animation events and scene bindings may call.
  void OnMessage(std::string name, std::function<void()> fn);

  template <class T>
  T* FindObjectOfType() const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  GameObject* Instantiate(const Template& what, Vector3 position, float rotation = 0,
                          GameObject* parent = nullptr) const;
  void Destroy(GameObject* object, float delay = 0) const;
  void DontDestroyOnLoad(GameObject& object) const;

 private:
  friend class Engine;
  bool enabled_ = true;
  bool started_ = false;
  bool awoken_ = false;
  bool onEnableCalled_ = false;
  std::vector<std::pair<std::string, std::function<void()>>> messages_;
  std::vector<SequenceId> invokes_;
};

}  // namespace engine

#include "engine/Engine.h"

template <class T>
T* engine::Behaviour::FindObjectOfType() const {
  return engine().FindObjectOfType<T>();
}
