#pragma once

#include <optional>
#include <string>

#include "game/save/SaveData.h"

// The record as plain text that the C# side (SaveInterop.cs) reads and writes in the same form,
// so both sides can be compared field by field without sharing a JSON library.
std::string ToInteropText(const game::SaveData& record);
std::optional<game::SaveData> FromInteropText(const std::string& text);
