/*
 * Gives game behaviours their services, mostly by handing calls to the engine with the behaviour
 * as owner. Delayed and repeated calls are sequences built on InvokeCo, whose ids are kept so that
 * CancelInvoke stops them and no other sequences. Messages are matched by name against the
 * handlers bound through OnMessage.
 */
#include "engine/Behaviour.h"

#include <algorithm>

namespace engine {

namespace {
// Calls keep to their schedule: a frame that ends past a call's time does not push the later
// calls back.
Sequence InvokeCo(Engine& engine, std::function<void()> fn, float delay, float rate) {
  // Each wait is measured from the due time, not from the last call: with a delay and rate of 1 s
  // from time 0, a first call at 1.03 is followed by a wait of 0.97.
  double due = engine.clock.time + delay;
  co_await Seconds{delay};
  for (;;) {
    fn();
    if (rate <= 0) co_return;
    due += rate;
    co_await Seconds{static_cast<float>(due - engine.clock.time)};
  }
}
}  // namespace

void Behaviour::SetEnabled(bool value) {
  // Setting the same value again must not notify the engine of a change.
  if (value == enabled_) return;
  enabled_ = value;
  engine().OnEnabledChanged(*this);
}

SequenceId Behaviour::StartSequence(Sequence sequence) { return engine().StartSequence(*this, std::move(sequence)); }
void Behaviour::StopSequence(SequenceId id) { engine().StopSequence(id); }
void Behaviour::StopAllSequences() { engine().StopSequences(*this); }

void Behaviour::Invoke(std::function<void()> fn, float delay) { InvokeRepeating(std::move(fn), delay, 0); }

void Behaviour::InvokeRepeating(std::function<void()> fn, float delay, float rate) {
  // On an inactive object the id is 0, so nothing is remembered and fn is not called.
  if (SequenceId id = StartSequence(InvokeCo(engine(), std::move(fn), delay, rate))) invokes_.push_back(id);
}

void Behaviour::CancelInvoke() {
  for (SequenceId id : invokes_) StopSequence(id);
  invokes_.clear();
}

void Behaviour::OnMessage(std::string name, std::function<void()> fn) {
  messages_.emplace_back(std::move(name), std::move(fn));
}

bool Behaviour::HandleMessage(std::string_view message) {
  for (auto& [name, fn] : messages_)
    if (name == message) {
      // Only the first handler bound to a name runs; false tells the caller that none matched.
      fn();
      return true;
    }
  return false;
}

GameObject* Behaviour::FindWithTag(std::string_view tag) const { return engine().FindWithTag(tag); }
std::vector<GameObject*> Behaviour::FindGameObjectsWithTag(std::string_view tag) const {
  return engine().FindGameObjectsWithTag(tag);
}
GameObject* Behaviour::Instantiate(const Template& what, Vector3 position, float rotation, GameObject* parent) const {
  return engine().Instantiate(what, position, rotation, parent);
}
void Behaviour::Destroy(GameObject* object, float delay) const { engine().Destroy(object, delay); }
void Behaviour::DontDestroyOnLoad(GameObject& object) const { engine().DontDestroyOnLoad(object); }

}  // namespace engine
