#include "game/foundation/CamTransitionTrigger.h"

#include "engine/core/World.h"

std::function<CamTransitionHandler*()>& CamTransitionTrigger::PlayerHandler() {
  static std::function<CamTransitionHandler*()> handler;
  return handler;
}

void CamTransitionTrigger::OnTriggerEnter(engine::Collider&) {
  auto& source = PlayerHandler();
  CamTransitionHandler* handler = source ? source() : world().FindObjectOfType<CamTransitionHandler>(true);
  if (!handler) return;
  if (handler->cameraMode == CameraMode::Standard)
    handler->CamTransitionStandard(camID, transitionTime, transitionEase);
  else
    handler->CamTransitionVirtual(camID, transitionTime, virtualBlendStyle);
}
