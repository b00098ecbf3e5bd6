#include "game/runner/RunnerAnimator.h"

#include "game/runner/player/RunnerNames.h"

namespace {
using engine::AnimatorCondition;
using engine::AnimatorParameterType;
using engine::ConditionMode;

engine::AnimatorTransition To(const char* from, const char* to, std::vector<AnimatorCondition> when) {
  engine::AnimatorTransition t;
  t.from = from;
  t.to = to;
  t.conditions = std::move(when);
  return t;
}
}  // namespace

std::shared_ptr<const engine::AnimatorController> SwordmanAnimatorController() {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Swordman";
    for (const char* trigger :
         {RunnerAnim::IDLE, RunnerAnim::WALK, RunnerAnim::WIN, RunnerAnim::JUMP, RunnerAnim::WIN_ON_MERGE})
      c->parameters.push_back({trigger, AnimatorParameterType::Trigger});
    for (const char* flag : {RunnerAnim::IS_ROTATE, RunnerAnim::DOUBLE_HAND})
      c->parameters.push_back({flag, AnimatorParameterType::Bool});
    c->clips = {{"Idle", 1.6f, true, {}},   {"Run", 0.6f, true, {}}, {"Spin", 0.5f, true, {}},
                {"Jump", 1.0f, false, {}},  {"Win", 1.2f, true, {}}, {"WinOnMerge", 1.0f, false, {}}};
    engine::AnimatorLayer base;
    base.name = "Base";
    base.defaultState = RunnerAnim::IDLE_STATE;
    base.states = {{RunnerAnim::IDLE_STATE, "Idle", 1}, {"A_Run", "Run", 1},   {"A_Spin", "Spin", 1},
                   {"A_Jump", "Jump", 1},                {"A_Win", "Win", 1}, {"A_WinOnMerge", "WinOnMerge", 1}};
    const AnimatorCondition rotating{ConditionMode::If, RunnerAnim::IS_ROTATE, 0};
    const AnimatorCondition still{ConditionMode::IfNot, RunnerAnim::IS_ROTATE, 0};
    base.transitions = {
        To("", RunnerAnim::IDLE_STATE, {{ConditionMode::If, RunnerAnim::IDLE, 0}}),
        To("", "A_Win", {{ConditionMode::If, RunnerAnim::WIN, 0}}),
        To("", "A_Jump", {{ConditionMode::If, RunnerAnim::JUMP, 0}}),
        To("", "A_Run", {{ConditionMode::If, RunnerAnim::WALK, 0}}),
        To(RunnerAnim::IDLE_STATE, "A_WinOnMerge", {{ConditionMode::If, RunnerAnim::WIN_ON_MERGE, 0}}),
        To(RunnerAnim::IDLE_STATE, "A_Spin", {rotating}),
        To("A_Run", "A_Spin", {rotating}),
        To("A_Spin", "A_Run", {still}),
    };
    auto back = To("A_WinOnMerge", RunnerAnim::IDLE_STATE, {});
    back.hasExitTime = true;
    base.transitions.push_back(back);
    c->layers.push_back(base);
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  return controller;
}
