#include "platform/sdl/Spans.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sdl {

namespace {
constexpr uint32_t kOpaque = 0xFF000000u;
constexpr int kShortestGap = 8;    // pixels of clear that end a drawn stretch
constexpr int kShortestCopy = 64;  // pixels of solid worth copying rather than blending
constexpr int kLanes = 4;          // pixels blended at a time

const uint32_t* Row(const SDL_Surface* s, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
}

// Straight-alpha "over" onto an opaque pixel, two channels at a time, rounded as dividing by
// 255 does.
uint32_t Over(uint32_t src, uint32_t dst) {
  uint32_t a = src >> 24, ia = 255 - a;
  uint32_t rb = (src & 0xFF00FF) * a + (dst & 0xFF00FF) * ia + 0x800080;
  rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
  uint32_t g = (src & 0xFF00) * a + (dst & 0xFF00) * ia + 0x8000;
  g = ((g + ((g >> 8) & 0xFF00)) >> 8) & 0xFF00;
  return kOpaque | rb | g;
}

uint32_t Scale(uint32_t channel, uint32_t by) {
  uint32_t t = channel * by + 128;
  return (t + (t >> 8)) >> 8;
}

// The pixel times the tint, channel by channel.
uint32_t Tinted(uint32_t p, SDL_Color tint) {
  return Scale(p >> 24, tint.a) << 24 | Scale((p >> 16) & 0xFF, tint.r) << 16 | Scale((p >> 8) & 0xFF, tint.g) << 8 |
         Scale(p & 0xFF, tint.b);
}

// Blends n pixels, each times the tint; `spare` more may be blended as well (clear or solid ones,
// which an untinted blend leaves as they would be), so that every step takes four.
void Blend(const uint32_t* src, uint32_t* dst, int n, int spare, SDL_Color tint, bool tinted) {
  int i = 0;
#if defined(__SSE2__)
  if (n % kLanes != 0 && kLanes - n % kLanes <= spare) n += kLanes - n % kLanes;
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
  // The tint in the 16-bit lanes of two pixels, in memory order: blue, green, red, alpha.
  const __m128i by = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
  auto divide = [&](__m128i t) { return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8); };
  auto mix = [&](__m128i s, __m128i d) {
    if (tinted) s = divide(_mm_add_epi16(_mm_mullo_epi16(s, by), half));
    // Each pixel's alpha in all four of its 16-bit lanes.
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    return divide(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a))), half));
  };
  for (; i + kLanes <= n; i += kLanes) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i lo = mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    __m128i hi = mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
  }
#else
  (void)spare;
#endif
  for (; i < n; ++i) dst[i] = Over(tinted ? Tinted(src[i], tint) : src[i], dst[i]);
}
}  // namespace

Spans::Spans(const SDL_Surface* picture) {
  rowStart_.reserve(static_cast<size_t>(picture->h) + 1);
  auto alpha = [](uint32_t p) { return p >> 24; };
  for (int y = 0; y < picture->h; ++y) {
    rowStart_.push_back(static_cast<uint32_t>(runs_.size()));
    const uint32_t* row = Row(picture, y);
    const int w = picture->w;
    for (int x = 0; x < w;) {
      if (alpha(row[x]) == 0) {
        ++x;
        continue;
      }
      // A drawn stretch runs on over short clear gaps, which blending leaves as they are:
      // fewer, longer runs draw faster than many short ones.
      int end = x + 1, clear = 0;
      for (; end < w && clear < kShortestGap; ++end) clear = alpha(row[end]) == 0 ? clear + 1 : 0;
      end -= clear;
      // Within it, long solid stretches are copied, the rest blended.
      int from = x;
      for (int i = x; i < end;) {
        int solidEnd = i;
        while (solidEnd < end && alpha(row[solidEnd]) == 255) ++solidEnd;
        if (solidEnd - i >= kShortestCopy) {
          if (i > from) runs_.push_back({static_cast<uint16_t>(from), static_cast<uint16_t>(i - from), false});
          runs_.push_back({static_cast<uint16_t>(i), static_cast<uint16_t>(solidEnd - i), true});
          from = solidEnd;
        }
        i = std::max(solidEnd, i + 1);
      }
      if (end > from) runs_.push_back({static_cast<uint16_t>(from), static_cast<uint16_t>(end - from), false});
      x = end;
    }
  }
  rowStart_.push_back(static_cast<uint32_t>(runs_.size()));
}

bool Spans::CanDrawOnto(const SDL_Surface* target) {
  const SDL_PixelFormat* f = target ? target->format : nullptr;
  return f && f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0xFF00 && f->Bmask == 0xFF;
}

void Spans::Draw(const SDL_Surface* picture, SDL_Surface* target, int x, int y, const SDL_Rect& clip,
                 SDL_Color tint) const {
  // A tinted solid pixel is no longer solid, and blending one twice would darken it.
  const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
  int left = std::max({clip.x, 0, x}), right = std::min({clip.x + clip.w, target->w, x + picture->w});
  int top = std::max({clip.y, 0, y}), bottom = std::min({clip.y + clip.h, target->h, y + picture->h});
  if (left >= right || top >= bottom) return;
  for (int ty = top; ty < bottom; ++ty) {
    int py = ty - y;
    const uint32_t* src = Row(picture, py);
    auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + ty * target->pitch) + x;
    for (uint32_t r = rowStart_[static_cast<size_t>(py)]; r < rowStart_[static_cast<size_t>(py) + 1]; ++r) {
      const Run& run = runs_[r];
      int from = std::max<int>(run.start, left - x), to = std::min<int>(run.start + run.length, right - x);
      if (from >= to) continue;
      if (run.solid && !tinted) {
        std::memcpy(dst + from, src + from, static_cast<size_t>(to - from) * 4);
      } else {
        // Past a blended run lie clear pixels or solid ones, up to the edge of the picture or
        // of the clip.
        int spare = tinted ? 0 : std::min({kLanes - 1, right - x - to, run.start + run.length + kShortestGap - to});
        Blend(src + from, dst + from, to - from, spare, tint, tinted);
      }
    }
  }
}

}  // namespace sdl
