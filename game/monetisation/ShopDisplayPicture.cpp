/*
 * Makes a canvas image imitate a stage object by choosing a pre-turned picture and shifting the
 * image up or down. Start records the rest height and rest position, and LateUpdate measures from
 * them on later frames.
 */
#include "game/monetisation/ShopDisplayPicture.h"

#include <cmath>

#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

std::string TurnedPictureName(const std::string& sprite, int degrees) {
  return degrees == 0 ? sprite : sprite + "@" + std::to_string(degrees);
}

std::string UnturnedPictureName(const std::string& sprite) {
  // The last '@' starts the angle, so "Hero@45" gives "Hero"; a plain sprite name must not contain
  // that sign.
  const auto at = sprite.rfind('@');
  return at == std::string::npos ? sprite : sprite.substr(0, at);
}

int ShopDisplayPicture::ShownAngle() const {
  const engine::SceneObject* s = stand.get();
  if (!s) return 0;
  const float yaw = s->transform().eulerAngles().y;
  const int steps = 360 / kAngleStep;
  // A yaw of 355 rounds to step 24, which wraps to 0. A yaw of -20 rounds to step -1, and the next
  // line lifts it to 23, or 345 degrees.
  const int step = static_cast<int>(std::lround(yaw / kAngleStep)) % steps;
  return (step + steps) % steps * kAngleStep;
}

void ShopDisplayPicture::Start() {
  if (const engine::SceneObject* s = stand.get()) standRestY_ = s->transform().position().y;
  if (auto* rect = GetComponent<engine::ui::RectTransform>()) restPosition_ = rect->anchoredPosition();
}

void ShopDisplayPicture::LateUpdate() {
  const engine::SceneObject* s = stand.get();
  if (!s) return;
  auto* image = GetComponent<engine::ui::Image>();
  const int angle = ShownAngle();
  // Looked at again only when the stand turned into another step or the card changed the sprite.
  if (image && !image->sprite().empty() && (angle != shownAngle_ || image->sprite() != shownSprite_)) {
    // The old angle is cut off first, so "Hero@15" becomes "Hero@30" and not "Hero@15@30".
    const std::string turned = TurnedPictureName(UnturnedPictureName(image->sprite()), angle);
    if (turned != image->sprite() && (angle == 0 || engine::Templates::Has("Picture/" + turned)))
      image->SetSprite(turned);
    // Stored even when no picture was found, so the lookup is not repeated on every frame.
    shownAngle_ = angle;
    shownSprite_ = image->sprite();
  }
  if (auto* rect = GetComponent<engine::ui::RectTransform>()) {
    const float lift = (s->transform().position().y - standRestY_) * pixelsPerUnit;
    const engine::Vec2 want = restPosition_ + engine::Vec2(0, lift);
    if (rect->anchoredPosition() != want) rect->SetAnchoredPosition(want);
  }
}
