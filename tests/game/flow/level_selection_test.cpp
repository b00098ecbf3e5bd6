/*
 * Checks how level lists are built from a level count, a loop-from number and remote enable
 * entries, and how a level is then picked from them. Each test passes a local loopFrom to
 * BuildLevelLists, which may rewrite it, and hands the same variable on to PickLevel. The cases
 * cover normal play, the loop after the last level, and settings that do not fit the level count.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/flow/LevelSelection.h"

namespace {
using Managers::BuildLevelLists;
using Managers::PickLevel;

TEST(LevelSelectionTest, TenLevelsLoopingFromThree) {
  int loopFrom = 3;
  auto lists = BuildLevelLists(10, loopFrom, {});
  // Loop-from counts levels from 1 while the lists hold indexes from 0, so looping from 3 starts
  // at index 2 and leaves eight entries.
  EXPECT_EQ(lists.levelIndexesToUseAfterLoop, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
  // Fresh install: the saved index follows the counter.
  for (int c = 0; c < 10; ++c) EXPECT_EQ(PickLevel(lists, c, c, loopFrom).levelIndex, c);
  // Past the ten levels the pick cycles through those eight entries: counter 17 is 7 steps in and
  // gives index 9, and counter 18 is 8 steps in and wraps to index 2.
  struct {
    int counter, level;
  } after[] = {{10, 2}, {17, 9}, {18, 2}, {25, 9}};
  for (auto& a : after) EXPECT_EQ(PickLevel(lists, a.counter, 0, loopFrom).levelIndex, a.level) << a.counter;
}

TEST(LevelSelectionTest, LoopFromAboveLevelCountWarnsAndLoopsFromFirst) {
  engine::LogCapture log;
  int loopFrom = 12;
  auto lists = BuildLevelLists(10, loopFrom, {});
  // The builder corrects the caller's variable: 12 exceeds 10 levels, so it becomes 1 and all ten
  // levels join the loop.
  EXPECT_EQ(loopFrom, 1);
  EXPECT_TRUE(log.Contains("'levelToLoopFrom' variable on Remote Manager Level Config should assign"));
  EXPECT_EQ(lists.levelIndexesToUseAfterLoop.size(), 10u);
  EXPECT_EQ(PickLevel(lists, 10, 0, loopFrom).levelIndex, 0);
}

TEST(LevelSelectionTest, RemotelyDisabledLevelIsSkipped) {
  int loopFrom = 1;
  // Entries name levels by number, so 4 removes index 3. An entry set to true removes nothing.
  auto lists = BuildLevelLists(10, loopFrom, {{4, false}, {5, true}});
  EXPECT_EQ(lists.maxLevelCount, 9);
  EXPECT_EQ(lists.levelIndexesToUse, (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(PickLevel(lists, 3, 3, loopFrom).levelIndex, 4);
  // The saved index decides here; counter 5 alone would have led to index 6.
  EXPECT_EQ(PickLevel(lists, 5, 12, loopFrom).levelIndex, 4);  // 12 mod 9 = 3
}

TEST(LevelSelectionTest, ARemoteOrderWithEveryLevelDisabledIsNotTaken) {
  engine::LogCapture log;
  int loopFrom = 1;
  auto lists = BuildLevelLists(3, loopFrom, {{1, false}, {2, false}, {3, false}, {7, true}});
  EXPECT_TRUE(log.Contains("levelConfig: every level is disabled; all levels are played"));
  EXPECT_EQ(lists.maxLevelCount, 3);
  EXPECT_EQ(lists.levelIndexesToUse, (std::vector<int>{0, 1, 2}));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(PickLevel(lists, c, c, loopFrom).levelIndex, c);
}

TEST(LevelSelectionTest, MissingDisabledLevelWarnsAndStopsTheRest) {
  engine::LogCapture log;
  int loopFrom = 1;
  // Entries are handled in the order given, so the unknown 9 must come before 2 for this test to
  // show the stop.
  auto lists = BuildLevelLists(5, loopFrom, {{9, false}, {2, false}});
  EXPECT_TRUE(log.Contains("There is no 'Level => (9)' so it couldn't be removed from game on RemoteManager LevelConfig !"));
  EXPECT_EQ(lists.maxLevelCount, 4);
  EXPECT_EQ(lists.levelIndexesToUse.size(), 5u);  // level 2 stays
}

// Remote settings that would have made a negative position or a division by zero.
TEST(LevelSelectionTest, HostileRemoteSettingsStillPickARealLevel) {
  struct Case {
    int levels, loopFrom;
    std::vector<Managers::LevelEnableEntry> disabled;
    int counter, saved;
  } cases[] = {
      {10, 10, {{1, false}, {2, false}, {3, false}}, 7, 0},  // counter past the shrunk count, before loop-from
      {10, 10, {{10, false}}, 12, 0},                        // after-loop list emptied
      {3, 1, {{1, false}, {2, false}, {3, false}}, 0, 0},    // every level off
      {5, 1, {}, 2, -7},                                     // a negative saved index
      {5, -4, {}, 9, 0},                                     // a negative loop-from
  };
  for (auto& c : cases) {
    int loopFrom = c.loopFrom;
    auto lists = BuildLevelLists(c.levels, loopFrom, c.disabled);
    auto pick = PickLevel(lists, c.counter, c.saved, loopFrom);
    // Just the bounds are checked, since the point is that a playable level comes out, whichever
    // it is.
    EXPECT_GE(pick.position, 0);
    EXPECT_GE(pick.levelIndex, 0);
    EXPECT_LT(pick.levelIndex, c.levels);
  }
}

}  // namespace
