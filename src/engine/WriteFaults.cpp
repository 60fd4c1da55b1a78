/*
 * Remembers for each file whether its last write failed; a change from working to failing raises
 * one shared notice, which TakeNotice hands out and clears.
 */
#include "engine/WriteFaults.h"

#include <algorithm>

namespace engine {

void WriteFaults::Report(const std::string& file, const std::string& error) {
  bool& failing = failing_[file];
  if (!error.empty() && !failing) noticeDue_ = true;
  failing = !error.empty();
}

bool WriteFaults::TakeNotice() {
  bool due = noticeDue_;
  noticeDue_ = false;
  return due;
}

bool WriteFaults::failing() const {
  return std::any_of(failing_.begin(), failing_.end(), [](const auto& entry) { return entry.second; });
}

}  // namespace engine
