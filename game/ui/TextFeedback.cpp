/*
 * Sets up one of two labels, hides the other form and animates the label with tweens until the
 * object destroys itself. The world form rises while its scale pulses and its colour fades; the
 * canvas form is placed at a projected screen point, punches, climbs and shrinks. The completion
 * callbacks reach the component and the label through handles, which they check before use.
 */
#include "game/ui/TextFeedback.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tween = engine::tween;
using engine::Vec2;
using engine::Vec3;

namespace {

void SetUpText(engine::ui::Text& text, float minSize, float maxSize, Vec2 box, float scale) {
  text.SetEnableAutoSizing(true);
  text.SetFontSizeMin(minSize);
  text.SetFontSizeMax(maxSize);
  engine::ui::RequireRectTransform(text.gameObject()).SetSizeDelta(box);
  text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  text.transform().SetLocalScale(Vec3(scale));
}

// Tweens are killed by target, and the text and its transform are separate targets.
void KillTextTweens(engine::ui::Text& text) {
  tween::Kill(&text);
  tween::Kill(&text.transform());
}

}  // namespace

void TextFeedback::ApplyFeedbackFromWordSpace(const std::string& text, Vec3 target, engine::Color textColor) {
  engine::ui::Text* label = worldText.get();
  if (!label) return;
  SetUpText(*label, 1, 5, {5, 2}, startSize);
  if (auto* cam = engine::camera::Camera::main()) transform().LookAt(cam->transform().position());
  if (auto* canvasLabel = canvasText.get())
    if (auto* canvasPart = canvasLabel->gameObject().parent()) canvasPart->SetActive(false);

  label->SetColor(textColor);
  label->SetText(text);

  engine::Transform& tr = label->transform();
  // With duration 1 the scale takes 0.5 s to reach maxSize and 0.5 s to return to startSize.
  const float half = duration * 0.5f;
  tween::NewSequence()
      .Append(tween::DOScale(tr, maxSize, half))
      .Append(tween::DOScale(tr, startSize, half))
      .SetTarget(&tr);

  // The start position has to be set before the rise is built, because the end height is computed
  // from it: y 2 with ascendDistance 3 ends at 5.
  tr.SetPosition(target + startOffset);
  engine::Handle<TextFeedback> self(this);
  engine::Handle<engine::ui::Text> textHandle(label);
  tween::DOMoveY(tr, tr.position().y + ascendDistance, duration)
      .SetEase(tween::Ease::OutQuart)
      .OnComplete([self, textHandle] {
        if (auto* t = textHandle.get()) KillTextTweens(*t);
        if (auto* s = self.get()) s->DestroySelf();
      });

  // The fade waits for one half of the duration and fills the other, so it ends together with the
  // rise.
  const float fadeDuration = half;
  tween::DelayedCall(half, [textHandle, fadeDuration] {
    if (auto* t = textHandle.get()) tween::DOFade(*t, 0.0f, fadeDuration).SetEase(tween::Ease::OutQuart);
  }).SetLink(&label->gameObject());
}

void TextFeedback::ApplyFeedbackFromCanvas(const std::string& text, engine::Color textColor, Vec3 spawnSize,
                                           float punchAmount, Vec3 spawnOffset) {
  engine::ui::Text* label = canvasText.get();
  if (!label) return;
  if (auto* worldLabel = worldText.get()) worldLabel->gameObject().SetActive(false);
  SetUpText(*label, 18, 72, {300, 300}, startSize);

  label->SetColor(textColor);
  label->SetText(text);

  engine::Transform& tr = label->transform();
  if (auto* cam = engine::camera::Camera::main()) {
    const Vec3 spawnPoint = swerveClampPoint ? swerveClampPoint->CurrentMaxClampPosition() : Vec3(0);
    const Vec3 screen = cam->WorldToScreenPoint(spawnPoint + spawnOffset);
    // Only x and y come from the projection; the label keeps its own depth.
    tr.SetPosition({screen.x, screen.y, tr.position().z});
  }

  tr.SetLocalScale(spawnSize);
  tween::Kill(&tr, true);
  engine::Handle<engine::SceneObject> textObj(&label->gameObject());
  // The punch is a share of the spawn size: size 2 with punchAmount 0.1 punches by 0.2. The
  // completion then sets the exact size again.
  tween::DOPunchScale(tr, spawnSize * punchAmount, 0.25f, 1, 0).OnComplete([textObj, spawnSize] {
    if (auto* o = textObj.get()) o->transform().SetLocalScale(spawnSize);
  });

  engine::ui::RectTransform& rt = engine::ui::RequireRectTransform(label->gameObject());
  engine::ui::RectTransform* rtp = &rt;
  engine::Handle<TextFeedback> self(this);
  engine::Handle<engine::ui::Text> textHandle(label);
  // The climb is relative to the current height: from y 40 with a distance of 150 it ends at 190.
  // The setter reads x anew at each step, so only y is changed.
  tween::To([rtp] { return rtp->anchoredPosition().y; },
            [rtp](float y) {
              rtp->SetAnchoredPosition({rtp->anchoredPosition().x, y});
            },
            canvasAscendDistance, canvasDuration)
      .SetRelative()
      .SetEase(tween::Ease::Linear)
      .SetTarget(rtp)
      .OnComplete([self, textHandle, rtp] {
        auto* t = textHandle.get();
        if (!t) return;
        // The label's other tweens are dropped first, so nothing else drives the scale during the
        // closing shrink. The object is destroyed only when that shrink ends, 0.2 s later.
        KillTextTweens(*t);
        tween::Kill(rtp);
        tween::DOScale(t->transform(), 0.2f, 0.2f).SetEase(tween::Ease::InBack).OnComplete([self] {
          if (auto* s = self.get()) s->DestroySelf();
        });
      });
}

void TextFeedback::DestroySelf() { world().Destroy(&gameObject()); }
