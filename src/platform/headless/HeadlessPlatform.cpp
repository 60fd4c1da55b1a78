/*
 * Passes screenshot requests to the painter given at construction, or fails with a message without
 * one.
 */
#include "platform/headless/HeadlessPlatform.h"

namespace headless {

bool HeadlessPlatform::Screenshot(const engine::DrawList& frame, const std::string& path, std::string& error) {
  if (!painter_) {
    error = "needs the drawing back end";
    return false;
  }
  return painter_(frame, path, error);
}

}  // namespace headless
