#pragma once

#include <string>
#include <vector>

#include "engine/Graphics.h"
#include "engine/Math.h"

namespace engine {

class Engine;

// One thing to draw, in screen pixels of the logical 720 × 1280 screen. A ring is the focus's:
// a band of `color` edged in black around `dest`, clear on any background.
struct DrawCommand {
  enum class Kind { Picture, Text, Ring };
  Kind kind = Kind::Picture;
  std::string picture;
  Rect dest;           // before rotation, which turns about the centre
  float rotation = 0;  // degrees, counter-clockwise as in the world
  Color color;
  bool flipX = false;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;
  std::string text;
  int fontSize = 0;
  TextAlign align = TextAlign::Center;
};

struct DrawList {
  Color background;
  std::vector<DrawCommand> commands;  // back to front
};

// The frame as it should look: world sprites through the main camera by sorting order, then the
// canvases on top, and the focus ring over everything while it shows. Buttons show their pressed
// and disabled looks as tints of their image.
DrawList BuildDrawList(const Engine& engine);

}  // namespace engine
