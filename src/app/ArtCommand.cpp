/*
 * Checks the icon command's arguments, then has SaveGameIcon write the file, sending messages to
 * the given stream and returning the exit code.
 */
#include "app/ArtCommand.h"

#include <charconv>

#include "platform/sdl/GameIcon.h"

namespace app {

namespace {

constexpr int kSmallestIcon = 16, kLargestIcon = 1024;

}  // namespace

int RunArtCommand(const std::vector<std::string>& args, std::ostream& err) {
  if (args.size() != 3 || args[0] != "icon") {
    err << "usage: olympus-forge art icon SIZE FILE\n";
    return 2;
  }
  const std::string& word = args[1];
  int size = 0;
  const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), size);
  // Parsing stops at the first non-digit, so "64px" yields 64 and only the end check refuses it; a
  // number too large for int sets fault.
  if (fault != std::errc() || end != word.data() + word.size() || size < kSmallestIcon || size > kLargestIcon) {
    err << "the icon's size is a number of pixels from " << kSmallestIcon << " to " << kLargestIcon << ", not " << word
        << "\n";
    return 2;
  }
  std::string error;
  if (!sdl::SaveGameIcon(size, args[2], error)) {
    err << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace app
