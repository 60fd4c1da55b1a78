#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/art/Clip.h"

namespace sdl {

namespace {
constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;  // about 23 ms of latency
constexpr int kFirstChannels = 16;

bool IsKnownClip(const std::string& clip) {
  const auto& names = ClipNames();
  return std::find(names.begin(), names.end(), clip) != names.end();
}

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(engine::Log& log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.Write(std::string("no audio device, running silent: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    log.Write(std::string("no audio device, running silent: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int rate = kRate, channels = 2;
  Uint16 format = AUDIO_S16SYS;
  Mix_QuerySpec(&rate, &format, &channels);
  return std::unique_ptr<SdlAudio>(new SdlAudio(rate, format, channels));
}

SdlAudio::SdlAudio(int rate, Uint16 format, int channels) : rate_(rate), format_(format), channels_(channels) {
  owners_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), nullptr);
  voices_.resize(owners_.size());
}

SdlAudio::~SdlAudio() {
  Mix_HaltChannel(-1);
  for (auto& [name, sound] : sounds_)
    if (sound.chunk) Mix_FreeChunk(sound.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
  SDL_AudioCVT cvt;
  int bytes = static_cast<int>(made.samples.size() * sizeof(int16_t));
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(made.channels), made.sampleRate, format_,
                        static_cast<Uint8>(channels_), rate_) < 0)
    return sound;
  sound.data.resize(static_cast<size_t>(bytes) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(sound.data.data(), made.samples.data(), static_cast<size_t>(bytes));
  cvt.buf = sound.data.data();
  cvt.len = bytes;
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return sound;
  // The conversion needs room for several times the clip; the clip keeps only its own size.
  sound.data.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : bytes));
  sound.data.shrink_to_fit();
  sound.chunk = Mix_QuickLoad_RAW(sound.data.data(), static_cast<Uint32>(sound.data.size()));
  return sound;
}

int SdlAudio::ChannelFor(const void* source) {
  if (auto it = channelOf_.find(source); it != channelOf_.end()) return it->second;
  int free = -1;
  for (size_t i = 0; i < owners_.size() && free < 0; ++i)
    if (!owners_[i] || !Mix_Playing(static_cast<int>(i))) free = static_cast<int>(i);
  if (free < 0) {
    free = static_cast<int>(owners_.size());
    owners_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(owners_.size() * 2))), nullptr);
    voices_.resize(owners_.size());
    if (free >= static_cast<int>(owners_.size())) return -1;
  }
  // A finished one-shot gives its channel up to the next source.
  if (const void* previous = owners_[static_cast<size_t>(free)]) channelOf_.erase(previous);
  owners_[static_cast<size_t>(free)] = source;
  channelOf_[source] = free;
  return free;
}

void SdlAudio::Play(const void* source, const std::string& clip, bool loop, float volume) {
  if (!IsKnownClip(clip)) {
    Stop(source);
    return;
  }
  Sound& sound = Load(clip);
  if (!sound.chunk) return;
  int channel = ChannelFor(source);
  if (channel < 0) return;
  voices_[static_cast<size_t>(channel)] = {volume, false, sound.group};
  ApplyVolume(channel);
  Mix_PlayChannel(channel, sound.chunk, loop ? -1 : 0);
}

void SdlAudio::Stop(const void* source) {
  auto it = channelOf_.find(source);
  if (it == channelOf_.end()) return;
  Mix_HaltChannel(it->second);
  owners_[static_cast<size_t>(it->second)] = nullptr;
  channelOf_.erase(it);
}

void SdlAudio::SetMute(const void* source, bool mute, float volume) {
  auto it = channelOf_.find(source);
  if (it == channelOf_.end()) return;
  Voice& voice = voices_[static_cast<size_t>(it->second)];
  voice.volume = volume;
  voice.mute = mute;
  ApplyVolume(it->second);
}

void SdlAudio::SetGroupVolume(engine::AudioGroup group, float volume) {
  groupVolume_[static_cast<int>(group)] = std::clamp(volume, 0.f, 1.f);
  for (size_t channel = 0; channel < owners_.size(); ++channel)
    if (owners_[channel] && voices_[channel].group == group) ApplyVolume(static_cast<int>(channel));
}

void SdlAudio::ApplyVolume(int channel) {
  // A muted channel plays on at volume 0, so an unmuted loop goes on from where it has got to.
  const Voice& voice = voices_[static_cast<size_t>(channel)];
  Mix_Volume(channel, voice.mute ? 0 : MixerVolume(voice.volume * groupVolume_[static_cast<int>(voice.group)]));
}

float SdlAudio::ClipLength(const std::string& clip) const { return IsKnownClip(clip) ? Load(clip).seconds : 0.f; }

void SdlAudio::Pause(bool paused) {
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

}  // namespace sdl
