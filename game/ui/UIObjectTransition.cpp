/*
 * Slides, fades or scales an interface object in and out. Awake records the resting position; each
 * enable then puts the object into its starting state and, with turnOnAtStart, schedules the
 * transition. The slide's end points are derived once from the recorded position, so Awake has to
 * run before the first enable. An enum value without a case throws std::out_of_range.
 */
#include "game/ui/UIObjectTransition.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace tween = engine::tween;
using engine::Vec3;

namespace {

constexpr float kThanksButtonCheckDelay = 3.5f;
constexpr const char* kThanksButtonCheck = "ForceThanksButtonCheck";
constexpr const char* kMissingSlideInPoint = "Assign a 'customSlideInPoint' to use custom slide mode !";
constexpr const char* kMissingSlideOutPoint = "Assign a 'customSlideOutPoint' to use custom slide mode !";

std::out_of_range OutOfRange(const char* what, int value) {
  return std::out_of_range(std::string(what) + " is out of range: " + std::to_string(value));
}

}  // namespace

// Custom gives zero because its position comes from a point object, not from a direction.
Vec3 SlideDirectionVector(SlideDirection direction) {
  switch (direction) {
    case SlideDirection::Up:
      return {0, 1, 0};
    case SlideDirection::Down:
      return {0, -1, 0};
    case SlideDirection::Right:
      return {1, 0, 0};
    case SlideDirection::Left:
      return {-1, 0, 0};
    case SlideDirection::Custom:
      return {0, 0, 0};
  }
  throw OutOfRange("SlideDirection", static_cast<int>(direction));
}

void UIObjectTransition::Awake() {
  RegisterMethod(kThanksButtonCheck, [this] { ForceThanksButtonCheck(); });
  // A SetTurnOnDelayTime call made before Awake has already saved the delay to return to, and the
  // temporary one must not replace it.
  if (!initDelayStored_) initTurnOnDelayTime_ = turnOnDelayTime;
  // The resting position is taken once, since slides later move the object away from it.
  if (isInitPosSet_) return;
  if (auto* rt = GetComponent<engine::ui::RectTransform>()) rt->SyncChain();
  initPos_ = transform().position();
  isInitPosSet_ = true;
}

void UIObjectTransition::OnEnable() {
  // A leftover tween would go on changing the transform after PrepareTurnOn has set the starting
  // state.
  tween::Kill(&transform());
  if (!isSlidePosSet_) ComputeSlidePositions();
  PrepareTurnOn();
  if (turnOnAtStart) TurnOnTransitionWithDelay();
}

// A temporary delay lasts until the disable: 1 changed once to 3 is 1 again afterwards.
void UIObjectTransition::OnDisable() { turnOnDelayTime = initTurnOnDelayTime_; }

void UIObjectTransition::ComputeSlidePositions() {
  beforeSlidePos_ = SlidePosition(slideInFrom, customSlideInPoint, kMissingSlideInPoint);
  afterSlidePos_ = SlidePosition(slideOutTo, customSlideOutPoint, kMissingSlideOutPoint);
  isSlidePosSet_ = true;
}

// One full screen plus the object's own size away from where it was created: off screen.
Vec3 UIObjectTransition::SlidePosition(SlideDirection direction,
                                       const engine::Handle<engine::SceneObject>& point,
                                       const char* missingPointWarning) const {
  const Vec3 dir = SlideDirectionVector(direction);
  if (direction == SlideDirection::Custom) {
    if (auto* p = point.get()) return p->transform().position();
    // A custom slide without its point falls back to the resting position, so it covers no
    // distance.
    engine::Log::Warning(missingPointWarning);
    return initPos_;
  }
  const engine::Vec2 size = RectSize();
  const bool horizontal = direction == SlideDirection::Right || direction == SlideDirection::Left;
  // An object 200 wide on a screen 1080 wide is placed 1280 to the side of its resting position.
  const float distance = horizontal ? size.x + static_cast<float>(engine::Screen::width())
                                    : size.y + static_cast<float>(engine::Screen::height());
  return initPos_ + dir * distance;
}

void UIObjectTransition::PrepareTurnOn() {
  switch (turnOnTransition) {
    case TransitionType::Slide:
      transform().SetPosition(beforeSlidePos_);
      return;
    case TransitionType::Fade:
      transform().SetLocalScale(engine::vec::one);
      if (auto* image = GetComponent<engine::ui::Image>()) {
        // The fade runs on the image, which the kill on the transform in OnEnable does not cover.
        tween::Kill(image);
        image->SetAlpha(0);
      }
      return;
    case TransitionType::Scale:
      transform().SetLocalScale(engine::vec::zero);
      // The object is invisible at zero scale, so a later check starts the transition again if it
      // has not grown by then.
      Invoke(kThanksButtonCheck, kThanksButtonCheckDelay);
      return;
  }
  throw OutOfRange("TransitionType", static_cast<int>(turnOnTransition));
}

void UIObjectTransition::TurnOnTransitionWithDelay() {
  engine::Handle<UIObjectTransition> self(this);
  tween::DelayedCall(turnOnDelayTime, [self] {
    if (auto* t = self.get()) t->TurnOnTransition();
  }).SetLink(&gameObject());
}

void UIObjectTransition::TurnOnTransition() {
  // Activation comes before the tween is built, because OnEnable kills the transform's tweens and
  // resets the starting state.
  gameObject().SetActive(true);
  switch (turnOnTransition) {
    case TransitionType::Scale:
      transform().SetLocalScale(engine::vec::zero);
      // The tween runs on unscaled time, so it also plays while the game is paused.
      Eased(tween::DOScale(transform(), turnOnScaleValue, turnOnDuration), animEase).SetUpdate(true);
      return;
    case TransitionType::Fade:
      if (auto* image = FadeImage()) tween::DOFade(*image, turnOnFadeValue, turnOnDuration).SetUpdate(true);
      return;
    case TransitionType::Slide:
      Eased(tween::DOMove(transform(), initPos_, turnOnDuration), animEase).SetUpdate(true);
      return;
  }
  throw OutOfRange("TransitionType", static_cast<int>(turnOnTransition));
}

void UIObjectTransition::TurnOffTransition() {
  engine::Handle<UIObjectTransition> self(this);
  switch (turnOffTransition) {
    case TransitionType::Scale:
      // The object stays active at zero scale; the event tells listeners that the animation has
      // ended.
      Eased(tween::DOScale(transform(), 0.0f, turnOnDuration), turnOffAnimEase)
          .SetUpdate(true)
          .OnComplete([self] {
            if (auto* t = self.get()) t->onTurnOffScaleAnimCompleted.Invoke();
          });
      return;
    case TransitionType::Fade:
      if (auto* image = FadeImage()) tween::DOFade(*image, 0.0f, turnOffDuration).SetUpdate(true);
      return;
    case TransitionType::Slide:
      Eased(tween::DOMove(transform(), afterSlidePos_, turnOnDuration), animEase).OnComplete([self] {
        auto* t = self.get();
        if (!t) return;
        // The object is hidden before it moves to its entry point, so the jump is not seen.
        t->gameObject().SetActive(false);
        t->transform().SetPosition(t->beforeSlidePos_);
      });
      return;
  }
  throw OutOfRange("TransitionType", static_cast<int>(turnOffTransition));
}

// The delay in force is saved first, because OnDisable puts it back.
void UIObjectTransition::SetTurnOnDelayTime(float value) {
  initTurnOnDelayTime_ = turnOnDelayTime;
  initDelayStored_ = true;
  turnOnDelayTime = value;
}

// A scale below 0.5 counts as not shown: at 0 the transition is scheduled again, after another
// turnOnDelayTime, and at 1 nothing happens.
void UIObjectTransition::ForceThanksButtonCheck() {
  if (transform().localScale().x < 0.5f) TurnOnTransitionWithDelay();
}

// The custom curve, when switched on, takes the place of whichever ease the caller passes.
tween::Tween UIObjectTransition::Eased(tween::Tween t, tween::Ease ease) const {
  if (useCustomAnimCurve)
    t.SetEase(customAnimCurve);
  else
    t.SetEase(ease);
  return t;
}

// Returns null after the warning, and the callers then skip the fade.
engine::ui::Image* UIObjectTransition::FadeImage() const {
  auto* image = GetComponent<engine::ui::Image>();
  if (!image) engine::Log::Warning("If you want to fade this object, you need to add image component on it!");
  return image;
}

// Without a rectangle the size counts as zero, so a slide covers just the screen's width or
// height.
engine::Vec2 UIObjectTransition::RectSize() const {
  auto* rt = GetComponent<engine::ui::RectTransform>();
  return rt ? rt->size() : engine::Vec2(0);
}
