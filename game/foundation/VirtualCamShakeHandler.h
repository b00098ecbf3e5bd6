#pragma once
// Shakes a virtual camera for a while by raising the amplitude and frequency gains of its
// noise component, then fading the amplitude back to 0 (or cutting it at the end).
// One shake at a time: a new shake replaces the running one. The frequency gain is left at
// the shake's value afterwards. Time is scaled game time.
#include <memory>

#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "game/foundation/Singleton.h"

class VirtualCamShakeHandler : public Singleton<VirtualCamShakeHandler> {
 public:
  engine::Handle<engine::camera::VirtualCamera> testCam;
  float shakeTime = 0.5f;
  float shakePower = 0.5f;
  float frequencyGain = 3;
  bool shakeEndFadeOut = true;
  float fadeOutTime = 0.15f;
  std::shared_ptr<const engine::camera::NoiseProfile> noisePreset = engine::camera::NoiseProfile::Basic();
  float shakeTimer = 0;
  float fadeInterpolator = 0;
  engine::Handle<engine::camera::VirtualCamera> virtualCam;
  engine::Handle<engine::camera::CameraNoise> noiseComponent;

  void ShakeVirtualCamera(engine::camera::VirtualCamera* shakeCam, float shakePowerParam,
                          float shakeTimeParam, float frequencyGainParam, bool shakeEndWithFadeOut,
                          float shakeFadeOutTime);
  void ShakeVirtualCamera(engine::camera::VirtualCamera* shakeCam);
  void ShakeWithInspectorValues();

  void Update() override;

 private:
  engine::camera::CameraNoise* NoiseOf(engine::camera::VirtualCamera& cam);
  void StopShake();
};
