#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/save/NrbfFormat.h"
#include "game/save/SaveData.h"

namespace game {

// The save file's bytes for a record: exactly what .NET's BinaryFormatter writes for the same
// record, with the two classes recorded under the given library name.
std::vector<std::uint8_t> EncodeSaveData(const SaveData& record,
                                         std::string_view libraryName = nrbf::kDefaultLibraryName);

}  // namespace game
