/*
 * Serialises JSON, compact for a negative indent, leaving non-ASCII characters unescaped.
 */
#include "engine/JsonText.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string JsonText(const nlohmann::json& value, int indent) {
  return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
