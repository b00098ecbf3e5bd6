#include "game/foundation/VirtualCamShakeHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using engine::camera::CameraNoise;
using engine::camera::VirtualCamera;

void VirtualCamShakeHandler::ShakeVirtualCamera(VirtualCamera* shakeCam, float shakePowerParam,
                                                float shakeTimeParam, float frequencyGainParam,
                                                bool shakeEndWithFadeOut, float shakeFadeOutTime) {
  if (!shakeCam) {
    engine::Log::Warning("There is no virtual cam to shake! Please assign it.");
    return;
  }
  // A shake moving to another camera must not leave the previous one shaking.
  if (virtualCam.get() != shakeCam) StopShake();
  virtualCam = shakeCam;
  noiseComponent = NoiseOf(*shakeCam);

  fadeOutTime = shakeFadeOutTime;
  shakeTime = shakeTimeParam;
  shakePower = shakePowerParam;
  frequencyGain = frequencyGainParam;
  shakeEndFadeOut = shakeEndWithFadeOut;
  shakeTimer = shakeTime;
  // A shake that ended by its timer mid fade would otherwise start the next one half faded.
  fadeInterpolator = 0;
}

void VirtualCamShakeHandler::ShakeVirtualCamera(VirtualCamera* shakeCam) {
  ShakeVirtualCamera(shakeCam, shakePower, shakeTime, frequencyGain, shakeEndFadeOut, fadeOutTime);
}

void VirtualCamShakeHandler::ShakeWithInspectorValues() { ShakeVirtualCamera(testCam.get()); }

CameraNoise* VirtualCamShakeHandler::NoiseOf(VirtualCamera& cam) {
  if (auto* noise = cam.gameObject().GetComponent<CameraNoise>()) return noise;
  auto* noise = cam.gameObject().AddComponent<CameraNoise>(noisePreset);
  noise->amplitudeGain = 0;  // still until the shake drives it
  engine::Log::Warning("The virtual camera '" + cam.gameObject().name() +
                       "' has no noise profile; the default noise profile has been set.");
  return noise;
}

void VirtualCamShakeHandler::StopShake() {
  if (CameraNoise* noise = noiseComponent.get(); noise && shakeTimer > 0) noise->amplitudeGain = 0;
  shakeTimer = 0;
  fadeInterpolator = 0;
}

void VirtualCamShakeHandler::Update() {
  if (shakeTimer <= 0) return;
  CameraNoise* noise = noiseComponent.get();
  if (!noise) {  // the camera went away mid shake
    StopShake();
    return;
  }
  const float dt = engine::Time::deltaTime();
  shakeTimer -= dt;
  noise->amplitudeGain = shakePower;
  noise->frequencyGain = frequencyGain;

  if (fadeOutTime > shakeTime) {
    engine::Log::Warning(
        "'FadeOutTime' can't be larger than 'ShakeTime' ! It has been set to 1/4 of shakeTime.");
    fadeOutTime = shakeTime * 0.25f;
  }

  if (shakeEndFadeOut) {
    if (shakeTimer <= fadeOutTime) {
      fadeInterpolator += dt;
      float t = fadeOutTime > 0 ? engine::Clamp01(fadeInterpolator / fadeOutTime) : 1.0f;
      noise->amplitudeGain = shakePower * (1 - t);
      // The timer can run out a frame before the fade does: the fade still ends at 0.
      if (fadeInterpolator >= fadeOutTime || shakeTimer <= 0) {
        noise->amplitudeGain = 0;
        shakeTimer = 0;
        fadeInterpolator = 0;
      }
    }
  } else if (shakeTimer <= 0) {
    shakeTimer = 0;
    noise->amplitudeGain = 0;
  }
}
