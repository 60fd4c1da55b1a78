#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// The standard alphabet with '=' padding, as `base64` writes it (without line breaks).
std::string EncodeBase64(std::string_view bytes);
// Null for anything but that exact form.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace app
