/*
 * Checks that a pool hands out scene objects, takes them back inactive and reuses them before
 * calling its factory again. The fixture's factory counts its calls, which tells a reused object
 * from a new one. Destruction takes effect at the world's step, so the tests step before they look
 * at what the pool still holds. Objects can die while in use, while waiting in the pool or along
 * with a parent, and none of these may be handed out again.
 */
#include "engine/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include "support/WorldFixture.h"

namespace {

class ObjectPoolTest : public testing_support::WorldTest {
 protected:
  int made = 0;
  engine::ObjectPool pool{world, [this](engine::World& w) {
                            ++made;
                            return w.CreateObject("spark");
                          }};
};

TEST_F(ObjectPoolTest, ReleasedObjectsAreReusedAtTheNewPose) {
  engine::SceneObject* parent = world.CreateObject("parent");
  parent->transform().SetPosition({10, 0, 0});
  engine::SceneObject* a = pool.Get({1, 2, 3}, engine::Identity(), parent);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->parent(), parent);
  // The pose is in world space: under a parent at x = 10, a local position of 1 would read 11
  // here.
  EXPECT_FLOAT_EQ(a->transform().position().x, 1);
  pool.Release(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool.countInactive(), 1);
  engine::SceneObject* b = pool.Get({5, 0, 0}, engine::Identity());
  EXPECT_EQ(a, b);
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_FLOAT_EQ(b->transform().position().x, 5);
  EXPECT_EQ(made, 1);
}

TEST_F(ObjectPoolTest, PrewarmFillsAndForeignDoubleOrDestroyedReleasesAreIgnored) {
  pool.Prewarm(3);
  EXPECT_EQ(made, 3);
  EXPECT_EQ(pool.countInactive(), 3);
  engine::SceneObject* a = pool.Get();
  pool.Release(a);
  // The second release must not store the object twice, or two later Get calls would share it.
  pool.Release(a);
  pool.Release(world.CreateObject("stranger"));
  pool.Release(nullptr);
  EXPECT_EQ(pool.countInactive(), 3);

  engine::SceneObject* b = pool.Get();
  world.Destroy(b);
  pool.Release(b);  // on its way out: not kept
  Step();
  EXPECT_EQ(pool.countAll(), 2);
  EXPECT_EQ(pool.countInactive(), 2);
}

TEST_F(ObjectPoolTest, ObjectDestroyedWithItsParentIsNeverHandedOut) {
  engine::SceneObject* parent = world.CreateObject("enemy");
  engine::SceneObject* a = pool.Get({0, 0, 0}, engine::Identity(), parent);
  pool.Release(a);  // inactive, still under the enemy
  world.Destroy(parent);
  Step();
  engine::SceneObject* b = pool.Get();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(made, 2);
  EXPECT_TRUE(b->activeInHierarchy());
}

TEST_F(ObjectPoolTest, TakesTheLastReleasedFirstAndSkipsFreeOnesThatWereDestroyed) {
  std::vector<engine::SceneObject*> out;
  for (int i = 0; i < 4; ++i) out.push_back(pool.Get());
  for (auto* o : out) pool.Release(o);
  // Objects are released in order 0 to 3, so 3 is on top. With 3 and 1 destroyed, Get yields 2,
  // then 0, then has to make a fifth.
  world.Destroy(out[3]);  // waiting on top of the free stack when it goes
  world.Destroy(out[1]);
  Step();
  EXPECT_EQ(pool.Get(), out[2]);
  EXPECT_EQ(pool.Get(), out[0]);
  EXPECT_EQ(made, 4);
  engine::SceneObject* fresh = pool.Get();
  EXPECT_EQ(made, 5);
  EXPECT_TRUE(fresh->activeInHierarchy());
}

TEST_F(ObjectPoolTest, ManyDestroyedMembersAreSweptAndReleasingAStalePointerIsIgnored) {
  std::vector<engine::SceneObject*> gone;
  for (int i = 0; i < 300; ++i) gone.push_back(pool.Get());
  for (auto* o : gone) world.Destroy(o);
  Step();
  for (auto* o : gone) pool.Release(o);  // stale pointers: never followed
  EXPECT_EQ(pool.countAll(), 0);
  engine::SceneObject* a = pool.Get();
  pool.Release(a);
  EXPECT_EQ(pool.countInactive(), 1);
  EXPECT_EQ(pool.Get(), a);
}

}  // namespace
