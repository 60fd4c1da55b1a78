#pragma once

#include <nlohmann/json.hpp>

#include "engine/Dump.h"
#include "engine/Graphics.h"

namespace game {

// A label as the player sees it: a hidden one shows nothing.
inline nlohmann::json ShownText(const engine::Text* text) {
  auto shown = engine::DumpText(text);
  if (text && !text->enabled && !shown.is_null()) shown = "";
  return shown;
}

}  // namespace game
