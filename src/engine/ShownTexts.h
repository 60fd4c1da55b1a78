#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Graphics.h"
#include "engine/Math.h"

namespace engine {

class Engine;
class GameObject;

// A text control as the player reads it: in screen pixels of the logical 720 × 1280 screen, with
// the box of the topmost picture beneath it that holds its centre (its button, panel or bar),
// when there is one.
struct ShownText {
  const GameObject* object;
  std::string text;
  Rect box;
  std::optional<Rect> frame;
  int fontSize;
  TextAlign align;
};

// Every text the frame draws that no panel over it hides: a picture that covers the whole
// screen, takes the pointer and is at least half opaque hides whatever was drawn before it.
std::vector<ShownText> ShownTexts(const Engine& engine);

}  // namespace engine
