/*
 * Checks how a shake drives the noise gains of a virtual camera over time: full amplitude, an
 * optional linear fade, then rest at zero. Tests start a shake, step the world's clock and read
 * the gains back. They also cover a fade that is too long, a missing camera or noise component, a
 * shake that replaces another, and a stopped clock.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraNoise.h"
#include "engine/core/Log.h"
#include "game/foundation/VirtualCamShakeHandler.h"
#include "support/WorldFixture.h"

namespace {

using engine::camera::CameraNoise;
using engine::camera::VirtualCamera;

class CamShakeTest : public testing_support::WorldTest {
 protected:
  // A camera whose noise rests at gain 0 until shaken, as the game's shake cameras do.
  VirtualCamera* MakeCam(const char* name, bool withNoise = true) {
    engine::SceneObject* obj = world.CreateObject(name);
    auto* cam = obj->AddComponent<VirtualCamera>();
    if (withNoise) obj->AddComponent<CameraNoise>(engine::camera::NoiseProfile::Basic())->amplitudeGain = 0;
    return cam;
  }
  // Returns null for a camera without noise, which the preset test relies on after passing
  // withNoise as false.
  static CameraNoise* Noise(VirtualCamera* cam) { return cam->gameObject().GetComponent<CameraNoise>(); }

  VirtualCamShakeHandler* shaker =
      world.CreateObject("VirtualCamShakeHandler")->AddComponent<VirtualCamShakeHandler>();
  // Members are built in declaration order, so the capture starts after the handler exists and
  // holds nothing from its creation.
  engine::LogCapture log;
};

TEST_F(CamShakeTest, DefaultShakeHoldsFullAmplitudeThenFadesLinearlyToRest) {
  VirtualCamera* cam = MakeCam("Cam");
  shaker->ShakeVirtualCamera(cam);
  CameraNoise* noise = Noise(cam);

  // The default shake lasts 0.5 s and its last 0.15 s fade, so full amplitude holds until 0.35 s.
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.5f);
  EXPECT_FLOAT_EQ(noise->frequencyGain, 3.0f);

  StepSeconds(0.1f);  // 0.4 s: a third of the way into the 0.15 s fade (the fade counts its first frame)
  // At 0.4 s, 0.05 of the 0.15 s fade has passed, which leaves 0.5 * 2/3, about 0.333. The lower
  // bound allows one more frame of fading.
  EXPECT_LE(noise->amplitudeGain, 0.5f * (1 - 0.05f / 0.15f) + 1e-4f);
  EXPECT_GE(noise->amplitudeGain, 0.5f * (1 - (0.05f + kDt) / 0.15f) - 1e-4f);

  StepSeconds(0.1f + kDt);
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.0f);
  EXPECT_FLOAT_EQ(shaker->shakeTimer, 0.0f);
  EXPECT_FLOAT_EQ(noise->frequencyGain, 3.0f);  // left at the shake's value
}

TEST_F(CamShakeTest, WithoutFadeTheAmplitudeDropsToRestWhenTheTimeIsUp) {
  VirtualCamera* cam = MakeCam("Cam");
  shaker->ShakeVirtualCamera(cam, 1.0f, 0.25f, 2.0f, false, 0.1f);
  StepSeconds(0.2f);
  // A fade time of 0.1 is passed but switched off. Had it applied, the fade would have begun at
  // 0.15 s and the gain would already be near 0.5.
  EXPECT_FLOAT_EQ(Noise(cam)->amplitudeGain, 1.0f);
  StepSeconds(0.05f + kDt);
  EXPECT_FLOAT_EQ(Noise(cam)->amplitudeGain, 0.0f);
}

TEST_F(CamShakeTest, FadeLongerThanTheShakeBecomesAQuarterOfIt) {
  VirtualCamera* cam = MakeCam("Cam");
  shaker->ShakeVirtualCamera(cam, 0.5f, 0.4f, 3.0f, true, 0.6f);
  Step();
  EXPECT_TRUE(
      log.Contains("'FadeOutTime' can't be larger than 'ShakeTime' ! It has been set to 1/4 of shakeTime."));
  // A quarter of 0.4 s is 0.1 s, so the fade now starts at 0.3 s.
  EXPECT_FLOAT_EQ(shaker->fadeOutTime, 0.1f);
  StepSeconds(0.23f);  // 0.25 s: the 0.1 s fade has not begun
  EXPECT_FLOAT_EQ(Noise(cam)->amplitudeGain, 0.5f);
}

TEST_F(CamShakeTest, ACameraWithoutNoiseGetsThePresetAndAWarning) {
  VirtualCamera* cam = MakeCam("Bare", false);
  shaker->ShakeVirtualCamera(cam);
  // The noise component is added during the call itself, before any step; the amplitude is checked
  // after one.
  ASSERT_NE(Noise(cam), nullptr);
  EXPECT_EQ(Noise(cam)->profile, shaker->noisePreset);
  EXPECT_TRUE(log.Contains("has no noise profile"));
  Step();
  EXPECT_FLOAT_EQ(Noise(cam)->amplitudeGain, 0.5f);

  log.Clear();
  shaker->ShakeVirtualCamera(nullptr);
  EXPECT_TRUE(log.Contains("There is no virtual cam to shake! Please assign it."));
}

TEST_F(CamShakeTest, ANewShakeReplacesTheRunningOneWithAFreshFade) {
  VirtualCamera* first = MakeCam("First");
  VirtualCamera* second = MakeCam("Second");
  shaker->ShakeVirtualCamera(first);
  StepSeconds(0.42f);  // inside the first shake's fade
  ASSERT_LT(Noise(first)->amplitudeGain, 0.5f);

  shaker->ShakeVirtualCamera(second);
  EXPECT_FLOAT_EQ(Noise(first)->amplitudeGain, 0.0f);  // the replaced shake stops on its own camera
  StepSeconds(0.4f);                                   // past where a half-done fade would already have ended
  // The second shake is 0.05 s into its own fade, so its gain is about a third and still above
  // 0.25.
  EXPECT_GT(Noise(second)->amplitudeGain, 0.25f);
  EXPECT_FLOAT_EQ(Noise(first)->amplitudeGain, 0.0f);
  StepSeconds(0.1f + kDt);
  EXPECT_FLOAT_EQ(Noise(second)->amplitudeGain, 0.0f);
}

TEST_F(CamShakeTest, ShakeTimeIsScaledTime) {
  VirtualCamera* cam = MakeCam("Cam");
  shaker->ShakeVirtualCamera(cam);
  world.clock().timeScale = 0;
  StepSeconds(2.0f);
  // Two seconds of steps at time scale 0 use up none of the shake, so the full 0.5 s is still to
  // run afterwards.
  EXPECT_FLOAT_EQ(shaker->shakeTimer, 0.5f);
  world.clock().timeScale = 1;
  StepSeconds(0.5f + kDt);
  EXPECT_FLOAT_EQ(Noise(cam)->amplitudeGain, 0.0f);
}

}  // namespace
