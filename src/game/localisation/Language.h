#pragma once

#include <string>
#include <vector>

#include "engine/Fields.h"
#include "game/localisation/TextKeyValue.h"

namespace game {

// One language file after reading; its entries keep the file's order.
struct Language {
  std::string languageString;
  int languageID = 0;
  std::vector<TextKeyValue> textKeyValueList;
};

inline void WriteField(engine::FieldVisitor& v, const char* name, const Language& language) {
  v.Object(name, [&] {
    v("languageString", language.languageString)("languageID", language.languageID);
    v("textKeyValueList", language.textKeyValueList);
  });
}

}  // namespace game
