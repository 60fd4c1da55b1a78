#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

// The text of a JSON value, for every JSON the game writes (the state dump, the data files, the
// save as JSON). Text from outside is checked where it enters; should an ill-formed UTF-8 string
// still get through, it is written with U+FFFD instead of ending the game.
std::string JsonText(const nlohmann::json& value, int indent = -1);

}  // namespace engine
