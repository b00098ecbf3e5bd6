/*
 * Checks small helper functions for vectors, colours, numbers, layer masks, rigidbodies and
 * particle systems, mainly with literal inputs and hand-worked results. Helpers that act on an
 * engine object run against plain fakes, which offer just the accessors the helpers call and keep
 * what was written. Random helpers share one engine generator, so a test seeds it, reads the draws
 * itself, then seeds it again with the same number before calling the helper. Only the alignment
 * test uses the world fixture, and it sets the fixed time step before it turns anything.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/foundation/TarnwickExtensionMethods.h"
#include "support/MathExpect.h"
#include "support/WorldFixture.h"

namespace {

using namespace TarnwickExtensionMethods;
using engine::Color;
using engine::Vec3;

using testing_support::ExpectNear;

TEST(Vector3Ext, CoordinateSettersAndAdders) {
  const Vec3 v{1, 2, 3};
  struct Case {
    Vec3 got, expected;
  };
  const Case cases[] = {
      {Vector3Ext::SetX(v, 9), {9, 2, 3}},
      {Vector3Ext::SetY(v, 9), {1, 9, 3}},
      {Vector3Ext::SetZ(v, 9), {1, 2, 9}},
      {Vector3Ext::AddXVal(v, 1), {2, 2, 3}},
      {Vector3Ext::AddYVal(v, -1), {1, 1, 3}},
      {Vector3Ext::AddZVal(v, 0.5f), {1, 2, 3.5f}},
      {Vector3Ext::SetVector(v, 4, 5, 6), {4, 5, 6}},
      {Vector3Ext::V2ToV3WithZ({7, 8}, 9), {7, 8, 9}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(Vector3Ext, DirectionsAndProjectionsNormaliseSafely) {
  ExpectNear(Vector3Ext::DirectionTo({0, 0, 0}, {0, 0, 2}), {0, 0, 1});
  // The points are about 0.000005 apart; exact equality shows that the answer is a true zero and
  // not a blown-up tiny difference.
  EXPECT_EQ(Vector3Ext::DirectionTo({1, 1, 1}, {1.000005f, 1, 1}), Vec3(0));  // too short: zero

  // The axis is normalised to {1, 0, 0} first, so the dot product with the point is 3 and the
  // result lies at x = 3.
  ExpectNear(Vector3Ext::NearestPointOnAxis({2, 0, 0}, {3, 4, 5}), {3, 0, 0});
  // With the flag the axis is used as it stands: the dot product is 3 * 2 = 6, and 6 times the
  // axis gives x = 12.
  ExpectNear(Vector3Ext::NearestPointOnAxis({2, 0, 0}, {3, 4, 5}, true), {12, 0, 0});  // trusted as unit
  // A zero axis has no direction, so the result must be zero and not NaN from a division by its
  // length.
  EXPECT_EQ(Vector3Ext::NearestPointOnAxis({0, 0, 0}, {3, 4, 5}), Vec3(0));
  // The offset from the line's point is {1, 3, 0}; 3 of it runs along the unit direction, so y is
  // 2 + 3 = 5.
  ExpectNear(Vector3Ext::NearestPointOnLine({0, 3, 0}, {1, 5, 0}, {0, 2, 0}), {0, 5, 0});
  ExpectNear(Vector3Ext::NearestPointOnLine({1, 0, 0}, {4, 7, 1}, {0, 2, 0}, true), {4, 2, 0});
}

// Serves as both sprite renderer and graphic, since the two alpha helpers need the same pair of
// colour accessors.
struct FakeRenderer {
  Color c{0.1f, 0.2f, 0.3f, 1};
  Color color() const { return c; }
  void SetColor(Color value) { c = value; }
};

TEST(ColorExt, ChannelsAreScaledWithoutClamping) {
  const Color base{0.8f, 0.5f, 0.2f, 1};
  // Each colour channel is multiplied by 1 + 0.5, so red becomes 0.8 * 1.5 = 1.2 and stays above
  // 1; alpha is not scaled.
  ExpectNear(ColorExt::Lighten(base, 0.5f), {1.2f, 0.75f, 0.3f, 1});
  ExpectNear(ColorExt::Darken(base, 0.5f), {0.4f, 0.25f, 0.1f, 1});
  // The factor is 1 - 2 = -1, which turns the channels negative.
  ExpectNear(ColorExt::Darken(base, 2), {-0.8f, -0.5f, -0.2f, 1});
  ExpectNear(ColorExt::Invert({0.8f, 0.5f, 0.2f, 0.3f}), {0.2f, 0.5f, 0.8f, 0.3f});
  ExpectNear(ColorExt::WithAlpha(base, 0.25f), {0.8f, 0.5f, 0.2f, 0.25f});

  FakeRenderer sprite, graphic;
  // The helper has to write back the colour it read with only alpha replaced, or the other three
  // channels would change.
  SpriteRendererExt::SetAlpha(sprite, 0.4f);
  GraphicExt::SetAlpha(graphic, 0);
  ExpectNear(sprite.c, {0.1f, 0.2f, 0.3f, 0.4f});
  ExpectNear(graphic.c, {0.1f, 0.2f, 0.3f, 0});
}

TEST(NumberExt, LinearRemapDoesNotClamp) {
  struct Case {
    float value, fromMin, fromMax, toMin, toMax, expected;
  };
  // 15 lies 1.5 times along 0..10, so it maps to 150. The last row has a falling target range: 2
  // is halfway through 1..3, and halfway from 10 to 0 is 5.
  const Case cases[] = {
      {15, 0, 10, 0, 100, 150}, {-5, 0, 10, 0, 100, -50}, {5, 0, 10, 20, 40, 30}, {2, 1, 3, 10, 0, 5}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(FloatExt::LinearRemap(c.value, c.fromMin, c.fromMax, c.toMin, c.toMax), c.expected);
}

TEST(NumberExt, WithRandomSignNegatesOnlyBelowTheProbability) {
  engine::Random::Seed(11);
  for (int i = 0; i < 500; ++i) ASSERT_EQ(IntExt::WithRandomSign(7, 0), 7);
  for (int i = 0; i < 500; ++i) ASSERT_EQ(IntExt::WithRandomSign(7, 1), -7);

  // The draw itself is not below: no negation; just above it: negation.
  engine::Random::Seed(12);
  // Reading the draw and then restoring the seed makes the helper meet this same number, so the
  // probability can be placed exactly on it.
  const float draw = engine::Random::value();
  engine::Random::Seed(12);
  EXPECT_EQ(IntExt::WithRandomSign(7, draw), 7);
  engine::Random::Seed(12);
  // nextafter gives the smallest float above the draw, which pins the comparison as a strict draw
  // < probability.
  EXPECT_EQ(IntExt::WithRandomSign(7, std::nextafter(draw, 2.0f)), -7);

  engine::Random::Seed(13);
  int negatives = 0;
  // Without a probability argument about half the results are negative: 2000 of 4000 are expected,
  // with a standard deviation of about 32, so the limits are wide.
  for (int i = 0; i < 4000; ++i) negatives += IntExt::WithRandomSign(3) < 0 ? 1 : 0;
  EXPECT_GT(negatives, 1800);
  EXPECT_LT(negatives, 2200);
  // INT_MIN has no positive counterpart in int, so negating it has to give the same value back.
  EXPECT_EQ(IntExt::WithRandomSign(INT_MIN, 1), INT_MIN);
}

TEST(LayerMaskExt, MaskContainsTakesTheLayerModulo32) {
  const engine::LayerMask mask = (1 << 0) | (1 << 8);
  // Only the low five bits of the layer count: 40 and -24 both become 8, which is set, while -1
  // becomes 31, which is not.
  const std::pair<int, bool> cases[] = {{0, true},  {8, true},  {9, false},  {31, false},
                                        {32, true}, {40, true}, {-1, false}, {-24, true}};
  for (auto [layer, expected] : cases) EXPECT_EQ(LayerMaskExt::MaskContains(mask, layer), expected) << layer;
  // Only the sign bit is set here, so a check for a masked result greater than zero would miss
  // layer 31.
  EXPECT_TRUE(LayerMaskExt::MaskContains(engine::LayerMask(INT_MIN), 31));
  EXPECT_FALSE(LayerMaskExt::MaskContains(0, 0));
}

// Keeps the last value given to each setter; forces counts the AddForce calls, so a test can tell
// one push from several.
struct FakeBody {
  Vec3 v{0}, w{0};
  engine::Quat q = engine::Identity();
  bool kinematic = false;
  engine::RigidbodyConstraints constraints = engine::RigidbodyConstraints::None;
  Vec3 force{0};
  engine::ForceMode mode = engine::ForceMode::Force;
  int forces = 0;

  Vec3 velocity() const { return v; }
  void SetVelocity(Vec3 value) { v = value; }
  Vec3 angularVelocity() const { return w; }
  void SetAngularVelocity(Vec3 value) { w = value; }
  void SetIsKinematic(bool value) { kinematic = value; }
  void SetConstraints(engine::RigidbodyConstraints value) { constraints = value; }
  engine::Quat rotation() const { return q; }
  void SetRotation(engine::Quat value) { q = value; }
  void AddForce(Vec3 f, engine::ForceMode m) {
    force = f;
    mode = m;
    ++forces;
  }
};

TEST(RigidbodyExt, VelocityChanges) {
  FakeBody body;
  body.v = {3, 0, 4};
  // The speed of {3, 0, 4} is 5, and only the direction of the argument matters, not its length of
  // 10.
  RigidbodyExt::ChangeDirection(body, {0, 10, 0});
  ExpectNear(body.v, {0, 5, 0});
  // A direction this short normalises to zero, so the body loses its speed and comes to rest.
  RigidbodyExt::ChangeDirection(body, {0, 0.00001f, 0});
  EXPECT_EQ(body.v, Vec3(0));
  EXPECT_FALSE(RigidbodyExt::IsMoving(body));

  body.v = {0, 0, 2};
  RigidbodyExt::NormalizeVelocity(body);
  ExpectNear(body.v, {0, 0, 1});
  // The optional argument is the target speed; the call above shows that it is 1 when left out.
  RigidbodyExt::NormalizeVelocity(body, 3);
  ExpectNear(body.v, {0, 0, 3});
  EXPECT_TRUE(RigidbodyExt::IsMoving(body));
  body.v = Vec3(0);
  // A resting body has no direction to scale, so it stays at zero even with a target speed of 3.
  RigidbodyExt::NormalizeVelocity(body, 3);
  EXPECT_EQ(body.v, Vec3(0));
}

TEST(RigidbodyExt, StopKeepsTheBodyDynamicFreezeDoesNot) {
  FakeBody body;
  body.v = {1, 2, 3};
  body.w = {4, 5, 6};
  RigidbodyExt::Stop(body);
  EXPECT_EQ(body.v, Vec3(0));
  EXPECT_EQ(body.w, Vec3(0));
  EXPECT_FALSE(body.kinematic);
  body.v = body.w = {1, 1, 1};
  RigidbodyExt::Freeze(body);
  EXPECT_EQ(body.v, Vec3(0));
  EXPECT_EQ(body.w, Vec3(0));
  EXPECT_TRUE(body.kinematic);
}

TEST(RigidbodyExt, ConstraintMasks) {
  FakeBody body;
  RigidbodyExt::FreezeAllConstraints(body);
  EXPECT_EQ(static_cast<int>(body.constraints), 126);
  RigidbodyExt::TurnOnAndOffConstraints(body);
  // -127 is the bitwise complement of 126, so the freeze bits set before are all cleared and every
  // other bit is set.
  EXPECT_EQ(static_cast<int>(body.constraints), -127);
  EXPECT_EQ(static_cast<int>(body.constraints) & static_cast<int>(engine::RigidbodyConstraints::FreezeAll),
            0);
}

TEST(RigidbodyExt, RandomForceDrawsTheDirectionThenTheMagnitude) {
  engine::Random::Seed(21);
  // These two draws must come in the helper's own order; swapping them would give each a different
  // part of the random sequence.
  Vec3 direction = engine::Random::insideUnitSphere();
  float magnitude = engine::Random::Range(2.0f, 5.0f);

  engine::Random::Seed(21);
  FakeBody body;
  RigidbodyExt::AddRandomForce(body, 2, 5);
  EXPECT_EQ(body.forces, 1);
  EXPECT_EQ(body.force, direction * magnitude);
  EXPECT_EQ(body.mode, engine::ForceMode::Impulse);
  RigidbodyExt::AddRandomForce(body, 2, 5, engine::ForceMode::VelocityChange);
  EXPECT_EQ(body.mode, engine::ForceMode::VelocityChange);
}

class RigidbodyAlign : public testing_support::WorldTest {};

TEST_F(RigidbodyAlign, TurnsAtMostTheStepOfOnePhysicsTick) {
  // The rate is in degrees per second, so the tick length decides the step: 90 * 0.02 = 1.8.
  engine::Time::SetFixedDeltaTime(0.02f);
  FakeBody body;                                          // facing +Z
  RigidbodyExt::AlignWithDirection(body, {1, 0, 0}, 90);  // 1.8 degrees this tick
  EXPECT_NEAR(glm::degrees(glm::angle(body.q)), 1.8f, 1e-3f);
  Vec3 f = body.q * engine::vec::forward;
  // The facing must swing towards +X and stay level, which rules out a turn of the right size
  // about the wrong axis.
  EXPECT_GT(f.x, 0);
  EXPECT_NEAR(f.y, 0, 1e-6f);

  // 100000 * 0.02 is 2000 degrees, far more than remains, so the turn has to stop at the target
  // and not run past it.
  RigidbodyExt::AlignWithDirection(body, {1, 0, 0}, 100000);  // the whole way
  ExpectNear(body.q * engine::vec::forward, {1, 0, 0});

  body.q = engine::LookRotation({0, 0, -1});
  engine::Quat target = engine::LookRotation({0, 0, -1});
  RigidbodyExt::AlignWithDirection(body, {0, 0, -1}, 0);  // already there: snaps to the target
  EXPECT_EQ(body.q, target);
}

// The integer mode lets the test give the curve a value that the rate helpers must leave alone.
struct FakeCurve {
  int mode = 0;
  float constantMin = 2, constantMax = 10;
};
struct FakeEmission {
  bool enabled = true;
  FakeCurve rateOverTime;
};
struct FakeParticles {
  FakeEmission module;
  // Returns a reference, so that what a helper writes lands in module and not in a temporary.
  FakeEmission& emission() { return module; }
};

TEST(ParticleSystemExt, EmissionRateAndSwitch) {
  FakeParticles ps;
  ps.module.rateOverTime.mode = 3;
  // The rate is read from constantMax, 10, and not from constantMin, 2; setting it later changes
  // only constantMax.
  EXPECT_EQ(ParticleSystemExt::GetEmissionRate(ps), 10);
  ParticleSystemExt::SetEmissionRate(ps, 25);
  EXPECT_EQ(ParticleSystemExt::GetEmissionRate(ps), 25);
  EXPECT_EQ(ps.module.rateOverTime.constantMin, 2);
  EXPECT_EQ(ps.module.rateOverTime.mode, 3);
  ParticleSystemExt::EnableEmission(ps, false);
  EXPECT_FALSE(ps.module.enabled);
  ParticleSystemExt::EnableEmission(ps, true);
  EXPECT_TRUE(ps.module.enabled);
}

}  // namespace
