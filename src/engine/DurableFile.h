#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Replaces `file` with `bytes` so that a crash, a full disk or a second copy of the game writing
// beside it leaves either the old file or the new one whole: a temporary file of a name of its
// own in the same folder is written, flushed to the disk and renamed over the old one, and the
// folder is flushed so the rename lasts. `beforeReplace` runs once the new content is safe on
// disk, just before the rename (the save keeps its backup there). Returns why it failed, or an
// empty string. A failure leaves no temporary file and, unless only the folder's flush failed,
// the old file as it was.
std::string WriteFileDurably(const std::filesystem::path& file, std::string_view bytes,
                             const std::function<void()>& beforeReplace = {});

}  // namespace engine
