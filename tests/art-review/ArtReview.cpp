// art_review SHEET.png [PREFIX...]   contact sheet of the pictures whose names start with a prefix
// art_review --one NAME OUT.png      one picture at full size over a checkerboard
// art_review --clips OUT.png         every clip as an envelope strip and a spectrogram
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <string>
#include <vector>

#include "Png.h"
#include "platform/art/Clip.h"
#include "platform/art/Picture.h"

namespace {

// Pixels are 0xRRGGBBAA in rows from the top, so the pixel at x, y is px[y * w + x], the layout
// WritePng expects.
struct Image {
  int w, h;
  std::vector<uint32_t> px;
  Image(int w, int h, uint32_t fill) : w(w), h(h), px(size_t(w) * h, fill) {}
};

uint32_t Checker(int x, int y) { return ((x / 8 + y / 8) % 2) ? 0x9A9A9AFFu : 0x6E6E6EFFu; }

// Pastes the picture scaled down to fit a cell, averaging the source pixels each one covers.
void Paste(Image& sheet, const Picture& pic, int cx, int cy, int cell) {
  // Small pictures are enlarged, but at most twice: 100x50 in a cell of 220 gives min(2, 2.2, 4.4)
  // = 2 and is drawn as 200x100.
  const float k = std::min(2.f, std::min(float(cell) / pic.width, float(cell) / pic.height));
  const int w = std::max(1, int(pic.width * k)), h = std::max(1, int(pic.height * k));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // When enlarging, the range could come out empty: for k = 2 and x = 2 both ends round to 1.
      // The max keeps one source pixel in it.
      const int sx0 = int(x / k), sx1 = std::max(sx0 + 1, int((x + 1) / k));
      const int sy0 = int(y / k), sy1 = std::max(sy0 + 1, int((y + 1) / k));
      float sum[4] = {0, 0, 0, 0};
      int n = 0;
      for (int sy = sy0; sy < std::min(sy1, pic.height); ++sy) {
        for (int sx = sx0; sx < std::min(sx1, pic.width); ++sx, ++n) {
          const uint32_t p = pic.pixels[size_t(sy) * pic.width + sx];
          const float a = (p & 0xFF) / 255.f;
          // Colours are weighted by alpha, so the hidden colour of transparent pixels doesn't
          // bleed into the edges.
          sum[0] += ((p >> 24) & 0xFF) * a;
          sum[1] += ((p >> 16) & 0xFF) * a;
          sum[2] += ((p >> 8) & 0xFF) * a;
          sum[3] += a;
        }
      }
      const int X = cx + x, Y = cy + y;
      // Taken from sheet coordinates, so the squares line up from one cell to the next.
      const uint32_t bg = Checker(X, Y);
      const float a = sum[3] / std::max(n, 1);
      uint32_t out = 0xFF;
      for (int c = 0; c < 3; ++c) {
        // The sum already contains alpha, so it is only divided by the pixel count; the
        // checkerboard fills the remaining 1 - a.
        const float src = sum[c] / std::max(n, 1);
        const float dst = ((bg >> (24 - 8 * c)) & 0xFF) * (1 - a);
        out |= uint32_t(std::clamp(src + dst, 0.f, 255.f)) << (24 - 8 * c);
      }
      sheet.px[size_t(Y) * sheet.w + X] = out;
    }
  }
}

int Sheet(const std::string& out, const std::vector<std::string>& prefixes) {
  std::vector<std::string> names;
  for (const std::string& n : PictureNames()) {
    bool keep = prefixes.empty();
    // rfind with position 0 can match only at the start of the name, which makes it a prefix test.
    for (const std::string& p : prefixes) keep = keep || n.rfind(p, 0) == 0;
    if (keep) names.push_back(n);
  }
  const int cell = names.size() > 30 ? 150 : 220, gap = 6, cols = names.size() > 30 ? 12 : 6;
  // Rounds up so that a partly filled last row gets its space: 31 names in 12 columns need 3 rows.
  const int rows = (int(names.size()) + cols - 1) / cols;
  Image sheet(cols * (cell + gap) + gap, rows * (cell + gap) + gap, 0x202030FFu);
  for (size_t i = 0; i < names.size(); ++i) {
    const int cx = gap + int(i % cols) * (cell + gap), cy = gap + int(i / cols) * (cell + gap);
    Paste(sheet, MakePicture(names[i]), cx, cy, cell);
    // The printed number counts cells from left to right and then down, which ties a picture on
    // the sheet to its name.
    std::printf("%zu %s\n", i, names[i].c_str());
  }
  return WritePng(out, sheet.w, sheet.h, sheet.px) ? 0 : 1;
}

int One(const std::string& name, const std::string& out) {
  const Picture pic = MakePicture(name);
  Image img(pic.width, pic.height, 0);
  // With the longer side as the cell the scale is exactly 1, so the picture fills the image
  // without resampling.
  Paste(img, pic, 0, 0, std::max(pic.width, pic.height));
  return WritePng(out, img.w, img.h, img.px) ? 0 : 1;
}

// Each clip takes a band 148 pixels high: the envelope, the spectrogram below it, then a gap.
int Clips(const std::string& out) {
  const int width = 800, strip = 60, spectrum = 80;
  const auto& names = ClipNames();
  Image img(width, int(names.size()) * (strip + spectrum + 8), 0x101018FFu);
  for (size_t i = 0; i < names.size(); ++i) {
    const Clip clip = MakeClip(names[i]);
    const int top = int(i) * (strip + spectrum + 8);
    const size_t n = clip.samples.size();
    int peak = 0;
    for (int16_t s : clip.samples) peak = std::max(peak, std::abs(int(s)));
    // A silent clip counts as peak 1, since the logarithm of 0 has no finite value; it prints as
    // -90.3 dBFS.
    std::printf("%s: %.3f s at %d Hz, peak %.1f dBFS%s\n", names[i].c_str(), double(n) / clip.sampleRate,
                clip.sampleRate, 20 * std::log10(std::max(peak, 1) / 32768.0), clip.loop ? ", loop" : "");
    for (int x = 0; x < width; ++x) {
      int lo = 0, hi = 0;
      // Neighbouring columns share a boundary, so each sample falls in exactly one. A clip shorter
      // than 800 samples leaves some columns empty, and these show just the centre line.
      for (size_t k = n * x / width; k < n * (x + 1) / width; ++k) {
        lo = std::min<int>(lo, clip.samples[k]);
        hi = std::max<int>(hi, clip.samples[k]);
      }
      // Loud samples go up because rows count downwards. A lowest sample of -32768 gives y = 60,
      // one row past the strip, which the clamp brings back to 59.
      for (int y = strip / 2 - hi * strip / 65536; y <= strip / 2 - lo * strip / 65536; ++y) {
        img.px[size_t(top + std::clamp(y, 0, strip - 1)) * width + x] = 0x60D0FFFFu;
      }
      // A 256-point spectrum of the window at this column, low frequencies at the bottom.
      const size_t at = n * x / width;
      for (int f = 0; f < spectrum; ++f) {
        std::complex<double> sum = 0;
        // Rows are 1.5 bins apart, from 1.5 up to 120, just under the 128 that is half the sample
        // rate.
        const double freq = 2 * M_PI * (f + 1) * 1.5 / 256;
        for (int k = 0; k < 256 && at + k < n; ++k) sum += double(clip.samples[at + k]) * std::polar(1.0, -freq * k);
        // Adding 1 makes silence come out as 0; a mean magnitude of 9999 reaches 80 dB and so full
        // level.
        const double level = std::clamp(20 * std::log10(std::abs(sum) / 256 + 1) / 80, 0.0, 1.0);
        const uint32_t v = uint32_t(level * 255);
        // Runs from dark blue for silence to orange at full level.
        img.px[size_t(top + strip + spectrum - f) * width + x] = v << 24 | (v / 2) << 16 | (255 - v) / 3 << 8 | 0xFF;
      }
    }
  }
  return WritePng(out, img.w, img.h, img.px) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "--one") return One(args[1], args[2]);
  if (args.size() == 2 && args[0] == "--clips") return Clips(args[1]);
  if (args.empty()) {
    std::fprintf(stderr, "usage: art_review SHEET.png [PREFIX...] | --one NAME OUT.png | --clips OUT.png\n");
    return 2;
  }
  return Sheet(args[0], std::vector<std::string>(args.begin() + 1, args.end()));
}
