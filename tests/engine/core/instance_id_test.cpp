/*
 * Checks that objects and components carry instance ids that differ from one another and stay the
 * same.
 */
#include <gtest/gtest.h>

#include "support/WorldFixture.h"

namespace {

using InstanceIdTest = testing_support::WorldTest;

TEST_F(InstanceIdTest, ObjectsAndComponentsGetDistinctNonZeroIds) {
  engine::SceneObject* a = world.CreateObject("a");
  engine::SceneObject* b = world.CreateObject("b");
  engine::Component* c = a->AddComponent<engine::Component>();
  EXPECT_NE(a->GetInstanceID(), 0);
  EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
  // Objects and components must not share ids, even on the same object.
  EXPECT_NE(a->GetInstanceID(), c->GetInstanceID());
  EXPECT_EQ(a->GetInstanceID(), a->GetInstanceID());
}

}  // namespace
