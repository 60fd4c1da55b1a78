#include "engine/Log.h"

#include <cstdio>

namespace engine {

namespace {
constexpr size_t kKeptLines = 4096;  // older lines that were already reported are dropped
}

void Log::Write(std::string line) {
  if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
  lines_.push_back(std::move(line));
  if (lines_.size() > 2 * kKeptLines && taken_ >= kKeptLines) {
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(kKeptLines));
    taken_ -= kKeptLines;
  }
}

std::vector<std::string> Log::TakeNew() {
  auto fresh = PeekNew();
  taken_ = lines_.size();
  return fresh;
}

std::vector<std::string> Log::PeekNew() const {
  return {lines_.begin() + static_cast<std::ptrdiff_t>(taken_), lines_.end()};
}

}  // namespace engine
