/*
 * Checks how the window's place, size and fullscreen state go into the settings and come back.
 * KeepWindowSettings copies them from the engine's display, here a fake that the tests change by
 * hand, and StoredWindow turns the stored numbers into a box, or into nothing when they do not
 * make a usable one.
 */
#include <gtest/gtest.h>

#include "engine/Display.h"
#include "engine/Engine.h"
#include "game/settings/PlayerSettings.h"

namespace {

// A window that the player moves, resizes and puts in fullscreen.
struct FakeWindow : engine::Display {
  bool full = false;
  // Left at its default until a test sets it, which serves as the window of no size.
  engine::WindowBox box;
  bool fullscreen() const override { return full; }
  void SetFullscreen(bool on) override { full = on; }
  engine::WindowBox windowedBox() const override { return box; }
};

struct WindowSettingsTest : ::testing::Test {
  engine::Engine engine;
  FakeWindow window;
  // The engine holds a plain pointer to the fake, so later changes to window are seen at the next
  // KeepWindowSettings.
  void SetUp() override { engine.display = &window; }
};

TEST_F(WindowSettingsTest, TheWindowsPlaceAndSizeAreStoredAsThePlayerLeavesThem) {
  EXPECT_FALSE(game::StoredWindow(engine.settings)) << "a first start has no stored window";
  window.box = {120, 60, 430, 760};
  game::KeepWindowSettings(engine);
  EXPECT_EQ(game::StoredWindow(engine.settings), (engine::WindowBox{120, 60, 430, 760}));
  EXPECT_EQ(engine.settings.GetInt("Window Width"), 430);

  window.full = true;  // the window keeps the place it goes back to, which the back end reports
  game::KeepWindowSettings(engine);
  EXPECT_EQ(engine.settings.GetInt("Fullscreen"), 1);
  EXPECT_EQ(game::StoredWindow(engine.settings), (engine::WindowBox{120, 60, 430, 760}));

  // A negative X is a valid place, as a window may hang over the left edge; only the size decides
  // whether a box is usable.
  window.box = {-40, 0, 500, 900};
  game::KeepWindowSettings(engine);
  EXPECT_EQ(game::StoredWindow(engine.settings), (engine::WindowBox{-40, 0, 500, 900}));
}

TEST_F(WindowSettingsTest, AWindowOfNoSizeOrAStoredOneMissingAPartIsNoStoredWindow) {
  game::KeepWindowSettings(engine);
  // A box without size is not written at all, so it cannot replace a good one stored earlier.
  EXPECT_FALSE(engine.settings.HasKey("Window Width"));
  engine.settings.SetInt("Window X", 10);
  engine.settings.SetInt("Window Y", 10);
  engine.settings.SetInt("Window Width", 400);
  // Three of the four parts are present; the height is still missing.
  EXPECT_FALSE(game::StoredWindow(engine.settings));
  engine.settings.SetInt("Window Height", -5);
  EXPECT_FALSE(game::StoredWindow(engine.settings)) << "a hand-edited size of nothing";
  engine.settings.SetInt("Window Height", 700);
  EXPECT_EQ(game::StoredWindow(engine.settings), (engine::WindowBox{10, 10, 400, 700}));
}

TEST_F(WindowSettingsTest, HeadlessThereIsNoWindowToKeep) {
  engine.display = nullptr;
  game::KeepWindowSettings(engine);
  // The check covers all settings, so a fullscreen flag written without a window would fail it
  // too.
  EXPECT_TRUE(engine.settings.All().empty());
}

}  // namespace
