/*
 * Runs the Transform helpers on small trees of scene objects and compares the poses, pointers and
 * child counts that result. Parents and targets get offsets, turns and scales picked so that world
 * space and local space give different numbers, which exposes a helper working in the wrong one.
 * Destruction takes effect at a frame step, so a case that destroys objects calls Step before it
 * asks whether they are gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Handle.h"
#include "game/foundation/TransformExt.h"
#include "support/MathExpect.h"
#include "support/WorldFixture.h"

namespace fixtures_transform {
struct Marker : engine::Component {};
}  // namespace fixtures_transform

namespace {

using namespace TarnwickExtensionMethods;
using engine::SceneObject;
using engine::Transform;
using engine::Vec3;

using testing_support::ExpectNear;

class TransformExtTest : public testing_support::WorldTest {
 protected:
  // The position is relative to the parent, or to the world when there is no parent; rotation and
  // scale keep their defaults.
  SceneObject* Make(const char* name, SceneObject* parent = nullptr, Vec3 local = {0, 0, 0}) {
    SceneObject* o = world.CreateObject(name, parent);
    o->transform().SetLocalPosition(local);
    return o;
  }
};

TEST_F(TransformExtTest, ResetsWorldOrLocalPose) {
  SceneObject* parent = Make("Parent", nullptr, {3, 1, 2});
  parent->transform().SetLocalRotation(engine::Euler(0, 90, 0));
  parent->transform().SetLocalScale({2, 2, 2});
  SceneObject* child = Make("Child", parent, {1, 1, 1});
  child->transform().SetLocalRotation(engine::Euler(10, 20, 30));
  child->transform().SetLocalScale({5, 5, 5});

  // Position and rotation are reset in world space but scale locally: localScale goes from 5 to 1
  // while the parent's scale of 2 still applies.
  TransformExt::ResetTransform(child->transform());
  ExpectNear(child->transform().position(), {0, 0, 0});
  // A quaternion and its negation are the same rotation, so the absolute dot product is compared
  // with 1 instead of the components.
  EXPECT_NEAR(std::fabs(glm::dot(child->transform().rotation(), engine::Identity())), 1.0f, 1e-5f);
  ExpectNear(child->transform().localScale(), {1, 1, 1});

  TransformExt::ResetLocalTransform(child->transform());
  ExpectNear(child->transform().localPosition(), {0, 0, 0});
  EXPECT_EQ(child->transform().localRotation(), engine::Identity());
  ExpectNear(child->transform().localScale(), {1, 1, 1});
  // A zero local position puts the child on its parent's origin, whatever the parent's turn and
  // scale.
  ExpectNear(child->transform().position(), {3, 1, 2});
}

TEST_F(TransformExtTest, ChildrenAreDirectOnlyAndDestroyedAtFrameEnd) {
  SceneObject* root = Make("Root");
  SceneObject* c1 = Make("C1", root);
  Make("G1", c1);
  Make("G2", c1);
  EXPECT_EQ(TransformExt::GetAllChildren(root->transform()), (std::vector<Transform*>{&c1->transform()}));
  SceneObject* c2 = Make("C2", root);
  EXPECT_EQ(TransformExt::GetAllChildren(root->transform()),
            (std::vector<Transform*>{&c1->transform(), &c2->transform()}));
  EXPECT_TRUE(TransformExt::GetAllChildren(c2->transform()).empty());

  // Handles turn false when their object is destroyed, whereas c1 and c2 must not be dereferenced
  // after Step. The handle on root shows that the parent itself is spared.
  engine::Handle<SceneObject> h1 = c1, h2 = c2, hr = root;
  TransformExt::DestroyChildren(root->transform());
  EXPECT_EQ(root->transform().childCount(), 2);  // still there this frame
  Step();
  EXPECT_FALSE(h1);
  EXPECT_FALSE(h2);
  ASSERT_TRUE(hr);
  EXPECT_EQ(root->transform().childCount(), 0);
}

TEST_F(TransformExtTest, LookingAtAndAwayFromTargets) {
  SceneObject* eye = Make("Eye", nullptr, {1, 0, 1});
  SceneObject* target = Make("Target", nullptr, {5, 0, 1});

  // The target lies 4 units along x from the eye, (5,0,1) - (1,0,1), so forward becomes {1, 0, 0}.
  engine::Quat at = TransformExt::GetLookAtRotation(eye->transform(), target->transform());
  ExpectNear(at * engine::vec::forward, {1, 0, 0});
  ExpectNear(TransformExt::GetLookAtRotation(eye->transform(), Vec3(1, 0, -3)) * engine::vec::forward,
             {0, 0, -1});
  EXPECT_EQ(eye->transform().localRotation(), engine::Identity());  // asking changes nothing

  TransformExt::LookTo(eye->transform(), *target);
  ExpectNear(eye->transform().forward(), {1, 0, 0});
  // Forward alone would not notice a roll around the line of sight.
  ExpectNear(eye->transform().up(), {0, 1, 0});

  // The way to the point is (0, 0, 3), so looking away gives {0, 0, -1}, regardless of the turn
  // LookTo has just made.
  ExpectNear(TransformExt::GetLookAwayFromRotation(eye->transform(), Vec3(1, 0, 4)) * engine::vec::forward,
             {0, 0, -1});
  TransformExt::LookAwayFrom(eye->transform(), target->transform());
  ExpectNear(eye->transform().forward(), {-1, 0, 0});
}

TEST_F(TransformExtTest, ClosestTransform) {
  SceneObject* source = Make("Source");
  SceneObject* holder = Make("Holder", nullptr, {100, 0, 0});
  // Its local distance is 1 but its world distance 101, while NearWorld is at 3 in both. The last
  // argument, true for local positions, therefore decides which of the two wins.
  SceneObject* nearLocal = Make("NearLocal", holder, {1, 0, 0});  // world (101, 0, 0)
  SceneObject* nearWorld = Make("NearWorld", nullptr, {3, 0, 0});
  SceneObject* tieA = Make("TieA", nullptr, {0, 2, 0});
  SceneObject* tieB = Make("TieB", nullptr, {0, -2, 0});

  std::vector<Transform*> list{&nearLocal->transform(), &nearWorld->transform()};
  EXPECT_EQ(TransformExt::GetClosestTransform(source->transform(), list, false), &nearWorld->transform());
  EXPECT_EQ(TransformExt::GetClosestTransform(source->transform(), list, true), &nearLocal->transform());

  // Equal distances keep the earlier element; elements may be objects, components or handles.
  EXPECT_EQ(
      TransformExt::GetClosestTransform(source->transform(), std::vector<SceneObject*>{tieA, tieB}, false),
      &tieA->transform());
  // The list now starts with B although A was created first, so the winner of the tie must come
  // from list order, not creation order.
  auto* markerB = tieB->AddComponent<fixtures_transform::Marker>();
  auto* markerA = tieA->AddComponent<fixtures_transform::Marker>();
  EXPECT_EQ(TransformExt::GetClosestTransform(
                source->transform(), std::vector<fixtures_transform::Marker*>{markerB, markerA}, false),
            &tieB->transform());
  // The dead handle stays at the front of the list and has to be skipped, leaving tieB as the
  // answer.
  engine::Handle<SceneObject> gone = Make("Gone");
  world.Destroy(gone.get());
  Step();
  EXPECT_EQ(TransformExt::GetClosestTransform(source->transform(),
                                              std::vector<engine::Handle<SceneObject>>{gone, tieB}, false),
            &tieB->transform());

  EXPECT_EQ(TransformExt::GetClosestTransform(source->transform(), std::vector<Transform*>{}, false),
            nullptr);
}

TEST_F(TransformExtTest, FindDeepChildChecksEachLevelBeforeDescending) {
  // Root
  //   C1
  //     G1 "Wanted" (deeper, under the earliest sibling)
  //   C2
  //     G2 "Wanted"
  //   Wanted (direct child, last sibling)
  SceneObject* root = Make("Root");
  SceneObject* c1 = Make("C1", root);
  SceneObject* g1 = Make("Wanted", c1);
  SceneObject* c2 = Make("C2", root);
  Make("Wanted", c2);
  // Root has no direct child of that name yet, so the search descends into C1 before C2 and meets
  // g1 first.
  EXPECT_EQ(TransformExt::FindDeepChild(root->transform(), "Wanted"), &g1->transform());
  // Added last, it still beats g1, because the direct children are compared before the search goes
  // down into any of them. A plain depth-first walk would return g1 again.
  SceneObject* direct = Make("Wanted", root);
  EXPECT_EQ(TransformExt::FindDeepChild(root->transform(), "Wanted"), &direct->transform());
  EXPECT_EQ(TransformExt::FindDeepChild(root->transform(), "Root"), nullptr);  // never the transform itself
  EXPECT_EQ(TransformExt::FindDeepChild(root->transform(), "Missing"), nullptr);
}

TEST_F(TransformExtTest, ChildOfOrSameAs) {
  SceneObject* root = Make("Root");
  SceneObject* child = Make("Child", root);
  SceneObject* grandchild = Make("Grandchild", child);
  SceneObject* sibling = Make("Sibling", root);
  struct Case {
    SceneObject* t;
    SceneObject* parent;
    bool expected;
  };
  // The true rows are the object itself, a child and a grandchild. The false ones are a parent, a
  // sibling and a sibling's child, so sharing an ancestor is not enough.
  const Case cases[] = {{root, root, true},   {child, root, true},     {grandchild, root, true},
                        {root, child, false}, {sibling, child, false}, {grandchild, sibling, false}};
  for (const Case& c : cases)
    EXPECT_EQ(TransformExt::IsChildOfOrSameAs(c.t->transform(), c.parent->transform()), c.expected)
        << c.t->name() << " in " << c.parent->name();
}

TEST_F(TransformExtTest, HasComponentAndSingleCoordinates) {
  SceneObject* obj = Make("Obj", nullptr, {1, 2, 3});
  EXPECT_FALSE(TransformExt::HasComponent<fixtures_transform::Marker>(obj->transform()));
  obj->AddComponent<fixtures_transform::Marker>();
  EXPECT_TRUE(TransformExt::HasComponent<fixtures_transform::Marker>(obj->transform()));

  // The three setters run one after another on distinct values, so one that disturbs another
  // coordinate shows up in the full comparison.
  TransformExt::SetLocalPositionX(obj->transform(), 7);
  ExpectNear(obj->transform().localPosition(), {7, 2, 3});
  TransformExt::SetLocalPositionY(obj->transform(), 8);
  ExpectNear(obj->transform().localPosition(), {7, 8, 3});
  TransformExt::SetLocalPositionZ(obj->transform(), 9);
  ExpectNear(obj->transform().localPosition(), {7, 8, 9});
}

}  // namespace
