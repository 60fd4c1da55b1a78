#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"

namespace {

// A stored value the game could not have written (one past an int, a fraction, a text) is left
// out with a log line naming it, and the setting reads as never stored; the rest are taken.
TEST(SettingsRead, AValueThatDoesNotFitAnIntIsRefusedAndLogged) {
  auto dir = std::filesystem::temp_directory_path() / ("of-settings-read-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "settings.json") << R"({"Current Level": 9223372036854775807, "Music Volume": -2147483649,
    "Effects Volume": 2147483648, "Language": 2, "Fullscreen": -2147483648, "Top": 2147483647,
    "Half": 1.5, "Name": "two"})";
  engine::Engine engine(engine::EngineOptions{1, dir, false});
  for (const char* key : {"Current Level", "Music Volume", "Effects Volume", "Half", "Name"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(engine.settings.HasKey(key));
    EXPECT_EQ(engine.settings.GetInt(key, 7), 7);
  }
  EXPECT_EQ(engine.settings.GetInt("Language"), 2);
  EXPECT_EQ(engine.settings.GetInt("Fullscreen"), -2147483648);
  EXPECT_EQ(engine.settings.GetInt("Top"), 2147483647);
  EXPECT_THAT(engine.log.Lines(),
              ::testing::Contains("settings not taken, not whole numbers that fit: \"Current Level\" "
                                  "(9223372036854775807), \"Effects Volume\" (2147483648), \"Half\" (1.5), "
                                  "\"Music Volume\" (-2147483649), \"Name\" (string)"));
  std::filesystem::remove_all(dir);
}

}  // namespace
