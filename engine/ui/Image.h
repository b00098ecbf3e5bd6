#pragma once
// A picture by sprite name (the renderer maps names to what it draws), optionally
// filled: fillAmount 0..1 shows that share of the rectangle, along the fill method.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class ImageType { Simple = 0, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
 public:
  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string name) {
    if (name == sprite_) return;
    sprite_ = std::move(name);
    Touched();
  }
  ImageType type() const { return type_; }
  void SetType(ImageType t) {
    if (AssignChanged(type_, t)) Touched();
  }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) {
    if (AssignChanged(fillMethod_, m)) Touched();
  }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float v) {
    if (AssignChanged(fillAmount_, Clamp01(v))) Touched();
  }
  // Where the fill starts: for horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
  // radial fills 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) {
    if (AssignChanged(fillOrigin_, origin)) Touched();
  }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) {
    if (AssignChanged(fillClockwise_, v)) Touched();
  }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) {
    if (AssignChanged(preserveAspect_, v)) Touched();
  }

 private:
  std::string sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine::ui
