// The two music loops: a calm lyre tune for the menus and a driving one for battles. Every note
// that rings past the end of a loop carries on at its start, so the loops join seamlessly.
#include <algorithm>
#include <utility>

#include "platform/art/sound/Sounds.h"
#include "platform/art/sound/Synth.h"

namespace art {

namespace {

constexpr int kRate = 22050;

struct Note {
  float beat, beats;
  int midi;
};

// Times in beats of a song at `bpm`.
struct Song {
  Sound out;
  float beat;  // seconds
  Song(float bpm, int beats) : out(kRate, beats * 60 / bpm, true), beat(60 / bpm) {}
  size_t At(float beats) const { return size_t(beats * beat * kRate); }
};

template <class F>
void Voice(Song& song, float at, float seconds, F f) {
  const size_t start = song.At(at), n = size_t(seconds * kRate);
  for (size_t i = 0; i < n; ++i) song.out.Add(start + i, f(float(i) / kRate));
}

void Flute(Song& song, const Note& n, float gain) {
  const float length = n.beats * song.beat;
  Phase p, vib;
  Noise breath(uint32_t(n.midi * 31 + int(n.beat * 4)));
  const float hz = NoteHz(n.midi);
  Voice(song, n.beat, length + 0.1f, [&](float t) {
    const float wobble = 1 + 0.006f * Sine(vib.Step(5.2f, kRate)) * std::min(t / 0.3f, 1.f);
    const float ph = p.Step(hz * wobble, kRate);
    const float env = std::min(t / 0.06f, 1.f) * std::clamp((length + 0.1f - t) / 0.12f, 0.f, 1.f);
    return gain * env * (Sine(ph) + 0.18f * Sine(2 * ph) + 0.02f * breath.Next());
  });
}

void Tone(Song& song, float at, float seconds, float hz, float gain, float attack, float bright) {
  Phase p;
  Voice(song, at, seconds, [&](float t) {
    const float ph = p.Step(hz, kRate);
    const float env = std::min(t / attack, 1.f) * std::clamp((seconds - t) / (seconds * 0.5f), 0.f, 1.f);
    return gain * env * (Sine(ph) + bright * Triangle(ph));
  });
}

void Bass(Song& song, float at, float seconds, float hz, float gain) {
  Phase p;
  Filter f;
  Voice(song, at, seconds, [&](float t) {
    const float raw = Saw(p.Step(hz, kRate), hz / kRate);
    const float env = Strike(t, 0.004f, seconds * 0.6f) * std::clamp((seconds - t) / 0.02f, 0.f, 1.f);
    return gain * env * f.Run(raw, 300 + 1500 * std::exp(-t * 18), 1.3f, kRate).low;
  });
}

void Kick(Song& song, float at, float gain) {
  Phase p;
  Voice(song, at, 0.3f,
        [&](float t) { return gain * Sine(p.Step(45 + 110 * std::exp(-t * 30), kRate)) * Strike(t, 0.002f, 0.09f); });
}

void Snare(Song& song, float at, float gain) {
  Noise noise(uint32_t(at * 8) + 7);
  Filter bp;
  Phase p;
  Voice(song, at, 0.22f, [&](float t) {
    const float rattle = bp.Run(noise.Next(), 2500, 0.8f, kRate).band * Strike(t, 0.001f, 0.06f);
    return gain * (rattle * 1.4f + 0.4f * Sine(p.Step(190, kRate)) * Strike(t, 0.001f, 0.03f));
  });
}

void Hat(Song& song, float at, float gain) {
  Noise noise(uint32_t(at * 16) + 3);
  Filter hp;
  Voice(song, at, 0.06f,
        [&](float t) { return gain * hp.Run(noise.Next(), 7000, 0.8f, kRate).high * Strike(t, 0.001f, 0.015f); });
}

// A feedback echo run twice round the loop, so the echo of the end falls on the start.
void Echo(Sound& out, float seconds, float feedback, float mix) {
  const size_t d = size_t(seconds * out.rate), n = out.s.size();
  std::vector<float> line(d, 0);
  // The first round only fills the line; on the second each sample is read for the last time
  // before its echo is added, so the echo goes straight into the loop.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      const size_t k = (pass * n + i) % d;
      const float y = line[k];
      line[k] = out.s[i] + y * feedback;
      if (pass == 1) out.s[i] += y * mix;
    }
  }
}

Clip MenuSound() {
  // A minor, with the Andalusian fall Am G F E that leads back to its start.
  Song song(90, 16);
  const int chords[4][3] = {{57, 60, 64}, {55, 59, 62}, {53, 57, 60}, {52, 56, 59}};
  const int arpeggio[8] = {0, 2, 12, 13, 14, 13, 12, 2};
  for (int bar = 0; bar < 4; ++bar) {
    const int* ch = chords[bar];
    const int tones[6] = {ch[0], ch[1], ch[2], ch[0] + 12, ch[1] + 12, ch[2] + 12};
    for (int k = 0; k < 8; ++k) {
      const int pick = arpeggio[k];
      const int midi = pick >= 12 ? tones[3 + pick - 12] : tones[pick];
      AddPluck(song.out, (bar * 4 + k * 0.5f) * song.beat, NoteHz(midi), 1.6f, 0.32f, 0.5f, uint32_t(bar * 8 + k + 1));
    }
    for (int half = 0; half < 2; ++half)
      Tone(song, bar * 4 + half * 2.f, song.beat * 2.2f, NoteHz(ch[0] - 12), 0.5f, 0.02f, 0.3f);
    for (int k = 0; k < 3; ++k) Tone(song, bar * 4.f, song.beat * 4.3f, NoteHz(ch[k]), 0.06f, 0.6f, 0);
  }
  const Note melody[] = {{0, 2, 76},     {2, 1, 72},        {3, 1, 74},       {4, 2, 71},  {6, 1, 74},
                         {7, 1, 71},     {8, 1.5f, 69},     {9.5f, 0.5f, 72}, {10, 2, 77}, {12, 1, 76},
                         {13, 0.5f, 74}, {13.5f, 0.5f, 72}, {14, 1, 71},      {15, 1, 68}};
  for (const Note& n : melody) Flute(song, n, 0.16f);
  Echo(song.out, song.beat * 0.75f, 0.35f, 0.3f);
  return Finish(std::move(song.out));
}

Clip FightSound() {
  // D minor at a run: Dm Bb C A, then Dm Bb Gm A, over a pounding beat.
  Song song(140, 32);
  const int roots[8] = {38, 34, 36, 33, 38, 34, 31, 33};
  const bool major[8] = {false, true, true, true, false, true, false, true};
  for (int bar = 0; bar < 8; ++bar) {
    const float b0 = bar * 4.f;
    for (float k : {0.f, 1.5f, 2.f, 3.5f}) Kick(song, b0 + k, 0.9f);
    for (float k : {1.f, 3.f}) Snare(song, b0 + k, 0.55f);
    for (int k = 0; k < 8; ++k) Hat(song, b0 + k * 0.5f, k % 2 ? 0.35f : 0.2f);
    const int pattern[8] = {0, 0, 12, 0, 0, 12, 0, 7};
    for (int k = 0; k < 8; ++k) Bass(song, b0 + k * 0.5f, song.beat * 0.45f, NoteHz(roots[bar] + pattern[k]), 0.45f);
    const int third = major[bar] ? 4 : 3;
    for (float k : {0.5f, 1.5f, 2.5f, 3.5f}) {
      for (int off : {12, 12 + third, 19})
        Tone(song, b0 + k, song.beat * 0.3f, NoteHz(roots[bar] + off + 12), 0.05f, 0.005f, 0.8f);
    }
  }
  const Note lead[] = {
      {0, 1, 74},  {1, 0.5f, 76}, {1.5f, 0.5f, 77}, {2, 1, 76},        {3, 1, 74},  {4, 1.5f, 77}, {5.5f, 0.5f, 74},
      {6, 2, 70},  {8, 1, 72},    {9, 0.5f, 74},    {9.5f, 0.5f, 76},  {10, 2, 72}, {12, 1, 73},   {13, 1, 76},
      {14, 2, 81}, {16, 1, 74},   {17, 0.5f, 76},   {17.5f, 0.5f, 77}, {18, 1, 79}, {19, 1, 77},   {20, 2, 74},
      {22, 2, 70}, {24, 1, 70},   {25, 1, 74},      {26, 2, 79},       {28, 1, 76}, {29, 1, 73},   {30, 2, 69}};
  for (const Note& n : lead) {
    Phase p;
    Filter f;
    const float hz = NoteHz(n.midi), length = n.beats * song.beat;
    Voice(song, n.beat, length, [&](float t) {
      const float env =
          std::min(t / 0.01f, 1.f) * std::clamp((length - t) / 0.04f, 0.f, 1.f) * (0.7f + 0.3f * std::exp(-t * 6));
      return 0.2f * env * f.Run(Pulse(p.Step(hz, kRate), hz / kRate, 0.3f), 2600, 0.9f, kRate).low;
    });
  }
  Echo(song.out, song.beat * 0.75f, 0.25f, 0.22f);
  return Finish(std::move(song.out));
}

constexpr ClipMaker kClips[] = {{"menuSound", MenuSound}, {"fightSound", FightSound}};

}  // namespace

std::span<const ClipMaker> MusicClips() { return kClips; }

}  // namespace art
