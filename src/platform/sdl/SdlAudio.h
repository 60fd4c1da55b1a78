#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "platform/sdl/Voices.h"

namespace sdl {

// The audio sources' sound, mixed by the game on an SDL audio device: each playing source holds
// one channel, and the art module's clips are made when first played.
class SdlAudio : public engine::AudioMixer {
 public:
  // Null, with one line in `log`, when the machine has no usable audio device.
  static std::unique_ptr<SdlAudio> Open(engine::Log& log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void Play(const void* source, const std::string& clip, bool loop, float volume) override;
  void Stop(const void* source) override;
  void SetMute(const void* source, bool mute, float volume) override;
  float ClipLength(const std::string& clip) const override;
  void SetGroupVolume(engine::AudioGroup group, float volume) override;
  // The app in the background holds every channel where it is.
  void Pause(bool paused);

  // A channel that plays, and how loud (0 to kFullVolume): what a device that plays into nothing
  // would be heard at.
  struct Heard {
    int channel;
    int volume;
  };
  std::vector<Heard> Playing() const;

 private:
  struct Sound {
    std::vector<int16_t> samples;  // as the art made them
    int channels = 1;
    uint32_t step = kSameRate;  // through the clip at the device's rate
    float seconds = 0;
    engine::AudioGroup group = engine::AudioGroup::Effects;
  };
  // What a channel plays at: its source's volume and mute, in its clip's group.
  struct Level {
    float volume = 1;
    bool mute = false;
    engine::AudioGroup group = engine::AudioGroup::Effects;
  };

  SdlAudio();
  static void Fill(void* self, Uint8* stream, int bytes);
  Sound& Load(const std::string& clip) const;
  int ChannelFor(const void* source);
  void ApplyVolume(size_t channel);

  // Known once the device is open, before it starts.
  SDL_AudioDeviceID device_ = 0;
  int rate_ = 0;
  int channels_ = 0;
  mutable std::unordered_map<std::string, Sound> sounds_;
  // The device's thread reads and moves on the voices under SDL_LockAudioDevice; everything else
  // here is the game's thread's alone.
  std::vector<Voice> voices_;
  std::vector<const void*> owners_;  // the source on each channel, or null
  std::vector<Level> levels_;        // by channel, alongside owners_
  float groupVolume_[2] = {1, 1};    // by AudioGroup
  std::unordered_map<const void*, size_t> channelOf_;
};

}  // namespace sdl
