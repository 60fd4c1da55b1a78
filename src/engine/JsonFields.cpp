/*
 * Writes floats in their short decimal form and places values in the innermost open container.
 */
#include "engine/JsonFields.h"

#include <cmath>
#include <cstdlib>

#include "engine/FloatText.h"

namespace engine {

void JsonFields::Float(const char* name, float value) {
  if (!std::isfinite(value)) return Null(name);
  double shortest = std::strtod(FloatText(value).c_str(), nullptr);
  // 2.0f becomes the integer 2, while 2.5f stays a double. The size test runs first because
  // casting an out-of-range double is undefined.
  if (std::abs(shortest) < 1e15 && shortest == static_cast<double>(static_cast<long long>(shortest)))
    return Integer(name, static_cast<long long>(shortest));
  Double(name, shortest);
}

nlohmann::json& JsonFields::Put(const char* name, nlohmann::json value) {
  nlohmann::json& open = *open_.back();
  if (open.is_array()) {
    open.push_back(std::move(value));
    return open.back();
  }
  // A repeated name overwrites the earlier value.
  return open[name] = std::move(value);
}

}  // namespace engine
