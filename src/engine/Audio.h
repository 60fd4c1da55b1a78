#pragma once

#include <string>

#include "engine/GameObject.h"

namespace engine {

// The two kinds of sound whose loudness the player sets apart.
enum class AudioGroup { Music, Effects };

// What a sound back end does for the audio sources; the engine runs without one (headless).
class AudioMixer {
 public:
  virtual ~AudioMixer() = default;
  virtual void Play(const void* source, const std::string& clip, bool loop, float volume) = 0;
  virtual void Stop(const void* source) = 0;
  // A muted source keeps playing silently, so unmuting resumes it where it has got to.
  virtual void SetMute(const void* source, bool mute, float volume) = 0;
  // Length of a clip in seconds; 0 when the clip is unknown.
  virtual float ClipLength(const std::string& clip) const = 0;
  // The player's loudness for a group, 0 to 1, heard at once on what plays: it scales each source's
  // own volume and leaves mute alone. The back end knows which of its clips are music; one
  // without volumes ignores this.
  virtual void SetGroupVolume(AudioGroup, float) {}
};

class AudioSource : public Component {
 public:
  static constexpr BuiltinKind kind = BuiltinKind::AudioSource;
  AudioSource() : Component(kind) {}
  ~AudioSource() override;
  std::string clip;
  bool loop = false;
  float volume = 1;
  bool playOnAwake = false;

  void Play();
  void Stop();
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }  // seconds into the clip

  // Advances the play position by real seconds; a clip that is not looping ends.
  void Advance(float dt);
  void Tick(float, float realSeconds) override { Advance(realSeconds); }

 private:
  AudioMixer* Mixer() const;
  bool playing_ = false;
  bool mute_ = false;
  float time_ = 0;
};

}  // namespace engine
