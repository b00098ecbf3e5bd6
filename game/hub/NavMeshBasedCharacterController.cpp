/*
 * Each frame the joystick's tilt becomes a destination and a speed for the navigation agent, and
 * the agent does the actual moving. Awake keeps the configured speed in cachedSpeed, Update
 * restores it, StickStep scales it, and the result goes to the agent last. Enabling the character
 * schedules ResetAgentPosition by name, which puts character, marker and agent back at one point
 * and clears the stick.
 */
#include "game/hub/NavMeshBasedCharacterController.h"

#include "engine/core/Time.h"
#include "game/hub/HubCharacterController.h"

namespace TarnwickPackages::NavMeshBasedCharacterControl {

namespace {
constexpr float kDestinationReach = 5;
constexpr float kWalkAnimSpeed = 1.75f;
}  // namespace

void NavMeshBasedCharacterController::Awake() {
  // This is the full speed from here on. Update overwrites movementSpeed, so a later change of
  // pace has to go into cachedSpeed.
  cachedSpeed = movementSpeed;
  if (!rb) rb = GetComponent<engine::Rigidbody>();
  if (!navMeshAgent) navMeshAgent = GetComponent<engine::nav::NavMeshAgent>();
  if (!animator && charModel) animator = charModel->GetComponentInChildren<engine::Animator>(true);
  if (trackObjects) offsetVector = trackObjects->transform().position() - transform().position();
  // Invoke finds the method by this string, so it must match the one in OnEnable.
  RegisterMethod("ResetAgentPosition", [this] { ResetAgentPosition(); });
}

void NavMeshBasedCharacterController::OnEnable() {
  Invoke("ResetAgentPosition", 0.1f);
  if (variableJoystick) variableJoystick->gameObject().SetActive(true);
}

void NavMeshBasedCharacterController::Update() {
  if (isControlsEnabled) {
    if (rb) rb->SetIsKinematic(false);
    movementSpeed = cachedSpeed;
    StickStep();
  } else {
    // StickStep is skipped here and the agent keeps its last destination, so the zero speed is
    // what holds it still.
    movementSpeed = 0;
    if (animator) animator->SetBool("isWalking", false);
  }
  if (navMeshAgent) navMeshAgent->speed = movementSpeed;
}

void NavMeshBasedCharacterController::StickStep() {
  const float h = variableJoystick ? variableJoystick->Horizontal() : 0.0f;
  const float v = variableJoystick ? variableJoystick->Vertical() : 0.0f;
  // With the default speed 6, a stick at (0.3, 0.4) has length 0.5: the marker lands 2.5 units
  // ahead and the speed becomes 3.
  const engine::Vec3 dir = engine::Vec3(1, 0, 0) * h + engine::Vec3(0, 0, 1) * v;
  const engine::Vec3 here = transform().position();
  if (agentDestination) agentDestination->transform().SetPosition(here + dir * kDestinationReach);
  engine::nav::NavMeshAgent* agent = navMeshAgent.get();
  if (!agent || !agent->isActiveAndEnabled()) return;
  agent->SetDestination(agentDestination ? agentDestination->transform().position() : here + dir * kDestinationReach);
  const float lengthSq = glm::dot(dir, dir);
  if (lengthSq < 1e-10f) {
    movementSpeed = 0;
    if (animator) animator->SetSpeed(1);
    if (rb) rb->SetVelocity(engine::Vec3(0));
    if (animator) {
      animator->SetBool("isIdle", true);
      animator->SetBool("isWalking", false);
    }
  } else {
    // A stick at (1, 1) has length 1.41; the cap keeps diagonals from exceeding full speed.
    const float m = std::min(1.0f, std::sqrt(lengthSq));
    movementSpeed = m * cachedSpeed;
    if (animator) {
      animator->SetBool("isWalking", true);
      animator->SetSpeed(m * kWalkAnimSpeed);
      animator->SetBool("isIdle", false);
    }
  }
  if (charModel) {
    engine::Transform& model = charModel->transform();
    // The clamp stops a long frame from overshooting: at rotateSpeed 10, a frame of 0.1 s or more
    // snaps the model straight.
    const float t = std::clamp(engine::Time::deltaTime() * rotateSpeed, 0.0f, 1.0f);
    model.SetLocalRotation(glm::slerp(model.localRotation(), engine::Identity(), t));
  }
  if (trackObjects) trackObjects->transform().SetPosition(transform().position() + offsetVector);
}

void NavMeshBasedCharacterController::ResetAgentPosition() {
  // The agent is enabled first because the warp below is skipped for an inactive one.
  AgentEnabled();
  if (hubCharacterController) hubCharacterController->ResetCharacterCollisionDetection();
  VariableJoystickDisabled();
  // Without a reset point the character stays where it stands, but its path and stick are still
  // cleared.
  const engine::Vec3 start =
      characterResetPosTransform ? characterResetPosTransform->transform().position() : transform().position();
  if (agentDestination) agentDestination->transform().SetPosition(start);
  if (!navMeshAgent) navMeshAgent = GetComponent<engine::nav::NavMeshAgent>();
  transform().SetPosition(start);
  if (navMeshAgent && navMeshAgent->isActiveAndEnabled()) {
    navMeshAgent->Warp(start);
    navMeshAgent->ResetPath();
  }
  if (variableJoystick) variableJoystick->gameObject().SetActive(true);
}

void NavMeshBasedCharacterController::TriggerOnJoyStickPointerUp() {
  if (variableJoystick) variableJoystick->Release();
}

void NavMeshBasedCharacterController::VariableJoystickDisabled() {
  if (!variableJoystick) return;
  variableJoystick->gameObject().SetActive(false);
  TriggerOnJoyStickPointerUp();
}

void NavMeshBasedCharacterController::AgentEnabled() {
  if (navMeshAgent) navMeshAgent->SetEnabled(true);
}

void NavMeshBasedCharacterController::TriggerWinAnim() {
  if (!animator) return;
  // The win animation starts only from one of these two idle states; in others the call does
  // nothing.
  if (animator->IsInState(0, "A_Idle_04a") || animator->IsInState(0, "A_BlackSmithIdle")) animator->SetTrigger("win");
}

void NavMeshBasedCharacterController::SetAnimationState(HubCharacterAnimState state) {
  if (animator) animator->SetBool("isBlackSmithIdle", state != HubCharacterAnimState::NormalIdle);
}

}  // namespace TarnwickPackages::NavMeshBasedCharacterControl
