/*
 * Tests the save record made up for starting play directly at a given level. The record must look
 * as if the player had won the battles before that level: at 2500 points a win, the score, player
 * level, hit points and battle slots follow from the number of wins. The tests compare these with
 * worked-out values and let MakeSane confirm that nothing is out of range.
 */
#include <gtest/gtest.h>

#include "app/play/LevelRecord.h"
#include "game/save/SaneRecord.h"

namespace {

// The catalogue entries that go into the battle slots: name, strength and bombs in the slot.
using Kit = std::vector<std::tuple<std::string, int, int>>;

Kit SlotsOf(const game::SaveData& record) {
  Kit kit;
  // Entries may be null, so each is tested before use. The kit keeps the catalogue's order, and
  // the expected kits must list their items in that order too.
  for (const auto& item : record.items)
    if (item && item->isActive) kit.emplace_back(*item->Name, item->Count, item->CountInGame);
  return kit;
}

}  // namespace

TEST(LevelRecord, EachLevelPlaysInItsScene) {
  // An empty name means that no scene plays the level: 21 and 22 lie between two scenes, -1 and 24
  // outside the range.
  const std::pair<int, const char*> cases[] = {
      {0, "hello"}, {10, "hello"}, {11, "extraction"}, {20, "extraction"}, {21, ""},
      {22, ""},     {23, "arena"}, {-1, ""},           {24, ""},
  };
  for (auto [level, scene] : cases) EXPECT_EQ(app::SceneOfLevel(level), scene) << level;
}

TEST(LevelRecord, TheJourneySoFar) {
  struct Case {
    int level;
    int won;
    int playerLevel;
    float hitPoints;
    int fakeScore;
    Kit kit;
  };
  // Three wins give 7500 points. The thresholds 1000 and 3000 are paid from them, and the 3500
  // left fall short of the next 5000, so the player is at level 3 with 100 + 2 * 25 = 150 hit
  // points.
  const Case cases[] = {
      {0, 0, 1, 100, 0, {}},
      {3, 3, 3, 150, 3500, {{"Colum", 0, 1}, {"Row", 0, 1}, {"Armor", 1, 0}, {"Kunay", 1, 0}}},
      // 25,000 points are exactly the thresholds up to player level 6.
      {10, 10, 6, 225, 0, {{"Colum", 0, 1}, {"Row", 0, 1}, {"Armor", 3, 0}, {"Kunay", 3, 0}}},
      {15, 1, 2, 125, 1500, {{"Colum", 0, 1}, {"Armor", 1, 0}, {"Kunay", 1, 0}}},
      {23, 5, 4, 175, 3500, {{"Colum", 0, 1}, {"Row", 0, 1}, {"Armor", 2, 0}, {"Kunay", 2, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    game::SaveData record = app::RecordSuitedTo(c.level);
    EXPECT_EQ(app::BattlesWonBefore(c.level), c.won);
    EXPECT_EQ(record.nextLevel, c.playerLevel);
    EXPECT_EQ(record.hpHero, c.hitPoints);
    EXPECT_EQ(record.fillHpHero, c.hitPoints);
    EXPECT_EQ(record.fakeScore, c.fakeScore);
    EXPECT_EQ(record.levelScore, c.won * 2500);
    EXPECT_EQ(SlotsOf(record), c.kit);
    EXPECT_TRUE(record.tutorial && record.tutorialHello && record.tutorialInventar && record.tutorialInvGo);
    EXPECT_EQ(record.lives, 5);
    // The wins open the map, not the chosen level: level 15 has one win before it, so of these
    // twelve only 0 and 1 are open.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(record.isActive[static_cast<size_t>(i)], i <= c.won) << "map level " << i;
    // A record the game itself could have written: nothing in it needs bringing into range.
    EXPECT_TRUE(game::MakeSane(record).empty());
  }
}

TEST(LevelRecord, AGodBattleFacesItsGod) {
  EXPECT_EQ(app::RecordSuitedTo(0).enemyTag, "Ares");
  EXPECT_EQ(app::RecordSuitedTo(10).enemyTag, "Kronos");
  // No tag at all, which is not the same as an empty one.
  EXPECT_EQ(app::RecordSuitedTo(23).enemyTag, std::nullopt);
}
