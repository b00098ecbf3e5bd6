#pragma once
// Clips what its object and everything below it draw, and where they can be hit, to its
// rectangle (screen-space bounds; overlay canvases). A scroll view's viewport carries one.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class RectMask2D : public Component {
 public:
  void Awake() override { host_ = RectTransform::Join(*this); }
  void OnDestroy() override { RectTransform::Leave(*this, host_); }
  void OnEnable() override { Touched(); }
  void OnDisable() override { Touched(); }

 private:
  void Touched() {
    if (RectTransform* rt = host_.get()) rt->MarkChanged(CanvasChange::Look);
  }
  Handle<RectTransform> host_;
};

}  // namespace engine::ui
