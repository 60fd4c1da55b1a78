// Reads the state dumps of every screen in every language (ROOT/<lang>/<screen>.json, English as
// "en") and reports each text that leaves its box or the frame it sits on, as the game's own font
// draws it, and each text of another language that still reads as the English one.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl/TextRenderer.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// The same in every language: the gods' and heroes' names, the game's name, and each language's
// own name on the settings panel.
const std::set<std::string> kSameEverywhere = {"Ares",    "Apollon",    "Aphrodite", "Athena",        "Dionysos",
                                               "Artemis", "Hermes",     "Demeter",   "Poseidon",      "Leah",
                                               "Kronos",  "Hephaistos", "Morr",      "Olympus Forge", "English",
                                               "Русский", "Українська", "Deutsch",   "Français",      "Español"};

// The developers' sheet of every picture by its file name, no screen of play.
const std::set<std::string> kNotPlayerScreens = {"14-gallery.json"};

constexpr float kSlack = 1;             // pixels lost to rounding
constexpr float kLineGap = 0.2f;        // of the font size: a line's leading may pass its box
constexpr float kFrameBorder = 0.07f;   // of a frame's smaller side: its painted border
constexpr float kMostFrameBorder = 44;  // pixels

struct Rect {
  float x, y, w, h;
};

Rect RectOf(const Json& a) { return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>(), a[3].get<float>()}; }

bool Inside(const Rect& in, const Rect& out, float slackX, float slackY) {
  return in.x >= out.x - slackX && in.y >= out.y - slackY && in.x + in.w <= out.x + out.w + slackX &&
         in.y + in.h <= out.y + out.h + slackY;
}

// Letters of any script; digits, signs and symbols such as "+", "×" or "%" are the same everywhere.
bool HasLetters(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (std::isalpha(c)) return true;
      ++i;
      continue;
    }
    const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    uint32_t code = c & (0xFF >> (length + 1));
    for (int k = 1; k < length && i + k < text.size(); ++k) code = (code << 6) | (text[i + k] & 0x3F);
    i += length;
    const bool symbol = code < 0xC0 || code == 0xD7 || code == 0xF7 || (code >= 0x2000 && code < 0x3000);
    if (!symbol) return true;
  }
  return false;
}

// Lives and ambrosia read "X5" in every language: a times sign rather than a letter.
bool IsCount(const std::string& text) {
  return text.size() > 1 && text[0] == 'X' &&
         std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

sdl::TextRenderer& Font() {
  static sdl::TextRenderer font(nullptr);
  return font;
}

// The drawn size of `text` as the painter makes it: wrapped at `wrap` pixels, 0 for none.
std::pair<int, int> Drawn(const std::string& text, int size, int wrap, engine::TextAlign align) {
  SDL_Surface* s = Font().Render(text, size, wrap, align, {255, 255, 255, 255});
  if (!s) return {0, 0};
  std::pair<int, int> wh{s->w, s->h};
  SDL_FreeSurface(s);
  return wh;
}

engine::TextAlign AlignOf(const std::string& a) {
  return a == "left" ? engine::TextAlign::Left : a == "right" ? engine::TextAlign::Right : engine::TextAlign::Center;
}

void Fits(const std::string& where, const Json& t, std::vector<std::string>& faults) {
  const std::string text = t["text"];
  const Rect box = RectOf(t["box"]);
  const int size = t["fontSize"];
  const auto align = AlignOf(t["align"]);
  const std::string name = std::string(t["name"]) + " \"" + text + "\"";
  for (const std::string& word : Words(text))
    if (int w = Drawn(word, size, 0, align).first; w > box.w + kSlack) {
      faults.push_back(where + ": " + name + ": the word \"" + word + "\" is " + std::to_string(w) +
                       " px wide, its box " + std::to_string(int(box.w)));
      return;
    }
  // A text that fits on one line is drawn as wide as it is; a wrapped one may take its box's width.
  auto [w, h] = Drawn(text, size, 0, align);
  if (w > box.w + kSlack) std::tie(w, h) = Drawn(text, size, static_cast<int>(std::lround(box.w)), align);
  const float x = align == engine::TextAlign::Left    ? box.x
                  : align == engine::TextAlign::Right ? box.x + box.w - w
                                                      : box.x + (box.w - w) / 2;
  const Rect drawn{x, box.y + (box.h - h) / 2, float(w), float(h)};
  const float lineGap = kLineGap * size;
  if (!Inside(drawn, box, kSlack, lineGap / 2 + kSlack)) {
    faults.push_back(where + ": " + name + ": drawn " + std::to_string(w) + " x " + std::to_string(h) +
                     " px, its box " + std::to_string(int(box.w)) + " x " + std::to_string(int(box.h)));
    return;
  }
  if (t["frame"].is_null()) return;
  Rect frame = RectOf(t["frame"]);
  const float border = std::min(kMostFrameBorder, kFrameBorder * std::min(frame.w, frame.h));
  frame = {frame.x + border, frame.y + border, frame.w - 2 * border, frame.h - 2 * border};
  if (!Inside(drawn, frame, kSlack, lineGap / 2 + kSlack))
    faults.push_back(where + ": " + name + ": drawn at (" + std::to_string(int(drawn.x)) + ", " +
                     std::to_string(int(drawn.y)) + ") " + std::to_string(w) + " x " + std::to_string(h) +
                     ", over the border of the picture it sits on at (" + std::to_string(int(frame.x)) + ", " +
                     std::to_string(int(frame.y)) + ") " + std::to_string(int(frame.w)) + " x " +
                     std::to_string(int(frame.h)));
}

Json Read(const fs::path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s ROOT\n", argv[0]);
    return 2;
  }
  const fs::path root = argv[1];
  if (!fs::is_directory(root / "en")) {
    std::fprintf(stderr, "%s: no English screens in %s/en\n", argv[0], argv[1]);
    return 2;
  }
  std::vector<fs::path> screens;
  for (const auto& entry : fs::directory_iterator(root / "en"))
    if (entry.path().extension() == ".json" && !kNotPlayerScreens.count(entry.path().filename().string()))
      screens.push_back(entry.path().filename());
  std::sort(screens.begin(), screens.end());
  std::vector<std::string> languages;
  for (const auto& entry : fs::directory_iterator(root))
    if (entry.is_directory()) languages.push_back(entry.path().filename().string());
  std::sort(languages.begin(), languages.end());

  std::vector<std::string> faults;
  size_t checked = 0;
  for (const fs::path& screen : screens) {
    const Json english = Read(root / "en" / screen)["texts"];
    for (const std::string& lang : languages) {
      const fs::path file = root / lang / screen;
      if (!fs::exists(file)) {
        faults.push_back(lang + "/" + screen.string() + ": missing");
        continue;
      }
      const Json texts = Read(file)["texts"];
      const std::string where = lang + "/" + screen.stem().string();
      for (size_t i = 0; i < texts.size(); ++i) {
        const Json& t = texts[i];
        Fits(where, t, faults);
        ++checked;
        if (lang == "en") continue;
        const std::string text = t["text"];
        if (IsCount(text)) continue;
        if (text == "Undefined") faults.push_back(where + ": " + std::string(t["name"]) + " has no text in " + lang);
        // The same control on the same screen, shown as the English one shows it.
        for (const Json& e : english)
          if (e["name"] == t["name"] && e["text"] == text && HasLetters(text) && !kSameEverywhere.count(text)) {
            faults.push_back(where + ": " + std::string(t["name"]) + " \"" + text + "\" reads as in English");
            break;
          }
      }
    }
  }
  for (const auto& fault : faults) std::printf("%s\n", fault.c_str());
  std::printf("%zu texts on %zu screens in %zu languages, %zu faults\n", checked, screens.size(), languages.size(),
              faults.size());
  return faults.empty() ? 0 : 1;
}
