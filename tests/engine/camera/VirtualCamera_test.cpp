/*
 * Checks the pose a virtual camera computes per frame: following with an offset and damping,
 * aiming, and the noise laid on top. A test sets up the target and the camera, steps the world and
 * reads State(), the computed pose. The camera's own transform and the main camera are compared
 * with it where the difference matters, since noise reaches State() but leaves the transform
 * alone.
 */
#include <gtest/gtest.h>

#include "CameraTestSupport.h"
#include "engine/camera/CameraNoise.h"

namespace camera_test {
namespace {

class VirtualCameraTest : public CameraTest {
 protected:
  SceneObject* target = world.CreateObject("Target");
  VirtualCamera* Follower(Vec3 offset) {
    VirtualCamera* vc = Cam("Follow");
    vc->follow = target;
    vc->followOffset = offset;
    return vc;
  }
};

TEST_F(VirtualCameraTest, FollowOffsetInWorldOrTargetAxes) {
  target->transform().SetPosition({1, 2, 3});
  target->transform().SetRotation(Euler(0, 90, 0));  // target's forward is world +X
  // In world axes the target's rotation plays no part: (1, 2, 3) + (0, 2, -5) = (1, 4, -2).
  VirtualCamera* vc = Follower({0, 2, -5});
  Step();
  ExpectNear(vc->State().position, {1, 4, -2});
  ExpectNear(vc->transform().position(), {1, 4, -2});
  ExpectNear(MainPosition(), {1, 4, -2});

  // Turned by the target's 90 degree yaw, the -5 along Z becomes -5 along X: (1 - 5, 2 + 2, 3) =
  // (-4, 4, 3).
  vc->followSpace = VirtualCamera::FollowSpace::Target;
  Step();
  // Five units behind the target, along its own back.
  ExpectNear(vc->State().position, {-4, 4, 3});

  // The follow target is still set, but this mode takes the position from the camera's own
  // transform.
  vc->body = VirtualCamera::Body::KeepPosition;
  vc->transform().SetPosition({7, 7, 7});
  Step();
  ExpectNear(vc->State().position, {7, 7, 7});
}

TEST_F(VirtualCameraTest, DampingClosesMostOfTheGapInItsTimeAndStartsSnapped) {
  target->transform().SetPosition({0, 0, 0});
  VirtualCamera* vc = Follower({0, 0, -10});
  // Damping is a time per axis: x and y follow rigidly, z takes one second.
  vc->damping = {0, 0, 1};
  Step();
  ExpectNear(vc->State().position, {0, 0, -10});  // a newly enabled camera is placed at once

  // The goal on z is now 20 - 10 = 10, a gap of 20 from the current -10.
  target->transform().SetPosition({4, 0, 20});
  Step();
  EXPECT_FLOAT_EQ(vc->State().position.x, 4) << "an undamped axis is rigid";
  EXPECT_GT(vc->State().position.z, -10);
  EXPECT_LT(vc->State().position.z, 0);
  // Together with the Step above this makes exactly one second. One percent of the 20-unit gap is
  // left, hence 10 - 0.2 = 9.8.
  StepSeconds(1 - kDt);
  EXPECT_NEAR(vc->State().position.z, 10 - 0.2f, 0.01f) << "99% of the 20-unit gap after one damping time";

  engine::Time::SetTimeScale(0);
  float frozen = vc->State().position.z;
  Step();
  EXPECT_FLOAT_EQ(vc->State().position.z, frozen) << "no time, no movement";
  engine::Time::SetTimeScale(1);

  // Switching the camera off discards its damped position. The target moves to 100 meanwhile, and
  // the first frame back goes straight to 100 - 10 = 90.
  vc->gameObject().SetActive(false);
  target->transform().SetPosition({0, 0, 100});
  Step();
  vc->gameObject().SetActive(true);
  Step();
  EXPECT_FLOAT_EQ(vc->State().position.z, 90) << "re-enabled: snapped again";
}

TEST_F(VirtualCameraTest, AimLooksAtTargetPlusOffsetOrKeepsRotation) {
  VirtualCamera* vc = Cam("Aim", 10, {0, 0, 0});
  target->transform().SetPosition({0, 0, 10});
  vc->lookAt = target;
  vc->aimOffset = {10, 0, 0};
  Step();
  Vec3 f = vc->State().rotation * vec::forward;
  // The aim point is (0, 0, 10) + (10, 0, 0), at the camera's own height, so the view turns 45
  // degrees without pitch and up stays at y = 1.
  ExpectNear(f, glm::normalize(Vec3(10, 0, 10)));
  EXPECT_NEAR((vc->State().rotation * vec::up).y, std::sqrt(1.0f), 1e-5f) << "no roll";

  // lookAt remains set but is ignored here; a yaw of -90 turns forward to -X.
  vc->aim = VirtualCamera::Aim::KeepRotation;
  vc->transform().SetRotation(Euler(0, -90, 0));
  Step();
  ExpectNear(vc->State().rotation * vec::forward, {-1, 0, 0});
}

// ---- noise ----

class NoiseTest : public CameraTest {
 protected:
  VirtualCamera* vc = Cam("Shaky", 10, {1, 2, 3});
  // Declared after vc because its initialiser uses vc.
  CameraNoise* noise = vc->gameObject().AddComponent<CameraNoise>(NoiseProfile::Basic());

  // Largest position and rotation (degrees) offset seen over the next frames.
  std::pair<float, float> PeakOver(int frames) {
    float pos = 0, rot = 0;
    for (int i = 0; i < frames; ++i) {
      // Noise advances with the frames, so every sample needs its own Step. The camera has no
      // target and no rotation, which makes any distance from (1, 2, 3) and any angle at all the
      // work of the noise.
      Step();
      pos = std::max(pos, Distance(vc->State().position, {1, 2, 3}));
      rot = std::max(rot, glm::degrees(glm::angle(vc->State().rotation)));
    }
    return {pos, rot};
  }
};

TEST_F(NoiseTest, ShakeIsBoundedByGainAndStopsAtZero) {
  const NoiseProfile& p = *noise->profile;
  for (float gain : {0.5f, 2.0f}) {
    SCOPED_TRACE(gain);
    noise->amplitudeGain = gain;
    auto [pos, rot] = PeakOver(300);
    EXPECT_GT(pos, 0.2f * gain * p.PeakPosition()) << "it does shake";
    // The profile's peak holds per axis. If all three axes peak together the length is sqrt(3)
    // times as large: a peak of 0.1 at gain 2 allows about 0.346.
    EXPECT_LE(pos, gain * p.PeakPosition() * std::sqrt(3.0f) + 1e-4f);
    EXPECT_GT(rot, 0.2f * gain * p.PeakRotation());
    EXPECT_LE(rot, gain * p.PeakRotation() * std::sqrt(3.0f) + 1e-3f);
  }
  noise->amplitudeGain = 0;
  Step();
  // Compared exactly, since at zero gain no remainder of the shake may be left.
  EXPECT_EQ(vc->State().position, Vec3(1, 2, 3));
  EXPECT_EQ(vc->State().rotation, vc->transform().rotation());
  EXPECT_EQ(vc->transform().position(), Vec3(1, 2, 3)) << "noise never moves the camera's own object";
  EXPECT_EQ(MainPosition(), Vec3(1, 2, 3));
}

TEST_F(NoiseTest, FadingGainDecaysTheShake) {
  noise->amplitudeGain = 1;
  float full = PeakOver(60).first;
  // Fade out over 0.5 s, as a shake ends.
  float fadedPeak = 0;
  for (int i = 0; i < 30; ++i) {
    // Falls from 29/30 in the first pass to exactly 0 in the last, which is why the final position
    // can be compared exactly.
    noise->amplitudeGain = 1 - (i + 1) / 30.0f;
    Step();
    float offset = Distance(vc->State().position, {1, 2, 3});
    EXPECT_LE(offset, noise->amplitudeGain * noise->profile->PeakPosition() * std::sqrt(3.0f) + 1e-5f);
    // From i = 20 on the gain is 0.3 or less, so the peak of these frames should be well under
    // half the full one.
    if (i >= 20) fadedPeak = std::max(fadedPeak, offset);
  }
  EXPECT_LT(fadedPeak, full * 0.5f);
  EXPECT_EQ(vc->State().position, Vec3(1, 2, 3));
}

TEST_F(NoiseTest, FrequencyGainSpeedsTheClockWithoutJumping) {
  noise->frequencyGain = 3;
  StepSeconds(1);
  // The noise clock adds up frame time multiplied by the gain: one second at 3 gives 3.
  EXPECT_NEAR(noise->noiseTime(), 3, 1e-3);
  NoiseOffset before = noise->Current();
  // A phase computed as elapsed time times gain would jump from 3 to 1 here. Adding it up frame by
  // frame changes the speed from now on and leaves the current offset as it was.
  noise->frequencyGain = 1;  // a shake ending leaves its frequency: the phase carries on
  EXPECT_EQ(noise->Current().rotation, before.rotation);
}

}  // namespace
}  // namespace camera_test
