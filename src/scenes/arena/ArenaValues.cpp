/*
 * Turns the arena object of the level data into checked values. The result starts with the
 * defaults, and a field replaces its default only when both type and range fit; otherwise a fault
 * line is added. The caller therefore gets a full set of values in range, however much was
 * refused.
 */
#include "scenes/arena/ArenaValues.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "game/board/WorldReader.h"

namespace scenes {

namespace {

using json = nlohmann::json;

constexpr int kMaxDemonsPerWave = 100;
constexpr int kMaxHitPoints = 1000000;
constexpr float kMaxSeconds = 3600;
constexpr float kMaxSpeed = 100;  // world units per second

struct Reader {
  const json& arena;
  std::vector<std::string>& faults;

  void Int(const char* key, int lo, int hi, int& out) {
    if (!arena.contains(key)) return;
    const json& v = arena[key];
    // The type is tested first because get would throw on a string. Comparing as long long comes
    // before narrowing, so 3000000000 is refused instead of wrapping; 3.0 is refused too, not
    // being an integer in JSON terms.
    if (v.is_number_integer() && v.get<long long>() >= lo && v.get<long long>() <= hi)
      out = v.get<int>();
    else
      faults.push_back(Where(key) + "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
  }
  void Real(const char* key, float hi, float& out) {
    if (!arena.contains(key)) return;
    const json& v = arena[key];
    if (v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= 0 && v.get<double>() <= hi)
      out = v.get<float>();
    else
      faults.push_back(Where(key) + "must be a number from 0 to " + std::to_string(static_cast<int>(hi)));
  }
  static std::string Where(const char* key) { return std::string("arena: \"") + key + "\" "; }
};

}  // namespace

ArenaRead ReadArenaValues(const json& data) {
  ArenaRead read;
  // Having no arena object is no fault: the defaults are returned with an empty fault list.
  if (!data.is_object() || !data.contains(game::kArenaValuesKey)) return read;
  const json& arena = data[game::kArenaValuesKey];
  if (!arena.is_object()) {
    read.faults.push_back("arena: must be an object");
    return read;
  }
  // Only the first unknown field is named, so three of them give two lines: the name and "2 more".
  // The increment stands last in the condition so that known keys are not counted.
  std::size_t unknown = 0;
  for (auto& [key, value] : arena.items())
    if (key != "hazerCount" && key != "startWave" && key != "spawnWave" && key != "wait" && key != "speed" &&
        key != "hpDeamon" && unknown++ == 0)
      read.faults.push_back("arena: unknown field \"" + game::FaultText(key) + "\"");
  if (unknown > 1) read.faults.push_back("arena: " + std::to_string(unknown - 1) + " more unknown fields");
  Reader r{arena, read.faults};
  ArenaValues& v = read.values;
  r.Int("hazerCount", 0, kMaxDemonsPerWave, v.hazerCount);
  r.Real("startWave", kMaxSeconds, v.startWave);
  r.Real("spawnWave", kMaxSeconds, v.spawnWave);
  r.Real("wait", kMaxSeconds, v.wait);
  r.Real("speed", kMaxSpeed, v.speed);
  // The lower bound is 1, so a demon cannot start with no hit points.
  r.Int("hpDeamon", 1, kMaxHitPoints, v.hpDeamon);
  return read;
}

}  // namespace scenes
