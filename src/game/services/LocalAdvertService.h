#pragma once

#include <map>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Graphics.h"

namespace game {

// The advertising service on this device: once initialised with the game's identifier it is
// ready, and showing a placement puts an advert card over the game for a few seconds of real
// time, which the player may also close. Play goes on beneath it.
class LocalAdvertService : public engine::Behaviour {
 public:
  static constexpr double kCardSeconds = 5;  // real time, so that a stopped game clock holds no advert

  // The service that a scene has set up, or null.
  static LocalAdvertService* Active(engine::Engine& engine);
  // Sets the service up, or finds it set up by an earlier scene, and initialises it.
  static LocalAdvertService& Initialize(engine::Engine& engine, const std::string& gameId);

  bool isInitialized() const { return !gameId_.empty(); }
  // The default placement can be shown: initialised, and no advert on the screen.
  bool IsReady() const;
  void Show(const std::string& placement);
  void CloseAdvert();

  int ShownCount(const std::string& placement) const;
  bool cardShown() const;
  const std::string& cardPlacement() const { return cardPlacement_; }  // empty when none is shown

  void Update() override;
  void BuildScreens(engine::GameObject& canvas);

 private:
  std::string gameId_;
  std::map<std::string, int> shown_;
  std::string cardPlacement_;
  double shownAt_ = 0;  // unscaled seconds
  engine::ObjectHandle card_;
  engine::Ref<engine::Text> placementText_;
  engine::Ref<engine::Text> titleText_;
  engine::Ref<engine::Text> messageText_;
  engine::Ref<engine::Image> progress_;
};

}  // namespace game
