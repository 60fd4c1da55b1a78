#pragma once

#include <filesystem>

#include "engine/Engine.h"

namespace app {

// `--dump-file FILE` in a windowed run: the state dump is written to FILE at the end of the frame
// in which the game got SIGUSR1, and once more when the game quits, so that an outside test (or a
// curious player) can see what the running game holds without a script.
class DumpOnRequest {
 public:
  explicit DumpOnRequest(std::filesystem::path file);
  ~DumpOnRequest();
  DumpOnRequest(const DumpOnRequest&) = delete;
  DumpOnRequest& operator=(const DumpOnRequest&) = delete;

  void AfterFrame(engine::Engine& engine);  // writes when a request came in since the last frame
  void Write(engine::Engine& engine) const;

 private:
  std::filesystem::path file_;
};

}  // namespace app
