#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/art/Clip.h"

namespace sdl {

namespace {
constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;  // about 23 ms of latency
constexpr size_t kFirstChannels = 16;

bool IsKnownClip(const std::string& clip) {
  const auto& names = ClipNames();
  return std::find(names.begin(), names.end(), clip) != names.end();
}

int ChannelVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * kFullVolume)); }

// Holds off the device's thread while the voices change.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(engine::Log& log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.Write(std::string("no audio device, running silent: ") + SDL_GetError());
    return nullptr;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = kBufferFrames;
  wanted.callback = &SdlAudio::Fill;
  // The callback's pointer is set before the device starts: it is opened paused.
  auto audio = std::unique_ptr<SdlAudio>(new SdlAudio());
  wanted.userdata = audio.get();
  SDL_AudioSpec got{};
  // The rate and the speakers may be the device's own (the mixer reads the clips to them); the
  // samples stay 16-bit, which is what the mixing adds.
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                                                 SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device == 0) {
    log.Write(std::string("no audio device, running silent: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  audio->device_ = device;
  audio->rate_ = got.freq;
  audio->channels_ = got.channels;
  SDL_PauseAudioDevice(device, 0);
  return audio;
}

SdlAudio::SdlAudio() {
  voices_.resize(kFirstChannels);
  owners_.assign(kFirstChannels, nullptr);
  levels_.resize(kFirstChannels);
}

SdlAudio::~SdlAudio() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Fill(void* self, Uint8* stream, int bytes) {
  std::memset(stream, 0, static_cast<size_t>(bytes));
  auto* audio = static_cast<SdlAudio*>(self);
  MixVoices(audio->voices_, {reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(int16_t)},
            audio->channels_);
}

SdlAudio::Sound& SdlAudio::Load(const std::string& clip) const {
  auto it = sounds_.find(clip);
  if (it != sounds_.end()) return it->second;
  Sound& sound = sounds_[clip];
  Clip made = MakeClip(clip);
  if (made.samples.empty() || made.channels <= 0 || made.sampleRate <= 0) return sound;
  sound.seconds = static_cast<float>(made.samples.size() / static_cast<size_t>(made.channels)) /
                  static_cast<float>(made.sampleRate);
  // The art's looping clips are the two music tracks; everything else is an effect.
  sound.group = made.loop ? engine::AudioGroup::Music : engine::AudioGroup::Effects;
  // Kept as made: the mixer reads it at the device's rate and on every speaker, so a music loop
  // holds a quarter of what it would converted.
  sound.channels = made.channels;
  sound.step = StepFor(made.sampleRate, rate_);
  sound.samples = std::move(made.samples);
  return sound;
}

int SdlAudio::ChannelFor(const void* source) {
  if (auto it = channelOf_.find(source); it != channelOf_.end()) return static_cast<int>(it->second);
  size_t free = owners_.size();
  for (size_t i = 0; i < owners_.size() && free == owners_.size(); ++i)
    if (!owners_[i] || !voices_[i].Playing()) free = i;
  // When every channel is busy there are twice as many.
  if (free == owners_.size()) {
    voices_.resize(owners_.size() * 2);
    owners_.resize(owners_.size() * 2, nullptr);
    levels_.resize(owners_.size());
  }
  // A finished one-shot gives its channel up to the next source.
  if (const void* previous = owners_[free]) channelOf_.erase(previous);
  owners_[free] = source;
  channelOf_[source] = free;
  return static_cast<int>(free);
}

void SdlAudio::Play(const void* source, const std::string& clip, bool loop, float volume) {
  if (!IsKnownClip(clip)) {
    Stop(source);
    return;
  }
  const Sound& sound = Load(clip);
  if (sound.samples.empty()) return;
  DeviceLock lock(device_);
  const auto channel = static_cast<size_t>(ChannelFor(source));
  levels_[channel] = {volume, false, sound.group};
  voices_[channel] = {&sound.samples, 0, loop, false, kFullVolume, sound.channels, sound.step};
  ApplyVolume(channel);
}

void SdlAudio::Stop(const void* source) {
  auto it = channelOf_.find(source);
  if (it == channelOf_.end()) return;
  DeviceLock lock(device_);
  voices_[it->second] = Voice{};
  owners_[it->second] = nullptr;
  channelOf_.erase(it);
}

void SdlAudio::SetMute(const void* source, bool mute, float volume) {
  auto it = channelOf_.find(source);
  if (it == channelOf_.end()) return;
  Level& level = levels_[it->second];
  level.volume = volume;
  level.mute = mute;
  DeviceLock lock(device_);
  ApplyVolume(it->second);
}

void SdlAudio::SetGroupVolume(engine::AudioGroup group, float volume) {
  groupVolume_[static_cast<int>(group)] = std::clamp(volume, 0.f, 1.f);
  DeviceLock lock(device_);
  for (size_t channel = 0; channel < owners_.size(); ++channel)
    if (owners_[channel] && levels_[channel].group == group) ApplyVolume(channel);
}

void SdlAudio::ApplyVolume(size_t channel) {
  // A muted channel plays on at volume 0, so an unmuted loop goes on from where it has got to.
  const Level& level = levels_[channel];
  voices_[channel].volume = level.mute ? 0 : ChannelVolume(level.volume * groupVolume_[static_cast<int>(level.group)]);
}

float SdlAudio::ClipLength(const std::string& clip) const { return IsKnownClip(clip) ? Load(clip).seconds : 0.f; }

void SdlAudio::Pause(bool paused) {
  // A clip started while paused plays all the same.
  DeviceLock lock(device_);
  for (Voice& voice : voices_) voice.paused = paused;
}

std::vector<SdlAudio::Heard> SdlAudio::Playing() const {
  DeviceLock lock(device_);
  std::vector<Heard> heard;
  for (size_t channel = 0; channel < voices_.size(); ++channel)
    if (voices_[channel].Playing()) heard.push_back({static_cast<int>(channel), voices_[channel].volume});
  return heard;
}

}  // namespace sdl
