/*
 * Keeps each source's play position itself and passes changes on to the mixer if there is one, so
 * clips also end in a headless run.
 */
#include "engine/Audio.h"

#include "engine/Engine.h"

namespace engine {

namespace {
constexpr float kUnknownClipLength = 1;  // seconds; a silent run still lets one-shots end
}

// The mixer identifies a source by its address, so it must let go before that address can be
// reused.
AudioSource::~AudioSource() {
  if (playing_)
    if (auto* mixer = Mixer()) mixer->Stop(this);
}

AudioMixer* AudioSource::Mixer() const { return engine().audioMixer; }

void AudioSource::Play() {
  playing_ = true;
  time_ = 0;
  if (auto* mixer = Mixer()) mixer->Play(this, clip, loop, mute_ ? 0 : volume);
}

void AudioSource::Stop() {
  if (playing_)
    if (auto* mixer = Mixer()) mixer->Stop(this);
  playing_ = false;
  time_ = 0;
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (playing_)
    if (auto* mixer = Mixer()) mixer->SetMute(this, mute, volume);
}

void AudioSource::Advance(float dt) {
  if (!playing_) return;
  time_ += dt;
  auto* mixer = Mixer();
  float length = mixer ? mixer->ClipLength(clip) : 0;
  if (length <= 0) length = kUnknownClipLength;
  if (time_ < length) return;
  // Keeps the overshoot: a 2 s loop at 2.5 s continues from 0.5 s.
  if (loop) {
    while (time_ >= length) time_ -= length;
  } else {
    playing_ = false;
    time_ = 0;
  }
}

}  // namespace engine
