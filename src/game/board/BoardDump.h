// TRANSITION: going once every subsystem names its fields through BoardFields.h. The board's old
// dump helpers, each giving what the field visitor writes for the same field.
#pragma once

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Dump.h"
#include "engine/Graphics.h"
#include "engine/JsonFields.h"
#include "engine/Scene.h"
#include "game/board/BoardFields.h"
#include "game/board/FindMatches.h"
#include "game/board/Found.h"

namespace game {

template <class T>
nlohmann::json DumpWritten(const T& value) {
  nlohmann::json written = nlohmann::json::object();
  engine::JsonFields fields(written);
  fields("value", value);
  return std::move(written["value"]);
}

inline nlohmann::json DumpPiece(const Dot* piece) { return DumpWritten(piece); }
inline nlohmann::json DumpTemplate(const engine::Template& what) { return DumpWritten(what); }

template <class T>
nlohmann::json DumpFound(const Found<T>& found) {
  return DumpWritten(found);
}

// As the object the component is on, whatever the component's own form.
template <class T>
nlohmann::json DumpRef(const engine::Ref<T>& ref) {
  return DumpWritten(ref.object());
}

}  // namespace game
