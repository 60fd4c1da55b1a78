#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

// A material shared by several renderers: changing its texture changes them all.
struct Material {
  std::string name;
  std::string mainTexture;
};

// A picture on a world object, drawn through the camera; `size` is in world units.
class SpriteRenderer : public Component {
 public:
  static constexpr BuiltinKind kind = BuiltinKind::SpriteRenderer;
  SpriteRenderer() : Component(kind) {}
  std::string sprite;
  Color color;
  Vector2 size{1, 1};
  int sortingOrder = 0;
  bool flipX = false;
  bool enabled = true;
  std::shared_ptr<Material> material;  // when set and textured, its texture is drawn
  const std::string& DrawnPicture() const {
    return material && !material->mainTexture.empty() ? material->mainTexture : sprite;
  }
};

// The area of a world object that the pointer can touch (a piece's cell).
class PointerArea : public Component {
 public:
  static constexpr BuiltinKind kind = BuiltinKind::PointerArea;
  PointerArea() : Component(kind) {}
  Vector2 size{1, 1};  // world units, centred on the object
  int order = 0;       // the higher one wins where areas overlap
};

// An orthographic camera; `orthographicSize` is half the visible height in world units.
class Camera : public Component {
 public:
  static constexpr BuiltinKind kind = BuiltinKind::Camera;
  Camera() : Component(kind) {}
  float orthographicSize = 5;
  Color background{0.08f, 0.07f, 0.1f, 1};
};

// The root of a UI canvas: its children are laid out in canvas pixels of the logical screen,
// origin at the screen's centre, y up; later siblings draw over earlier ones.
class Canvas : public Component {
 public:
  static constexpr BuiltinKind kind = BuiltinKind::Canvas;
  Canvas() : Component(kind) {}
  int sortingOrder = 0;
};

// Size of a UI element in canvas pixels, centred on its position.
class RectTransform : public Component {
 public:
  static constexpr BuiltinKind kind = BuiltinKind::RectTransform;
  RectTransform() : Component(kind) {}
  Vector2 size{100, 100};
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public Component {
 public:
  static constexpr BuiltinKind kind = BuiltinKind::Image;
  Image() : Component(kind) {}
  std::string sprite;
  Color color;
  bool enabled = true;
  float fillAmount = 1;  // 0..1, used when fillMethod is not None
  FillMethod fillMethod = FillMethod::None;
  bool raycastTarget = true;  // a shown image takes the pointer and hides what lies beneath
};

enum class TextAlign { Left, Center, Right };

class Text : public Component {
 public:
  static constexpr BuiltinKind kind = BuiltinKind::Text;
  Text() : Component(kind) {}
  std::string text;
  int fontSize = 36;  // canvas pixels
  Color color;
  TextAlign alignment = TextAlign::Center;
  bool enabled = true;
  bool raycastTarget = false;
};

// A clickable UI element: a press and release on it call its listeners, when it is shown and
// interactable. It tints the object's Image for its pressed and disabled looks.
class Button : public Component {
 public:
  static constexpr BuiltinKind kind = BuiltinKind::Button;
  Button() : Component(kind) {}
  bool interactable = true;
  std::vector<std::function<void()>> onClick;
  void AddListener(std::function<void()> fn) { onClick.push_back(std::move(fn)); }
  void Click() const;
  bool pressed = false;  // held down by the pointer right now
  // Closes its panel, or opens and closes the battle menu: Escape and a controller's B press it
  // while the focus could reach it.
  bool backButton = false;
};

}  // namespace engine
