/*
 * Turns a camera request into switches of scene objects plus a blend or a tween. A request by id
 * is looked up before anything is touched; once resolved, it goes through SetMainCamera, which
 * picks the brain's object or the standard camera's object according to cameraMode. A virtual
 * request then falls back to the default camera, writes the blend into the brain and switches the
 * target on, while a standard request tweens the real camera's transform towards the marker's
 * pose. currentVirtualCam records the virtual camera last switched on here.
 */
#include "game/foundation/CamTransitionHandler.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

using engine::camera::Camera;
using engine::camera::CameraBrain;
using engine::camera::VirtualCamera;

namespace {
// A null component is skipped, so callers can hand over whatever a handle's get() returns without
// checking it first.
void SetObjectActive(engine::Component* component, bool active) {
  if (component) component->gameObject().SetActive(active);
}
}  // namespace

void CamTransitionHandler::Awake() {
  SetMainCamera();
  SetVirtualCamsDisable();
  if (!cameraBrain) FindCameraBrain();
}

void CamTransitionHandler::FindCameraBrain() { cameraBrain = world().FindObjectOfType<CameraBrain>(true); }

void CamTransitionHandler::SetMainCamera() {
  const bool virtualMode = cameraMode == CameraMode::VirtualCamera;
  if (!virtualMode && !standardMainCamera)
    engine::Log::Warning("There is no standard main camera! Please assign a new standard Main Camera.");
  if (virtualMode && !cameraBrain)
    engine::Log::Warning("There is no CameraBrain on scene! Please assign a new CameraBrain");
  engine::Component* mainCamera = standardMainCamera.get();
  engine::Component* brain = cameraBrain.get();
  // Off first: the brain and the standard camera may share one object.
  SetObjectActive(virtualMode ? mainCamera : brain, false);
  SetObjectActive(virtualMode ? brain : mainCamera, true);
}

// Despite its name this leaves one camera on: the default, if one is set, is switched back on
// after the loop and becomes current, even when it is not in the list. Without a default,
// currentVirtualCam keeps its old value.
void CamTransitionHandler::SetVirtualCamsDisable() {
  for (const VirtualCamInfo& info : allVirtualCameras) SetObjectActive(info.virtualCamera.get(), false);
  if (VirtualCamera* fallback = defaultVirtualCam.get()) {
    SetObjectActive(fallback, true);
    currentVirtualCam = fallback;
  }
}

// The values stay in the brain as its default blend until the next call replaces them. Without a
// brain they are dropped, not kept for later.
void CamTransitionHandler::SetVirtualCamBlendValues(float time, BlendStyle blendStyle) {
  if (CameraBrain* brain = cameraBrain.get()) brain->defaultBlend = {blendStyle, time};
}

VirtualCamera* CamTransitionHandler::GetVirtualCameraById(const std::string& camId) const {
  VirtualCamera* found = nullptr;
  // The loop has no early exit, which is what lets a later duplicate win: with {"a", cam1} and
  // {"a", cam2}, "a" gives cam2. If the later entry's handle is empty, the result is null even
  // though cam1 exists.
  for (const VirtualCamInfo& info : allVirtualCameras)
    if (info.camId == camId) found = info.virtualCamera.get();
  return found;
}

Camera* CamTransitionHandler::GetStandardCameraById(const std::string& camId) const {
  Camera* found = nullptr;
  for (const StandardCamInfo& info : allStandardCameras)
    if (info.camId == camId) found = info.standardCamera.get();
  return found;
}

// Goes by list order and each object's own active flag, not by currentVirtualCam, so an active
// camera that was never listed is not reported.
VirtualCamera* CamTransitionHandler::GetActiveVirtualCamera() const {
  for (const VirtualCamInfo& info : allVirtualCameras)
    if (VirtualCamera* cam = info.virtualCamera.get(); cam && cam->gameObject().activeSelf()) return cam;
  return nullptr;
}

void CamTransitionHandler::CamTransitionVirtual(const std::string& targetTransitionCameraId,
                                                float transitionTime, BlendStyle blendStyle) {
  VirtualCamera* target = GetVirtualCameraById(targetTransitionCameraId);
  // Returning here leaves the active camera and the brain's blend exactly as they were.
  if (!target) {
    engine::Log::Warning("There is no virtual camera assign for => '" + targetTransitionCameraId + "'");
    return;
  }
  CamTransition(target, transitionTime, blendStyle);
}

void CamTransitionHandler::CamTransition(VirtualCamera* targetCam, float transitionTime,
                                         BlendStyle blendStyle) {
  SetMainCamera();
  // With default D, current B and target C, this step switches B off and D on, and ActivateOnly
  // then switches D off, if it is listed, and C on. currentVirtualCam therefore passes through D
  // before it ends at C.
  SetVirtualCamsDisable();
  // The blend is written before the target comes on, so the brain already holds the requested time
  // and style when the view changes.
  SetVirtualCamBlendValues(transitionTime, blendStyle);
  ActivateOnly(targetCam);
}

void CamTransitionHandler::CamTransitionStandard(const std::string& targetTransitionCameraId,
                                                 float transitionTime, engine::tween::Ease ease) {
  Camera* marker = GetStandardCameraById(targetTransitionCameraId);
  if (!marker) {
    engine::Log::Warning("There is no standard camera assign for => '" + targetTransitionCameraId + "'");
    return;
  }
  CamTransition(&marker->transform(), transitionTime, ease);
}

void CamTransitionHandler::CamTransition(engine::Transform* targetCamTr, float transitionTime,
                                         engine::tween::Ease ease) {
  SetMainCamera();
  Camera* mainCamera = standardMainCamera.get();
  // The check comes after SetMainCamera, so a null target still applies the camera mode but starts
  // no movement.
  if (!mainCamera || !targetCamTr) return;
  engine::Transform& tr = mainCamera->transform();
  // Tweens still running on this transform are ended first; otherwise an unfinished transition and
  // the new one would both write the camera's pose.
  engine::tween::Kill(&tr);
  engine::tween::DOMove(tr, targetCamTr->position(), transitionTime).SetEase(ease);
  engine::tween::DORotate(tr, targetCamTr->localEulerAngles(), transitionTime).SetEase(ease);
}

void CamTransitionHandler::ActivateOnly(VirtualCamera* target) {
  // A camera passed by object may be missing from the list; it is switched on all the same.
  for (const VirtualCamInfo& info : allVirtualCameras)
    if (VirtualCamera* cam = info.virtualCamera.get(); cam && cam != target) SetObjectActive(cam, false);
  // A null target ends here with the listed cameras already off and currentVirtualCam unchanged.
  if (!target) return;
  SetObjectActive(target, true);
  currentVirtualCam = target;
}

engine::camera::VirtualCamera* CamTransitionHandler::AddVirtualCamera(engine::SceneObject* parent,
                                                                      const char* camId,
                                                                      engine::Vec3 position,
                                                                      engine::Vec3 eulerAngles) {
  // camId serves as both object name and list key, and must not be null because the list entry
  // builds a std::string from it. An id already in the list is not rejected; the new entry takes
  // over its lookups.
  engine::SceneObject* obj = world().CreateObject(camId, parent);
  obj->transform().SetPosition(position);
  obj->transform().SetEulerAngles(eulerAngles);
  auto* cam = obj->AddComponent<engine::camera::VirtualCamera>();
  cam->body = engine::camera::VirtualCamera::Body::KeepPosition;
  cam->aim = engine::camera::VirtualCamera::Aim::KeepRotation;
  allVirtualCameras.push_back({camId, cam});
  obj->SetActive(false);
  return cam;
}
