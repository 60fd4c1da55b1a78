#pragma once

#include <deque>
#include <string>
#include <vector>

namespace engine {

// The engine's log: lines that play never reads back, kept for tests and the state dump.
class Log {
 public:
  void Write(std::string line);
  const std::deque<std::string>& Lines() const { return lines_; }
  // Lines written since the last call; the state dump reports them once.
  std::vector<std::string> TakeNew();
  std::vector<std::string> PeekNew() const;
  void EchoTo(bool toStderr) { echo_ = toStderr; }

 private:
  std::deque<std::string> lines_;  // old lines leave from the front
  size_t taken_ = 0;
  bool echo_ = false;
};

}  // namespace engine
