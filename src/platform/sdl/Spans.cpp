#include "platform/sdl/Spans.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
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

#if defined(__SSE2__)
// Divides each 16-bit lane by 255, rounded as the blend below needs.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Divide255(__m256i t) {
  return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Mix8(__m256i s, __m256i d, __m256i by, bool tinted) {
  const __m256i full = _mm256_set1_epi16(255), half = _mm256_set1_epi16(128);
  if (tinted) s = Divide255(_mm256_add_epi16(_mm256_mullo_epi16(s, by), half));
  __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
  return Divide255(_mm256_add_epi16(
      _mm256_add_epi16(_mm256_mullo_epi16(s, a), _mm256_mullo_epi16(d, _mm256_sub_epi16(full, a))), half));
}

// The blend below eight pixels at a time, for processors that have AVX2; returns how many pixels
// it blended.
[[gnu::target("avx2")]] int BlendEights(const uint32_t* src, uint32_t* dst, int n, SDL_Color tint, bool tinted) {
  const __m256i zero = _mm256_setzero_si256(), opaque = _mm256_set1_epi32(static_cast<int>(kOpaque));
  const __m256i by = _mm256_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a, tint.r,
                                      tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    __m256i lo = Mix8(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), by, tinted);
    __m256i hi = Mix8(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), by, tinted);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_or_si256(_mm256_packus_epi16(lo, hi), opaque));
  }
  return i;
}

const bool kHasAvx2 = __builtin_cpu_supports("avx2");
#endif

#if defined(__SSE2__)
// The first pixel of [x, end) whose alpha is `alpha` (or, with `equal` false, is not), eight at a
// time; end when there is none.
[[gnu::target("avx2")]] int FindEights(const uint32_t* row, int x, int end, uint32_t alpha, bool equal) {
  const __m256i wanted = _mm256_set1_epi32(static_cast<int>(alpha));
  for (; x + 8 <= end; x += 8) {
    __m256i a = _mm256_srli_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x)), 24);
    auto same = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(a, wanted))));
    if (unsigned found = equal ? same : ~same & 0xFFu) return x + __builtin_ctz(found);
  }
  for (; x < end; ++x)
    if (((row[x] >> 24) == alpha) == equal) return x;
  return end;
}
#endif

int Find(const uint32_t* row, int x, int end, uint32_t alpha, bool equal) {
#if defined(__SSE2__)
  if (kHasAvx2) return FindEights(row, x, end, alpha, equal);
#endif
  for (; x < end; ++x)
    if (((row[x] >> 24) == alpha) == equal) return x;
  return end;
}

// Blends n pixels, each times the tint; `spare` more may be blended as well (clear or solid ones,
// which an untinted blend leaves as they would be), so that every step takes four.
void Blend(const uint32_t* src, uint32_t* dst, int n, int spare, SDL_Color tint, bool tinted) {
  int i = 0;
#if defined(__SSE2__)
  if (n % kLanes != 0 && kLanes - n % kLanes <= spare) n += kLanes - n % kLanes;
  if (kHasAvx2 && n >= 8) i = BlendEights(src, dst, n, tint, tinted);
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(kOpaque));
  // The tint in the 16-bit lanes of two pixels, in memory order: blue, green, red, alpha.
  const __m128i by = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
  auto divide = [&](__m128i t) { return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8); };
  auto mix = [&](__m128i s, __m128i d) {
    if (tinted) s = divide(_mm_add_epi16(_mm_mullo_epi16(s, by), half));
    // Each pixel's alpha in all four of its 16-bit lanes.
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    return divide(
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a))), half));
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
  auto push = [&](int from, int to, bool solid) {
    runs_.push_back({static_cast<uint16_t>(from), static_cast<uint16_t>(to - from), solid});
  };
  for (int y = 0; y < picture->h; ++y) {
    rowStart_.push_back(static_cast<uint32_t>(runs_.size()));
    const uint32_t* row = Row(picture, y);
    const int w = picture->w;
    for (int x = Find(row, 0, w, 0, false); x < w; x = Find(row, x, w, 0, false)) {
      // A drawn stretch runs on over short clear gaps, which blending leaves as they are:
      // fewer, longer runs draw faster than many short ones.
      int end = Find(row, x, w, 0, true);
      for (int gapEnd; end < w && (gapEnd = Find(row, end, w, 0, false)) < w && gapEnd - end < kShortestGap;)
        end = Find(row, gapEnd, w, 0, true);
      // Within it, long solid stretches are copied, the rest blended.
      int from = x;
      for (int i = Find(row, x, end, 255, true); i < end; i = Find(row, i, end, 255, true)) {
        const int solidEnd = Find(row, i, end, 255, false);
        if (solidEnd - i >= kShortestCopy) {
          if (i > from) push(from, i, false);
          push(i, solidEnd, true);
          from = solidEnd;
        }
        i = solidEnd;
      }
      if (end > from) push(from, end, false);
      x = end;
    }
  }
  rowStart_.push_back(static_cast<uint32_t>(runs_.size()));
  FindSolid(picture->w, picture->h);
}

void Spans::FindSolid(int w, int h) {
  const int cx = w / 2;
  // The solid run of row y over the centre column, as [left, right).
  auto across = [&](int y, int& left, int& right) {
    left = right = 0;
    for (uint32_t r = rowStart_[static_cast<size_t>(y)]; r < rowStart_[static_cast<size_t>(y) + 1]; ++r)
      if (runs_[r].solid && runs_[r].start <= cx && cx < runs_[r].start + runs_[r].length) {
        left = runs_[r].start;
        right = runs_[r].start + runs_[r].length;
      }
    return right > left;
  };
  int top = h / 2, bottom = top + 1, left = 0, right = 0;
  if (h == 0 || !across(top, left, right)) return;
  solid_ = {left, top, right - left, 1};
  // Grows a row at a time, up or down, whichever keeps the rectangle wider, keeping the largest.
  for (;;) {
    int ul = 0, ur = 0, dl = 0, dr = 0;
    bool up = top > 0 && across(top - 1, ul, ur), down = bottom < h && across(bottom, dl, dr);
    int upWidth = up ? std::min(right, ur) - std::max(left, ul) : 0;
    int downWidth = down ? std::min(right, dr) - std::max(left, dl) : 0;
    if (upWidth <= 0 && downWidth <= 0) break;
    if (upWidth >= downWidth) {
      --top;
      left = std::max(left, ul), right = std::min(right, ur);
    } else {
      ++bottom;
      left = std::max(left, dl), right = std::min(right, dr);
    }
    if ((right - left) * (bottom - top) > solid_.w * solid_.h) solid_ = {left, top, right - left, bottom - top};
  }
}

bool Spans::CanDrawOnto(const SDL_Surface* target) {
  const SDL_PixelFormat* f = target ? target->format : nullptr;
  return f && f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0xFF00 && f->Bmask == 0xFF;
}

void Spans::BlendRow(const uint32_t* src, uint32_t* dst, int n, SDL_Color tint) {
  Blend(src, dst, n, 0, tint, tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255);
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
