/*
 * Asks fontconfig for the installed font closest to a scalable pattern with the needed glyphs, and
 * returns its file path.
 */
#include "platform/sdl/FontFinder.h"

#include <fontconfig/fontconfig.h>

namespace sdl {

namespace {
// The localised menus need these scripts; a font that lacks them is a poorer match.
constexpr FcChar32 kNeededGlyphs[] = {U'A', U'Ж', U'ї', U'Ω'};
}  // namespace

std::string FindMenuFont() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return {};
  std::string file;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans"));
  FcCharSet* glyphs = FcCharSetCreate();
  for (FcChar32 c : kNeededGlyphs) FcCharSetAddChar(glyphs, c);
  FcPatternAddCharSet(pattern, FC_CHARSET, glyphs);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Both substitutions must come before FcFontMatch, which expects a pattern completed by the
  // configuration and the defaults.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
    FcChar8* path = nullptr;
    // The path belongs to the match, so it is copied before the match is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) file = reinterpret_cast<char*>(path);
    FcPatternDestroy(match);
  }
  FcCharSetDestroy(glyphs);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return file;
}

}  // namespace sdl
