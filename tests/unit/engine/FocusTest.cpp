/*
 * Plays keys, a pad stick and pointer moves into the engine and checks which button has the focus
 * and which ones were clicked. Screen builds the canvas and collects clicks by button name;
 * FocusTest loads it before each test, sends one key per frame through Key and reads the focused
 * button through On. Since input takes effect inside a frame, a check is valid only after the
 * frame that handles it has run.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/DrawList.h"
#include "engine/Graphics.h"

using namespace enginetest;

namespace {

// A canvas of buttons named by where they stand: a row of three at the top, a wide one under the
// first two, and a panel that can cover all of them with its own button.
struct Screen {
  engine::GameObject* panel = nullptr;
  std::vector<std::string> clicked;

  engine::GameObject& Add(engine::Scene& s, engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                          engine::Vector2 size) {
    auto& o = s.CreateObject(name);
    o.transform.SetParent(&parent);
    o.transform.localPosition = {at.x, at.y, 0};
    o.AddComponent<engine::RectTransform>().size = size;
    o.AddComponent<engine::Image>().sprite = "button";
    // The name is captured by value because the listener outlives this call; it also holds this
    // Screen, which must therefore stay in place while the scene lives.
    o.AddComponent<engine::Button>().AddListener([this, name] { clicked.push_back(name); });
    return o;
  }

  void Build(engine::Scene& s) {
    auto& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    Add(s, canvas, "TopLeft", {-200, 300}, {120, 80});
    Add(s, canvas, "TopMiddle", {0, 300}, {120, 80});
    Add(s, canvas, "TopRight", {200, 300}, {120, 80});
    Add(s, canvas, "Wide", {-100, 100}, {400, 80});
    panel = &s.CreateObject("Panel");
    panel->transform.SetParent(&canvas);
    panel->AddComponent<engine::RectTransform>().size = {720, 1280};
    panel->AddComponent<engine::Image>().sprite = "panel";
    // Marked as the back button, so Escape clicks it while the panel is open.
    Add(s, *panel, "Panel.Close", {0, -200}, {200, 80}).GetComponent<engine::Button>()->backButton = true;
    // Hidden from the start; a test that needs the panel switches it on.
    panel->SetActive(false);
  }
};

struct FocusTest : EngineTest {
  Screen screen;
  void SetUp() override {
    Load([&](engine::Scene& s) { screen.Build(s); });
  }
  void Key(const std::string& name) {
    engine.input.keysPressed.insert(name);
    Frames(1);
  }
  std::string On() const {
    // With nothing focused the result is an empty string, so a failed check prints instead of
    // following a null pointer.
    engine::GameObject* o = engine.focus.focused();
    return o ? o->name : "";
  }
};

}  // namespace

TEST_F(FocusTest, ArrowsWalkToTheNearestButtonThatWay) {
  Key("down");  // shows the ring on the first button in reading order, without moving it
  EXPECT_TRUE(engine.focus.shown());
  EXPECT_EQ(On(), "TopLeft");
  // Two steps worth tracing by button centres: from TopRight, Wide lies 300 to the left and 200
  // down, more aside than below, so down stays put. From Wide, TopLeft and TopMiddle are both 200
  // up and 100 aside, and TopLeft wins as the one made first.
  struct Step {
    const char* key;
    const char* then;
  };
  // Straight ahead wins over nearer ones off to the side, a tie goes to the one drawn first, and
  // with nothing within a quarter turn of the way the focus stays where it is.
  for (Step step : {Step{"right", "TopMiddle"}, Step{"right", "TopRight"}, Step{"right", "TopRight"},
                    Step{"down", "TopRight"}, Step{"left", "TopMiddle"}, Step{"down", "Wide"}, Step{"up", "TopLeft"},
                    Step{"left", "TopLeft"}, Step{"down", "Wide"}, Step{"right", "TopRight"}}) {
    Key(step.key);
    EXPECT_EQ(On(), step.then) << "after " << step.key;
  }
}

TEST_F(FocusTest, EnterTapsTheButtonAndThePointerHidesTheRing) {
  Key("return");
  EXPECT_TRUE(screen.clicked.empty()) << "the first key only shows the ring";
  Key("right");
  Key("return");
  EXPECT_TRUE(screen.clicked.empty()) << "a tap clicks as the pointer lets go, a frame later";
  Frames(1);
  EXPECT_EQ(screen.clicked, std::vector<std::string>{"TopMiddle"});
  EXPECT_EQ(engine.input.pointerHeld, false);
  // The ring is the last command in the list, so it is drawn over everything else.
  ASSERT_EQ(engine::BuildDrawList(engine).commands.back().kind, engine::DrawCommand::Kind::Ring);
  engine.input.Move({10, 10});
  Frames(1);
  EXPECT_FALSE(engine.focus.shown());
  EXPECT_NE(engine::BuildDrawList(engine).commands.back().kind, engine::DrawCommand::Kind::Ring);
  // Hiding the ring did not lose the focus: the first press shows it again on TopMiddle, and the
  // second taps that button.
  Key("keypad enter");
  Key("keypad enter");
  Frames(1);
  EXPECT_EQ(screen.clicked, (std::vector<std::string>{"TopMiddle", "TopMiddle"}));
}

TEST_F(FocusTest, APanelTakesTheFocusAndGivesItBackWhenBackClosesIt) {
  Key("down");
  Key("right");
  EXPECT_EQ(On(), "TopMiddle");
  screen.panel->SetActive(true);
  Key("left");
  EXPECT_EQ(On(), "Panel.Close") << "the buttons under the panel cannot be reached";
  Key("up");
  EXPECT_EQ(On(), "Panel.Close");
  // Added after the listener from Build, which notes the click; this one then closes the panel.
  screen.panel->transform.children()[0]->GetComponent<engine::Button>()->AddListener(
      [this] { screen.panel->SetActive(false); });
  Key("escape");
  // Escape clicks within its own frame, whereas Enter needs one more.
  EXPECT_EQ(screen.clicked, std::vector<std::string>{"Panel.Close"});
  // The focus returns to the button it had before the panel opened, in the frame after the
  // closing.
  Frames(1);
  EXPECT_EQ(On(), "TopMiddle");
  Key("escape");
  EXPECT_EQ(screen.clicked, std::vector<std::string>{"Panel.Close"}) << "no back button: Escape does nothing";
}

TEST_F(FocusTest, TheLeftStickMovesOncePerPush) {
  Key("down");
  auto stick = [&](float x) {
    engine.input.PadAxis("leftx", x);
    Frames(1);
  };
  stick(0.6f);
  EXPECT_EQ(On(), "TopMiddle");
  stick(1);
  stick(0.4f);
  EXPECT_EQ(On(), "TopMiddle") << "held past half way, or eased back a little, is still the one push";
  // Falling back to 0.1 ends the first push, so 0.9 counts as a second one.
  stick(0.1f);
  stick(0.9f);
  EXPECT_EQ(On(), "TopRight");
}
