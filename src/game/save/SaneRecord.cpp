/*
 * Clamps the numeric fields of a save record in place and collects one line of text for each
 * correction. MakeSane gives a Checker its list of lines; each Range call compares one field with
 * its bounds, and only a value outside them reaches Set, which logs the change and stores the new
 * value. Booleans, strings, array lengths and the numbers in stars and leverForEnebled are not
 * examined.
 */
#include "game/save/SaneRecord.h"

#include <climits>
#include <cmath>

#include "engine/FloatText.h"
#include "game/save/Progression.h"

namespace game {

namespace {

namespace p = progression;

std::string Shown(int value) { return std::to_string(value); }

std::string Shown(float value) {
  if (std::isnan(value)) return "nan";
  return engine::FloatText(value);
}

class Checker {
 public:
  explicit Checker(std::vector<std::string>& lines) : lines_(lines) {}

  void Range(const std::string& name, int& value, int low, int high = INT_MAX) {
    if (value < low) Set(name, value, low);
    if (value > high) Set(name, value, high);
  }

  // `ifLow` for NaN and for anything below `low`.
  void Range(const std::string& name, float& value, float low, float high, float ifLow) {
    // NaN fails every ordered comparison, so it needs its own test. Negative infinity counts as
    // below low; positive infinity is left to the next line.
    if (std::isnan(value) || value < low) Set(name, value, ifLow);
    if (value > high) Set(name, value, high);
  }

 private:
  template <typename T>
  void Set(const std::string& name, T& value, T sane) {
    // The text must be built before the assignment, while value still holds the old number.
    lines_.push_back("save: " + name + " was " + Shown(value) + ", now " + Shown(sane));
    value = sane;
  }

  std::vector<std::string>& lines_;
};

}  // namespace

std::vector<std::string> MakeSane(SaveData& record) {
  std::vector<std::string> lines;
  Checker check(lines);
  for (std::size_t i = 0; i < record.items.size(); ++i) {
    if (!record.items[i]) continue;
    SaveData::Items& item = *record.items[i];
    const std::string at = "items[" + std::to_string(i) + "].";
    check.Range(at + "Count", item.Count, 0);
    check.Range(at + "CountInGame", item.CountInGame, 0);
    check.Range(at + "Max", item.Max, 0);
  }
  check.Range("level", record.level, 0);
  check.Range("fakeScore", record.fakeScore, 0);
  check.Range("nextLevel", record.nextLevel, p::kFirstLevel, p::kMaxLevel);
  check.Range("levelScore", record.levelScore, 0);
  check.Range("highScore", record.highScore, 0);
  check.Range("lives", record.lives, 0);
  check.Range("ambrosia", record.ambrosia, 0);
  check.Range("heroDamage", record.heroDamage, 0);
  check.Range("heroSave", record.heroSave, 0);
  // Hit points only ever grow from the first run's; a hero who starts with none is nothing the
  // game wrote, while a smaller positive value still plays as it should and is kept.
  const float noHitPoints = std::nextafter(0.0f, 1.0f);
  // The bound is the smallest positive float, so 0 or -5 becomes 100 while 0.5 is kept.
  check.Range("hpHero", record.hpHero, noHitPoints, p::kMaxHitPoints, p::kFirstHitPoints);
  check.Range("fillHpHero", record.fillHpHero, noHitPoints, p::kMaxHitPoints, p::kFirstHitPoints);
  // Here the floor is the first threshold itself, so 500 becomes 1000.
  check.Range("decrease", record.decrease, p::kFirstThreshold, p::kMaxThreshold, p::kFirstThreshold);
  return lines;
}

}  // namespace game
