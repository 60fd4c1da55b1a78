#include "engine/Dump.h"

#include <charconv>
#include <map>
#include <set>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/JsonFields.h"

namespace engine {

Json JsonFloat(float value) {
  if (!std::isfinite(value)) return nullptr;
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  double shortest = std::strtod(std::string(buf, res.ptr).c_str(), nullptr);
  if (shortest == static_cast<double>(static_cast<long long>(shortest)) && std::abs(shortest) < 1e15)
    return static_cast<long long>(shortest);
  return shortest;
}

Json JsonVector(Vector3 v) { return Json::array({JsonFloat(v.x), JsonFloat(v.y), JsonFloat(v.z)}); }

Json JsonColor(Color c) {
  return Json::array({JsonFloat(c.r), JsonFloat(c.g), JsonFloat(c.b), JsonFloat(c.a)});
}

Json DumpObject(const GameObject* object) {
  if (!object || object->removed()) return nullptr;
  return {{"name", object->name}, {"active", object->activeInHierarchy()}};
}

Json DumpImage(const Image* image) {
  if (!image || image->gameObject().removed()) return nullptr;
  return {{"sprite", image->sprite},
          {"fillAmount", JsonFloat(image->fillAmount)},
          {"color", JsonColor(image->color)},
          {"enabled", image->enabled && image->gameObject().activeInHierarchy()}};
}

Json DumpText(const Text* text) {
  if (!text || text->gameObject().removed()) return nullptr;
  return text->text;
}

Json StateDump(Engine& engine, bool consume) {
  Json out = Json::object();
  JsonFields common(out);
  common("scene", engine.activeSceneName())("frame", engine.clock.frameCount);
  common("time", static_cast<float>(engine.clock.time))("timeScale", engine.clock.timeScale);
  common("log", consume ? engine.log.TakeNew() : engine.log.PeekNew());
  common("settings", engine.settings.All())("sounds", engine.TakeSounds(consume));
  // Where the world is seen from, so that a player outside the game can find a piece on screen.
  if (const Camera* cam = engine.mainCamera())
    common.Object("camera", [&] {
      common("position", cam->transform().position())("orthographicSize", cam->orthographicSize);
    });
  else
    common.Null("camera");

  Json objects = Json::array();
  std::map<std::string, std::vector<Json>> sections;
  std::vector<std::string> order;
  std::set<std::string> asArray;
  JsonFields list(objects);
  engine.ForEachObject([&](GameObject& o) {
    list.Object(nullptr, [&] {
      list("name", o.name)("tag", o.tag)("active", o.activeInHierarchy())("position", o.transform.position());
    });
    for (auto& c : o.components()) {
      if (!c->IsBehaviour()) continue;
      auto& b = static_cast<const Behaviour&>(*c);
      const char* name = b.DumpName();
      if (!name) continue;
      Json fields = Json::object();
      JsonFields visitor(fields);
      b.Fields(visitor);
      b.Dump(fields);
      auto [it, fresh] = sections.try_emplace(name);
      if (fresh) order.push_back(name);
      if (b.DumpAsArray()) asArray.insert(name);
      it->second.push_back(std::move(fields));
    }
  });
  common.Json("objects", std::move(objects));
  for (auto& name : order) {
    auto& each = sections[name];
    // A class with several objects in the scene is written as an array in scene order.
    common.Json(name.c_str(), each.size() == 1 && !asArray.count(name) ? std::move(each.front()) : Json(std::move(each)));
  }
  return out;
}

}  // namespace engine
