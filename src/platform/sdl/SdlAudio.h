#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Audio.h"
#include "engine/Log.h"

namespace sdl {

// The audio sources' sound on SDL_mixer: each playing source holds one mixer channel, and the
// art module's clips become chunks when first played.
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

 private:
  struct Sound {
    std::vector<Uint8> data;  // in the device's format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
    float seconds = 0;
    engine::AudioGroup group = engine::AudioGroup::Effects;
  };
  // What a channel plays at: its source's volume and mute, in its clip's group.
  struct Voice {
    float volume = 1;
    bool mute = false;
    engine::AudioGroup group = engine::AudioGroup::Effects;
  };

  SdlAudio(int rate, Uint16 format, int channels);
  Sound& Load(const std::string& clip) const;
  int ChannelFor(const void* source);
  void ApplyVolume(int channel);

  int rate_;
  Uint16 format_;
  int channels_;
  mutable std::unordered_map<std::string, Sound> sounds_;
  std::vector<const void*> owners_;  // the source on each mixer channel, or null
  std::vector<Voice> voices_;        // by channel, alongside owners_
  float groupVolume_[2] = {1, 1};    // by AudioGroup
  std::unordered_map<const void*, int> channelOf_;
};

}  // namespace sdl
