#include "engine/Dump.h"

#include <map>
#include <set>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/JsonFields.h"
#include "engine/ShownTexts.h"

namespace engine {

Json StateDump(Engine& engine, bool consume) {
  Json out = Json::object();
  JsonFields common(out);
  common("scene", engine.activeSceneName())("frame", engine.clock.frameCount);
  common("time", static_cast<float>(engine.clock.time))("timeScale", engine.clock.timeScale);
  common("log", consume ? engine.log.TakeNew() : engine.log.PeekNew());
  common("settings", engine.settings.All())("sounds", engine.TakeSounds(consume));
  // Where the world is seen from, so that a player outside the game can find a piece on screen.
  if (const Camera* cam = engine.mainCamera())
    common.Object("camera",
                  [&] { common("position", cam->transform().position())("orthographicSize", cam->orthographicSize); });
  else
    common.Null("camera");

  // What the keyboard's and controllers' focus is on, and the ring a player sees.
  common.Object("focus", [&] {
    GameObject* on = engine.focus.focused();
    common("shown", engine.focus.shown());
    if (on)
      common("on", on->name);
    else
      common.Null("on");
    if (auto ring = engine.focus.Ring(engine))
      common("ring", std::vector<float>{ring->area.x, ring->area.y, ring->area.w, ring->area.h})("held", ring->held);
    else
      common.Null("ring");
  });

  // What the player reads, so that a check can read the same.
  common.Array("texts", [&] {
    for (const ShownText& t : ShownTexts(engine))
      common.Object(nullptr, [&] {
        common("name", t.object->name)("text", t.text)("fontSize", t.fontSize);
        common("box", std::vector<float>{t.box.x, t.box.y, t.box.w, t.box.h});
        if (t.frame)
          common("frame", std::vector<float>{t.frame->x, t.frame->y, t.frame->w, t.frame->h});
        else
          common.Null("frame");
        common("align", t.align == TextAlign::Left ? "left" : t.align == TextAlign::Right ? "right" : "center");
      });
  });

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
    common.Json(name.c_str(),
                each.size() == 1 && !asArray.count(name) ? std::move(each.front()) : Json(std::move(each)));
  }
  return out;
}

}  // namespace engine
