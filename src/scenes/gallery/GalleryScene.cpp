/*
 * Lays the pictures out in a grid of equal cells under a title, each scaled into a square box with
 * its name beneath. BuildGallery takes the names from PictureNames, asks ChooseGrid for the column
 * count, then derives each cell from its index, filling rows left to right from the top.
 * ChooseGrid and BuildGallery work out the side of the box with the same formula, so a change to
 * it must be made in both.
 */
#include "scenes/gallery/GalleryScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "platform/art/Picture.h"
#include "scenes/SoundBoard.h"

namespace scenes {

namespace {
constexpr float kHeader = 36;  // canvas pixels for the title
constexpr float kLabel = 22;   // canvas pixels under each picture for its name
constexpr float kPadding = 4;
constexpr int kLabelSize = 10;
constexpr size_t kLongName = 13;  // characters; a longer name breaks after its folder
constexpr engine::Color kLabelColor{0.85f, 0.85f, 0.8f, 1};
constexpr engine::Color kBackground{0.2f, 0.22f, 0.26f, 1};

struct Grid {
  int columns = 1;
  float cellWidth = 0, cellHeight = 0;
};

// The column count that gives each picture the largest square to sit in.
Grid ChooseGrid(size_t count) {
  constexpr float width = engine::Engine::screenWidth, height = engine::Engine::screenHeight - kHeader;
  Grid best;
  float bestSide = -1;
  // Tries each column count from 1 to the number of pictures. An empty list still gets one pass,
  // which yields a single full-size cell.
  for (int columns = 1; columns <= static_cast<int>(std::max<size_t>(count, 1)); ++columns) {
    // Rounds up so that a part-filled last row counts: 10 pictures in 3 columns give (10 + 3 - 1)
    // / 3 = 4 rows.
    int rows = static_cast<int>((count + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns));
    Grid g{columns, width / static_cast<float>(columns), height / static_cast<float>(std::max(rows, 1))};
    float side = std::min(g.cellWidth, g.cellHeight - kLabel) - 2 * kPadding;
    // Strictly greater, so among equal sides the grid with the fewest columns stays.
    if (side > bestSide) {
      bestSide = side;
      best = g;
    }
  }
  return best;
}

void AddText(engine::Scene& scene, engine::GameObject& parent, const std::string& name, const std::string& text,
             engine::Vector3 at, engine::Vector2 size, int fontSize) {
  auto& label = scene.CreateObject(name, &parent);
  label.transform.localPosition = at;
  label.AddComponent<engine::RectTransform>().size = size;
  auto& t = label.AddComponent<engine::Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = kLabelColor;
}
}  // namespace

void BuildGallery(engine::Scene& scene) {
  auto& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<engine::Camera>().background = kBackground;
  AddSoundManager(scene);

  auto& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  const auto& names = PictureNames();
  constexpr float left = -engine::Engine::screenWidth / 2.f, top = engine::Engine::screenHeight / 2.f;
  AddText(scene, canvas, "Title", "Olympus Forge: " + std::to_string(names.size()) + " pictures",
          {0, top - kHeader / 2, 0}, {engine::Engine::screenWidth, kHeader}, 20);

  Grid grid = ChooseGrid(names.size());
  float box = std::min(grid.cellWidth, grid.cellHeight - kLabel) - 2 * kPadding;
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    float cx = left + grid.cellWidth * (static_cast<float>(i % static_cast<size_t>(grid.columns)) + 0.5f);
    float cellTop = top - kHeader - grid.cellHeight * static_cast<float>(i / static_cast<size_t>(grid.columns));
    // Each picture keeps its own proportions inside its square.
    PictureExtent picture = PictureSize(name);
    // The longer side fills the box: a 200 by 100 picture in a box of 80 becomes 80 by 40. The 1
    // keeps the divisor above zero for a picture without a size.
    float longest = static_cast<float>(std::max({picture.width, picture.height, 1}));
    engine::Vector2 size{box * static_cast<float>(picture.width) / longest,
                         box * static_cast<float>(picture.height) / longest};

    auto& cell = scene.CreateObject(name, &canvas);
    cell.transform.localPosition = {cx, cellTop - kPadding - box / 2, 0};
    cell.AddComponent<engine::RectTransform>().size = size;
    auto& image = cell.AddComponent<engine::Image>();
    image.sprite = name;
    image.raycastTarget = false;
    std::string label = name;
    // "background/main" has 15 characters, so "main" moves to a second line; a long name without a
    // slash stays on one.
    if (size_t slash = label.rfind('/'); label.size() > kLongName && slash != std::string::npos)
      label.insert(slash + 1, "\n");
    // The label starts one padding below the box. Box, label and two paddings together fit the
    // cell height, so it stays clear of the row beneath.
    AddText(scene, canvas, name + " label", label, {cx, cellTop - 2 * kPadding - box - kLabel / 2, 0},
            {grid.cellWidth - 2, kLabel}, kLabelSize);
  }
}

}  // namespace scenes
