/*
 * Judges one comparison against a dump: the expected value is parsed as JSON, the path is resolved
 * to the actual value, and the operator decides between the two. Input that cannot be judged gives
 * Malformed, while a comparison that does not hold gives Failed with both values in the message.
 */
#include "app/Expect.h"

#include <algorithm>

#include "engine/JsonText.h"

namespace app {

namespace {
std::optional<nlohmann::json> Resolve(const nlohmann::json& dump, std::string path, std::string& why) {
  // For `/list#` the mark is cut off and `/list` is looked up, so a list of three gives 3.
  bool length = !path.empty() && path.back() == '#';
  if (length) path.pop_back();
  nlohmann::json::json_pointer pointer;
  try {
    pointer = nlohmann::json::json_pointer(path);
  } catch (const nlohmann::json::exception&) {
    why = "not a JSON pointer: " + path;
    return std::nullopt;
  }
  if (!dump.contains(pointer)) return nlohmann::json();  // absent reads as null, to be compared
  const nlohmann::json& at = dump.at(pointer);
  if (!length) return at;
  if (!at.is_array() && !at.is_object()) {
    why = path + " is neither an array nor an object";
    return std::nullopt;
  }
  return nlohmann::json(at.size());
}

bool Equal(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.is_number() && b.is_number()) {
    double x = a.get<double>(), y = b.get<double>();
    // The tolerance is relative: 1000 and 1000.0000005 are equal (difference 5e-7, limit about
    // 1e-6), while only 0 equals 0. Numbers inside arrays and objects do not get it.
    return x == y || std::abs(x - y) <= 1e-9 * std::max(std::abs(x), std::abs(y));
  }
  return a == b;
}
}  // namespace

ExpectResult CheckExpectation(const nlohmann::json& dump, const std::string& path, const std::string& op,
                              const std::string& value) {
  using Status = ExpectResult::Status;
  nlohmann::json expected = nlohmann::json::parse(value, nullptr, false);
  if (expected.is_discarded()) return {Status::Malformed, "the value is not JSON: " + value};
  std::string why;
  auto actual = Resolve(dump, path, why);
  if (!actual) return {Status::Malformed, why};
  bool ok;
  if (op == "==")
    ok = Equal(*actual, expected);
  else if (op == "!=")
    ok = !Equal(*actual, expected);
  else if (op == "<" || op == "<=" || op == ">" || op == ">=") {
    // An absent path reads as null and so fails every ordering here, rather than counting as
    // malformed.
    if (!actual->is_number() || !expected.is_number()) {
      ok = false;
    } else {
      double a = actual->get<double>(), e = expected.get<double>();
      ok = op == "<" ? a < e : op == "<=" ? a <= e : op == ">" ? a > e : a >= e;
    }
  } else if (op == "has" || op == "lacks") {
    bool found = actual->is_array() && std::any_of(actual->begin(), actual->end(),
                                                   [&](const nlohmann::json& e) { return Equal(e, expected); });
    // A value that is no array fails `lacks` as well as `has`, so a mistyped path cannot pass as
    // lacking something.
    ok = op == "has" ? found : !found && actual->is_array();
  } else {
    return {Status::Malformed, "unknown comparison " + op};
  }
  if (ok) return {};
  return {Status::Failed,
          path + ": got " + engine::JsonText(*actual) + ", expected " + op + " " + engine::JsonText(expected)};
}

}  // namespace app
