#include "scenes/demo/DemoScene.h"

#include <string>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Graphics.h"
#include "engine/Physics.h"
#include "scenes/common/SceneServices.h"

namespace scenes {

namespace {

class DemoCounter : public engine::Behaviour {
 public:
  int clicks = 0;
  int presses = 0;
  int ticks = 0;
  int contacts = 0;
  engine::Ref<engine::Text> label;

  const char* DumpName() const override { return "DemoCounter"; }
  void Fields(engine::FieldVisitor& v) const override {
    v("clicks", clicks)("presses", presses)("ticks", ticks)("contacts", contacts)("label", label);
  }
  void Start() override { StartSequence(TickCo()); }
  void Click() {
    ++clicks;
    if (label) label->text = std::to_string(clicks);
    engine().log.Write("click");
  }

 private:
  engine::Sequence TickCo() {
    for (;;) {
      co_await engine::Seconds{0.5f};
      ++ticks;
    }
  }
};

class DemoTarget : public engine::Behaviour {
 public:
  engine::Ref<DemoCounter> counter;
  void OnMouseDown() override {
    if (counter) ++counter->presses;
  }
  void OnTriggerEnter2D(engine::Collider2D&) override {
    if (counter) ++counter->contacts;
  }
};

}  // namespace

void BuildDemo(engine::Scene& scene, const GameConfig& config) {
  AddSceneServices(scene, config);
  auto& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<engine::Camera>().orthographicSize = 8;

  auto& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();

  auto& counterObject = scene.CreateObject("Counter");
  auto& counter = counterObject.AddComponent<DemoCounter>();

  auto& button = scene.CreateObject("DemoCounter.Click", &canvas);
  button.transform.localPosition = {0, -400, 0};
  button.AddComponent<engine::RectTransform>().size = {300, 100};
  button.AddComponent<engine::Image>().sprite = "button";
  button.AddComponent<engine::Button>().AddListener([ref = engine::Ref<DemoCounter>(&counter)] {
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
  area.isTrigger = true;
  target.AddComponent<DemoTarget>().counter = &counter;

  auto& ball = scene.CreateObject("Ball");
  ball.transform.localPosition = {0, 6, 0};
  ball.AddComponent<engine::SpriteRenderer>().sprite = "fireball";
  ball.AddComponent<engine::Rigidbody2D>().velocity = {0, -4};
  auto& ballArea = ball.AddComponent<engine::Collider2D>();
  ballArea.shape = engine::Collider2D::Shape::Circle;
  ballArea.radius = 0.3f;
  ballArea.isTrigger = true;
}

}  // namespace scenes
