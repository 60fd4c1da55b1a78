/*
 * Finds sound clips by name in a registry that is built at first use from the effect and music
 * lists. MakeClip runs the maker anew for each request; no finished clip is kept here.
 */
#include "platform/art/Clip.h"

#include <unordered_map>

#include "platform/art/sound/Sounds.h"

namespace {

struct Registry {
  std::vector<std::string> names;
  std::unordered_map<std::string_view, Clip (*)()> makers;
};

const Registry& TheRegistry() {
  static const Registry registry = [] {
    Registry r;
    for (auto list : {art::EffectClips(), art::MusicClips()}) {
      for (const art::ClipMaker& m : list) {
        r.names.emplace_back(m.name);
        // For a repeated name emplace keeps the first maker, so effects win over music.
        r.makers.emplace(m.name, m.make);
      }
    }
    return r;
  }();
  return registry;
}

}  // namespace

const std::vector<std::string>& ClipNames() { return TheRegistry().names; }

Clip MakeClip(std::string_view name) {
  const auto& makers = TheRegistry().makers;
  const auto it = makers.find(name);
  if (it != makers.end()) return it->second();
  // An unknown name gives a clip of 4410 zero samples instead of an error.
  return Clip{44100, 1, std::vector<int16_t>(4410), false};
}
