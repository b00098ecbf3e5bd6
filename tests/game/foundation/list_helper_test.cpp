/*
 * Checks the helpers that switch scene objects in a list: one enabled by index with the rest
 * disabled, or all disabled. The fixture makes three objects, and Active reads their states back
 * in list order. Indexes outside the list and handles to destroyed objects are covered as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/ListHelper.h"
#include "support/WorldFixture.h"

namespace {

class ListHelperSwitchTest : public testing_support::WorldTest {
 protected:
  std::vector<engine::SceneObject*> objects;
  void SetUp() override {
    for (const char* name : {"a", "b", "c"}) objects.push_back(world.CreateObject(name));
  }
  std::vector<bool> Active() const {
    std::vector<bool> out;
    for (auto* o : objects) out.push_back(o->activeSelf());
    return out;
  }
};

TEST_F(ListHelperSwitchTest, EnablesOnlyTheObjectAtTheIndex) {
  engine::LogCapture log;
  ListHelper::EnableGameObjWithIndex(1, objects);
  EXPECT_EQ(Active(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(log.lines().size(), 0u);

  for (int outside : {3, -1}) {
    // One object is switched on again first, so the all-false result proves that a bad index still
    // disables the whole list besides being logged.
    objects[0]->SetActive(true);
    ListHelper::EnableGameObjWithIndex(outside, objects);
    EXPECT_EQ(Active(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(log.Contains("There is no item on given index => '" + std::to_string(outside) + "'"));
  }
}

TEST_F(ListHelperSwitchTest, HandlesOfDestroyedObjectsAreSkipped) {
  // The handles are taken before the destruction. From then on objects[1] must not be read, so
  // this test checks the two survivors directly and does not call Active.
  std::vector<engine::Handle<engine::SceneObject>> handles(objects.begin(), objects.end());
  world.Destroy(objects[1]);
  Step();
  ListHelper::DisableAllObjectsOnList(handles);
  EXPECT_FALSE(objects[0]->activeSelf());
  EXPECT_FALSE(objects[2]->activeSelf());
  ListHelper::EnableGameObjWithIndex(1, handles);  // the destroyed one: nothing to enable
  ListHelper::EnableGameObjWithIndex(2, handles);
  EXPECT_TRUE(objects[2]->activeSelf());
}

}  // namespace
