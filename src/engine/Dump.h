#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

using Json = nlohmann::json;

// The state dump: the common sections (scene, frame, time, timeScale, log, settings, sounds,
// camera, objects) and one section per behaviour class, from the behaviours' own Fields.
// `consume` marks the log lines and sounds as reported.
Json StateDump(Engine& engine, bool consume);

}  // namespace engine
