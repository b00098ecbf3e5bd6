#pragma once
// Tweens with no target: a value handed to a callback, and a delayed call.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine::tween {

// Tweens a float from `from` to `to`, calling onUpdate with each new value.
Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);

// Calls `callback` after `delay` seconds. Unscaled time unless told otherwise, so it also
// runs out while the game is paused. Kill() cancels it; Kill(true) calls it at once.
Tween DelayedCall(float delay, Callback callback, bool ignoreTimeScale = true);

}  // namespace engine::tween
