#pragma once
// Base of everything a canvas draws. The colour's alpha is the graphic's own fade
// (alpha()/SetAlpha are what fade tweens drive); the colour drawn is finalColor():
// colour × the transition tint of a selectable × the cross-fade alpha of a toggle ×
// the alpha of the enclosing canvas groups. A graphic lives on a RectTransform (one is
// added when it wakes without one).
#include "engine/core/Component.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  // Whether pointer events can hit it.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }

  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }
  float crossFadeAlpha() const { return crossFadeAlpha_; }
  void SetCrossFadeAlpha(float a) { crossFadeAlpha_ = a; }

  Color finalColor() const;
  // The same with the canvas groups' combined alpha already known.
  Color ComposeColor(float groupAlpha) const;
  float finalAlpha() const { return finalColor().a; }

  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  Handle<RectTransform> host_;
  Color color_ = Color::White();
  Color tint_ = Color::White();
  float crossFadeAlpha_ = 1;
  bool raycastTarget_ = true;
};

}  // namespace engine::ui
