/*
 * Compares the world values a transform reports with the same values worked out afresh from the
 * local ones up the parent chain. The Chain helpers give the reference results, the fixture holds
 * a small tree, and ExpectAllMatchTheChain reads every object after each change. That reading also
 * fills any cache again before the next change, so the checks between the steps matter as much as
 * the steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MathExpect.h"
#include "WorldFixture.h"
#include "engine/core/SceneObject.h"

namespace {
using testing_support::ExpectNear;

// The world values as the hierarchy defines them, with no cache in between.
engine::Mat4 ChainMatrix(const engine::SceneObject& o) {
  engine::Mat4 m = o.transform().localMatrix();
  // A parent goes on the left: for leaf under mid under root the product is root * mid * leaf,
  // which applies the leaf's matrix to a point first.
  for (const engine::SceneObject* p = o.parent(); p; p = p->parent()) m = p->transform().localMatrix() * m;
  return m;
}
engine::Quat ChainRotation(const engine::SceneObject& o) {
  engine::Quat q = o.transform().localRotation();
  for (const engine::SceneObject* p = o.parent(); p; p = p->parent()) q = p->transform().localRotation() * q;
  return q;
}
// Multiplies axis by axis and ignores rotation, which is the meaning lossyScale is checked
// against.
engine::Vec3 ChainScale(const engine::SceneObject& o) {
  engine::Vec3 s = o.transform().localScale();
  for (const engine::SceneObject* p = o.parent(); p; p = p->parent()) s *= p->transform().localScale();
  return s;
}

class TransformCacheTest : public testing_support::WorldTest {
 protected:
  // Members are initialised in the order they are declared, so each parent must stay above its
  // children and the list of all four must come last.
  engine::SceneObject* root = world.CreateObject("root");
  engine::SceneObject* mid = world.CreateObject("mid", root);
  engine::SceneObject* leaf = world.CreateObject("leaf", mid);
  engine::SceneObject* other = world.CreateObject("other");
  std::vector<engine::SceneObject*> all{root, mid, leaf, other};

  void ExpectAllMatchTheChain(const std::string& step) {
    SCOPED_TRACE(step);
    for (auto* o : all) {
      const auto& t = o->transform();
      engine::Mat4 m = ChainMatrix(*o);
      // Column 3 of the matrix holds the translation.
      ExpectNear(t.position(), engine::Vec3(m[3]));
      ExpectNear(t.lossyScale(), ChainScale(*o));
      ExpectNear(t.forward(), ChainRotation(*o) * engine::vec::forward);
      ExpectNear(t.TransformPoint({1, 2, 3}), engine::Vec3(m * engine::Vec4(1, 2, 3, 1)));
    }
  }
};

// Each change comes after every value was read (and cached), so a missed invalidation shows.
TEST_F(TransformCacheTest, WorldValuesFollowEveryLocalChangeAndReparent) {
  root->transform().SetLocalPosition({1, 0, 0});
  mid->transform().SetLocalPosition({0, 2, 0});
  leaf->transform().SetLocalPosition({0, 0, 3});
  other->transform().SetLocalPosition({-5, 0, 0});
  ExpectAllMatchTheChain("built");
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"root moves", [&] { root->transform().SetLocalPosition({4, 1, 0}); }},
      {"mid turns", [&] { mid->transform().SetLocalRotation(engine::Euler(0, 90, 0)); }},
      {"mid scales", [&] { mid->transform().SetLocalScale({2, 1, 0.5f}); }},
      {"root euler", [&] { root->transform().SetLocalEulerAngles({10, 20, 30}); }},
      {"leaf world position", [&] { leaf->transform().SetPosition({7, 7, 7}); }},
      {"leaf world rotation", [&] { leaf->transform().SetRotation(engine::Euler(0, 45, 0)); }},
      {"mid rotates locally", [&] { mid->transform().Rotate({0, 30, 0}); }},
      {"root rotates in world", [&] { root->transform().Rotate({15, 0, 0}, true); }},
      {"mid translates", [&] { mid->transform().Translate({1, 0, 0}); }},
      {"leaf looks", [&] { leaf->transform().LookAt({0, 0, 0}); }},
      {"leaf to other, pose kept", [&] { leaf->SetParent(other); }},
      {"other moves", [&] { other->transform().SetLocalPosition({0, 9, 0}); }},
      {"mid to other, local kept", [&] { mid->SetParent(other, false); }},
      {"leaf to mid", [&] { leaf->SetParent(mid); }},
      {"mid to the root of the scene", [&] { mid->SetParent(nullptr); }},
      {"other scales", [&] { other->transform().SetLocalScale({3, 3, 3}); }},
  };
  // Each change starts from the state the earlier ones left, so reordering the table changes what
  // is covered.
  for (auto& [name, change] : changes) {
    change();
    ExpectAllMatchTheChain(name);
  }
  EXPECT_EQ(leaf->parent(), mid);
}

TEST_F(TransformCacheTest, WorldSettersLandWhereAsked) {
  root->transform().SetLocalRotation(engine::Euler(0, 90, 0));
  root->transform().SetLocalScale({2, 2, 2});
  (void)leaf->transform().position();
  // The read above lets a world position be cached before the setter has to convert through the
  // turned and doubled root.
  leaf->transform().SetPosition({3, 4, 5});
  ExpectNear(leaf->transform().position(), {3, 4, 5});
  root->transform().SetLocalPosition({1, 0, 0});
  // root has no parent, so its own position is neither scaled nor turned: one unit along x takes
  // the leaf from 3 to 4.
  ExpectNear(leaf->transform().position(), {4, 4, 5});

  // Under a parent scaled to nothing no world position can be reached: the leaf stays put
  // rather than taking a position that is no number (and poisoning whatever reads it).
  const engine::Vec3 local = leaf->transform().localPosition();
  root->transform().SetLocalScale({0, 0, 0});
  leaf->transform().SetPosition({7, 7, 7});
  ExpectNear(leaf->transform().localPosition(), local);
  root->transform().SetLocalScale({2, 2, 2});
  // The local position survived, so restoring the scale brings back the same world position.
  ExpectNear(leaf->transform().position(), {4, 4, 5});
}

}  // namespace
