#pragma once

#include "engine/Fields.h"
#include "engine/Graphics.h"

namespace game {

// A label as the player sees it: a hidden one shows nothing.
struct ShownText {
  const engine::Text* text;
};

inline void WriteField(engine::FieldVisitor& v, const char* name, ShownText shown) {
  const engine::Text* text = shown.text;
  if (text && !text->enabled && !text->gameObject().removed()) return v.String(name, "");
  v(name, text);
}

}  // namespace game
