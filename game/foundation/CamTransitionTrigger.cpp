/*
 * Forwards its camera id and timing to a handler whenever something enters, using the ease or the
 * blend style as the handler's mode requires; an unwired handler is searched for on each entry and
 * not stored.
 */
#include "game/foundation/CamTransitionTrigger.h"

#include "engine/core/World.h"

void CamTransitionTrigger::OnTriggerEnter(engine::Collider&) {
  CamTransitionHandler* handler = camTransitionHandler ? camTransitionHandler.get()
                                                       : world().FindObjectOfType<CamTransitionHandler>(true);
  if (!handler) return;
  if (handler->cameraMode == CameraMode::Standard)
    handler->CamTransitionStandard(camID, transitionTime, transitionEase);
  else
    handler->CamTransitionVirtual(camID, transitionTime, virtualBlendStyle);
}
