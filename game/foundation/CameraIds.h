#pragma once
// The camera ids the game switches to, each an entry of the handler's virtual camera
// list, with the blend its caller uses. The onboarding tour blends with EaseIn over each
// step's own time, and so does its return to "HubCam" and "ArenaCharacterFollowCam".
#include <array>

#include "engine/camera/CameraBlend.h"

struct CamTransitionBlend {
  const char* camId;
  float transitionTime;
  engine::camera::BlendStyle blendStyle;
};

namespace CameraIds {
using engine::camera::BlendStyle;

inline constexpr CamTransitionBlend StartCam{"startCam", 0, BlendStyle::Cut};
inline constexpr CamTransitionBlend DefaultCam{"defaultCam", 1, BlendStyle::Linear};
inline constexpr CamTransitionBlend LevelEndCam{"levelEndCam", 1, BlendStyle::Linear};
inline constexpr CamTransitionBlend HubCam{"HubCam", 0, BlendStyle::EaseIn};
inline constexpr CamTransitionBlend ArenaCharacterJumpOutOfThePortalCam{"ArenaCharacterJumpOutOfThePortalCam",
                                                                        0, BlendStyle::EaseIn};
inline constexpr CamTransitionBlend ArenaCharacterStartCamFirstEnter{"ArenaCharacterStartCamFirstEnter", 2,
                                                                     BlendStyle::EaseIn};
inline constexpr CamTransitionBlend ArenaCharacterStartCam{"ArenaCharacterStartCam", 2, BlendStyle::EaseIn};
inline constexpr CamTransitionBlend ArenaCharacterFollowCam{"ArenaCharacterFollowCam", 2, BlendStyle::EaseIn};
inline constexpr CamTransitionBlend ArenaCharacterBossFightCam{"ArenaCharacterBossFightCam", 2,
                                                               BlendStyle::Linear};

inline constexpr std::array<CamTransitionBlend, 9> GameTransitions = {StartCam,
                                                                      DefaultCam,
                                                                      LevelEndCam,
                                                                      HubCam,
                                                                      ArenaCharacterJumpOutOfThePortalCam,
                                                                      ArenaCharacterStartCamFirstEnter,
                                                                      ArenaCharacterStartCam,
                                                                      ArenaCharacterFollowCam,
                                                                      ArenaCharacterBossFightCam};

// Onboarding tour steps: EaseIn over the step's own time.
inline constexpr std::array<const char*, 7> OnboardingCams = {
    "OnboardingForestArenaBossCam", "OnboardingSellAreaCam",      "OnboardingHeroUpgradeAreaCam",
    "OnboardingSwordAreaCam",       "OnboardingMountaintGateCam", "OnboardingRunwayGateCam",
    "OnboardingForestArenaCam"};
inline constexpr BlendStyle OnboardingBlendStyle = BlendStyle::EaseIn;
}  // namespace CameraIds
