/*
 * Works out screen pixels per canvas unit, and marks the canvas's structure as changed when a
 * scaler comes or goes.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
constexpr float kMinScale = 1e-4f;
}

// Structure rather than Layout, since a canvas tree looks up its scaler only when it is flattened.
void CanvasScaler::Awake() { RectTransform::MarkChangedAt(gameObject(), CanvasChange::Structure); }
void CanvasScaler::OnDestroy() { RectTransform::MarkChangedAt(gameObject(), CanvasChange::Structure); }

float CanvasScaler::ComputeScaleFactor(Vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, kMinScale);
  // At least 1 on each axis keeps the division and the logarithms below finite.
  Vec2 ref = glm::max(referenceResolution, Vec2(1));
  Vec2 ratio = glm::max(screen, Vec2(1)) / ref;
  float s = 1;
  switch (screenMatchMode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
      float t = Clamp01(matchWidthOrHeight);
      // Ratios 2 and 0.5 at t = 0.5 give 1; a plain average would give 1.25.
      s = std::exp2(LerpUnclamped(std::log2(ratio.x), std::log2(ratio.y), t));
      break;
    }
    case ScreenMatchMode::Expand:
      s = std::min(ratio.x, ratio.y);
      break;
    case ScreenMatchMode::Shrink:
      s = std::max(ratio.x, ratio.y);
      break;
  }
  return std::max(s, kMinScale);
}

}  // namespace engine::ui
