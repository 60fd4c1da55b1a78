#include "engine/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
constexpr size_t kKeptLines = 4096;  // older lines that were already reported are dropped
// Lines nobody has asked for are kept up to this many: a game in a window never asks, and the
// arena writes a line for every demon's blow, so an hour of it would otherwise fill memory.
constexpr size_t kMostLines = 16 * kKeptLines;
}  // namespace

void Log::Write(std::string line) {
  if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
  lines_.push_back(std::move(line));
  if ((lines_.size() > 2 * kKeptLines && taken_ >= kKeptLines) || lines_.size() > kMostLines) {
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(kKeptLines));
    taken_ -= std::min(taken_, kKeptLines);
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
