#pragma once
// The swordman's animator controller and pose table, read from assets/anim. The player's
// triggers ("idle", "walk", "win", "jump", "winOnMerge") and bools ("isRotate",
// "doubleHand"); "A_Idle" is the idle state. A file that does not read logs its fault and
// gives nothing, so the swordman stands unposed.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/PoseDriver.h"

std::shared_ptr<const engine::AnimatorController> SwordmanAnimatorController();
std::shared_ptr<const engine::PoseTable> SwordmanPoseTable();
