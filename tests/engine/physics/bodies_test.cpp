/*
 * Checks rigid bodies by dropping, pushing, freezing, reshaping and switching them off, then
 * comparing their pose and velocity with figures worked out by hand. Tests place colliders, add a
 * Rigidbody, advance the simulation with Tick in fixed steps of 0.02 s, and read the body or the
 * log of contact and trigger lines. Most resting heights follow from one ground box whose top is
 * at y = 0.5. Tables of cases drive the force, explosion and shape tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "support/MathExpect.h"
#include "support/PhysicsFixture.h"

namespace {

using engine::ForceMode;
using engine::Rigidbody;
using engine::RigidbodyConstraints;
using engine::Vec3;
using testing_support::EventLog;
using testing_support::ExpectNear;
using testing_support::PhysicsTest;

class Bodies : public PhysicsTest {
 protected:
  // Centred on y = 0 and 1 high, so the top is at 0.5 and a body rests at 0.5 plus the distance
  // from its origin down to its lowest point.
  engine::BoxCollider* Ground() { return Box("Ground", {0, 0, 0}, {20, 1, 20}); }
  Rigidbody* Crate(Vec3 at) {
    auto* box = Box("Crate", at);
    return box->gameObject().AddComponent<Rigidbody>();
  }
  // A body in empty space, no gravity.
  Rigidbody* Floating(float mass = 1) {
    engine::SceneObject* obj = Place("Probe", {0, 0, 0}, false);
    obj->AddComponent<engine::SphereCollider>();
    auto* rb = obj->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetMass(mass);
    // With gravity and angular drag both off, a spin or speed seen later comes from what the test
    // itself applied.
    rb->SetAngularDrag(0);
    return rb;
  }
  // Counts whole lines that match exactly, so "Crate hit Ground" and "Ground hit Crate" are
  // separate: each side of a contact logs its own.
  static int Count(const EventLog& log, const std::string& line) {
    return static_cast<int>(std::count(log.begin(), log.end(), line));
  }
};

TEST_F(Bodies, AFallingBodyLandsOnAStaticBoxAndBothHearOneContact) {
  Ground();
  Rigidbody* crate = Crate({0, 5, 0});
  Tick(150);  // 3 s
  EXPECT_NEAR(crate->position().y, 1.0f, 0.03f);  // ground top at 0.5, half a crate above
  EXPECT_NEAR(crate->velocity().y, 0.0f, 0.05f);
  EventLog log = Take();
  EXPECT_EQ(Count(log, "Crate hit Ground"), 1);
  EXPECT_EQ(Count(log, "Ground hit Crate"), 1);
  // Touch lines repeat while the contact lasts, whereas hit is expected once for the whole
  // landing.
  EXPECT_GT(Count(log, "Crate touch Ground"), 10);
  EXPECT_EQ(Count(log, "Crate part Ground"), 0);

  Tick(150);
  EXPECT_TRUE(crate->IsSleeping());  // at rest long enough
  crate->SetPosition({0, 8, 0});     // placing it wakes it and parts the contact
  Tick();
  EXPECT_FALSE(crate->IsSleeping());
  log = Take();
  EXPECT_EQ(Count(log, "Crate part Ground"), 1);
  EXPECT_EQ(Count(log, "Ground part Crate"), 1);
}

struct ForceCase {
  ForceMode mode;
  float expectedSpeed;  // after one step, for (4, 0, 0) on mass 2
};

// Joins the Bodies helpers with a table row; each row runs as a test of its own with a fresh
// fixture.
class ForceModes : public Bodies, public testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityAsTheModeSays) {
  // Mass 2 tells the modes apart: (4, 0, 0) gives 4 / 2 * 0.02 = 0.04 m/s as a force, 0.08 as an
  // acceleration, 2 as an impulse and 4 as a velocity change.
  Rigidbody* rb = Floating(2);
  Tick();
  rb->AddForce({4, 0, 0}, GetParam().mode);
  Tick();
  EXPECT_NEAR(rb->velocity().x, GetParam().expectedSpeed, 1e-4f);
  Tick(5);  // a force lasts one step
  EXPECT_NEAR(rb->velocity().x, GetParam().expectedSpeed, 1e-4f);
  // Six steps have moved the body since the push, the first one and the five after it. For the
  // impulse row that is 2 * 0.02 * 6 = 0.24 m.
  EXPECT_NEAR(rb->position().x, GetParam().expectedSpeed * kStep * 6, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         testing::Values(ForceCase{ForceMode::Force, 4.0f / 2 * 0.02f},
                                         ForceCase{ForceMode::Acceleration, 4.0f * 0.02f},
                                         ForceCase{ForceMode::Impulse, 4.0f / 2},
                                         ForceCase{ForceMode::VelocityChange, 4.0f}));

TEST_F(Bodies, TorqueModesSpinAsTheirModesSay) {
  Rigidbody* rb = Floating(2);
  Tick();
  rb->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
  // Read with no Tick in between: a velocity change acts at once, while the acceleration below
  // needs a step to build up 2 * 0.02 = 0.04 rad/s.
  EXPECT_NEAR(rb->angularVelocity().y, 3, 1e-4f);
  rb->AddTorque({0, 2, 0}, ForceMode::Acceleration);  // +2 rad/s^2 whatever the inertia
  Tick();
  EXPECT_NEAR(rb->angularVelocity().y, 3 + 2 * kStep, 1e-3f);
}

TEST_F(Bodies, ForceAtAnOffPointPushesAndSpins) {
  Rigidbody* rb = Floating(1);
  Tick();
  // The torque is the offset crossed with the push, (1, 0, 0) x (0, 0, 1) = (0, -1, 0), hence a
  // negative yaw. The full impulse still moves the centre: 1 / mass 1 = 1 m/s.
  rb->AddForceAtPosition({0, 0, 1}, {1, 0, 0}, ForceMode::Impulse);
  EXPECT_NEAR(rb->velocity().z, 1, 1e-4f);
  EXPECT_LT(rb->angularVelocity().y, -0.1f);  // pushed forward on its right side: turns left
}

struct ExplosionCase {
  Vec3 at;
  float upwards;
  Vec3 expected;  // velocity for force 100, radius 10, VelocityChange, explosion at the origin
};

class Explosions : public Bodies, public testing::WithParamInterface<ExplosionCase> {};

// Strength is 100 * (1 - distance / 10): 80 at 2, 50 at 5, 10 at 9, and nothing from 10 outward.
// In the lifted row the distance is still 5, so the strength is 50, but the direction runs from
// (0, -5, 0) to (5, 0, 0), which splits it into about 35.4 along x and 35.4 along y.
TEST_P(Explosions, FallOffLinearlyToTheRadiusWithALift) {
  Rigidbody* rb = Floating();
  rb->SetPosition(GetParam().at);
  Tick();
  rb->AddExplosionForce(100, {0, 0, 0}, 10, GetParam().upwards, ForceMode::VelocityChange);
  ExpectNear(rb->velocity(), GetParam().expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Falloff, Explosions,
    testing::Values(ExplosionCase{{2, 0, 0}, 0, {80, 0, 0}}, ExplosionCase{{0, 0, -5}, 0, {0, 0, -50}},
                    ExplosionCase{{9, 0, 0}, 0, {10, 0, 0}}, ExplosionCase{{10, 0, 0}, 0, {0, 0, 0}},
                    ExplosionCase{{30, 0, 0}, 0, {0, 0, 0}},
                    // Lifted: pushed from 5 below the centre, strength still by the true distance.
                    ExplosionCase{{5, 0, 0}, 5, {50 / std::sqrt(2.0f), 50 / std::sqrt(2.0f), 0}}));

TEST_F(Bodies, FrozenAxesStayPut) {
  Rigidbody* rb = Floating();
  // The flags are joined as integers and cast back to the enum. Position y is left free so the
  // test can show that only the named axes are held.
  rb->SetConstraints(static_cast<RigidbodyConstraints>(static_cast<int>(RigidbodyConstraints::FreezePositionX) |
                                                       static_cast<int>(RigidbodyConstraints::FreezeRotation)));
  Tick();
  rb->AddForce({5, 5, 0}, ForceMode::VelocityChange);
  rb->AddTorque({1, 2, 3}, ForceMode::Impulse);
  Tick(20);
  EXPECT_NEAR(rb->position().x, 0, 1e-5f);
  // 5 m/s for 20 steps is about 2 m, so 1.5 leaves some slack.
  EXPECT_GT(rb->position().y, 1.5f);
  ExpectNear(rb->transform().eulerAngles(), {0, 0, 0}, 1e-3f);
}

TEST_F(Bodies, DragSlowsAndGravityCanBeOffOrChanged) {
  Rigidbody* rb = Floating();
  rb->SetDrag(1);
  rb->SetVelocity({10, 0, 0});
  Tick(50);  // 1 s
  // The tolerance allows for damping in steps: losing 2% in each of 50 steps leaves 3.64 m/s,
  // against 3.68 for the smooth curve.
  EXPECT_NEAR(rb->velocity().x, 10 * std::exp(-1.0f), 0.1f);
  EXPECT_EQ(rb->velocity().y, 0);

  // Placed 50 m away so it cannot meet the drifting body.
  Rigidbody* falling = Crate({50, 10, 0});
  engine::Physics::SetGravity({0, -2, 0});
  Tick(50);
  EXPECT_NEAR(falling->velocity().y, -2, 0.02f);
}

class Carrier : public engine::Component {
 public:
  Rigidbody* body = nullptr;
  Vec3 velocity{1, 0, 0};
  // Advances from the body's current position by one step's share, 0.02 m at 1 m/s. There is no
  // null check, so body must be set before the first fixed step.
  void FixedUpdate() override { body->MovePosition(body->position() + velocity * engine::Time::fixedDeltaTime()); }
};

TEST_F(Bodies, KinematicMovePositionCarriesWhatRestsOnIt) {
  auto* platformBox = Box("Platform", {0, 0, 0}, {6, 0.5f, 6});
  auto* platform = platformBox->gameObject().AddComponent<Rigidbody>();
  platform->SetIsKinematic(true);
  // The platform's top is at 0.25 and half a crate is 0.5, so it rests at 0.75; starting at 0.76
  // leaves a 1 cm drop.
  Rigidbody* crate = Crate({0, 0.76f, 0});
  Tick(25);  // settle
  const float startX = crate->position().x;
  auto* carrier = platformBox->gameObject().AddComponent<Carrier>();
  carrier->body = platform;
  Tick(50);  // 1 s at 1 m/s
  EXPECT_NEAR(platform->position().x, 1.0f, 1e-3f);
  // Friction takes it up to the platform's speed (a fifth of a second or so of slip).
  EXPECT_NEAR(crate->velocity().x, 1.0f, 0.05f);
  // Less than the platform's 1 m, because the crate slips until friction has brought it up to
  // speed.
  EXPECT_GT(crate->position().x - startX, 0.7f);
  EXPECT_NEAR(crate->position().y, 0.75f, 0.05f);
}

TEST_F(Bodies, LayerMatrixLetsBodiesPassThrough) {
  engine::Physics::IgnoreLayerCollision(8, 9);
  Ground()->gameObject().SetLayer(9);
  Rigidbody* crate = Crate({0, 3, 0});
  crate->gameObject().SetLayer(8);
  Tick(50);
  // At -1 the crate's top is level with the ground's underside at -0.5, so anything lower has
  // passed right through.
  EXPECT_LT(crate->position().y, -1);
  EXPECT_EQ(Count(Take(), "Crate hit Ground"), 0);

  engine::Physics::IgnoreLayerCollision(8, 9, false);  // the matrix changes under running bodies
  crate->SetPosition({0, 3, 0});
  // Clears the speed gained in the first fall, so the second drop starts from rest.
  crate->SetVelocity({0, 0, 0});
  Tick(100);
  EXPECT_NEAR(crate->position().y, 1.0f, 0.03f);
}

TEST_F(Bodies, SleepHoldsABodyUntilWokenUp) {
  Rigidbody* crate = Crate({0, 5, 0});
  Tick();
  crate->Sleep();
  Tick(20);
  EXPECT_TRUE(crate->IsSleeping());
  const float y = crate->position().y;
  // Awake, the crate would have fallen well over 0.1 m in these 0.4 s; the last check expects more
  // than 0.5 m over the same number of steps.
  EXPECT_GT(y, 4.9f);
  crate->WakeUp();
  Tick(20);
  EXPECT_LT(crate->position().y, y - 0.5f);
}

struct ShapeCase {
  // Becomes the end of the test's name through the generator after the table, so it must be unique
  // and use only letters, digits or underscores.
  const char* name;
  // Called before the Rigidbody is added, so the body starts out with its scale and colliders in
  // place.
  std::function<void(engine::SceneObject&)> build;
  float restingY;  // on the ground whose top is at 0.5
};

class BodyShapes : public Bodies, public testing::WithParamInterface<ShapeCase> {};

TEST_P(BodyShapes, RestOnTheirScaledOffsetShapes) {
  Ground();
  engine::SceneObject* obj = Place("Body", {0, 4, 0}, false);
  GetParam().build(*obj);
  auto* rb = obj->AddComponent<Rigidbody>();
  // Keeps tall shapes from toppling, so the resting height depends on the shape alone.
  rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
  Tick(150);
  EXPECT_NEAR(rb->position().y, GetParam().restingY, 0.04f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BodyShapes,
    testing::Values(ShapeCase{"Box", [](engine::SceneObject& o) { o.AddComponent<engine::BoxCollider>(); }, 1.0f},
                    ShapeCase{"ScaledBox",
                              [](engine::SceneObject& o) {
                                // Half of the doubled height is 1, so it rests at 0.5 + 1 = 1.5.
                                o.transform().SetLocalScale({1, 2, 1});
                                o.AddComponent<engine::BoxCollider>();
                              },
                              1.5f},
                    ShapeCase{"ScaledSphere",
                              [](engine::SceneObject& o) {
                                // A sphere stays round under uneven scale and takes the largest
                                // factor: radius 0.5 * 3 = 1.5, resting at 2.0. Using the y scale
                                // would give 1.0.
                                o.transform().SetLocalScale({3, 1, 1});  // the largest axis
                                o.AddComponent<engine::SphereCollider>();
                              },
                              2.0f},
                    ShapeCase{"Capsule", [](engine::SceneObject& o) { o.AddComponent<engine::CapsuleCollider>(); },
                              1.5f},
                    ShapeCase{"LyingCapsule",
                              [](engine::SceneObject& o) {
                                // Direction 0 lays the capsule along x, so its radius of 0.5 sets
                                // the height instead of half its length.
                                o.AddComponent<engine::CapsuleCollider>()->SetDirection(0);
                              },
                              1.0f},
                    ShapeCase{"CompoundWithOffsets",
                              [](engine::SceneObject& o) {
                                // Raised by half a box, both undersides are level with the body's
                                // origin, which therefore rests right at the ground's top, 0.5.
                                o.AddComponent<engine::BoxCollider>()->SetCenter({-1, 0.5f, 0});
                                o.AddComponent<engine::BoxCollider>()->SetCenter({1, 0.5f, 0});
                                // If this sphere were solid it would reach 0.5 below the origin
                                // and hold the body at 1.0.
                                o.AddComponent<engine::SphereCollider>()->SetIsTrigger(true);  // no part of it
                              },
                              0.5f},
                    ShapeCase{"TallBox",
                              [](engine::SceneObject& o) {
                                o.AddComponent<engine::BoxCollider>()->SetSize({1, 3, 1});
                              },
                              2.0f}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST_F(Bodies, AStaticColliderMovedAtRunTimeMovesInBullet) {
  auto* shelf = Box("Shelf", {0, 0, 0}, {2, 1, 2});
  Rigidbody* crate = Crate({0, 1.2f, 0});
  Tick(50);
  EXPECT_NEAR(crate->position().y, 1.0f, 0.03f);
  shelf->transform().SetPosition({0, -3, 0});  // pulled away under it
  // A sleeping body is held where it is, so without this the crate could stay in the air after its
  // support has gone.
  crate->WakeUp();
  Tick(50);
  EXPECT_NEAR(crate->position().y, -2.0f, 0.05f);
  // The shelf is still centred at -3, so its top rises from -2.5 to -1.5 and swallows the lower
  // half of... the whole crate's height of 1, which must end at -1.0.
  shelf->SetSize({2, 3, 2});  // grows up into it: pushed back out on top
  Tick(50);
  EXPECT_NEAR(crate->position().y, -1.0f, 0.1f);
}

TEST_F(Bodies, CollidersAddedAfterTheBodyOrResizedReshapeIt) {
  Ground();
  engine::SceneObject* obj = Place("Late", {0, 3, 0}, false);
  auto* rb = obj->AddComponent<Rigidbody>();
  rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
  // Added after the Rigidbody on purpose: the body has no shape until now and has to pick this one
  // up.
  auto* box = obj->AddComponent<engine::BoxCollider>();
  Tick(100);
  EXPECT_NEAR(rb->position().y, 1.0f, 0.04f);
  // The box grows about its centre at 1.0, so its underside drops from 0.5 to -0.5, inside the
  // ground, and the body has to be pushed up to 2.0.
  box->SetSize({1, 3, 1});
  Tick(100);
  EXPECT_NEAR(rb->position().y, 2.0f, 0.04f);
}

TEST_F(Bodies, ABodyFallingThroughATriggerIsHeardEnteringAndLeaving) {
  // The trigger spans y = 2.5 to 3.5 and there is no ground, so the ball goes in at the top and
  // out at the bottom.
  Box("Zone", {0, 3, 0}, {2, 1, 2}, true);
  auto* ball = Sphere("Ball", {0, 6, 0}, 0.25f);
  ball->gameObject().AddComponent<Rigidbody>();
  Tick(75);
  EventLog log = Take();
  EXPECT_EQ(Count(log, "Zone enter Ball"), 1);
  EXPECT_EQ(Count(log, "Ball enter Zone"), 1);
  EXPECT_EQ(Count(log, "Zone exit Ball"), 1);
  EXPECT_LT(ball->transform().position().y, 2);
}

TEST_F(Bodies, SwitchedOffBodiesKeepTheirVelocityAndChildrenFollow) {
  Rigidbody* rb = Floating();
  engine::SceneObject* tip = world.CreateObject("Tip", &rb->gameObject());
  tip->transform().SetLocalPosition({0, 0, 1});
  rb->SetVelocity({0, 0, 5});
  Tick(10);
  // 5 m/s for 0.2 s carries the body 1 m, and the child keeps its local offset of 1 on top of
  // that.
  ExpectNear(tip->transform().position(), {0, 0, 2}, 1e-3f);
  rb->SetEnabled(false);
  EXPECT_NEAR(rb->velocity().z, 5, 1e-4f);
  Tick(10);
  // Still at 1 after ten more steps: a disabled body keeps its velocity but does not move. Once
  // enabled it covers the next metre with no new push.
  EXPECT_NEAR(rb->position().z, 1, 1e-3f);
  rb->SetEnabled(true);
  Tick(10);
  EXPECT_NEAR(rb->position().z, 2, 1e-3f);
}

}  // namespace

namespace {

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Debris shrinks to nothing while it tumbles on the ground: its pose stays a number, and it
// stops colliding once it has no size.
TEST_F(Bodies, ABodyScaledToNothingWhileTumblingStaysFiniteAndStopsColliding) {
  Ground();
  Rigidbody* crate = Crate({0, 1.2f, 0});
  crate->AddTorque({30, 5, 12}, ForceMode::Impulse);
  engine::Transform& t = crate->gameObject().transform();
  for (int i = 0; i <= 20; ++i) {
    // The scale goes from 1 down to 0 at i = 20, in steps of 0.05, while the crate is still
    // spinning.
    t.SetLocalScale(Vec3(1.0f - 0.05f * static_cast<float>(i)));
    Tick();
    // Checked after each step, so a failure names the scale at which the pose stopped being a
    // number.
    ASSERT_TRUE(Finite(t.position())) << "step " << i;
  }
  const float y = t.position().y;
  Tick(50);
  EXPECT_TRUE(Finite(t.position()));
  EXPECT_LT(t.position().y, y - 1);  // nothing holds it up any more: it falls through the ground
}

}  // namespace
