// What destroying a line does to the rest of the game, by level kind and piece kind.
#include <gmock/gmock.h>

#include "BoardFixture.h"
#include "game/board/FindMatches.h"
#include "game/board/_BackgroundTail.h"

namespace boardtest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An entry counts only when it equals the item in full, so a longer log line that merely contains
// the word is not counted.
template <class List>
long CountOf(const List& list, const std::string& item) {
  return std::count(list.begin(), list.end(), item);
}

// A line of three at the bottom row once the piece at (2, 1) is swiped down.
nlohmann::json LineOfThree(char kind) {
  // The strings built below are temporaries that live until the return statement ends, so their
  // c_str pointers stay valid while Preset reads them.
  std::string k(1, kind);
  return {{"width", 5},
          {"height", 5},
          {"dots", {"sword", "kick", "armor", "shell", "fun"}},
          {"preset", Preset({"A H A H A", "H A H A H", "A H A H A", ("H A " + k + " A H").c_str(),
                             (k + " " + k + " B H A").c_str()})}};
}

// The pointers are null until PlayWithRest fills them, and the scene owns what they point to.
// Playing another scene replaces them, so they must be read afresh after each PlayWithRest.
struct Rest {
  FakeGoals* goals = nullptr;
  FakeHero* hero = nullptr;
  FakeStrongAttack* strong = nullptr;
  FakeShield* shield = nullptr;
  FakeForge* forge = nullptr;
  FakeItems* items = nullptr;
  FakeExperience* experience = nullptr;
  FakeCounter* counter = nullptr;
};

class Resolution : public BoardTest {
 protected:
  Rest rest;
  // Plays a level with fakes for the rest of the game, which record what the board calls. The
  // fakes are added while the scene is being built. The 20 frames let the board start, and the
  // Sounds call throws away what was played so far, so that a test sees just the sounds of its own
  // moves.
  void PlayWithRest(const std::string& scene, nlohmann::json level, nlohmann::json tiles = nullptr) {
    Play(
        scene, level,
        [this](engine::Scene& s) {
          rest.goals = &Add<FakeGoals>(s, "GoalManager");
          rest.hero = &Add<FakeHero>(s, "HephaistosScripts");
          rest.strong = &Add<FakeStrongAttack>(s, "HephaistosAtt");
          rest.shield = &Add<FakeShield>(s, "SaveScripts");
          rest.forge = &Add<FakeForge>(s, "HephaistosBuster");
          rest.items = &Add<FakeItems>(s, "FieldsInScene");
          rest.experience = &Add<FakeExperience>(s, "LevelManager");
          rest.counter = &Add<FakeCounter>(s, "EndGameManager");
        },
        tiles);
    Frames(20);
    Sounds();
  }
  // Counts the objects that exist at this moment, so the answer falls again once the particles are
  // removed.
  int Particles(const std::string& picture) {
    int n = 0;
    engine.ForEachObject([&](engine::GameObject& o) {
      if (auto* s = o.GetComponent<engine::SpriteRenderer>(); s && s->sprite == picture) ++n;
    });
    return n;
  }
};

TEST_F(Resolution, ALineOfSwordsInAGodBattle) {
  PlayWithRest("hello", LineOfThree('S'));
  rest.goals->thisGoal = "sword";
  Swipe(2, 1, -90);
  // The line is destroyed on the 30th frame after the swipe, 0.5 s at 60 frames a second. Stopping
  // one frame short pins the delay from both sides.
  Frames(29);
  EXPECT_EQ(rest.hero->attacks, 0);
  Frames(1);
  EXPECT_EQ(rest.hero->attacks, 3);
  EXPECT_EQ(rest.strong->gratts, 0);
  std::vector<std::string> sounds = Sounds();
  // The pieces are dealt with one after another: each plays its own sound and then the hero's
  // attack before the next one starts.
  EXPECT_THAT(sounds,
              ElementsAre("Swipe", "SovpadSword", "AttHero", "SovpadSword", "AttHero", "SovpadSword", "AttHero"));
  EXPECT_EQ(Particles("particle/gold"), 3);
  EXPECT_THAT(rest.experience->amounts, ElementsAre(20, 20, 20));
  EXPECT_THAT(rest.goals->compared, ElementsAre("sword", "sword", "sword"));
  EXPECT_EQ(rest.goals->updates, 0);  // a god battle refreshes its goal panels only for tiles
  EXPECT_TRUE(board().EnemyAttac);
  EXPECT_EQ(rest.counter->decreases, 1);
  // The board also logs the tag of each destroyed piece as a line of its own.
  EXPECT_EQ(CountOf(engine.log.Lines(), "sword"), 3);
  // The particles and pieces go 0.5 s later.
  Frames(30);
  EXPECT_EQ(Particles("particle/gold"), 0);
}

TEST_F(Resolution, AnArenaRefreshesTheGoalsAfterEveryPiece) {
  PlayWithRest("arena", LineOfThree('S'));
  Swipe(2, 1, -90);
  Frames(30);
  EXPECT_EQ(rest.goals->updates, 3);
  EXPECT_EQ(rest.hero->attacks, 3);
  EXPECT_TRUE(board().EnemyAttac);
}

TEST_F(Resolution, TheStrongAttackAfterASpecialPieceFired) {
  for (const char* scene : {"hello", "arena"}) {
    SCOPED_TRACE(scene);
    PlayWithRest(scene, LineOfThree('K'));
    // The line holds no special piece, so att2 is raised by hand. It has to last through the swap
    // and its find pass until the line is destroyed 30 frames later.
    board().findMatches->att2 = true;
    Swipe(2, 1, -90);
    Frames(30);
    EXPECT_EQ(rest.hero->attacks, 0);
    EXPECT_EQ(rest.hero->strongAttacks, 3);
    EXPECT_EQ(rest.strong->gratts, 3);
    // The shield is saved once a piece in the god battle and not at all in the arena, though both
    // make the strong attack.
    EXPECT_EQ(rest.shield->saves, std::string(scene) == "hello" ? 3 : 0);
    EXPECT_EQ(CountOf(Sounds(), "AttHero"), 0);
    EXPECT_EQ(Particles("particle/blue"), 3);
  }
}

struct ForgeCase {
  const char* thisGoal;
  int forges;
};

class Forging : public Resolution, public ::testing::WithParamInterface<ForgeCase> {};

TEST_P(Forging, OnlyTheLevelsKindForges) {
  PlayWithRest("extraction", LineOfThree('S'));
  rest.goals->thisGoal = GetParam().thisGoal;
  Swipe(2, 1, -90);
  Frames(30);
  // A piece forges only when its tag is the level's goal: three swords forge three times for
  // "sword" and not at all for "kick". The goals are refreshed after each piece either way.
  EXPECT_EQ(rest.forge->forges, GetParam().forges);
  EXPECT_EQ(rest.hero->attacks, 0);
  EXPECT_FALSE(board().EnemyAttac);
  EXPECT_EQ(rest.goals->updates, 3);
}

INSTANTIATE_TEST_SUITE_P(Extraction, Forging, ::testing::Values(ForgeCase{"sword", 3}, ForgeCase{"kick", 0}));

struct ShieldCase {
  int saveHero1;
  bool saveActive;
  bool att2;
  int after;
};

class Shield : public Resolution, public ::testing::WithParamInterface<ShieldCase> {};

// The test comes before the addition: a full shield still takes one more point (two after a
// special piece), and the rest of the line adds nothing.
TEST_P(Shield, DefendingPiecesRefillTheShield) {
  PlayWithRest("hello", LineOfThree('V'));
  rest.items->saveHero1 = GetParam().saveHero1;
  // The shield counts as full at 10 in these cases.
  rest.items->saveHero = rest.items->itemCount = 10;
  rest.items->saveActive = GetParam().saveActive;
  board().findMatches->att2 = GetParam().att2;
  Swipe(2, 1, -90);
  Frames(30);
  EXPECT_EQ(rest.items->saveHero1, GetParam().after);
  // The enemy's turn comes even when the shield was inactive or already over its limit and took
  // nothing.
  EXPECT_TRUE(board().EnemyAttac);
  EXPECT_EQ(rest.hero->attacks + rest.hero->strongAttacks, 0);
  EXPECT_EQ(Particles("particle/green"), 3);
}

// From 10, one point gives 11, and the next two pieces find it over the limit. After a special
// piece the first one gives 12. From 4 each of the three pieces adds one, which makes 7. An
// inactive shield stays at 10, and one already at 11 takes nothing.
INSTANTIATE_TEST_SUITE_P(Hello, Shield,
                         ::testing::Values(ShieldCase{10, true, false, 11}, ShieldCase{10, true, true, 12},
                                           ShieldCase{10, false, false, 10}, ShieldCase{4, true, false, 7},
                                           ShieldCase{11, true, false, 11}));

TEST_F(Resolution, AColourBombHasNoSoundNoParticleAndNoBattleEffect) {
  nlohmann::json level = LineOfThree('S');
  level["preset"] = Preset({"A H A H A", "H A H A H", "A H A H A", "H A H A H", "S/color K A H A"});
  PlayWithRest("hello", level);
  rest.goals->thisGoal = "kick";
  // The swipe to the right swaps the bomb with the kick at (1, 0), and the bomb then takes the
  // kicks.
  Swipe(0, 0, 0);
  Frames(30);
  // Every kick of the board (just the one) and the bomb.
  EXPECT_THAT(rest.goals->compared, ElementsAre("kick", "Color"));
  // The bomb's swap raised att2, so the kick makes the strong attack, which has no sound here.
  EXPECT_THAT(Sounds(), ElementsAre("Swipe", "SovpadNeon"));
  EXPECT_EQ(rest.hero->strongAttacks, 1);
  // Experience is paid for the bomb as well as for the kick, although the bomb itself attacks
  // nobody.
  EXPECT_THAT(rest.experience->amounts, ElementsAre(20, 20));
  EXPECT_EQ(rest.counter->decreases, 1);
}

TEST_F(Resolution, ABreakableTileTakesOneHitAPiece) {
  nlohmann::json level = LineOfThree('S');
  level["boardLayout"] = {{{"x", 1}, {"y", 0}, {"tileKind", "Breakable"}}};
  PlayWithRest("hello", level, {{"Breakable", {{"hitPoint", 2}, {"tag", "crate"}}}});
  game::_BackgroundTail* tile = board().breakableTile.at(1, 0).get();
  ASSERT_NE(tile, nullptr);
  At(1, 0)->isMatched = true;
  board().DestroyMatches();
  EXPECT_EQ(tile->hitPoint, 1);
  // A tile that was hit but still stands is drawn at half opacity.
  EXPECT_FLOAT_EQ(tile->sprite->color.a, 0.5f);
  // The destroyed piece left its cell empty, and the tile is hit through a piece destroyed on it,
  // so the refill must finish before the second hit.
  ASSERT_TRUE(RunUntilQuiet());
  ASSERT_NE(At(1, 0), nullptr);
  At(1, 0)->isMatched = true;
  board().DestroyMatches();
  // The tile leaves the board within the call, but the goals hear of it one frame later. The last
  // frame of the test shows that they are told once and not on each frame.
  EXPECT_EQ(board().breakableTile.at(1, 0).get(), nullptr);
  EXPECT_EQ(CountOf(rest.goals->compared, "crate"), 0);
  Frames(1);
  EXPECT_EQ(CountOf(rest.goals->compared, "crate"), 1);
  EXPECT_EQ(rest.goals->updates, 1);
  Frames(1);
  EXPECT_EQ(CountOf(rest.goals->compared, "crate"), 1);
}

TEST_F(Resolution, IceNextToTwoDestroyedPieces) {
  nlohmann::json level = LineOfThree('S');
  level["boardLayout"] = {{{"x", 1}, {"y", 1}, {"tileKind", "Ice"}}};
  level["preset"] = Preset({"A H A H A", "H A H A H", "A H A H A", "H - S A H", "S S B H A"});
  PlayWithRest("hello", level, {{"Ice", {{"hitPoint", 1}, {"tag", "ice"}}}});
  // The pointer is taken before the first hit because the board's slot is empty after it. The test
  // then reads the tile through it before any frame has run.
  game::_BackgroundTail* ice = board().iceTile.at(1, 1).get();
  At(0, 1)->isMatched = At(2, 1)->isMatched = true;
  board().DestroyMatchesAd(0, 1);
  EXPECT_EQ(board().iceTile.at(1, 1).get(), nullptr);
  board().DestroyMatchesAd(2, 1);
  // The piece on the left takes the last hit point. The piece on the right finds no tile in the
  // slot, so the count stays at 0 and does not fall to -1.
  EXPECT_EQ(ice->hitPoint, 0);
}

TEST_F(Resolution, ARowSwordHitsEveryIceTileOfItsRowOnEachCall) {
  nlohmann::json level = LineOfThree('S');
  level["width"] = 6;
  level["boardLayout"] = {{{"x", 0}, {"y", 2}, {"tileKind", "Ice"}},
                          {{"x", 5}, {"y", 2}, {"tileKind", "Ice"}},
                          {{"x", 3}, {"y", 3}, {"tileKind", "Ice"}}};
  // The preset's rows are five cells wide and the level is now six, so the preset goes.
  level.erase("preset");
  PlayWithRest("hello", level, {{"Ice", {{"hitPoint", 5}, {"tag", "ice"}}}});
  board().BombRow(2);
  board().BombRow(2);
  // Two calls take two hit points, 5 to 3, at both ends of the row. The tile in row 3 is untouched
  // until its own column is swept.
  EXPECT_EQ(board().iceTile.at(0, 2)->hitPoint, 3);
  EXPECT_EQ(board().iceTile.at(5, 2)->hitPoint, 3);
  EXPECT_EQ(board().iceTile.at(3, 3)->hitPoint, 5);
  board().BombColum(3);
  EXPECT_EQ(board().iceTile.at(3, 3)->hitPoint, 4);
}

// Pointers to members let one test body serve the four items: one names the flag that arms the
// item, the other the flag that the pressed piece must get. The piece at (4, 4) starts as "armor",
// and only the colour bomb changes its tag.
struct ItemCase {
  bool game::ArmedItems::*armed;
  bool game::Dot::*made;
  const char* overlay;
  const char* tag;
};

class ItemTap : public Resolution, public ::testing::WithParamInterface<ItemCase> {
 protected:
  // The overlay is a child object of the piece, so the piece's own sprite is not looked at.
  bool HasOverlay(game::Dot& piece, const std::string& picture) {
    for (engine::GameObject* child : piece.transform().children())
      if (auto* s = child->GetComponent<engine::SpriteRenderer>(); s && s->sprite == picture) return true;
    return false;
  }
};

// The "Ajeclt" item arms isColorBom and makes a wrapped bomb; "Color" arms isWrappedBom and
// makes a colour bomb.
TEST_P(ItemTap, TurnsThePressedPieceSpecial) {
  for (const char* scene : {"hello", "arena"}) {
    SCOPED_TRACE(scene);
    PlayWithRest(scene, LineOfThree('S'));
    // The dot binds tighter than the ->* operator, so the member pointer is read from the
    // parameter first and then applied to the fake.
    rest.items->*GetParam().armed = true;
    Tap(4, 4);
    game::Dot* piece = At(4, 4);
    EXPECT_TRUE(piece->*GetParam().made);
    EXPECT_TRUE(HasOverlay(*piece, GetParam().overlay));
    EXPECT_EQ(piece->gameObject().tag, GetParam().tag);
    // Each scene brings new fakes, so the count starts from 0 again and one tap must give exactly
    // one charge.
    EXPECT_EQ(rest.items->charges, 1);
    EXPECT_FALSE(rest.items->*GetParam().armed);
    EXPECT_EQ(board().currentState, game::GameState::move);
    // A special piece takes no item; the item stays armed.
    rest.items->*GetParam().armed = true;
    Tap(4, 4);
    EXPECT_EQ(rest.items->charges, 1);
    EXPECT_TRUE(rest.items->*GetParam().armed);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Items, ItemTap,
    ::testing::Values(ItemCase{&game::ArmedItems::isRowBom, &game::Dot::isRowBomb, "special/row", "armor"},
                      ItemCase{&game::ArmedItems::iscolumBom, &game::Dot::iscolumBomb, "special/colum", "armor"},
                      ItemCase{&game::ArmedItems::isWrappedBom, &game::Dot::isColorBomb, "special/color", "Color"},
                      ItemCase{&game::ArmedItems::isColorBom, &game::Dot::isWrappedBomb, "special/wrapped", "armor"}));

TEST_F(Resolution, AForgeLevelTakesNoItemTap) {
  PlayWithRest("extraction", LineOfThree('S'));
  rest.items->isRowBom = true;
  Tap(4, 4);
  EXPECT_FALSE(At(4, 4)->isRowBomb);
  EXPECT_TRUE(rest.items->isRowBom);
  EXPECT_EQ(rest.items->charges, 0);
}

TEST_F(Resolution, OnlyAMatchingSwapCostsAMove) {
  PlayWithRest("hello", LineOfThree('S'));
  // This swaps (4, 4) with (3, 4), which makes no line. The 60 frames leave time for the swap to
  // be undone and for the board to take the next swipe.
  Swipe(4, 4, 180);
  Frames(60);
  EXPECT_EQ(rest.counter->decreases, 0);
  // In a timed level even a matching swap costs no move. The three attacks show that the line
  // really was destroyed, so the zero does not come from a swipe that was refused.
  rest.counter->requirements.gameType = game::GameType::Time;
  Swipe(2, 1, -90);
  Frames(30);
  EXPECT_EQ(rest.counter->decreases, 0);
  EXPECT_THAT(rest.hero->attacks, 3);
}

TEST_F(Resolution, WithoutTheRestOfTheGameALineIsStillDestroyed) {
  // Plain Play adds none of the fakes, so the board has to get through the destruction and the
  // refill without goals, hero or counter.
  Play("hello", LineOfThree('S'));
  Frames(20);
  Swipe(2, 1, -90);
  Frames(30);
  EXPECT_EQ(At(0, 0), nullptr);
  EXPECT_EQ(At(1, 0), nullptr);
  EXPECT_EQ(At(2, 0), nullptr);
  EXPECT_TRUE(board().EnemyAttac);
  ASSERT_TRUE(RunUntilQuiet());
}

}  // namespace
}  // namespace boardtest
