#pragma once

#include <string>

#include "engine/Fields.h"

namespace game {

// One entry of a language: the text shown for a key.
struct TextKeyValue {
  std::string key;
  std::string value;
};

inline void WriteField(engine::FieldVisitor& v, const char* name, const TextKeyValue& entry) {
  v.Object(name, [&] { v("key", entry.key)("value", entry.value); });
}

}  // namespace game
