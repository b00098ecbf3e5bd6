/*
 * Tests the helpers that add, require and search for components and objects, and the one that
 * raises an event through a possibly null pointer. The component and event tests build small
 * objects in the fixture's world and compare returned pointers, callback effects and exact log
 * texts. The search tests share one five-object tree, built anew in SetUp, whose duplicate names,
 * tags and layers make the order of results visible. Renaming a fixture type or changing the tree
 * therefore changes the expected values further down.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneEvent.h"
#include "engine/physics/LayerMask.h"
#include "game/foundation/SceneObjectExt.h"
#include "support/WorldFixture.h"

namespace fixtures {
// These types sit in a named namespace because the expected log texts contain their qualified
// names, such as "fixtures.Marker". In the unnamed namespace they would have no such stable name.
struct Marker : engine::Component {};
struct Other : engine::Component {};
struct Hit {
  int damage = 0;
};
}  // namespace fixtures

namespace {

using namespace TarnwickExtensionMethods;
using engine::SceneObject;
using Objects = std::vector<SceneObject*>;

class SceneObjectExtTest : public testing_support::WorldTest {};

TEST_F(SceneObjectExtTest, GetOrAddComponentAddsOnlyOnce) {
  SceneObject* obj = world.CreateObject("Box");
  auto* added = SceneObjectExt::GetOrAddComponent<fixtures::Marker>(*obj);
  ASSERT_NE(added, nullptr);
  // Comparing pointers shows that the existing component is returned; the size check then rules
  // out a second one having been added beside it.
  EXPECT_EQ(SceneObjectExt::GetOrAddComponent<fixtures::Marker>(*obj), added);
  EXPECT_EQ(obj->GetComponents<fixtures::Marker>().size(), 1u);

  auto* other = obj->AddComponent<fixtures::Other>();
  // Starting from a sibling component must lead to the same owner object, so the Marker added
  // earlier through the object is the expected answer.
  auto* viaComponent = ComponentExt::GetOrAddComponent<fixtures::Marker>(*other);
  EXPECT_EQ(viaComponent, added);
  SceneObject* fresh = world.CreateObject("Fresh");
  auto* freshOther = fresh->AddComponent<fixtures::Other>();
  auto* freshMarker = ComponentExt::GetOrAddComponent<fixtures::Marker>(*freshOther);
  ASSERT_NE(freshMarker, nullptr);
  EXPECT_EQ(ComponentExt::GetOrAddComponent<fixtures::Marker>(*freshOther), freshMarker);

  EXPECT_TRUE(SceneObjectExt::HasComponent<fixtures::Marker>(*obj));
  EXPECT_FALSE(SceneObjectExt::HasComponent<fixtures::Marker>(*world.CreateObject("Empty")));
}

TEST_F(SceneObjectExtTest, TriggerRaisesOrReportsAMissingList) {
  SceneObject* obj = world.CreateObject("Gate");
  engine::SceneEvent<> plain;
  int calls = 0;
  plain.AddListener([&calls] { ++calls; });
  SceneObjectExt::Trigger(*obj, &plain);
  EXPECT_EQ(calls, 1);

  engine::SceneEvent<int> withPayload;
  int got = 0;
  withPayload.AddListener([&got](int v) { got = v; });
  // The payload travels as a separate argument after the event pointer and reaches the listener
  // unchanged: 5 goes in and got becomes 5.
  SceneObjectExt::Trigger(*obj, &withPayload, 5);
  EXPECT_EQ(got, 5);

  // The capture starts after the two successful triggers, so the four lines counted below belong
  // to the four null calls.
  engine::LogCapture log;
  // The casts give each null pointer an event type. A bare nullptr would carry no payload type to
  // deduce, and the message needs that type.
  SceneObjectExt::Trigger(*obj, static_cast<const engine::SceneEvent<>*>(nullptr));
  SceneObjectExt::Trigger(*obj, static_cast<const engine::SceneEvent<int>*>(nullptr), 5);
  SceneObjectExt::Trigger(*obj, static_cast<const engine::SceneEvent<fixtures::Hit>*>(nullptr),
                          fixtures::Hit{3});
  SceneObjectExt::Trigger(*obj, static_cast<const engine::SceneEvent<float>*>(nullptr), 0.1f);
  ASSERT_EQ(log.lines().size(), 4u);
  for (auto& line : log.lines()) EXPECT_EQ(line.level, engine::LogLevel::Warning);
  // Without a payload the message is the short form, which names neither the object nor a type.
  EXPECT_EQ(log.lines()[0].text, "Tried to invoke a null SceneEvent");
  EXPECT_EQ(log.lines()[1].text,
            "Tried to invoke a null SceneEvent on Gate with type 'int' with the follwing payload: 5");
  // Hit has no text form of its own here, so its type name stands in both places and the damage
  // value 3 does not appear.
  EXPECT_EQ(log.lines()[2].text,
            "Tried to invoke a null SceneEvent on Gate with type 'fixtures.Hit' with the follwing payload: "
            "fixtures.Hit");
  // The float must be formatted as a float. Widened to double first, 0.1f would print with extra
  // digits, as 0.10000000149011612.
  EXPECT_EQ(log.lines()[3].text,
            "Tried to invoke a null SceneEvent on Gate with type 'float' with the follwing payload: 0.1");
}

TEST_F(SceneObjectExtTest, GetComponentRequiredLogsAMissingComponent) {
  SceneObject* obj = world.CreateObject("Box");
  int calls = 0;
  {
    engine::LogCapture log;
    // The callback is for a found component. With none on the object the result is null, calls
    // stays 0 and one error names both type and object.
    EXPECT_EQ(SceneObjectExt::GetComponentRequired<fixtures::Marker>(
                  *obj, [&calls](fixtures::Marker&) { ++calls; }),
              nullptr);
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.lines()[0].text, "Could not find fixtures.Marker on Box");
  }
  auto* marker = obj->AddComponent<fixtures::Marker>();
  // The earlier capture ended with its block, so this one sees just the successful lookups and can
  // be required to stay empty.
  engine::LogCapture log;
  fixtures::Marker* seen = nullptr;
  EXPECT_EQ(
      SceneObjectExt::GetComponentRequired<fixtures::Marker>(*obj, [&](fixtures::Marker& m) { seen = &m; }),
      marker);
  EXPECT_EQ(seen, marker);
  // The callback is optional; leaving it out returns the same component.
  EXPECT_EQ(SceneObjectExt::GetComponentRequired<fixtures::Marker>(*obj), marker);
  EXPECT_TRUE(log.lines().empty());
}

// Root "Root" (tag Player)
//   A "Target" (Water)
//     A1 "Target" (inactive, tag Player)
//   B "B" (Water)
//     B1 "Leaf" (layer -1)
class SceneObjectSearch : public SceneObjectExtTest {
 protected:
  // Creation order matters: A is made before B under the same parent, and the expected search
  // results list them in that order. A1 is created after A moved to layer 4 yet is still expected
  // on "Default", so a child does not take over its parent's layer.
  void SetUp() override {
    root = world.CreateObject("Root");
    root->SetTag("Player");
    a = world.CreateObject("Target", root);
    a->SetLayer(4);
    a1 = world.CreateObject("Target", a);
    a1->SetTag("Player");
    a1->SetActive(false);
    b = world.CreateObject("B", root);
    b->SetLayer(4);
    b1 = world.CreateObject("Leaf", b);
    b1->SetLayer(-1);
  }
  SceneObject *root, *a, *a1, *b, *b1;
};

TEST_F(SceneObjectSearch, SingleFormsAnswerTheFirstInDepthFirstOrder) {
  EXPECT_EQ(SceneObjectExt::FindChildWithTag(*root, "Player"), root);  // the object itself comes first
  EXPECT_EQ(SceneObjectExt::FindChildWithTag(*a, "Player"), a1);       // inactive objects are searched
  // Root carries the tag, but a search starting at B goes down and not up, so it finds nothing.
  EXPECT_EQ(SceneObjectExt::FindChildWithTag(*b, "Player"), nullptr);
  EXPECT_EQ(SceneObjectExt::FindChildWithName(*root, "Target"), a);
  // Names are compared with case: "target" does not match "Target".
  EXPECT_EQ(SceneObjectExt::FindChildWithName(*root, "target"), nullptr);
  EXPECT_EQ(SceneObjectExt::FindChildWithLayer(*root, 4), a);
  EXPECT_EQ(SceneObjectExt::FindChildWithLayer(*root, "Water"), a);
  // Root's layer is never set in SetUp, so it still has the default one and matches before any
  // child is looked at.
  EXPECT_EQ(SceneObjectExt::FindChildWithLayer(*root, "Default"), root);
  // Leaf sits on layer -1 to catch a lookup that turns an unknown layer name into -1 and then
  // searches for it. An unknown name must give null, while asking for the number -1 must find
  // Leaf.
  EXPECT_EQ(SceneObjectExt::FindChildWithLayer(*root, "NoSuchLayer"), nullptr);
  EXPECT_EQ(SceneObjectExt::FindChildWithLayer(*root, -1), b1);
}

TEST_F(SceneObjectSearch, PluralFormsAnswerEveryMatchInOrder) {
  // The plural forms include the starting object too, and they list a parent before its
  // descendants.
  EXPECT_EQ(SceneObjectExt::FindChildrenWithTag(*root, "Player"), (Objects{root, a1}));
  EXPECT_EQ(SceneObjectExt::FindChildrenWithName(*root, "Target"), (Objects{a, a1}));
  EXPECT_EQ(SceneObjectExt::FindChildrenWithLayer(*root, 4), (Objects{a, b}));
  EXPECT_EQ(SceneObjectExt::FindChildrenWithLayer(*root, "Water"), (Objects{a, b}));
  // A and B are on layer 4 and Leaf is on -1, which leaves Root and the inactive A1.
  EXPECT_EQ(SceneObjectExt::FindChildrenWithLayer(*root, "Default"), (Objects{root, a1}));
  EXPECT_TRUE(SceneObjectExt::FindChildrenWithLayer(*root, "NoSuchLayer").empty());
  EXPECT_TRUE(SceneObjectExt::FindChildrenWithName(*root, "Missing").empty());
}

}  // namespace
