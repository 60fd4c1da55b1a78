/*
 * Reads a language file into a Language, or gives back a text saying why it could not.
 * ReadLanguageFile loads the bytes up to a size bound and hands them to ParseLanguage, which
 * checks the root and its ID and then collects the entries. Broken XML or a bad ID rejects the
 * whole document, while bad UTF-8 is repaired and counted.
 */
#include "game/localisation/LanguageFile.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <pugixml.hpp>

#include "engine/Utf8.h"

namespace game {

namespace {

// Every piece of text inside an element, nested ones included, joined in document order. The
// walk is pugixml's own, which does not recurse, so deep nesting costs no stack.
class TextCollector : public pugi::xml_tree_walker {
 public:
  std::string text;
  // Returning true keeps the walk going; false would end it at this node.
  bool for_each(pugi::xml_node& node) override {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
    return true;
  }
};

// The whole text must be the number: "12" gives 12 and "-3" gives -3, but "12a", " 12", "+12", an
// empty text and a value too large for int give nothing.
std::optional<int> ParseID(const char* text) {
  const char* end = text + std::strlen(text);
  int value = 0;
  auto [ptr, ec] = std::from_chars(text, end, value);
  if (ec != std::errc() || ptr != end || ptr == text) return std::nullopt;
  return value;
}

LanguageFileRead Fail(std::string error) { return {std::nullopt, std::move(error)}; }

// Counts texts, not bytes: one text with five bad bytes adds 1.
std::string Checked(std::string_view text, int& repaired) {
  if (engine::IsUtf8(text)) return std::string(text);
  ++repaired;
  return engine::RepairedUtf8(text);
}

}  // namespace

LanguageFileRead ParseLanguage(std::string_view xml) {
  pugi::xml_document doc;
  auto parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    return Fail(std::string("not well-formed XML (") + parsed.description() + " at offset " +
                std::to_string(parsed.offset) + ")");
  }
  pugi::xml_node root = doc.document_element();
  if (std::strcmp(root.name(), "Language") != 0) return Fail("no root element \"Language\"");
  // A missing attribute reads as an empty string, which ParseID refuses, so an absent ID fails
  // like a malformed one.
  const char* idText = root.attribute("ID").value();
  auto id = ParseID(idText);
  if (!id) return Fail("\"ID\" is not a number: \"" + engine::RepairedUtf8(idText) + "\"");

  int repaired = 0;
  Language language;
  language.languageID = *id;
  language.languageString = Checked(root.attribute("LANG").value(), repaired);
  for (pugi::xml_node entry : root.children()) {
    // Skips loose text between the entries.
    if (entry.type() != pugi::node_element) continue;
    TextCollector collector;
    entry.traverse(collector);
    // Entries without a key or with a repeated one are kept too.
    language.textKeyValueList.push_back(
        {Checked(entry.attribute("key").value(), repaired), Checked(collector.text, repaired)});
  }
  return {std::move(language), {}, repaired};
}

LanguageFileRead ReadLanguageFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Fail("cannot be opened");
  std::string text;
  char chunk[16384];
  // Reading stops one chunk past the bound, whatever the file claims its size to be.
  while (text.size() <= kMaxLanguageFileBytes && in.read(chunk, sizeof chunk).gcount() > 0) {
    // The last chunk is usually short and sets the stream's fail state, so gcount, not the stream,
    // tells how much to keep.
    text.append(chunk, static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) return Fail("cannot be read");
  // A file of exactly 1048576 bytes passes: after 64 full chunks the loop reads once more, and
  // only a further byte makes it too large.
  if (text.size() > kMaxLanguageFileBytes) {
    return Fail("larger than " + std::to_string(kMaxLanguageFileBytes) + " bytes");
  }
  return ParseLanguage(text);
}

}  // namespace game
