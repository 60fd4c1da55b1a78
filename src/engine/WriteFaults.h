#pragma once

#include <map>
#include <string>

namespace engine {

// How the last write of each of the game's files went, so that the player hears of a failure
// once when it starts rather than at every save.
class WriteFaults {
 public:
  // `error` empty: the write of `file` went well.
  void Report(const std::string& file, const std::string& error);
  // True once after a file's writes begin to fail, for the notice that tells the player.
  bool TakeNotice();
  bool failing() const;

  // Another copy of the game holds the data folder, so this one writes nothing; the player is
  // told until they have read it.
  void HeldElsewhere() { heldElsewhereUntold_ = true; }
  bool heldElsewhereUntold() const { return heldElsewhereUntold_; }
  void ToldHeldElsewhere() { heldElsewhereUntold_ = false; }

 private:
  std::map<std::string, bool> failing_;
  bool noticeDue_ = false;
  bool heldElsewhereUntold_ = false;
};

}  // namespace engine
