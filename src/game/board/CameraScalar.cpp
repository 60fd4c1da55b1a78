/*
 * Places the camera once, at start, midway between the centres of the first and last cells; a
 * board 9 cells wide gives x = 8 * 0.5 = 4.
 */
#include "game/board/CameraScalar.h"

#include "engine/Engine.h"
#include "engine/Fields.h"
#include "game/board/_Board.h"

namespace game {

void CameraScalar::Start() {
  board = FindObjectOfType<_Board>();
  if (board) RepositonCamera(static_cast<float>(board->width - 1), static_cast<float>(board->heigth - 1));
}

void CameraScalar::RepositonCamera(float x, float y) { transform().SetPosition({x * 0.5f, y * 0.5f, cameraOffset}); }

void CameraScalar::Fields(engine::FieldVisitor& v) const { v("board", board)("cameraOffset", cameraOffset); }

}  // namespace game
