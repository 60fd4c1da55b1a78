// The short sounds of play: matches, swipes, blows, coins, cries.
#include <algorithm>

#include "platform/art/sound/Sounds.h"
#include "platform/art/sound/Synth.h"

namespace art {

namespace {

constexpr int kRate = 44100;

// Renders `seconds` of sound, sample by sample, from a function of time.
template <class F>
Sound Render(float seconds, F f) {
  Sound out(kRate, seconds);
  for (size_t i = 0; i < out.s.size(); ++i) out.s[i] = f(float(i) / kRate);
  return out;
}

Clip DestroyNoise() {
  // Stone crumbling: a falling rumble of filtered noise over a soft thump.
  Noise noise(1);
  Filter lp;
  Phase thump;
  return Finish(Render(0.35f, [&](float t) {
    const float rumble =
        lp.Run(noise.Next(), 3000 * std::exp(-t * 9) + 300, 0.8f, kRate).low * Strike(t, 0.003f, 0.08f);
    const float body = Sine(thump.Step(90 * std::exp(-t * 6), kRate)) * Strike(t, 0.004f, 0.05f);
    return rumble * 1.2f + body * 0.8f;
  }));
}

Clip AttHero() {
  // The hero's fireball leaving: a roaring whoosh that rises and fades.
  Noise noise(2);
  Filter bp, lp;
  Phase roar;
  return Finish(Render(0.42f, [&](float t) {
    const float sweep = 400 + 2200 * (t / 0.42f);
    const float whoosh = bp.Run(noise.Next(), sweep, 1.4f, kRate).band * Swell(t, 0.42f, 0.3f);
    const float dp = 75.f / kRate;
    const float growl = lp.Run(Saw(roar.Step(75, kRate), dp), 500, 0.7f, kRate).low * Swell(t, 0.42f, 0.15f);
    return whoosh * 1.6f + growl * 0.5f;
  }));
}

Clip MenuDown() {
  // A short wooden tock.
  Phase a, b;
  Noise noise(3);
  Filter hp;
  return Finish(Render(0.12f, [&](float t) {
    const float tone = Sine(a.Step(880 - 220 * t / 0.12f, kRate)) * Strike(t, 0.002f, 0.025f);
    const float over = Sine(b.Step(1320, kRate)) * Strike(t, 0.002f, 0.012f) * 0.35f;
    const float click = hp.Run(noise.Next(), 3000, 0.7f, kRate).high * Strike(t, 0.0005f, 0.003f) * 0.4f;
    return tone + over + click;
  }));
}

Clip Svipe() {
  // A light swish of air.
  Noise noise(4);
  Filter bp;
  return Finish(Render(0.2f, [&](float t) {
    return bp.Run(noise.Next(), 800 + 3600 * (t / 0.2f), 2.2f, kRate).band * Swell(t, 0.2f, 0.45f);
  }));
}

Clip SovpadSword() {
  // Blades meeting: a bright metallic ring over a scrape.
  Sound out(kRate, 0.45f);
  AddBell(out, 0,
          {{1320, 1, 0.09f}, {2870, 0.7f, 0.07f}, {4110, 0.5f, 0.05f}, {5630, 0.35f, 0.04f}, {2010, 0.4f, 0.12f}}, 1);
  Noise noise(5);
  Filter hp;
  for (size_t i = 0; i < out.s.size(); ++i) {
    const float t = float(i) / kRate;
    out.s[i] += hp.Run(noise.Next(), 5000, 0.7f, kRate).high * Strike(t, 0.001f, 0.03f) * 0.6f;
  }
  return Finish(out);
}

Clip SovpadShell() {
  // A hollow knock, like a shell struck with a knuckle.
  Phase a, b;
  Noise noise(6);
  Filter bp;
  return Finish(Render(0.3f, [&](float t) {
    const float low = Sine(a.Step(420 - 40 * t, kRate)) * Strike(t, 0.002f, 0.06f);
    const float high = Sine(b.Step(1130, kRate)) * Strike(t, 0.001f, 0.025f) * 0.5f;
    const float knock = bp.Run(noise.Next(), 800, 3, kRate).band * Strike(t, 0.001f, 0.015f) * 1.5f;
    return low + high + knock;
  }));
}

Clip SovpadNeon() {
  // An electric chime: a bell-like FM tone gliding up, answered by its echo.
  Sound out(kRate, 0.38f);
  for (float start : {0.f, 0.09f}) {
    Phase carrier, modulator;
    const float level = start > 0 ? 0.45f : 1;
    for (size_t i = size_t(start * kRate); i < out.s.size(); ++i) {
      const float t = float(i) / kRate - start;
      const float hz = 880 * (1 + 0.5f * std::min(t / 0.06f, 1.f));
      const float index = 4 * std::exp(-t * 14);
      const float m = Sine(modulator.Step(hz * 2, kRate)) * index;
      out.s[i] += level * std::sin(kTau * carrier.Step(hz, kRate) + m) * Strike(t, 0.002f, 0.07f);
    }
  }
  return Finish(out);
}

Clip Molot() {
  // The hammer on the anvil: a hard strike and a long ring.
  Sound out(kRate, 0.7f);
  AddBell(out, 0,
          {{810, 1, 0.22f}, {1870, 0.8f, 0.16f}, {2930, 0.6f, 0.12f}, {3710, 0.45f, 0.09f}, {5120, 0.3f, 0.06f}}, 1);
  Noise noise(7);
  Filter lp;
  Phase thud;
  for (size_t i = 0; i < out.s.size(); ++i) {
    const float t = float(i) / kRate;
    out.s[i] += lp.Run(noise.Next(), 2500, 0.7f, kRate).low * Strike(t, 0.0005f, 0.008f) * 2.5f;
    out.s[i] += Sine(thud.Step(120, kRate)) * Strike(t, 0.001f, 0.04f) * 1.2f;
  }
  return Finish(out);
}

Clip Coin() {
  // Two bright notes, B then E; the first dies away quickly as the second rings.
  Phase first, second;
  const auto tone = [](float ph, float hz) { return 0.35f * Pulse(ph, hz / kRate, 0.5f) + 0.5f * Sine(ph); };
  return Finish(Render(0.45f, [&](float t) {
    const float b =
        tone(first.Step(987.8f, kRate), 987.8f) * Strike(t, 0.002f, 0.5f) * std::clamp((0.085f - t) / 0.01f, 0.f, 1.f);
    const float e = t < 0.075f ? 0 : tone(second.Step(1318.5f, kRate), 1318.5f) * Strike(t - 0.075f, 0.002f, 0.12f);
    return b + e;
  }));
}

Clip EnemyAtt() {
  // A dark blast: a falling growl and a roar of noise.
  Phase a, b;
  Noise noise(8);
  Filter lp, lpNoise;
  return Finish(Render(0.7f, [&](float t) {
    const float hz = 110 * std::exp(-t * 1.4f);
    const float growl = Saw(a.Step(hz, kRate), hz / kRate) + 0.7f * Saw(b.Step(hz * 1.01f, kRate), hz / kRate);
    const float cutoff = 2200 * std::exp(-t * 4) + 250;
    const float tone = lp.Run(growl, cutoff, 1.2f, kRate).low;
    const float roar = lpNoise.Run(noise.Next(), cutoff * 1.5f, 0.7f, kRate).low;
    return (tone * 0.6f + roar) * Swell(t, 0.7f, 0.08f);
  }));
}

Clip Save() {
  // The shield takes the blow: a dull clang over a thud.
  Sound out(kRate, 0.35f);
  AddBell(out, 0, {{520, 1, 0.08f}, {1240, 0.7f, 0.06f}, {1980, 0.5f, 0.05f}, {2750, 0.35f, 0.035f}}, 1);
  Noise noise(9);
  Filter lp;
  for (size_t i = 0; i < out.s.size(); ++i) {
    const float t = float(i) / kRate;
    out.s[i] += lp.Run(noise.Next(), 900, 0.7f, kRate).low * Strike(t, 0.001f, 0.03f) * 2;
  }
  return Finish(out);
}

// A short cry: a voice gliding from `fromHz` to `toHz` through the formants of a vowel.
Clip Cry(float seconds, float fromHz, float toHz, std::vector<float> formants, float vibrato) {
  Phase glottis, wobble;
  Filter f[3];
  const float gains[3] = {1, 0.6f, 0.3f};
  Noise breath(10);
  return Finish(Render(seconds, [&](float t) {
    const float x = t / seconds;
    const float hz = std::lerp(fromHz, toHz, x) * (1 + vibrato * Sine(wobble.Step(6, kRate)));
    const float source = Saw(glottis.Step(hz, kRate), hz / kRate) + breath.Next() * 0.15f;
    float v = 0;
    for (int k = 0; k < 3; ++k) v += f[k].Run(source, formants[size_t(k)], 8, kRate).band * gains[k];
    return v * Swell(t, seconds, 0.12f);
  }));
}

Clip Male() { return Cry(0.38f, 135, 92, {650, 1080, 2500}, 0.01f); }
Clip Famale() { return Cry(0.45f, 360, 270, {900, 1500, 2900}, 0.025f); }

// A bright bell at `hz`: the result panel's stars and the cascade's call-outs, each a step higher.
Clip Chime(float hz) {
  Phase fundamental, overtone;
  return Finish(Render(0.4f, [&](float t) {
    return (Sine(fundamental.Step(hz, kRate)) + 0.4f * Sine(overtone.Step(hz * 2.76f, kRate))) *
           Strike(t, 0.003f, 0.12f);
  }));
}

// The major scale's degrees from C6 up, so that stars and combos climb.
Clip Star1() { return Chime(1046.5f); }
Clip Star2() { return Chime(1318.5f); }
Clip Star3() { return Chime(1568.0f); }
Clip Combo2() { return Chime(523.3f); }
Clip Combo3() { return Chime(659.3f); }
Clip Combo4() { return Chime(784.0f); }
Clip Combo5() { return Chime(1046.5f); }

constexpr ClipMaker kClips[] = {
    {"destroyNoise", DestroyNoise},
    {"attHero", AttHero},
    {"menuDown", MenuDown},
    {"svipe", Svipe},
    {"sovpadSword", SovpadSword},
    {"sovpadShell", SovpadShell},
    {"sovpadNeon", SovpadNeon},
    {"molot", Molot},
    {"coin", Coin},
    {"enemyatt", EnemyAtt},
    {"save", Save},
    {"male", Male},
    {"famale", Famale},
    {"star1", Star1},
    {"star2", Star2},
    {"star3", Star3},
    {"combo2", Combo2},
    {"combo3", Combo3},
    {"combo4", Combo4},
    {"combo5", Combo5},
};

}  // namespace

std::span<const ClipMaker> EffectClips() { return kClips; }

}  // namespace art
