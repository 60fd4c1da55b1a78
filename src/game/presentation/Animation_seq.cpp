#include "game/presentation/Animation_seq.h"

#include "engine/Fields.h"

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

void Animation_seq::Fields(engine::FieldVisitor& v) const {
  v("fps", fps)("frames", frames)("frameIndex", frameIndex);
  // What the renderer draws: the frame on the shared material, else its own sprite.
  if (const engine::SpriteRenderer* r = renderer.get())
    v.Object("renderer", [&] { v("sprite", r->DrawnPicture())("enabled", r->enabled); });
  else
    v.Null("renderer");
}

}  // namespace game
