#pragma once

#include <string>

namespace game {

// One entry of a language: the text shown for a key.
struct TextKeyValue {
  std::string key;
  std::string value;
};

}  // namespace game
