/*
 * Reads and writes the services' small JSON files and hands failures back as text. A read has
 * three outcomes: a document, an error, or neither when the file is absent, so callers check the
 * error before they take a missing document for a missing file.
 */
#include "game/services/ServiceFiles.h"

#include <fstream>
#include <system_error>

#include "engine/DurableFile.h"
#include "engine/JsonText.h"

namespace game {

namespace fs = std::filesystem;

JsonFileRead ReadJsonFile(const fs::path& file, std::uintmax_t maxBytes) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return {};
  auto size = fs::file_size(file, ec);
  if (ec) return {std::nullopt, "cannot read " + file.string() + ": " + ec.message()};
  if (size > maxBytes) return {std::nullopt, file.string() + " is too large"};
  std::ifstream in(file, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file that shrank since its size was taken fails the read, and one that grew leaves bytes for
  // peek to find.
  if (!in || in.peek() != std::ifstream::traits_type::eof()) return {std::nullopt, "cannot read " + file.string()};
  auto document = nlohmann::json::parse(text, nullptr, false);
  // An empty file ends here too, since no text is not valid JSON.
  if (document.is_discarded()) return {std::nullopt, file.string() + " is not JSON"};
  return {std::move(document), {}};
}

std::string WriteJsonFile(const fs::path& file, const nlohmann::json& document) {
  return engine::WriteFileDurably(file, engine::JsonText(document, 1) + "\n");
}

std::optional<std::string> BoundedString(const nlohmann::json& object, const char* key, std::size_t maxLength) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  const auto& value = it->get_ref<const std::string&>();
  if (value.empty() || value.size() > maxLength) return std::nullopt;
  return value;
}

}  // namespace game
