/*
 * Moves the hero by the joystick. Each frame Update turns the stick into a world direction, places
 * a marker ahead of the hero, then steps the transform towards it or moves the navmesh agent, and
 * finally clamps the result to the boss area if one is set. cachedSpeed holds the full speed with
 * boosts, while movementSpeed is what the current frame uses. Enabling resets the speeds and, a
 * moment later, the position.
 */
#include "game/arena/ArenaCharacterMovementController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/arena/ArenaController.h"
#include "game/arena/ArenaPanels.h"
#include "game/hub/HubUpgradeManager.h"

namespace {
constexpr float kDestinationReach = 5;
constexpr float kWalkAnimSpeed = 1.75f;
}  // namespace

void ArenaCharacterMovementController::Inject(engine::di::Injector& in) {
  in.OptionalField(hubUpgradeManager);
  in.OptionalField(arenaController);
}

void ArenaCharacterMovementController::Awake() {
  if (!animator && charModel) animator = charModel->GetComponentInChildren<engine::Animator>(true);
  if (!characterCollider) characterCollider = GetComponent<engine::Collider>();
  if (movementType == MovementType::NavmeshBased && !navMeshAgent)
    navMeshAgent = GetComponent<engine::nav::NavMeshAgent>();
  // Invoke looks the method up by this string, so the name has to match the one used in OnEnable.
  RegisterMethod("ResetCharacterPosition", [this] { ResetCharacterPosition(); });
}

void ArenaCharacterMovementController::OnEnable() {
  // The last visit's boss area went with its battlefield.
  hasBossArea = false;
  SetMovementSpeed();
  // The collider stays off until ResetCharacterPosition has moved the hero, so nothing is touched
  // at the old place.
  if (characterCollider) characterCollider->SetEnabled(false);
  Invoke("ResetCharacterPosition", 0.1f);
}

void ArenaCharacterMovementController::OnDisable() { isControlsEnabled = false; }

void ArenaCharacterMovementController::SetMovementSpeed() {
  float base = 7;
  if (hubUpgradeManager)
    base = hubUpgradeManager->GetCurrentBaseMovementSpeed() +
            hubUpgradeManager->GetUpgBoostAsFloatByUpgID(HubUpgradeIds::ARENA_MOVEMENT_SPEED);
  speed.Reset(base);
  // All three start equal; later boosts change only cachedSpeed, which Update copies into
  // movementSpeed while controls are enabled.
  initialSpeed = movementSpeed = cachedSpeed = speed.Speed();
}

// A new percentage replaces the last one, whereas value boosts add up: values 1 and 2 give 3.
void ArenaCharacterMovementController::IncreaseMovementSpeedWithPercentage(int percentage) {
  speed.percentage = percentage;
  cachedSpeed = speed.Speed();
}

void ArenaCharacterMovementController::IncreaseMovementSpeedWithValue(int value) {
  speed.boosts += static_cast<float>(value);
  cachedSpeed = speed.Speed();
}

void ArenaCharacterMovementController::SetBossArea(float minX, float maxX, float minZ, float maxZ) {
  hasBossArea = true;
  bossMinX = minX;
  bossMaxX = maxX;
  bossMinZ = minZ;
  bossMaxZ = maxZ;
}

void ArenaCharacterMovementController::JoystickPanelEnabled(bool status) {
  ArenaPanels* panels = arenaController ? arenaController->panels : nullptr;
  ViewBase* view = panels ? panels->arenaJoystickPanelView : nullptr;
  if (status) {
    if (view) view->Show();
    return;
  }
  // Released even when there is no view, so a held direction does not outlast the panel.
  if (variableJoystick) variableJoystick->Release();
  if (view) view->Hide();
}

void ArenaCharacterMovementController::AgentEnabled() {
  if (navMeshAgent) navMeshAgent->SetEnabled(true);
}

// The transform is moved while the agent is off, and the agent is then enabled and warped to the
// same point, so that both agree on the position. Without a reset point the hero stays where it
// is.
void ArenaCharacterMovementController::ResetCharacterPosition() {
  if (movementType == MovementType::NavmeshBased && !navMeshAgent)
    navMeshAgent = GetComponent<engine::nav::NavMeshAgent>();
  if (navMeshAgent) {
    navMeshAgent->SetEnabled(true);
    navMeshAgent->SetEnabled(false);
  }
  if (variableJoystick) variableJoystick->Release();
  const engine::Vec3 start =
      characterResetPosTransform ? characterResetPosTransform->transform().position() : transform().position();
  if (agentDestination) agentDestination->transform().SetPosition(start);
  transform().SetPosition(start);
  AgentEnabled();
  if (navMeshAgent && navMeshAgent->isActiveAndEnabled()) navMeshAgent->Warp(start);
  if (characterCollider) characterCollider->SetEnabled(true);
}

void ArenaCharacterMovementController::SetAgentDestinationPosition(engine::Vec3 direction) {
  const engine::Vec3 target = transform().position() + direction * kDestinationReach;
  if (agentDestination) agentDestination->transform().SetPosition(target);
}

void ArenaCharacterMovementController::ClampPosition(engine::Transform& target) {
  if (!hasBossArea) return;
  engine::Vec3 p = target.position();
  // std::clamp requires each minimum not to exceed its maximum. The height is left alone.
  p.x = std::clamp(p.x, bossMinX, bossMaxX);
  p.z = std::clamp(p.z, bossMinZ, bossMaxZ);
  target.SetPosition(p);
}

void ArenaCharacterMovementController::Update() {
  if (!isControlsEnabled) {
    movementSpeed = 0;
    return;
  }
  movementSpeed = cachedSpeed;
  const float h = variableJoystick ? variableJoystick->Horizontal() : 0.0f;
  const float v = variableJoystick ? variableJoystick->Vertical() : 0.0f;
  const engine::Vec3 d = engine::vec::forward * v + engine::vec::right * h;
  SetAgentDestinationPosition(d);
  const float dt = engine::Time::deltaTime();
  if (movementType == MovementType::TransformBased) {
    const engine::Vec3 here = transform().position();
    const engine::Vec3 marker = agentDestination ? agentDestination->transform().position() : here + d * kDestinationReach;
    const engine::Vec3 toMarker = marker - here;
    const float distance = glm::length(toMarker);
    // The step never passes the marker: at speed 7 and a 0.02 s frame it is 0.14, against a lead
    // of 5 at full tilt.
    const float step = std::min(distance, movementSpeed * dt);
    // With the stick centred the marker lies on the hero, and this check avoids a division by
    // zero.
    if (distance > 1e-6f) transform().SetPosition(here + toMarker / distance * step);
  } else if (navMeshAgent && navMeshAgent->isActiveAndEnabled()) {
    navMeshAgent->Move(d * dt * movementSpeed);
  }
  ClampPosition(transform());
  const float lengthSq = glm::dot(d, d);
  if (lengthSq < 1e-10f) {
    movementSpeed = 0;
    if (animator) animator->SetSpeed(1);
    return;
  }
  const float m = std::sqrt(lengthSq);
  // Half tilt at a full speed of 7 gives 3.5, and the animator plays at 0.5 x 1.75 = 0.875.
  movementSpeed = m * cachedSpeed;
  if (animator) animator->SetSpeed(m * kWalkAnimSpeed);
}
