// Checks a screenshot: png_check FILE WIDTH HEIGHT MIN_COLOURS. Exit 0 when the picture has that
// size and at least that many distinct colours (a blank or nearly blank frame has few).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <unordered_set>

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: png_check FILE WIDTH HEIGHT MIN_COLOURS\n");
    return 2;
  }
  SDL_Surface* loaded = IMG_Load(argv[1]);
  if (!loaded) {
    std::fprintf(stderr, "cannot read %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  std::unordered_set<Uint32> colours;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) colours.insert(row[x]);
  }
  std::printf("%s: %d x %d, %zu colours\n", argv[1], s->w, s->h, colours.size());
  bool ok = s->w == std::atoi(argv[2]) && s->h == std::atoi(argv[3]) &&
            colours.size() >= static_cast<size_t>(std::atoi(argv[4]));
  SDL_FreeSurface(s);
  return ok ? 0 : 1;
}
