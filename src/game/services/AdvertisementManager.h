#pragma once

#include "engine/Behaviour.h"

namespace game {

// The game's side of the advertising service: initialises it when its scene starts and shows a
// video or rewarded video advert on request, when the service is ready. Nothing waits for it.
class AdvertisementManager : public engine::Behaviour {
 public:
  static constexpr const char* kVideo = "video";
  static constexpr const char* kRewardedVideo = "rewardedVideo";

  void Start() override;

  // Callable from any scene; without a ready service they do nothing.
  static void ShowAdvertisement(engine::Engine& engine);
  static void ShowRewardedVideo(engine::Engine& engine);

  const char* DumpName() const override { return "AdvertisementManager"; }
  void Fields(engine::FieldVisitor& v) const override;
};

}  // namespace game
