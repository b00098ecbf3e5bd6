#pragma once
// The canvas face of an object on the shop's display stage. The stage is a set of plain
// objects in the world (no renderer) that the shop's presentation components move: platforms
// a rotator turns, objects that bob. The shop is drawn on a canvas, so each stage object is
// shown by an image on a card that follows it:
// - its turn picks the picture of the model seen at that angle, in steps of kAngleStep
//   degrees ("<sprite>@<degrees>", TurnedPictureName; the image keeps its own sprite at 0
//   and wherever no such picture is registered);
// - its height above where it stood on the first frame lifts the image by pixelsPerUnit
//   canvas units per world unit.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

// The sprite of the picture of `sprite` turned by `degrees` (0: the sprite itself).
std::string TurnedPictureName(const std::string& sprite, int degrees);
// The sprite a turned picture was made from.
std::string UnturnedPictureName(const std::string& sprite);

class ShopDisplayPicture : public engine::Component {
 public:
  static constexpr int kAngleStep = 15;
  engine::Handle<engine::SceneObject> stand;
  float pixelsPerUnit = 60;

  // The angle, a multiple of kAngleStep in [0, 360), the stand is shown at.
  int ShownAngle() const;

  void Start() override;
  void LateUpdate() override;

 private:
  float standRestY_ = 0;
  int shownAngle_ = -1;
  std::string shownSprite_;
  engine::Vec2 restPosition_{0, 0};
};
