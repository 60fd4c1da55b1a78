#pragma once

#include <cstdint>
#include <span>

#include "game/save/SaveData.h"

namespace game {

// Reads a save file's bytes as written by BinaryFormatter or by EncodeSaveData. Only the two save
// classes are accepted, every length is bounded before anything is allocated, and a damaged or
// foreign file gives an error message, never a partial record.
SaveDataResult DecodeSaveData(std::span<const std::uint8_t> bytes);

}  // namespace game
