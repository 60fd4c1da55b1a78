#include "game/presentation/Animation_seq.h"

#include "engine/Dump.h"

namespace game {

void Animation_seq::Start() {
  renderer = gameObject().GetComponent<engine::SpriteRenderer>();
  NextFrame();
  // The period is fixed now; a later change of fps leaves it as it is.
  float period = 1 / fps;
  InvokeRepeating([this] { NextFrame(); }, period, period);
}

void Animation_seq::NextFrame() {
  auto* r = renderer.get();
  if (!r || !r->material || frames.empty()) return;
  r->material->mainTexture = frames[static_cast<size_t>(frameIndex)];
  frameIndex = (frameIndex + 1) % static_cast<int>(frames.size());
}

void Animation_seq::Dump(nlohmann::json& out) const {
  out["fps"] = engine::JsonFloat(fps);
  out["frames"] = frames;
  out["frameIndex"] = frameIndex;
  const auto* r = renderer.get();
  out["renderer"] = r ? engine::Json{{"sprite", r->DrawnPicture()}, {"enabled", r->enabled}} : engine::Json(nullptr);
}

}  // namespace game
