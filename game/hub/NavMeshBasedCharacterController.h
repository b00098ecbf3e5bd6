#pragma once
// Joystick-to-agent movement of a character on the navigation mesh: the stick's direction
// (horizontal, 0, vertical) in world axes sets a destination marker 5 units ahead, the agent
// walks there at the stick's tilt times the full speed, and the animator walks ("isWalking",
// playback at tilt x 1.75) or idles ("isIdle"). The agent turns the character; the model's own
// local rotation eases back to straight. Enabling the character re-arms it: the joystick is
// shown and 0.1 s later the character is back at its start point.
#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Joystick.h"
#include "game/hub/HubPanelSeams.h"

class HubCharacterController;

namespace TarnwickPackages::NavMeshBasedCharacterControl {

class NavMeshBasedCharacterController : public engine::Component {
 public:
  bool isControlsEnabled = true;
  float movementSpeed = 6;
  float rotateSpeed = 10;
  engine::Handle<engine::ui::Joystick> variableJoystick;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::SceneObject> trackObjects;
  engine::Handle<engine::SceneObject> charModel;
  engine::Handle<engine::SceneObject> agentDestination;
  engine::Handle<engine::SceneObject> characterResetPosTransform;
  engine::Handle<engine::Rigidbody> rb;
  engine::Handle<engine::nav::NavMeshAgent> navMeshAgent;
  float cachedSpeed = 0;
  engine::Vec3 offsetVector{0};
  // The hub side of the character: its remembered area is forgotten on each reset.
  engine::Handle<HubCharacterController> hubCharacterController;

  void ResetAgentPosition();
  void TriggerOnJoyStickPointerUp();
  void VariableJoystickDisabled();
  void AgentEnabled();
  void TriggerWinAnim();
  void SetAnimationState(HubCharacterAnimState state);
  void SetControlEnable(bool enabled) { isControlsEnabled = enabled; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void StickStep();
};

}  // namespace TarnwickPackages::NavMeshBasedCharacterControl
