#pragma once

#include <string>

#include "engine/Graphics.h"

namespace game {

// Lives and ambrosia read "X5"; every other counter is a plain number.
inline std::string CountText(int count) { return "X" + std::to_string(count); }

inline void ShowNumber(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

// Progress towards the next player level, 0..1.
inline float LevelProgress(int fakeScore, float decrease) {
  const float fill = static_cast<float>(fakeScore) / decrease;
  return fill >= 1.f ? 1.f : (fill > 0.f ? fill : 0.f);
}

}  // namespace game
