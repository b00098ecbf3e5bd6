/*
 * Drives trigger contacts through whole world steps and compares the delivered callbacks, in
 * order, with expected logs. Tests place named objects whose recorders write lines such as "Target
 * enter Sword", meaning Target heard about Sword, then alternate Tick, which steps the world, with
 * Take, which hands over the lines logged since the last Take. The cases cover the life of a
 * contact, delivery order, changes between steps and changes made inside callbacks. The last test
 * compares the pairs found with a brute-force check over a long course.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "support/PhysicsFixture.h"

namespace {

using engine::Vec3;
using testing_support::EventLog;
using testing_support::PhysicsTest;

class Triggers : public PhysicsTest {};

TEST_F(Triggers, OneContactIsOneEnterThenStaysThenOneExit) {
  Box("Target", {0, 0, 0});
  auto* sword = Sphere("Sword", {5, 0, 0}, 0.5f, true);
  Tick();
  EXPECT_TRUE(Take().empty());

  // The box's face is at 0.5, so the sphere's centre is 0.4 from it, within its radius of 0.5. The
  // loop then moves it on to 0.6, still in contact.
  sword->transform().SetPosition({0.9f, 0, 0});
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Target enter Sword", "Sword enter Target"}));
  for (int i = 0; i < 3; ++i) {
    sword->transform().Translate({-0.1f, 0, 0});  // moving inside is the same contact
    Tick();
    EXPECT_EQ(Take(), (EventLog{"Target stay Sword", "Sword stay Target"}));
  }
  sword->transform().SetPosition({3, 0, 0});
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Target exit Sword", "Sword exit Target"}));
  Tick();
  EXPECT_TRUE(Take().empty());
}

TEST_F(Triggers, DeliveriesGoExitsEntersStaysEachInCreationOrder) {
  // C and B, A and B touch face to face where they stand; C and A are apart.
  Box("C", {1, 0, 0}, {1, 1, 1}, true);
  // A is created after C on purpose: sorting by name would put A first, so the logs below can tell
  // creation order from alphabetical order.
  Box("A", {-1, 0, 0}, {1, 1, 1}, true);
  Box("B", {0, 0, 0}, {1, 1, 1}, true);
  auto* wide = Box("Wide", {0, 5, 0}, {4, 1, 1}, true);
  Tick();
  EXPECT_EQ(Take(), (EventLog{"C enter B", "B enter C", "A enter B", "B enter A"}));

  wide->transform().SetPosition({0, 0, 0});
  Tick();
  // Within each group a pair is placed by its earlier-created member, then by the later one, and
  // the earlier member hears first. Wide was created last, so it comes second in its pairs.
  EXPECT_EQ(Take(), (EventLog{"C enter Wide", "Wide enter C", "A enter Wide", "Wide enter A", "B enter Wide",
                              "Wide enter B", "C stay B", "B stay C", "A stay B", "B stay A"}));

  wide->transform().SetPosition({0, 5, 0});
  Box("Late", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, true);
  Tick();
  // Late spans only 0.1 either side of the origin, so it touches B but neither C nor A, whose
  // nearest faces are 0.5 away.
  EXPECT_EQ(Take(), (EventLog{"C exit Wide", "Wide exit C", "A exit Wide", "Wide exit A", "B exit Wide",
                              "Wide exit B", "B enter Late", "Late enter B", "C stay B", "B stay C", "A stay B",
                              "B stay A"}));
}

// A sphere sweeping through a grid of triggers, in a fresh world.
EventLog PlaySweep() {
  // A world of its own for each run means the second play starts with no pairs or objects left by
  // the first.
  engine::World world;
  world.clock().fixedDeltaTime = 0.02f;
  EventLog log;
  auto place = [&](const std::string& name, Vec3 at) {
    engine::SceneObject* obj = world.CreateObject(name);
    obj->transform().SetPosition(at);
    obj->AddComponent<testing_support::ContactRecorder>()->log = &log;
    return obj;
  };
  for (int i = 0; i < 6; ++i) {
    // Three columns by two rows: T4, for example, stands at x = 1, z = 1.
    auto* box = place("T" + std::to_string(i), {float(i % 3), 0, float(i / 3)})->AddComponent<engine::BoxCollider>();
    box->SetSize({0.8f, 1, 0.8f});
    box->SetIsTrigger(true);
  }
  // At z = 0.5 the sphere is 0.1 from the edges of both rows, so it meets boxes of both rows in
  // one step and their order is put to the test. Thirty moves of 0.2 take it from x = -2 to 4,
  // clear of the last column.
  engine::SceneObject* sphere = place("S", {-2, 0, 0.5f});
  sphere->AddComponent<engine::SphereCollider>()->SetRadius(0.6f);
  for (int f = 0; f < 30; ++f) {
    sphere->transform().Translate({0.2f, 0, 0});
    world.Step(0.02f);
  }
  return log;
}

TEST(TriggerOrder, SamePlayGivesTheSameDeliveriesInTheSameOrder) {
  EventLog first = PlaySweep();
  // Two empty logs would also be equal, so this first makes sure the sweep touched something.
  EXPECT_GE(std::count(first.begin(), first.end(), "S enter T0"), 1);
  EXPECT_EQ(PlaySweep(), first);
}

TEST_F(Triggers, OnlyPairsWithATriggerOfDifferentObjectsCount) {
  Box("Wall", {0, 0, 0});
  Sphere("Rock", {0.5f, 0, 0});  // two solid colliders: a contact for Bullet, never a trigger
  engine::SceneObject* player = Place("Player", {5, 0, 0});
  player->AddComponent<engine::SphereCollider>();
  player->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);  // its own colliders never pair
  Tick(3);
  EXPECT_TRUE(Take().empty());
}

TEST_F(Triggers, ChildCollidersOfABodyAreOneThingAndTheBodyHearsThem) {
  engine::SceneObject* player = Place("Player", {0, 0, 0});
  player->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  player->AddComponent<engine::CapsuleCollider>()->SetIsTrigger(true);
  // The blade has no Rigidbody of its own and belongs to the player's. It is made through the
  // world directly, so it needs its own recorder.
  engine::SceneObject* blade = world.CreateObject("Blade", player);
  blade->transform().SetLocalPosition({1, 0, 0});
  blade->AddComponent<testing_support::ContactRecorder>()->log = &log;
  blade->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);  // touches the capsule: same body
  Box("Target", {5, 0, 0});
  Tick();
  EXPECT_TRUE(Take().empty());

  // The capsule now ends at 4.1, short of the target's face at 4.5, while the blade spans 4.1 to
  // 5.1.
  player->transform().SetPosition({3.6f, 0, 0});  // the blade reaches the target, the capsule not
  Tick();
  // On the body's side the collider's own object hears first, then the object with the Rigidbody.
  // Target hears once, and is told of the blade rather than the player.
  EXPECT_EQ(Take(), (EventLog{"Blade enter Target", "Player enter Target", "Target enter Blade"}));
}

TEST_F(Triggers, DisabledComponentsStillHearButBeingDestroyedOnesDoNot) {
  auto* target = Box("Target", {0, 0, 0});
  target->GetComponent<testing_support::ContactRecorder>()->SetEnabled(false);
  Sphere("Sword", {0.5f, 0, 0}, 0.5f, true);
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Target enter Sword", "Sword enter Target"}));
  // Only the recorder goes; Target's collider stays, so the pair lives on and Sword keeps hearing
  // its stays.
  world.Destroy(target->GetComponent<testing_support::ContactRecorder>());
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Sword stay Target"}));
}

// Each way of switching a collider off, while it overlaps: it loses its pair silently, and
// switched on again (where possible) both sides hear a new enter.
struct SwitchCase {
  const char* name;
  // Takes the world as well because the destroying cases go through it.
  std::function<void(engine::World&, engine::Collider&)> off;
  std::function<void(engine::Collider&)> on;  // empty: it cannot come back
};

class SwitchedOff : public PhysicsTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchedOff, LosesItsPairsSilentlyAndComesBackWithANewEnter) {
  const SwitchCase& c = GetParam();
  Box("Target", {0, 0, 0});
  auto* sword = Sphere("Sword", {0.5f, 0, 0}, 0.5f, true);
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Target enter Sword", "Sword enter Target"}));

  c.off(world, *sword);
  // Three steps rather than one, so that an exit delivered late would be caught too.
  Tick(3);
  EXPECT_TRUE(Take().empty()) << "no exit on either side";
  // Silence alone could hide a pair that was kept but muted; the count shows it is gone.
  EXPECT_EQ(physics().triggerPairCount(), 0u);
  // The destroying cases end here, and sword must not be used after this point because its object
  // or collider no longer exists.
  if (!c.on) return;
  c.on(*sword);
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Target enter Sword", "Sword enter Target"}));
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Target stay Sword", "Sword stay Target"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SwitchedOff,
    testing::Values(
        SwitchCase{"ComponentDisabled", [](engine::World&, engine::Collider& s) { s.SetEnabled(false); },
                   [](engine::Collider& s) { s.SetEnabled(true); }},
        SwitchCase{"ObjectDeactivated", [](engine::World&, engine::Collider& s) { s.gameObject().SetActive(false); },
                   [](engine::Collider& s) { s.gameObject().SetActive(true); }},
        SwitchCase{"ObjectDestroyed", [](engine::World& w, engine::Collider& s) { w.Destroy(&s.gameObject()); },
                   nullptr},
        SwitchCase{"ColliderDestroyed", [](engine::World& w, engine::Collider& s) { w.Destroy(&s); }, nullptr},
        SwitchCase{"OffAndOnWithinOneFrame",
                   [](engine::World&, engine::Collider& s) {
                     s.SetEnabled(false);
                     s.SetEnabled(true);
                     // The last call decides: the collider ends up disabled, and the brief return
                     // in between must leave no pair behind.
                     s.SetEnabled(false);
                   },
                   [](engine::Collider& s) { s.SetEnabled(true); }}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST_F(Triggers, SwitchedOffAndOnBetweenTwoStepsIsANewContact) {
  Box("Target", {0, 0, 0});
  auto* sword = Sphere("Sword", {0.5f, 0, 0}, 0.5f, true);
  Tick();
  // Discards the first enters, so that the log below holds only what follows the switching.
  Take();
  sword->SetEnabled(false);
  // The collider is enabled at both steps, yet its pair was dropped in between: the log shows a
  // fresh enter, with neither an exit nor a stay.
  sword->SetEnabled(true);
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Target enter Sword", "Sword enter Target"}));
}

TEST_F(Triggers, RunTimeChangesOfSizeLayerAndFlagStartAndEndContacts) {
  auto* zone = Box("Zone", {0, 0, 0}, {1, 1, 1}, true);
  Sphere("Ball", {2, 0, 0}, 0.5f);
  Tick();
  EXPECT_TRUE(Take().empty());

  // A half width of 1.6 passes the ball's near side at 1.5; at size 1 the zone ends at 0.5.
  zone->SetSize({3.2f, 1, 1});  // now reaches the ball
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Zone enter Ball", "Ball enter Zone"}));
  zone->SetSize({1, 1, 1});
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Zone exit Ball", "Ball exit Zone"}));

  zone->SetSize({3.2f, 1, 1});
  Tick();
  Take();
  // Unlike disabling a collider, which is silent, clearing the trigger flag delivers exits to both
  // sides.
  zone->SetIsTrigger(false);  // two solids: no trigger pair any more
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Zone exit Ball", "Ball exit Zone"}));
  zone->SetIsTrigger(true);
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Zone enter Ball", "Ball enter Zone"}));

  // Both objects are still on layer 0 here, so this rule changes nothing until the zone moves to
  // layer 9 on the next line.
  physics().IgnoreLayerCollision(0, 9);
  zone->gameObject().SetLayer(9);
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Zone exit Ball", "Ball exit Zone"}));
  // Neither collider is touched here, so the pair has to be found again from the matrix change
  // alone.
  physics().IgnoreLayerCollision(0, 9, false);  // the matrix itself changes too
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Zone enter Ball", "Ball enter Zone"}));
  // The offset puts the zone at 3.4 to 6.6, past the ball's far side at 2.5, without moving its
  // object.
  zone->SetCenter({5, 0, 0});
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Zone exit Ball", "Ball exit Zone"}));
}

TEST_F(Triggers, LayerMatrixKeepsIgnoredLayersApart) {
  engine::Physics::IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(9, 8));  // symmetric
  auto* sword = Sphere("Sword", {0.3f, 0, 0}, 0.5f, true);
  sword->gameObject().SetLayer(8);
  auto* target = Box("Target", {0, 0, 0});
  target->gameObject().SetLayer(9);
  // Sword overlaps both boxes, so the layers alone decide who hears it. Target and Other overlap
  // as well, but both are solid and form no trigger pair.
  auto* other = Box("Other", {0, 0, 0.4f});
  other->gameObject().SetLayer(10);
  Tick(2);
  EXPECT_EQ(Take(), (EventLog{"Sword enter Other", "Other enter Sword", "Sword stay Other", "Other stay Sword"}));
}

TEST_F(Triggers, MovingAParentMovesItsChildTriggers) {
  engine::SceneObject* rig = world.CreateObject("Rig");
  engine::SceneObject* arm = world.CreateObject("Arm", rig);
  arm->transform().SetLocalPosition({0, 0, 2});
  arm->AddComponent<testing_support::ContactRecorder>()->log = &log;
  arm->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
  Box("Target", {10, 0, 2});
  Tick();
  // Only the rig is moved; the arm's local offset of 2 along Z brings it to (10, 0, 2), right on
  // the target.
  rig->transform().SetPosition({10, 0, 0});
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Arm enter Target", "Target enter Arm"}));
  // The arm ends at (12, 0, 0), well clear of the target's side at x = 10.5.
  rig->transform().SetEulerAngles({0, 90, 0});  // the arm swings to +X, away from the target
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Arm exit Target", "Target exit Arm"}));
}

TEST_F(Triggers, ACollidersNewParentCarriesItFromThenOn) {
  engine::SceneObject* oldRig = world.CreateObject("OldRig");
  engine::SceneObject* newRig = world.CreateObject("NewRig");
  newRig->transform().SetPosition({20, 0, 0});
  engine::SceneObject* gem = Place("Gem", {0, 0, 0});
  gem->SetParent(oldRig);
  gem->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
  Box("Target", {25, 0, 0});
  Tick();
  gem->SetParent(newRig, false);  // keeps its local place: now at (20, 0, 0)
  Tick();
  EXPECT_TRUE(Take().empty());
  // A collider still tied to its old parent would be carried onto the target at this point and log
  // an enter.
  oldRig->transform().SetPosition({25, 0, 0});  // no longer its parent: nothing moves
  Tick();
  EXPECT_TRUE(Take().empty());
  newRig->transform().SetPosition({25, 0, 0});
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Gem enter Target", "Target enter Gem"}));
}

TEST_F(Triggers, ExactShapesNotBoundsDecide) {
  // The sphere is inside the box's bounds but off its rotated corner.
  auto* diamond = Box("Diamond", {0, 0, 0}, {2, 2, 2}, true);
  // The turn reverses both answers. Unturned, the box would reach Near, about 0.28 from its
  // corner, and miss In, 0.35 from its face. Turned, Near is about 0.7 away and In lies inside the
  // corner that points along Z.
  diamond->transform().SetEulerAngles({0, 45, 0});
  Sphere("Near", {1.2f, 0, 1.2f}, 0.3f);
  Sphere("In", {0, 0, 1.35f}, 0.3f);
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Diamond enter In", "In enter Diamond"}));
}

// --- callbacks that change the world while events are delivered ---

TEST_F(Triggers, DestroyingTheOtherInsideACallbackEndsItsDeliveries) {
  Box("T1", {0, 0, 0}, {1, 1, 1});
  Box("T2", {0, 0, 0.5f}, {1, 1, 1});
  auto* sword = Sphere("Sword", {0, 0, 0.25f}, 0.3f, true);
  // A handle can still be asked after the object is gone, which a raw pointer cannot; it reads
  // false once the sword is destroyed.
  engine::Handle<engine::SceneObject> swordObj(&sword->gameObject());
  world.Find("T1")->GetComponent<testing_support::ContactRecorder>()->onEvent =
      [&](const std::string& event, engine::Collider& other) {
        if (event == "enter") world.Destroy(&other.gameObject());
      };
  Tick();
  // T1 hears first (created first); the sword, now on its way out, hears nothing, nor does T2.
  EXPECT_EQ(Take(), (EventLog{"T1 enter Sword"}));
  EXPECT_FALSE(swordObj);
  // Further steps show that the cancelled deliveries are dropped for good, not postponed.
  Tick(2);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(physics().triggerPairCount(), 0u);
}

TEST_F(Triggers, DisablingOrCreatingInsideACallbackShowsNextStep) {
  auto* t1 = Box("T1", {0, 0, 0}, {1, 1, 1});
  auto* t2 = Box("T2", {0, 0, 0.5f}, {1, 1, 1});
  Sphere("Sword", {0, 0, 0.25f}, 0.3f, true);
  // Spark's own arrival raises another enter on T1 in the next step; without this flag the
  // callback would disable T2 again and create a second Spark.
  bool once = true;
  t1->GetComponent<testing_support::ContactRecorder>()->onEvent = [&](const std::string& event, engine::Collider&) {
    if (event != "enter" || !once) return;
    once = false;
    // T2's contact with Sword was found in this same step but not yet delivered. Disabling T2
    // cancels it, so the next step brings an enter, not a stay.
    t2->SetEnabled(false);
    // Spark spans z from -0.4 to -0.2, so it touches T1 but neither T2 nor Sword.
    Sphere("Spark", {0, 0, -0.3f}, 0.1f, true);
  };
  Tick();
  EXPECT_EQ(Take(), (EventLog{"T1 enter Sword", "Sword enter T1"}));
  t2->SetEnabled(true);
  Tick();
  EXPECT_EQ(Take(), (EventLog{"T1 enter Spark", "Spark enter T1", "T2 enter Sword", "Sword enter T2",
                              "T1 stay Sword", "Sword stay T1"}));
}

TEST_F(Triggers, MovingInsideACallbackIsSeenNextStep) {
  auto* target = Box("Target", {0, 0, 0});
  auto* sword = Sphere("Sword", {0.5f, 0, 0}, 0.5f, true);
  target->GetComponent<testing_support::ContactRecorder>()->onEvent = [&](const std::string& event, engine::Collider&) {
    // Sword has not heard its own enter yet. Moving it does not cancel that, unlike destroying it;
    // the exit follows in the next step.
    if (event == "enter") sword->transform().SetPosition({9, 0, 0});
  };
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Target enter Sword", "Sword enter Target"}));
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Target exit Sword", "Sword exit Target"}));
}

// Stays (and the other contact callbacks) go only to types that override them, and a listener
// that joins an object later hears from the next step on.
struct EnterCounter : engine::Component {
  int enters = 0;
  void OnTriggerEnter(engine::Collider&) override { ++enters; }
};
// Overrides no callback, so Gate carries a component that hears nothing next to one that counts.
struct Deaf : engine::Component {};

TEST_F(Triggers, OnlyOverridingTypesHearAndALateListenerHearsFromThenOn) {
  // The false leaves out the usual recorder, so at first the log holds only Sword's side.
  engine::SceneObject* gate = Place("Gate", {0, 0, 0}, false);
  auto* counter = gate->AddComponent<EnterCounter>();
  gate->AddComponent<Deaf>();
  gate->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  auto* sword = Sphere("Sword", {0.5f, 0, 0}, 0.5f, true);
  Tick(4);
  EXPECT_EQ(counter->enters, 1);
  EXPECT_EQ(Take(), (EventLog{"Sword enter Gate", "Sword stay Gate", "Sword stay Gate", "Sword stay Gate"}));

  // The contact is already under way, so the new listener starts with a stay and is never given
  // the enter it missed.
  gate->AddComponent<testing_support::ContactRecorder>()->log = &log;
  Tick();
  EXPECT_EQ(Take(), (EventLog{"Gate stay Sword", "Sword stay Gate"}));

  // Apart and back: the enter still reaches the type that overrides only it.
  sword->transform().SetPosition({5, 0, 0});
  Tick();
  sword->transform().SetPosition({0.5f, 0, 0});
  Tick();
  EXPECT_EQ(counter->enters, 2);
  EXPECT_EQ(Take(), (EventLog{"Gate exit Sword", "Sword exit Gate", "Gate enter Sword", "Sword enter Gate"}));
}

// The trigger grid fits itself to what it holds as that grows: whatever the fit, the pairs are
// exactly the overlapping ones. A course of rows and lanes (boxes straddling any fixed grid's
// edges, some long), spheres weaving through it, checked against every box each step.
TEST_F(Triggers, PairsStayExactWhileTheGridFitsItselfToTheCourse) {
  std::vector<engine::BoxCollider*> boxes;
  for (int i = 0; i < 300; ++i) {
    // Five lanes from -3.4 to 3.4 in sixty rows 2.3 apart: box 7, for example, is in the middle
    // lane at z = 2.3.
    const float lane = static_cast<float>(i % 5) * 1.7f - 3.4f;
    const float z = static_cast<float>(i / 5) * 2.3f;
    // Every 37th box is 9 wide and crosses all lanes, so large and small entries share the grid.
    const engine::Vec3 size = i % 37 == 0 ? engine::Vec3(9, 1, 0.6f) : engine::Vec3(0.8f + 0.1f * (i % 4), 1, 0.9f);
    auto* box = Place("Box" + std::to_string(i), {lane, 0, z}, false)->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    boxes.push_back(box);
    if (i % 60 == 0) Tick();  // the grid refits as entries double
  }
  std::vector<engine::SphereCollider*> spheres;
  // Sized up front because the callbacks below hold on to it by reference. Each sphere's set is
  // built only from its enters and exits, so a missed event leaves it wrong.
  std::vector<std::set<engine::Collider*>> touching(6);
  for (int s = 0; s < 6; ++s) {
    auto* sphere = Place("S" + std::to_string(s), {0, 0, 0}, false)->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.35f + 0.1f * static_cast<float>(s));
    sphere->SetIsTrigger(true);
    auto* rec = sphere->gameObject().AddComponent<testing_support::ContactRecorder>();
    // s must be captured by value, as the loop variable is gone by the time events arrive.
    rec->onEvent = [&touching, s](const std::string& event, engine::Collider& other) {
      if (event == "enter") touching[static_cast<std::size_t>(s)].insert(&other);
      if (event == "exit") touching[static_cast<std::size_t>(s)].erase(&other);
    };
    spheres.push_back(sphere);
  }
  for (int step = 0; step < 400; ++step) {
    for (int s = 0; s < 6; ++s) {
      const float t = static_cast<float>(step) * 0.02f + static_cast<float>(s);
      // The spheres stay 9 apart in z, since t differs by 1 between neighbours and t * 9 peaks at
      // about 117, below the wrap at 120. That keeps them from touching each other, which matters
      // because the expected sets hold boxes only. In y they swing up to 0.8, above the box tops
      // at 0.5, so edges and corners count.
      spheres[static_cast<std::size_t>(s)]->transform().SetPosition(
          {std::sin(t * 1.7f) * 4.5f, std::sin(t * 0.7f) * 0.8f, std::fmod(t * 9.0f, 120.0f)});
    }
    Tick();
    for (int s = 0; s < 6; ++s) {
      std::set<engine::Collider*> expected;
      const engine::SphereCollider* sphere = spheres[static_cast<std::size_t>(s)];
      const engine::Vec3 c = sphere->transform().position();
      for (auto* box : boxes) {
        // Tries every box without using the grid. A centre inside a box gives a zero offset, so it
        // counts as touching.
        const engine::Vec3 d = box->ClosestPoint(c) - c;
        if (glm::dot(d, d) <= sphere->radius() * sphere->radius()) expected.insert(box);
      }
      // Stops at the first mismatch, because a wrong set would carry over and fail in the
      // following steps too.
      ASSERT_EQ(touching[static_cast<std::size_t>(s)], expected) << "sphere " << s << " at step " << step;
    }
  }
}

}  // namespace
