#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

// One `expect` check against a dump. PATH is a JSON pointer; a trailing '#' asks for the length
// of the array or object there. A path that names nothing reads as null.
struct ExpectResult {
  enum class Status { Held, Failed, Malformed } status = Status::Held;
  std::string message;
};
ExpectResult CheckExpectation(const nlohmann::json& dump, const std::string& path, const std::string& op,
                              const std::string& value);

}  // namespace app
