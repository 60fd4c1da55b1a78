// The level data reader on any bytes: it must never crash, its fault lines are few and valid
// UTF-8 (they go to the log and the state dump), and a world it accepts keeps within the bounds.
#include <cstdint>
#include <cstdlib>

#include "Utf8.h"
#include "game/board/WorldReader.h"
#include "scenes/arena/ArenaValues.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

void CheckFaults(const std::vector<std::string>& faults) {
  Check(faults.size() <= game::kMaxWorldFaults + 1);
  for (const auto& fault : faults) Check(fault.size() < 1000 && fuzz::IsUtf8(fault));
}

void CheckLevel(const game::Level& level) {
  Check(level.width >= game::kMinBoardSize && level.width <= game::kMaxBoardSize);
  Check(level.height >= game::kMinBoardSize && level.height <= game::kMaxBoardSize);
  Check(level.boardLayout.size() <= game::kMaxLayoutEntries);
  for (const auto& tile : level.boardLayout)
    Check(tile.x >= 0 && tile.x < level.width && tile.y >= 0 && tile.y < level.height);
  Check(level.dots.size() >= 3 && level.dots.size() <= game::kMaxListEntries);
  Check(level.scoreGoals.size() <= game::kMaxListEntries && level.levelGoals.size() <= game::kMaxListEntries &&
        level.levelWin.size() <= game::kMaxListEntries);
  Check(level.endGameRequirements.counterValue >= 1);
  Check(level.preset.width() == 0 || (level.preset.width() == level.width && level.preset.heigth() == level.height));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  game::WorldFile file = game::ParseWorldText({reinterpret_cast<const char*>(data), size}, "world.json");
  CheckFaults(file.faults);
  CheckFaults(scenes::ReadArenaValues(file.data).faults);
  if (!file.faults.empty()) return 0;
  game::WorldRead read = game::ReadWorld(file.data, [](const std::string& tag) { return engine::Template{tag, {}}; });
  CheckFaults(read.faults);
  if (!read.world) return 0;
  Check(read.world->levels.size() <= game::kMaxLevels);
  for (const auto& level : read.world->levels)
    if (level) CheckLevel(*level);
  return 0;
}
