#pragma once
// Scales a root canvas to the screen. With ScaleWithScreenSize the canvas keeps a
// reference resolution: MatchWidthOrHeight blends (in log space) between fitting the
// width (0) and fitting the height (1); Expand fits the whole reference area on screen;
// Shrink fills the screen with it. ConstantPixelSize uses scaleFactor as it is.
#include "engine/core/Component.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

class CanvasScaler : public Component {
 public:
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vec2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;

  // Canvas units to screen pixels for this screen size; always above zero.
  float ComputeScaleFactor(Vec2 screenSize) const;

  // The canvas on this object looks for its scaler again.
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace engine::ui
