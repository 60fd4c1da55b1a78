/*
 * Plays clips as a state machine: Advance moves the time on, sends the events passed on the way,
 * applies the pictures and curves, then looks for a transition. Both transitions and Play go
 * through Enter, which restarts the time and shows the new clip's beginning at once. The clip
 * found for the current state is cached between frames.
 */
#include "engine/Animator.h"

#include <algorithm>

#include "engine/Graphics.h"

namespace engine {

namespace {
// Interpolates linearly between neighbouring keys and holds the end values outside them. Keys must
// be non-empty and in rising time order. Keys 0 at 0 s and 10 at 2 s give 2.5 at 0.5 s.
float Sample(const std::vector<Keyframe>& keys, float t) {
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const Keyframe& a = keys[i - 1];
      const Keyframe& b = keys[i];
      float span = b.time - a.time;
      return span <= 0 ? b.value : a.value + (b.value - a.value) * (t - a.time) / span;
    }
  }
  return keys.back().value;
}
}  // namespace

const AnimationClip* AnimatorController::Find(const std::string& name) const {
  for (auto& clip : states)
    if (clip.name == name) return &clip;
  return nullptr;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = parameters_.find(name);
  return it != parameters_.end() && it->second;
}

void Animator::Play(const std::string& state) { Enter(state); }

const AnimationClip* Animator::CurrentClip() {
  // The cache is keyed by controller, not by state, which is why Enter clears clipOf_ to force a
  // new lookup by name.
  if (clipOf_ != controller.get()) {
    clipOf_ = controller.get();
    clip_ = controller ? controller->Find(state_) : nullptr;
  }
  return clip_;
}

void Animator::Enter(const std::string& state) {
  state_ = state;
  time_ = 0;
  clipOf_ = nullptr;
  const AnimationClip* clip = CurrentClip();
  if (!clip) return;
  ApplyCurves(*clip);
  // Events at the very start of a clip fire as it is entered.
  for (auto& e : clip->events)
    if (e.time <= 0) gameObject().SendMessage(e.function);
}

void Animator::ApplyCurves(const AnimationClip& clip) {
  // A clip that has run past its end holds its last picture and curve values.
  float t = std::min(time_, clip.length);
  if (!clip.frames.empty()) {
    size_t n = clip.frames.size();
    // With 4 frames over 1 s, 0.5 s gives index 2, while 1 s gives 4, which the clamp below brings
    // back to 3.
    size_t index = clip.length > 0 ? static_cast<size_t>(t / clip.length * static_cast<float>(n)) : 0;
    const std::string& picture = clip.frames[std::min(index, n - 1)];
    if (auto* sprite = gameObject().GetComponent<SpriteRenderer>(); sprite && sprite->sprite != picture)
      sprite->sprite = picture;
    if (auto* image = gameObject().GetComponent<Image>(); image && image->sprite != picture) image->sprite = picture;
  }
  if (!clip.alpha.empty()) {
    float a = Sample(clip.alpha, t);
    if (auto* sprite = gameObject().GetComponent<SpriteRenderer>()) sprite->color.a = a;
    if (auto* image = gameObject().GetComponent<Image>()) image->color.a = a;
  }
  if (!clip.scale.empty()) {
    float s = Sample(clip.scale, t);
    transform().localScale = {s, s, 1};
  }
}

void Animator::Advance(float dt) {
  if (!controller || !enabled) return;
  if (state_.empty()) Enter(controller->defaultState);
  const AnimationClip* clip = CurrentClip();
  if (!clip) return;

  float before = time_;
  time_ += dt * speed;
  // A looping clip never ends, so an atEnd transition cannot leave it.
  bool ended = !clip->loop && time_ >= clip->length;

  // Events between the previous time and now; a looping clip wraps around.
  float length = clip->length > 0 ? clip->length : 1;
  for (auto& e : clip->events) {
    bool hit;
    if (clip->loop) {
      // For a 1 s loop going from 0.9 to 1.1, an event at 0.05 is also tested as 1.05 and so fires
      // in this step.
      float a = before - length * static_cast<float>(static_cast<int>(before / length));
      float b = a + (time_ - before);
      hit = (e.time > a && e.time <= b) || (b > length && e.time + length > a && e.time + length <= b);
    } else {
      // The start is excluded and the end included, so an event exactly on a frame's time fires
      // once.
      hit = e.time > before && e.time <= time_;
    }
    if (hit) gameObject().SendMessage(e.function);
    if (gameObject().removed() || state_ != clip->name) return;  // an event may end the clip
  }
  // Wrapped only now, because the event test above needs the time before wrapping.
  if (clip->loop && time_ >= length) time_ -= length * static_cast<float>(static_cast<int>(time_ / length));
  ApplyCurves(*clip);

  for (auto& tr : controller->transitions) {
    if (!tr.from.empty() && tr.from != state_) continue;
    // Without this, a transition from any state would restart its own target on each frame while
    // its condition holds.
    if (tr.to == state_ && tr.from.empty()) continue;
    bool condition = tr.parameter.empty() || GetBool(tr.parameter) == tr.value;
    // The first match in list order wins, at most one per call. A transition with neither atEnd
    // nor a parameter does not fire.
    if (tr.atEnd ? (ended && condition) : (!tr.parameter.empty() && condition)) {
      Enter(tr.to);
      return;
    }
  }
}

}  // namespace engine
