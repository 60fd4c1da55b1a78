// Each level scene's builder tells its board what kind of level it plays; the board keeps the
// scene's name beside it.
#include <gtest/gtest.h>

#include <string>

#include "game/board/_Board.h"
#include "scenes/Scenes.h"
#include "unit/board/LevelScenes.h"
#include "unit/common/FreshEngineTest.h"

namespace boardtest {
namespace {

struct KindCase {
  const char* scene;
  game::LevelKind kind;
};

struct LevelSceneKind : testbots::FreshEngineTest, ::testing::WithParamInterface<KindCase> {};

TEST_P(LevelSceneKind, TheBuilderSetsTheBoardsKind) {
  // Registration comes first, because LoadSceneNow finds a scene by its name.
  scenes::RegisterScenes(*engine, GameConfig{});
  ASSERT_TRUE(engine->LoadSceneNow(GetParam().scene));
  auto* board = engine->FindObjectOfType<game::_Board>();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->levelKind, GetParam().kind);
  EXPECT_EQ(board->lname, GetParam().scene);
  // Other tests take a scene's kind from LevelKindOf instead of from its builder, so the two must
  // agree. The helper names three scenes and gives practice for the rest, which is how "buster"
  // gets its kind.
  EXPECT_EQ(LevelKindOf(GetParam().scene), GetParam().kind);
}

// The scene name becomes the end of the test's name, so it must be unique here and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, LevelSceneKind,
                         ::testing::Values(KindCase{"hello", game::LevelKind::godBattle},
                                           KindCase{"arena", game::LevelKind::arena},
                                           KindCase{"extraction", game::LevelKind::forge},
                                           KindCase{"buster", game::LevelKind::practice}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace boardtest
