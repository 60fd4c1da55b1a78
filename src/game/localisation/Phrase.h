#pragma once

#include <string>

namespace game {

// The text of `key` in the menu language, with its "{n}" standing for `n`: "Combo ×{n}".
std::string Phrase(const std::string& key, int n);

// The text of `key` in the menu language, as a text control shows it.
std::string Phrase(const std::string& key);

}  // namespace game
