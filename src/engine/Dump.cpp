#include "engine/Dump.h"

#include <charconv>
#include <map>
#include <set>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"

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
  out["scene"] = engine.activeSceneName();
  out["frame"] = engine.clock.frameCount;
  out["time"] = JsonFloat(static_cast<float>(engine.clock.time));
  out["timeScale"] = JsonFloat(engine.clock.timeScale);
  out["log"] = consume ? engine.log.TakeNew() : engine.log.PeekNew();
  out["settings"] = engine.settings.All();
  out["sounds"] = engine.TakeSounds(consume);
  // Where the world is seen from, so that a player outside the game can find a piece on screen.
  if (const Camera* cam = engine.mainCamera())
    out["camera"] = {{"position", JsonVector(cam->transform().position())},
                     {"orthographicSize", JsonFloat(cam->orthographicSize)}};
  else
    out["camera"] = nullptr;

  Json objects = Json::array();
  std::map<std::string, std::vector<Json>> sections;
  std::vector<std::string> order;
  std::set<std::string> asArray;
  engine.ForEachObject([&](GameObject& o) {
    objects.push_back({{"name", o.name},
                       {"tag", o.tag},
                       {"active", o.activeInHierarchy()},
                       {"position", JsonVector(o.transform.position())}});
    for (auto& c : o.components()) {
      if (!c->IsBehaviour()) continue;
      auto& b = static_cast<const Behaviour&>(*c);
      const char* name = b.DumpName();
      if (!name) continue;
      Json fields = Json::object();
      b.Dump(fields);
      auto [it, fresh] = sections.try_emplace(name);
      if (fresh) order.push_back(name);
      if (b.DumpAsArray()) asArray.insert(name);
      it->second.push_back(std::move(fields));
    }
  });
  out["objects"] = std::move(objects);
  for (auto& name : order) {
    auto& list = sections[name];
    // A class with several objects in the scene is written as an array in scene order.
    out[name] = list.size() == 1 && !asArray.count(name) ? std::move(list.front()) : Json(std::move(list));
  }
  return out;
}

}  // namespace engine
