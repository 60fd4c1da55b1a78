/*
 * Builds a small scene in which a button and a target share one DemoCounter, and a ball starts out
 * falling towards the target. It uses the engine's components directly instead of the menu
 * helpers. The counter is made first because the button's listener and the target both refer to
 * it, and its label is linked once the text exists.
 */
#include "scenes/demo/DemoScene.h"

#include "engine/Graphics.h"
#include "engine/Physics.h"
#include "game/demo/DemoCounter.h"
#include "game/demo/DemoTarget.h"
#include "scenes/common/SceneServices.h"

namespace scenes {

void BuildDemo(engine::Scene& scene, const GameConfig& config) {
  AddSceneServices(scene, config);
  auto& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<engine::Camera>().orthographicSize = 8;

  auto& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();

  auto& counterObject = scene.CreateObject("Counter");
  auto& counter = counterObject.AddComponent<game::DemoCounter>();

  auto& button = scene.CreateObject("DemoCounter.Click", &canvas);
  button.transform.localPosition = {0, -400, 0};
  button.AddComponent<engine::RectTransform>().size = {300, 100};
  button.AddComponent<engine::Image>().sprite = "button";
  // The listener holds a Ref and tests it, so a click after the counter is gone does nothing.
  button.AddComponent<engine::Button>().AddListener([ref = engine::Ref<game::DemoCounter>(&counter)] {
    if (ref) ref->Click();
  });
  auto& label = scene.CreateObject("Label", &button);
  label.AddComponent<engine::RectTransform>().size = {300, 100};
  auto& text = label.AddComponent<engine::Text>();
  text.text = "0";
  counter.label = &text;

  auto& target = scene.CreateObject("Target");
  target.transform.localPosition = {0, 2, 0};
  target.AddComponent<engine::SpriteRenderer>().sprite = "piece/sword";
  target.AddComponent<engine::PointerArea>();
  auto& area = target.AddComponent<engine::Collider2D>();
  // A trigger reports overlaps without pushing, so the ball can pass into the target instead of
  // bouncing off it.
  area.isTrigger = true;
  target.AddComponent<game::DemoTarget>().counter = &counter;

  auto& ball = scene.CreateObject("Ball");
  ball.transform.localPosition = {0, 6, 0};
  ball.AddComponent<engine::SpriteRenderer>().sprite = "fireball";
  // The ball starts at y 6 and the target is at y 2, so at 4 units per second it covers the
  // distance in about one second.
  ball.AddComponent<engine::Rigidbody2D>().velocity = {0, -4};
  auto& ballArea = ball.AddComponent<engine::Collider2D>();
  ballArea.shape = engine::Collider2D::Shape::Circle;
  ballArea.radius = 0.3f;
  ballArea.isTrigger = true;
}

}  // namespace scenes
