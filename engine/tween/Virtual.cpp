#include "engine/tween/Virtual.h"

#include "engine/tween/ValueTween.h"

namespace engine::tween {

Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
  return To([from] { return from; },
            [onUpdate = std::move(onUpdate)](float v) {
              if (onUpdate) onUpdate(v);
            },
            to, duration);
}

Tween DelayedCall(float delay, Callback callback, bool ignoreTimeScale) {
  auto core = std::make_shared<detail::FunctionTween>(nullptr, nullptr);
  core->duration = std::max(0.0f, delay);
  core->ease = Ease::Linear;
  core->ignoreTimeScale = ignoreTimeScale;
  // On the step end, so the handle's OnComplete stays free for the caller.
  core->onStepComplete = std::move(callback);
  return detail::Register(std::move(core));
}

}  // namespace engine::tween
