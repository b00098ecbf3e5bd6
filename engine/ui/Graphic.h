#pragma once
// Base of everything a canvas draws. The colour's alpha is the graphic's own fade
// (alpha()/SetAlpha are what fade tweens drive); the colour drawn is finalColor():
// colour × the transition tint of a selectable × the cross-fade alpha of a toggle ×
// the alpha of the enclosing canvas groups. A graphic lives on a RectTransform (one is
// added when it wakes without one).
#include "engine/core/Component.h"
#include "engine/ui/Changed.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) {
    if (AssignChanged(color_, c)) Touched();
  }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) {
    if (AssignChanged(color_.a, a)) Touched();
  }
  // Whether pointer events can hit it.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) {
    if (AssignChanged(raycastTarget_, v)) Touched();
  }

  Color tint() const { return tint_; }
  void SetTint(Color c) {
    if (AssignChanged(tint_, c)) Touched();
  }
  float crossFadeAlpha() const { return crossFadeAlpha_; }
  void SetCrossFadeAlpha(float a) {
    if (AssignChanged(crossFadeAlpha_, a)) Touched();
  }

  Color finalColor() const;
  // The same with the canvas groups' combined alpha already known.
  Color ComposeColor(float groupAlpha) const;
  float finalAlpha() const { return finalColor().a; }

  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  // Counts every change to how it looks, so a drawer may keep what it built until then.
  unsigned version() const { return version_; }

  void Awake() override;
  void OnEnable() override { Touched(); }
  void OnDisable() override { Touched(); }
  void OnDestroy() override;

 protected:
  // How it looks changed: its canvas draws it again.
  void Touched();

 private:
  Handle<RectTransform> host_;
  unsigned version_ = 0;
  Color color_ = Color::White();
  Color tint_ = Color::White();
  float crossFadeAlpha_ = 1;
  bool raycastTarget_ = true;
};

}  // namespace engine::ui
