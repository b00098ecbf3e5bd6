/*
 * Checks the tween shortcuts for transforms: moving, scaling, rotating, looking at a point,
 * punching, shaking and jumping. Most tests set a start pose on the shared tr, start one or more
 * shortcuts and step the world, comparing the pose on the way and at the end. Positions in
 * mid-flight get a tolerance, but punches, shakes and jumps must end on exact values, as any drift
 * would add up when such effects are repeated. The tests with peaks to catch use forty small
 * frames in place of quarter-second ones.
 */
#include <algorithm>
#include <cmath>

#include "TweenFixture.h"
#include "engine/core/Random.h"

namespace tween_test {
namespace {

using engine::Vec3;

class TransformTweenTest : public TweenTest {
 protected:
  // Bound once, when the fixture is built. This works because the base class, and the world in it,
  // is constructed before this member.
  engine::Transform& tr = world.CreateObject("thing")->transform();
};

// Compares per axis, so that a failure shows which coordinate is off.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Tweens on different axes of one transform must not overwrite each other's results, even when one
// works in world space and another in local space.
TEST_F(TransformTweenTest, MoveScaleAndSingleAxesTogether) {
  auto* parent = world.CreateObject("parent");
  parent->transform().SetLocalPosition(Vec3(100, 0, 0));
  // Passing false keeps the local position, so the child ends up at world x 100 and the move to
  // 104 passes 102 at half time.
  tr.SetParent(&parent->transform(), false);
  tw::DOMoveX(tr, 104, 1).SetEase(tw::Ease::Linear);  // world x, local y: both apply
  tw::DOLocalMoveY(tr, 8, 1).SetEase(tw::Ease::Linear);
  tw::DOScaleX(tr, 3, 1).SetEase(tw::Ease::Linear);
  tw::DOScaleZ(tr, 0, 1).SetEase(tw::Ease::Linear);
  Frame(2);
  ExpectNear(tr.position(), Vec3(102, 4, 0));
  ExpectNear(tr.localScale(), Vec3(2, 1, 0.5f));
  Frame(2);
  ExpectNear(tr.position(), Vec3(104, 8, 0));
  EXPECT_EQ(tr.localScale(), Vec3(3, 1, 0));
  tw::DOScale(tr, 2.0f, 1).SetEase(tw::Ease::Linear);
  tw::DOLocalMove(tr, Vec3(0), 1).SetEase(tw::Ease::Linear);
  Frame(2);
  // The uniform scale starts from the (3, 1, 0) left by the single-axis tweens, so halfway to 2
  // each axis is at its own midpoint: 2.5, 1.5 and 1.
  ExpectNear(tr.localScale(), Vec3(2.5f, 1.5f, 1));
  ExpectNear(tr.localPosition(), Vec3(2, 4, 0));
}

TEST_F(TransformTweenTest, RotateModes) {
  // Fast takes the short way from 350 to 10 degrees.
  tr.SetLocalEulerAngles(Vec3(0, 350, 0));
  tw::DOLocalRotate(tr, Vec3(0, 10, 0), 1).SetEase(tw::Ease::Linear);
  Frame(2);
  // Half of the 20 degree short way from 350 is 360, which reads as 0. The long way round would be
  // at 180 here.
  EXPECT_NEAR(tr.localEulerAngles().y, 0, 1e-3f);
  Frame(2);
  EXPECT_NEAR(tr.localEulerAngles().y, 10, 1e-3f);

  // FastBeyond360 relative: one full turn, at a speed in degrees per second, for ever.
  tr.SetLocalEulerAngles(Vec3(0));
  auto spin = tw::DOLocalRotate(tr, Vec3(0, 360, 0), 90, tw::RotateMode::FastBeyond360)
                  .SetRelative()
                  .SetSpeedBased()
                  .SetEase(tw::Ease::Linear)
                  .SetLoops(-1);
  Frame(3);
  EXPECT_NEAR(tr.localEulerAngles().y, 67.5f, 1e-3f);
  // Sixteen frames are 4 seconds, one whole turn at 90 degrees a second, so the angle must come
  // back to the same 67.5.
  Frame(16);
  EXPECT_NEAR(tr.localEulerAngles().y, 67.5f, 1e-3f);
  EXPECT_FLOAT_EQ(spin.Duration(false), 4);
  // The spin has no end of its own and would go on overwriting the rotation set for the next part.
  spin.Kill();

  // LocalAxisAdd turns about the object's own axes.
  tr.SetLocalRotation(engine::Euler(90, 0, 0));
  tw::DOLocalRotate(tr, Vec3(0, 0, 90), 1, tw::RotateMode::LocalAxisAdd);
  Frame(4);
  engine::Quat expected = engine::Euler(90, 0, 0) * engine::Euler(0, 0, 90);
  // A quaternion and its negative stand for the same rotation, so the absolute dot product is
  // compared with 1.
  EXPECT_NEAR(std::fabs(glm::dot(tr.localRotation(), expected)), 1, 1e-5f);
}

TEST_F(TransformTweenTest, LookAtTurnsToFaceThePoint) {
  tw::DOLookAt(tr, Vec3(5, 0, 0), 0.5f);
  Frame(2);
  ExpectNear(tr.forward(), Vec3(1, 0, 0));
}

// Runs the three punches together for one second, in steps small enough to see the swings, then
// demands the exact start pose. The start values are not round, so that returning by adding and
// subtracting offsets would be likely to show a rounding error.
TEST_F(TransformTweenTest, PunchesComeBackExactlyToTheStart) {
  const Vec3 startPos(1.5f, -2.25f, 0.3f);
  const Vec3 startScale(1.2f, 0.7f, 1.1f);
  const engine::Quat startRot = engine::Euler(10, 20, 30);
  tr.SetLocalPosition(startPos);
  tr.SetLocalScale(startScale);
  tr.SetLocalRotation(startRot);
  tw::DOPunchPosition(tr, Vec3(0, 1, 0), 1);
  tw::DOPunchScale(tr, Vec3(0.3f), 1, 1, 0);  // one swing out and back
  tw::DOPunchRotation(tr, Vec3(0, 45, 0), 1, 5, 0.5f);
  float highest = 0, lowest = 0, biggest = 0;
  bool turned = false;
  for (int i = 0; i < 40; ++i) {
    Frame(1, 0.025f);
    highest = std::max(highest, tr.localPosition().y - startPos.y);
    lowest = std::min(lowest, tr.localPosition().y - startPos.y);
    biggest = std::max(biggest, tr.localScale().x - startScale.x);
    // The dot product is the cosine of half the angle between the rotations, so falling below
    // 0.999 means a turn of more than about 5 degrees.
    turned |= std::fabs(glm::dot(tr.localRotation(), startRot)) < 0.999f;
  }
  EXPECT_GT(highest, 0.8f);
  EXPECT_LT(lowest, -0.5f);  // elasticity 1 swings back past the start
  EXPECT_NEAR(biggest, 0.3f, 0.01f);
  EXPECT_TRUE(turned);
  EXPECT_EQ(tr.localPosition(), startPos);
  EXPECT_EQ(tr.localScale(), startScale);
  EXPECT_EQ(tr.localRotation(), startRot);
  EXPECT_EQ(tw::ActiveCount(), 0);
}

// With elasticity 0 the waypoints swing between the punch side and the start without going past
// it. A single swing needs just two points: the full punch and the way back to zero.
TEST_F(TransformTweenTest, PunchWithoutElasticityNeverCrossesTheStart) {
  for (Vec3 w : tw::detail::PunchWaypoints(Vec3(0, 2, 0), 1, 10, 0)) EXPECT_GE(w.y, 0);
  auto w = tw::detail::PunchWaypoints(Vec3(0, 2, 0), 0.2f, 1, 0);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0], Vec3(0, 2, 0));
  EXPECT_EQ(w[1], Vec3(0));
}

TEST_F(TransformTweenTest, ShakeStaysWithinStrengthAndReturns) {
  // A fixed seed makes the random offsets the same in each run, so the lower bound on the distance
  // can't fail by chance.
  engine::Random::Seed(42);
  tr.SetLocalPosition(Vec3(3, 3, 3));
  tw::DOShakePosition(tr, 1, Vec3(0.5f, 0, 0.5f));
  float farthest = 0;
  for (int i = 0; i < 40; ++i) {
    Frame(1, 0.025f);
    EXPECT_EQ(tr.localPosition().y, 3);
    farthest = std::max(farthest, engine::Distance(tr.localPosition(), Vec3(3)));
  }
  EXPECT_GT(farthest, 0.1f);
  // The strength limits each axis separately. With 0.5 on both x and z, the farthest corner is
  // sqrt(0.25 + 0.25), about 0.707, from the start.
  EXPECT_LE(farthest, 0.5f * std::sqrt(2.0f) + 1e-4f);
  EXPECT_EQ(tr.localPosition(), Vec3(3, 3, 3));
}

// Two hops in one second take half a second each. The first peaks at 0.25 seconds, at 0.1 + 2 =
// 2.1, and touches down at 0.5, when x is midway between 0.1 and 0.7.
TEST_F(TransformTweenTest, JumpArcsAndLandsExactlyOnTheEnd) {
  const Vec3 end(0.7f, 0.1f, -3.3f);
  tr.SetPosition(Vec3(0.1f, 0.1f, 0.2f));
  tw::DOJump(tr, end, 2, 2, 1).SetEase(tw::Ease::Linear);
  Frame(1);  // a quarter of the way: the top of the first hop
  EXPECT_NEAR(tr.position().y, 2.1f, 1e-5f);
  Frame(1);  // halfway: between the hops, on the ground
  EXPECT_NEAR(tr.position().y, 0.1f, 1e-5f);
  EXPECT_NEAR(tr.position().x, 0.4f, 1e-5f);
  Frame(2);
  EXPECT_EQ(tr.position(), end);

  // Local jumps work in the parent's space; relative ends are offsets.
  tr.SetLocalPosition(Vec3(1, 1, 1));
  // With SetRelative the end is an offset, so (1, 1, 1) plus (0, 0, 2) lands on (1, 1, 3) after
  // two frames.
  tw::DOLocalJump(tr, Vec3(0, 0, 2), 1, 1, 0.5f).SetRelative();
  Frame(2);
  EXPECT_EQ(tr.localPosition(), Vec3(1, 1, 3));
}

// None of these calls sets a target: the shortcuts register the transform themselves, which is
// what lets one Kill find all three.
TEST_F(TransformTweenTest, KillByTransformStopsEveryTweenOnIt) {
  tw::DOMove(tr, Vec3(1), 1);
  tw::DOScale(tr, 2.0f, 1);
  tw::DOPunchRotation(tr, Vec3(10), 1);
  EXPECT_TRUE(tw::IsTweening(&tr));
  EXPECT_EQ(tw::Kill(&tr), 3);
  EXPECT_FALSE(tw::IsTweening(&tr));
}

}  // namespace
}  // namespace tween_test
