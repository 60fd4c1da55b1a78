#include "platform/sdl/Damage.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/sdl/FrameCompare.h"

namespace sdl {

namespace {
// Beyond this many pairs of commands between the frames' common start and end, comparing would
// cost more than the paint it might save.
constexpr size_t kMostPairs = size_t{1} << 16;
// Above this share of the screen, a partial paint saves too little to be worth its passes.
constexpr double kMostShare = 0.6;
// Two parts closer than this (output pixels) are painted as one.
constexpr int kNear = 8;

long Area(const SDL_Rect& r) { return long{r.w} * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

bool Near(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect grown{a.x - kNear, a.y - kNear, a.w + 2 * kNear, a.h + 2 * kNear};
  return SDL_HasIntersection(&grown, &b);
}

// Whether painting the box around both costs little more than painting each: a wide part and a
// small one beside it are better painted apart, or a chain of such joins would grow into the
// whole screen.
bool WorthJoining(const SDL_Rect& a, const SDL_Rect& b) {
  const SDL_Rect u = Union(a, b);
  return Area(u) - Area(a) - Area(b) <= long{kNear} * (u.w + u.h);
}

// Joins parts that touch or nearly do where that paints little more, until none can be: each
// pass over the screen then meets every command once per part. Parts left apart may overlap;
// each is painted whole, from the background up, so the overlap is only painted twice.
void Merge(std::vector<SDL_Rect>& parts) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < parts.size(); ++i)
      for (size_t j = i + 1; j < parts.size();)
        if (Near(parts[i], parts[j]) && WorthJoining(parts[i], parts[j])) {
          parts[i] = Union(parts[i], parts[j]);
          parts.erase(parts.begin() + static_cast<long>(j));
          joined = true;
        } else
          ++j;
  }
}
}  // namespace

std::array<SDL_Rect, 4> Around(const SDL_Rect& r, const SDL_Rect& hole) {
  return {SDL_Rect{r.x, r.y, r.w, hole.y - r.y}, SDL_Rect{r.x, hole.y + hole.h, r.w, r.y + r.h - hole.y - hole.h},
          SDL_Rect{r.x, hole.y, hole.x - r.x, hole.h},
          SDL_Rect{hole.x + hole.w, hole.y, r.x + r.w - hole.x - hole.w, hole.h}};
}

std::optional<std::vector<SDL_Rect>> ChangedRegions(const std::vector<engine::DrawCommand>& was,
                                                    const std::vector<SDL_Rect>& before,
                                                    const std::vector<engine::DrawCommand>& now,
                                                    const std::vector<SDL_Rect>& after, const SDL_Rect& screen,
                                                    const std::vector<SDL_Rect>& hiddenBefore,
                                                    const std::vector<SDL_Rect>& hiddenAfter) {
  size_t first = 0;
  while (first < was.size() && first < now.size() && SameCommand(was[first], now[first])) ++first;
  size_t n = was.size() - first, m = now.size() - first;
  while (n > 0 && m > 0 && SameCommand(was[first + n - 1], now[first + m - 1])) --n, --m;
  if (n * m > kMostPairs) return std::nullopt;
  // The longest run of commands common to both middles, in order (a longest common subsequence).
  std::vector<uint16_t> longest((n + 1) * (m + 1), 0);
  auto at = [&](size_t i, size_t j) -> uint16_t& { return longest[i * (m + 1) + j]; };
  for (size_t i = n; i-- > 0;)
    for (size_t j = m; j-- > 0;)
      at(i, j) = SameCommand(was[first + i], now[first + j]) ? static_cast<uint16_t>(at(i + 1, j + 1) + 1)
                                                             : std::max(at(i + 1, j), at(i, j + 1));
  std::vector<SDL_Rect> parts;
  auto mark = [&](const SDL_Rect& bounds, const std::vector<SDL_Rect>& hidden, size_t command) {
    SDL_Rect shown, hole;
    if (!SDL_IntersectRect(&bounds, &screen, &shown)) return;
    if (command >= hidden.size() || !SDL_IntersectRect(&hidden[command], &shown, &hole)) {
      parts.push_back(shown);
      return;
    }
    for (const SDL_Rect& part : Around(shown, hole))
      if (!SDL_RectEmpty(&part)) parts.push_back(part);
  };
  size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && SameCommand(was[first + i], now[first + j])) {
      ++i, ++j;
    } else if (j == m || (i < n && at(i + 1, j) >= at(i, j + 1))) {
      mark(before[first + i], hiddenBefore, first + i);
      ++i;
    } else {
      mark(after[first + j], hiddenAfter, first + j);
      ++j;
    }
  }
  Merge(parts);
  long area = 0;
  for (const SDL_Rect& part : parts) area += Area(part);
  if (static_cast<double>(area) > kMostShare * static_cast<double>(Area(screen))) return std::nullopt;
  return parts;
}

}  // namespace sdl
