#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Math.h"

namespace engine {

class Engine;
class GameObject;
class Image;
class Text;

using Json = nlohmann::json;

// The state dump: the common sections (scene, frame, time, timeScale, log, settings, objects,
// sounds) and one section per behaviour class, from the behaviours' own Fields. `consume` marks
// the log lines and sounds as reported.
Json StateDump(Engine& engine, bool consume);

// TRANSITION: the hand-written sections' helpers, until every behaviour names its fields.
// How fields are written: floats by their shortest form (0.1f as 0.1), references as what a
// player sees of them.
Json JsonFloat(float value);
Json JsonVector(Vector3 v);
Json JsonColor(Color c);
Json DumpObject(const GameObject* object);  // {"name", "active"} or null
Json DumpImage(const Image* image);         // {"sprite", "fillAmount", "color", "enabled"} or null
Json DumpText(const Text* text);            // the text shown, or null

}  // namespace engine
