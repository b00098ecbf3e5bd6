#pragma once
// The swordman's animator controller: the runner player's triggers ("idle", "walk", "win",
// "jump", "winOnMerge") and bools ("isRotate", "doubleHand"); "A_Idle" is the idle state.
#include <memory>

#include "engine/anim/Animator.h"

std::shared_ptr<const engine::AnimatorController> SwordmanAnimatorController();
