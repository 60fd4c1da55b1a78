#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/localisation/Language.h"

namespace game {

// Far above any real language file; a bigger file is not read at all.
constexpr std::size_t kMaxLanguageFileBytes = 1 << 20;

struct LanguageFileRead {
  std::optional<Language> language;
  std::string error;  // why the file gave no language
  int repaired = 0;   // texts, keys and names that were not UTF-8 and show U+FFFD in their bad bytes
};

// A language document: root "Language" with a numeric "ID" and a "LANG" name; every child
// element of the root is one entry, its "key" attribute and its whole text content. A translator's
// slip in the encoding costs only the bad bytes, not the language.
LanguageFileRead ParseLanguage(std::string_view xml);
LanguageFileRead ReadLanguageFile(const std::filesystem::path& file);

}  // namespace game
