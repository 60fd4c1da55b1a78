#pragma once

#include <nlohmann/json.hpp>

#include "game/save/SaveData.h"

namespace game {

// The record as JSON under its own field names: catalogue entries as objects or null, strings
// as strings or null. The save command line uses this form; the state dump writes the same.
nlohmann::json SaveDataToJson(const SaveData& record);

// The reverse; every field must be present with its type, and nothing else may be.
SaveDataResult SaveDataFromJson(const nlohmann::json& json);

}  // namespace game
