/*
 * Checks how the relay records the object it touches and passes trigger or contact events on to
 * its listeners. MakeRelay builds a relay whose listeners log each call and what CollidedObject
 * held at that moment. The tests then call the physics callbacks by hand and compare the reference
 * and the call lists. Trigger volumes forget the object on exit, while solid contacts keep it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/foundation/CollidableObject.h"
#include "support/WorldFixture.h"

namespace {

using engine::SceneObject;

// Stands in for the physics step: it calls the relay's callbacks the way the trigger
// and contact detection will.
class CollidableObjectTest : public testing_support::WorldTest {
 protected:
  // Stores the new relay's collider in the fixture, replacing the one from an earlier call.
  CollidableObject* MakeRelay(bool isCollision) {
    SceneObject* obj = world.CreateObject("Relay");
    collider = obj->AddComponent<engine::BoxCollider>();
    collider->SetIsTrigger(isCollision);  // the opposite of what Start must leave
    auto* relay = obj->AddComponent<CollidableObject>();
    relay->isCollision = isCollision;
    // Besides counting calls, the listener reads CollidedObject while it runs, which is how a test
    // can tell that the reference was set first.
    relay->FunctionOnTriggerEnter.AddListener([this](CollidableObject& co) {
      triggerCalls.push_back(&co);
      seenOnEnter = co.CollidedObject.get();
    });
    relay->FunctionOnCollisionEnter.AddListener([this](CollidableObject& co) {
      collisionCalls.push_back(&co);
      seenOnEnter = co.CollidedObject.get();
    });
    return relay;
  }
  engine::Collider* MakeOther(const char* name) {
    return world.CreateObject(name)->AddComponent<engine::BoxCollider>();
  }

  engine::Collider* collider = nullptr;
  std::vector<CollidableObject*> triggerCalls, collisionCalls;
  // Shared by both listeners and compared only by address.
  SceneObject* seenOnEnter = nullptr;
};

TEST_F(CollidableObjectTest, FirstFrameMakesTheColliderATriggerUnlessSolid) {
  auto* trigger = MakeRelay(false);
  // This pointer has to be saved now, because the next MakeRelay call overwrites the fixture's
  // collider.
  engine::Collider* triggerCollider = collider;
  auto* solid = MakeRelay(true);
  Step();
  EXPECT_TRUE(triggerCollider->isTrigger());
  EXPECT_FALSE(collider->isTrigger());
  (void)trigger;
  (void)solid;

  world.CreateObject("NoCollider")->AddComponent<CollidableObject>();
  Step();  // nothing to switch, nothing breaks
}

TEST_F(CollidableObjectTest, TriggerVolumeRemembersWhileInsideAndForgetsOnExit) {
  CollidableObject* relay = MakeRelay(false);
  engine::Collider* other = MakeOther("Loot");
  Step();

  relay->OnTriggerEnter(*other);
  EXPECT_EQ(relay->CollidedObject.get(), &other->gameObject());
  EXPECT_EQ(seenOnEnter, &other->gameObject());  // set before the handlers run
  EXPECT_EQ(triggerCalls, (std::vector<CollidableObject*>{relay}));
  EXPECT_TRUE(collisionCalls.empty());

  relay->CollidedObject = nullptr;  // a user took it
  relay->OnTriggerStay(*other);
  // Staying inside fills the reference again after a listener or other user has cleared it.
  EXPECT_EQ(relay->CollidedObject.get(), &other->gameObject());
  EXPECT_EQ(triggerCalls.size(), 1u);  // staying raises nothing

  relay->OnTriggerExit(*other);
  EXPECT_FALSE(relay->CollidedObject);
}

TEST_F(CollidableObjectTest, StayIgnoresAnObjectOnItsWayOut) {
  CollidableObject* relay = MakeRelay(false);
  engine::Collider* other = MakeOther("Doomed");
  Step();
  // Destruction is pending until the next step, so the collider can still be passed in, but the
  // relay must not take hold of its object.
  world.Destroy(&other->gameObject());
  relay->OnTriggerStay(*other);
  EXPECT_FALSE(relay->CollidedObject);

  engine::Collider* kept = MakeOther("Kept");
  relay->OnTriggerEnter(*kept);
  world.Destroy(&kept->gameObject());
  // No exit callback is called here; the reference empties by itself once the step has removed the
  // object.
  Step();
  EXPECT_FALSE(relay->CollidedObject);  // a weak reference: null once the object is gone
}

TEST_F(CollidableObjectTest, SolidContactKeepsTheLastObjectAfterItEnds) {
  CollidableObject* relay = MakeRelay(true);
  engine::Collider* first = MakeOther("First");
  engine::Collider* second = MakeOther("Second");
  Step();

  engine::Collision hit(*first);
  relay->OnCollisionEnter(hit);
  EXPECT_EQ(relay->CollidedObject.get(), &first->gameObject());
  EXPECT_EQ(collisionCalls, (std::vector<CollidableObject*>{relay}));
  EXPECT_TRUE(triggerCalls.empty());

  relay->CollidedObject = nullptr;
  relay->OnCollisionStay(hit);
  // As with triggers, a continuing contact restores a cleared reference.
  EXPECT_EQ(relay->CollidedObject.get(), &first->gameObject());
  relay->OnCollisionExit(hit);
  // Leaving a solid contact does not clear the reference, so it names the last object touched, not
  // one that is necessarily still touching.
  EXPECT_EQ(relay->CollidedObject.get(), &first->gameObject());

  engine::Collision next(*second);
  relay->OnCollisionEnter(next);
  // A new contact replaces the remembered object even though the old one still exists.
  EXPECT_EQ(relay->CollidedObject.get(), &second->gameObject());
  // Two enters give two calls; the stay and exit in between added none.
  EXPECT_EQ(collisionCalls.size(), 2u);
}

}  // namespace
