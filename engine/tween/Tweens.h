#pragma once
// The whole tweening library in one include.
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/FadeFill.h"
#include "engine/tween/Punch.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/tween/Virtual.h"
