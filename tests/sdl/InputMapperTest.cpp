/*
 * Feeds hand-built SDL events through an input mapper and checks the engine input state that
 * results. The fixture holds one mapper and one state, so what is held, and which device owns the
 * pointer, carries over from event to event within a test. Presses and releases last until
 * EndFrame clears them, while held state stays. Tests therefore call EndFrame between steps to
 * tell a new press from an old one. Mouse, touch, keyboard and controllers all go the same way,
 * and the last test checks the stick conversion on its own.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SdlEvents.h"
#include "platform/sdl/InputMapper.h"

namespace {

using sdltest::Key;
using sdltest::PadAxis;
using sdltest::PadButton;

// A window at half the logical size, so window coordinates double on the logical screen.
sdl::WindowGeometry HalfSizeWindow() {
  sdl::WindowGeometry at;
  at.view = sdl::Viewport::Fit(360, 640);
  at.outputWidth = 360;
  at.outputHeight = 640;
  return at;
}

// The coordinates are window pixels. The default device id 0 stands for a real mouse, as opposed
// to SDL_TOUCH_MOUSEID.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Touch positions are fractions of the window from 0 to 1, not pixels. The default touch id only
// has to differ from SDL_MOUSE_TOUCHID.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID finger = 1, SDL_TouchID touch = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// SDL names the removed controller by its instance id, the same kind of id its button and axis
// events carry.
SDL_Event PadRemoved(SDL_JoystickID pad) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = pad;
  return e;
}

struct InputMapperTest : ::testing::Test {
  sdl::InputMapper mapper;
  engine::InputState input;
  sdl::WindowGeometry at = HalfSizeWindow();
  void Apply(const SDL_Event& e) { mapper.Apply(e, input, at); }
};

}  // namespace

TEST_F(InputMapperTest, MousePressesAndReleasesThePointerOnTheLogicalScreen) {
  Apply(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
  EXPECT_TRUE(input.pointerPressed);
  EXPECT_TRUE(input.pointerHeld);
  EXPECT_EQ(input.pointer, (engine::Vector2{200, 400}));
  input.EndFrame();
  Apply(Mouse(SDL_MOUSEBUTTONUP, 110, 210));
  EXPECT_TRUE(input.pointerReleased);
  EXPECT_FALSE(input.pointerHeld);
  EXPECT_EQ(input.pointer, (engine::Vector2{220, 420}));
}

TEST_F(InputMapperTest, TouchDrivesTheSamePointer) {
  // Half of 360 is 180 window pixels and a quarter of 640 is 160, which double to 360 and 320.
  Apply(Finger(SDL_FINGERDOWN, 0.5f, 0.25f));
  EXPECT_TRUE(input.pointerPressed);
  EXPECT_EQ(input.pointer, (engine::Vector2{360, 320}));
  Apply(Finger(SDL_FINGERMOTION, 0.5f, 0.5f));
  EXPECT_EQ(input.pointer, (engine::Vector2{360, 640}));
  Apply(Finger(SDL_FINGERUP, 0.5f, 0.5f));
  EXPECT_TRUE(input.pointerReleased);
}

TEST_F(InputMapperTest, EventsMadeUpFromTheOtherKindAndSecondPointersAreDropped) {
  // SDL can send a touch again as a mouse event and a mouse click as a touch, marked by these ids.
  // Taking both would count one press twice.
  Apply(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
  Apply(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 1, SDL_MOUSE_TOUCHID));
  EXPECT_FALSE(input.pointerPressed);

  Apply(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1));
  // Clears the first finger's own press, so a press seen below could only come from the mouse or
  // the second finger.
  input.EndFrame();
  Apply(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
  Apply(Finger(SDL_FINGERDOWN, 0.9f, 0.9f, 2));
  Apply(Mouse(SDL_MOUSEBUTTONUP, 10, 10));
  Apply(Finger(SDL_FINGERUP, 0.9f, 0.9f, 2));
  EXPECT_FALSE(input.pointerPressed) << "the first finger owns the pointer";
  EXPECT_FALSE(input.pointerReleased);
  EXPECT_TRUE(input.pointerHeld);
  Apply(Finger(SDL_FINGERUP, 0.5f, 0.5f, 1));
  EXPECT_TRUE(input.pointerReleased);
}

TEST_F(InputMapperTest, RightButtonIsTheSecondaryButtonOnly) {
  Apply(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
  EXPECT_TRUE(input.GetMouseButtonDown(1));
  EXPECT_FALSE(input.GetMouseButtonDown(0));
}

TEST_F(InputMapperTest, SpaceIsAKeyPressAndHoldsJumpUntilReleased) {
  Apply(Key(SDL_KEYDOWN, SDLK_SPACE));
  EXPECT_TRUE(input.GetKeyDown("space"));
  EXPECT_TRUE(input.GetButton("Jump"));
  input.EndFrame();
  Apply(Key(SDL_KEYDOWN, SDLK_SPACE, true));
  EXPECT_FALSE(input.GetKeyDown("space")) << "key repeat is no new press";
  EXPECT_TRUE(input.GetButton("Jump"));
  Apply(Key(SDL_KEYUP, SDLK_SPACE));
  EXPECT_FALSE(input.GetButton("Jump"));
  Apply(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  Apply(Key(SDL_KEYDOWN, SDLK_a));
  EXPECT_TRUE(input.GetKeyDown("escape"));
  EXPECT_TRUE(input.GetKeyDown("a"));
}

TEST_F(InputMapperTest, LosingFocusLetsGoOfEverything) {
  Apply(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
  Apply(Key(SDL_KEYDOWN, SDLK_SPACE));
  input.EndFrame();
  mapper.ReleaseAll(input);
  EXPECT_TRUE(input.pointerReleased);
  EXPECT_FALSE(input.GetButton("Jump"));
  // The mouse button never came up, so this finger gets the pointer only if ReleaseAll also forgot
  // its owner.
  Apply(Finger(SDL_FINGERDOWN, 0.5f, 0.5f));
  EXPECT_TRUE(input.pointerPressed) << "the pointer is free again";
}

TEST_F(InputMapperTest, SeveralControllersPlayAsOne) {
  Apply(PadButton(SDL_CONTROLLERBUTTONDOWN, 1, SDL_CONTROLLER_BUTTON_A));
  EXPECT_EQ(input.padPressed, std::set<std::string>{"a"});
  input.EndFrame();
  // A second controller's A while the first holds it: no second press, and held until both let go.
  Apply(PadButton(SDL_CONTROLLERBUTTONDOWN, 2, SDL_CONTROLLER_BUTTON_A));
  EXPECT_TRUE(input.padPressed.empty());
  Apply(PadButton(SDL_CONTROLLERBUTTONUP, 1, SDL_CONTROLLER_BUTTON_A));
  EXPECT_EQ(input.padHeld, std::set<std::string>{"a"});
  Apply(PadButton(SDL_CONTROLLERBUTTONUP, 2, SDL_CONTROLLER_BUTTON_A));
  EXPECT_TRUE(input.padHeld.empty());
  // An axis reads the controller pushed furthest; one unplugged lets go of all it held.
  Apply(PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, 16000));
  // The larger magnitude wins and keeps its sign: -1 beats about 0.5.
  Apply(PadAxis(2, SDL_CONTROLLER_AXIS_LEFTX, -32768));
  EXPECT_EQ(input.GetPadAxis("leftx"), -1);
  Apply(PadButton(SDL_CONTROLLERBUTTONDOWN, 2, SDL_CONTROLLER_BUTTON_START));
  // No button-up came for start, so the removal itself must release it, and the axis falls back to
  // the first controller's remembered value.
  Apply(PadRemoved(2));
  EXPECT_EQ(input.GetPadAxis("leftx"), 0.5f);
  EXPECT_TRUE(input.padHeld.empty());
  mapper.ReleaseAll(input);
  EXPECT_TRUE(input.padAxes.empty());
}

TEST_F(InputMapperTest, AStickAtRestOrTremblingChangesNothing) {
  struct Case {
    Sint16 raw;
    float value;
  };
  // Small readings count as rest: 8000 gives 0, yet 9000 already counts. Beyond that the value is
  // rounded: 9000 / 32767 is about 0.27 and gives 0.3, and 16000 / 32767 is about 0.49 and gives
  // 0.5. Such steps keep a trembling stick from changing the value.
  for (Case c : {Case{0, 0}, Case{8000, 0}, Case{-8000, 0}, Case{9000, 0.3f}, Case{32767, 1}, Case{-32768, -1},
                 Case{-16000, -0.5f}})
    EXPECT_EQ(sdl::InputMapper::AxisValue(c.raw), c.value) << c.raw;
}
