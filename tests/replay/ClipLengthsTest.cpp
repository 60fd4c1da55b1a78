#include <gtest/gtest.h>

#include "app/ClipLengths.h"
#include "platform/art/Clip.h"
#include "platform/sdl/SdlAudio.h"

// A run without a sound device must end and loop its sounds where the window's mixer does.
TEST(ClipLengthsTest, TheSilentMixerKnowsTheSoundDevicesLengths) {
  engine::Log log;
  auto device = sdl::SdlAudio::Open(log);
  ASSERT_TRUE(device) << "SDL's dummy audio driver is set for these tests";
  app::ClipLengths silent;
  for (const std::string& clip : ClipNames()) {
    EXPECT_GT(silent.ClipLength(clip), 0) << clip;
    EXPECT_EQ(silent.ClipLength(clip), device->ClipLength(clip)) << clip;
  }
  EXPECT_EQ(silent.ClipLength("no such clip"), device->ClipLength("no such clip"));
}
