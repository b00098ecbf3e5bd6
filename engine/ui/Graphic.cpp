/*
 * Multiplies a graphic's colours into the one drawn, and reports look changes to the canvas
 * through the rectangle joined in Awake and left in OnDestroy.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Color Graphic::finalColor() const { return ComposeColor(CanvasGroup::CombinedAlpha(gameObject())); }

Color Graphic::ComposeColor(float groupAlpha) const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b,
          color_.a * tint_.a * crossFadeAlpha_ * groupAlpha};
}

// Before Awake there is no host_, so the object is searched.
RectTransform* Graphic::rectTransform() const { return host_ ? host_.get() : GetComponent<RectTransform>(); }

void Graphic::Touched() {
  ++version_;
  // Without a host only the version rises.
  if (RectTransform* rt = host_.get()) rt->MarkChanged(CanvasChange::Look);
}

void Graphic::Awake() { host_ = RectTransform::Join(*this); }
void Graphic::OnDestroy() { RectTransform::Leave(*this, host_); }
Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

}  // namespace engine::ui
