#pragma once

#include <string>
#include <vector>

#include "game/localisation/TextKeyValue.h"

namespace game {

// One language file after reading; its entries keep the file's order.
struct Language {
  std::string languageString;
  int languageID = 0;
  std::vector<TextKeyValue> textKeyValueList;
};

}  // namespace game
