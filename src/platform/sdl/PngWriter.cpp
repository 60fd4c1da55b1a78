/*
 * Turns RGBA rows into a complete PNG held in memory. FilteredRows replaces each row's bytes with
 * their differences from neighbouring bytes, Deflated packs all the rows into one zlib stream, and
 * PutChunk frames the header, that stream and the empty end mark. The rows are deflated before the
 * first chunk is written, so a failure in zlib gives an empty result and not a cut-off file.
 */
#include "platform/sdl/PngWriter.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <string_view>

namespace sdl {

namespace {
constexpr size_t kPixelBytes = 4;

// PNG stores its numbers most significant byte first, whatever the machine's own order: 300 goes
// out as 0, 0, 1, 44.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// The length counts the data alone, without the type and the check, so an empty chunk has length 0
// and still carries both.
void PutChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  const size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  // The check covers the chunk's type and data.
  const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  PutBigEndian(out, static_cast<uint32_t>(crc));
}

// Ties go to left, then up, the order a PNG reader relies on to undo the filter. With left 10, up
// 20 and upLeft 12 the guess is 18, which is 8, 2 and 6 away, so up is taken.
uint8_t Paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<uint8_t>(left);
  return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// The row under filter `type` (0 none, 1 sub, 2 up, 3 average, 4 Paeth) into `out`, after the
// filter's byte; `above` is the previous row, zeros for the first.
void Filter(int type, const uint8_t* row, const uint8_t* above, size_t bytes, uint8_t* out) {
  out[0] = static_cast<uint8_t>(type);
  for (size_t i = 0; i < bytes; ++i) {
    const int left = i >= kPixelBytes ? row[i - kPixelBytes] : 0;
    const int upLeft = i >= kPixelBytes ? above[i - kPixelBytes] : 0;
    int predicted = 0;
    switch (type) {
      case 1: predicted = left; break;
      case 2: predicted = above[i]; break;
      case 3: predicted = (left + above[i]) / 2; break;
      case 4: predicted = Paeth(left, above[i], upLeft); break;
      default: break;
    }
    // The difference wraps at 256, so a reader gets the byte back by adding: 3 predicted as 5 is
    // kept as 254, which Cost counts as 2.
    out[i + 1] = static_cast<uint8_t>(row[i] - predicted);
  }
}

// The rows' bytes taken as signed: the smaller their sum, the better they deflate.
size_t Cost(const uint8_t* filtered, size_t bytes) {
  size_t sum = 0;
  // Starts past the filter's byte, which is not picture data.
  for (size_t i = 1; i <= bytes; ++i) sum += static_cast<size_t>(std::abs(static_cast<int8_t>(filtered[i])));
  return sum;
}

std::vector<uint8_t> FilteredRows(const uint8_t* rgba, int width, int height, size_t pitch) {
  const size_t bytes = static_cast<size_t>(width) * kPixelBytes;
  std::vector<uint8_t> rows((bytes + 1) * static_cast<size_t>(height));
  const std::vector<uint8_t> zeros(bytes, 0);
  std::array<std::vector<uint8_t>, 5> tried;
  for (auto& t : tried) t.resize(bytes + 1);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = rgba + static_cast<size_t>(y) * pitch;
    // Filters predict from unfiltered bytes, so this points into the caller's pixels, not the rows
    // already filtered.
    const uint8_t* above = y > 0 ? row - pitch : zeros.data();
    size_t best = 0, bestCost = SIZE_MAX;
    for (size_t type = 0; type < tried.size(); ++type) {
      Filter(static_cast<int>(type), row, above, bytes, tried[type].data());
      const size_t cost = Cost(tried[type].data(), bytes);
      // On equal costs the lower filter number stays.
      if (cost < bestCost) best = type, bestCost = cost;
    }
    std::copy(tried[best].begin(), tried[best].end(),
              rows.begin() + static_cast<ptrdiff_t>((bytes + 1) * static_cast<size_t>(y)));
  }
  return rows;
}

std::vector<uint8_t> Deflated(const std::vector<uint8_t>& data) {
  z_stream stream{};
  // Filtered rows deflate best with zlib's strategy for them, at its usual level.
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_FILTERED) != Z_OK) return {};
  // With room for the worst case, one call with Z_FINISH can take everything.
  std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())));
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  // Even no input deflates to a few bytes, so EncodePng can read empty as failure.
  if (result != Z_STREAM_END) out.clear();
  return out;
}
}  // namespace

std::vector<uint8_t> EncodePng(const uint8_t* rgba, int width, int height, size_t pitch) {
  static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> png(std::begin(kSignature), std::end(kSignature));
  std::vector<uint8_t> header;
  PutBigEndian(header, static_cast<uint32_t>(width));
  PutBigEndian(header, static_cast<uint32_t>(height));
  // 8 bits a channel, red-green-blue-alpha, deflate, adaptive filters, not interlaced.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  const std::vector<uint8_t> deflated = Deflated(FilteredRows(rgba, width, height, pitch));
  if (deflated.empty()) return {};
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", deflated);
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace sdl
