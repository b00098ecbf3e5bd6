/*
 * Runs the boss area from the hero's entry to the start of the fight, and draws the lane that
 * warns of a charge. BossAreaTrigger reacts to the hero once, starts the fight, passes the bounds
 * held by BossArea to the hero's movement and fires onTriggered. BossCinematicController takes
 * control from the player, shows the boss, gives control back, enables the boss and closes the
 * door. BossChargeIndicator is separate: it is played, closed with a fade and returned to a pool,
 * so it restores its starting look before each use.
 */
#include "game/arena/BossArea.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/arena/BossBase.h"
#include "game/arena/BossMovementController.h"
#include "game/arena/BossSkillBase.h"
#include "game/foundation/CamTransitionHandler.h"

namespace {
// An unset marker counts as 0, so an area with no markers clamps points to x 0 and z 0.
float MarkerX(const engine::Handle<engine::SceneObject>& m) { return m ? m->transform().position().x : 0.f; }
float MarkerZ(const engine::Handle<engine::SceneObject>& m) { return m ? m->transform().position().z : 0.f; }

// The hero's collider may sit on a child object, so descendants of the hero count as well.
bool CarriesHero(const engine::Collider& other, IArenaHero* hero) {
  if (!hero) return false;
  const engine::SceneObject& heroObject = hero->HeroTransform().gameObject();
  const engine::SceneObject& touched = other.gameObject();
  return &touched == &heroObject || touched.IsDescendantOf(&heroObject);
}
}  // namespace

float BossArea::GetMinClampPointX() const { return MarkerX(minClampPointX); }
float BossArea::GetMaxClampPointX() const { return MarkerX(maxClampPointX); }
float BossArea::GetMinClampPointZ() const { return MarkerZ(minClampPointZ); }
float BossArea::GetMaxClampPointZ() const { return MarkerZ(maxClampPointZ); }

engine::Vec3 BossArea::Clamp(engine::Vec3 p) const {
  // Written as max-then-min so that markers set the wrong way round still give a point.
  p.x = std::min(std::max(p.x, GetMinClampPointX()), GetMaxClampPointX());
  // With min 5 and max -5, a value of 0 goes to 5 and then to -5, so crossed markers pin the point
  // to the max marker. The height is left alone.
  p.z = std::min(std::max(p.z, GetMinClampPointZ()), GetMaxClampPointZ());
  return p;
}

// Hides the markers but keeps them, since the bounds are read from their transforms on each call.
void BossArea::Start() {
  for (auto* m : {&minClampPointX, &maxClampPointX, &minClampPointZ, &maxClampPointZ})
    if (*m) (*m)->SetActive(false);
}

void BossAreaTrigger::Inject(engine::di::Injector& in) {
  in.OptionalField(arenaController);
  in.OptionalField(arenaCharacterController);
  in.OptionalField(arenaCharacterMovementController);
}

void BossAreaTrigger::Start() {
  if (triggerMesh) triggerMesh->visible = false;
}

bool BossAreaTrigger::IsHero(const engine::Collider& other) const {
  return CarriesHero(other, arenaCharacterController);
}

void BossAreaTrigger::OnTriggerEnter(engine::Collider& other) { Trigger(other); }

void BossAreaTrigger::Trigger(engine::Collider& other) {
  if (!IsHero(other)) return;
  // Done before anything else, so a second collider of the hero, or a later entry, does not start
  // the fight again.
  for (auto* c : gameObject().GetComponents<engine::Collider>()) c->SetEnabled(false);
  if (arenaController) arenaController->StartBossFight();
  if (arenaCharacterMovementController && bossArea) {
    BossArea& a = *bossArea;
    arenaCharacterMovementController->SetBossArea(a.GetMinClampPointX(), a.GetMaxClampPointX(),
                                                  a.GetMinClampPointZ(), a.GetMaxClampPointZ());
  }
  onTriggered.Invoke();
}

// Zero local rotation is the closed pose, and SetInitialRot gives the open one at -90 and 90
// degrees. Each leaf has its own time and easing, so they may shut at different moments.
void BossDoor::CloseDoor() {
  if (leftDoor)
    engine::tween::DOLocalRotate(leftDoor->transform(), engine::Vec3{0}, leftDoorCloseTime).SetEase(leftDoorCloseEase);
  if (rightDoor)
    engine::tween::DOLocalRotate(rightDoor->transform(), engine::Vec3{0}, rightDoorCloseTime)
        .SetEase(rightDoorCloseEase);
}

void BossDoor::SetInitialRot() {
  if (leftDoor) leftDoor->transform().SetLocalEulerAngles({0, -90, 0});
  if (rightDoor) rightDoor->transform().SetLocalEulerAngles({0, 90, 0});
}

void BossCinematicController::Inject(engine::di::Injector& in) {
  in.OptionalField(arenaCharacterController);
  in.OptionalField(camTransitionHandler);
  in.OptionalField(arenaCharacterMovementController);
}

// Relies on this object being a direct child of the battlefield root. A boss that is not found is
// looked for again on the next call.
BossBase* BossCinematicController::FindBoss() {
  if (!boss) {
    // The boss is placed under the battlefield's enemy root, beside this area.
    engine::SceneObject* battlefield = gameObject().parent();
    if (battlefield) boss = battlefield->GetComponentInChildren<BossBase>(true);
  }
  return boss.get();
}

void BossCinematicController::StartBossCinematicRoutine() {
  BossBase* b = FindBoss();
  BossMovementController* movement = b ? b->GetBossMovementController() : nullptr;
  if (!cinematicEnabled) {
    if (movement) movement->BossFightEnabled();
    return;
  }
  // The id is not cleared when the routine ends, so a second call does not replay the scene.
  if (bossCinematicRoutine != 0) return;
  bossCinematicRoutine = StartRoutine(BossCinematicRoutine());
}

// Control is taken here and given back after the third wait, so an early exit added between them
// must restore both the joystick panel and control. With times of 1, 3 and 1 seconds, the player
// waits 5.
engine::Routine BossCinematicController::BossCinematicRoutine() {
  if (arenaCharacterMovementController) {
    arenaCharacterMovementController->JoystickPanelEnabled(false);
    arenaCharacterMovementController->SetControlEnable(false);
  }
  if (camTransitionHandler)
    camTransitionHandler->SetVirtualCamBlendValues(bossCameraZoomInTransitionTime, bossCameraTransitionEase);
  engine::Handle<BossBase> b(FindBoss());
  // Looked up afresh at each use, because the boss or its camera may be gone after a wait.
  // Capturing b by reference works because it lives in the coroutine frame.
  auto camera = [&b]() -> engine::SceneObject* {
    BossMovementController* m = b ? b->GetBossMovementController() : nullptr;
    return m && m->GetBossCamera() ? &m->GetBossCamera()->gameObject() : nullptr;
  };
  if (engine::SceneObject* cam = camera()) cam->SetActive(true);
  co_await engine::WaitForSeconds{bossCameraZoomInTransitionTime};

  if (b) b->TriggerCinematicAnim();
  onAnimationStarted.Invoke();
  co_await engine::WaitForSeconds{bossAnimTime};

  onAnimationFinished.Invoke();
  if (camTransitionHandler)
    camTransitionHandler->SetVirtualCamBlendValues(bossCameraZoomOutTransitionTime, bossCameraTransitionEase);
  if (engine::SceneObject* cam = camera()) cam->SetActive(false);
  co_await engine::WaitForSeconds{bossCameraZoomOutTransitionTime};

  if (arenaCharacterMovementController) {
    arenaCharacterMovementController->JoystickPanelEnabled(true);
    arenaCharacterMovementController->SetControlEnable(true);
  }
  if (b)
    if (BossMovementController* m = b->GetBossMovementController()) m->BossFightEnabled();
  if (bossAreaDoor) bossAreaDoor->CloseDoor();
}

void BossChargeIndicator::Inject(engine::di::Injector& in) { in.OptionalField(arenaCharacterController); }

engine::Vec2 BossChargeIndicator::SizeOf(const engine::MeshRenderer* renderer) const {
  if (!renderer) return {0, 0};
  engine::Vec3 s = renderer->transform().localScale();
  return {s.x, s.z};
}

// Size y is the length and goes to the z scale; the height scale is kept. A length of 6 puts the
// centre at z 3, so the near end stays at the origin while the lane grows.
void BossChargeIndicator::SetSize(engine::MeshRenderer* renderer, engine::Vec2 size) {
  if (!renderer) return;
  engine::Transform& t = renderer->transform();
  engine::Vec3 s = t.localScale();
  t.SetLocalScale({size.x, s.y, size.y});
  // The lane starts at the indicator's origin and runs forward.
  engine::Vec3 p = t.localPosition();
  t.SetLocalPosition({p.x, p.y, size.y * 0.5f});
}

engine::Vec2 BossChargeIndicator::LaneSize() const { return SizeOf(indicatorRenderer.get()); }

void BossChargeIndicator::Awake() {
  initialIndicatorRendererSize = SizeOf(indicatorRenderer.get());
  // The margin of the background around the lane: a background of 2.4 by 1.4 and a lane of 2 by 1
  // give 0.4 by 0.4, which is added at every length.
  offset = SizeOf(indicatorBGRenderer.get()) - initialIndicatorRendererSize;
  if (indicatorRenderer) initialIndicatorColor = indicatorRenderer->color;
  if (indicatorBGRenderer) initialIndicatorBGColor = indicatorBGRenderer->color;
  remembered_ = true;
}

void BossChargeIndicator::OnEnable() {
  // Before Awake has stored the sizes, a reset would apply values that were never measured.
  if (!remembered_) return;
  SetSize(indicatorRenderer.get(), initialIndicatorRendererSize);
  SetSize(indicatorBGRenderer.get(), initialIndicatorRendererSize + offset);
}

void BossChargeIndicator::OnDisable() { lengthTween.Kill(); }

// Close fades the alpha to 0, so the colours are restored first. The lane then grows evenly: from
// 1 to 9 over 2 seconds, it is 5 long after 1 second.
void BossChargeIndicator::PlayIndicatorAnim(float length, float animTime) {
  if (indicatorRenderer) indicatorRenderer->color = initialIndicatorColor;
  if (indicatorBGRenderer) indicatorBGRenderer->color = initialIndicatorBGColor;
  SetSize(indicatorRenderer.get(), initialIndicatorRendererSize);
  SetSize(indicatorBGRenderer.get(), initialIndicatorRendererSize + offset);
  lengthTween.Kill();
  engine::Handle<BossChargeIndicator> self(this);
  const float startWidth = initialIndicatorRendererSize.y;
  // "Width" is the lane's length along its forward axis.
  lengthTween = engine::tween::To(
                    [startWidth] { return startWidth; },
                    [self](float w) {
                      // The tween may outlive the indicator, so it holds a handle and stops
                      // touching anything once that is empty.
                      if (!self) return;
                      BossChargeIndicator& i = *self;
                      engine::Vec2 lane{i.initialIndicatorRendererSize.x, w};
                      i.SetSize(i.indicatorRenderer.get(), lane);
                      i.SetSize(i.indicatorBGRenderer.get(), lane + i.offset);
                    },
                    length, animTime)
                    .SetEase(engine::tween::Ease::Linear)
                    .SetTarget(this);
  if (arenaCharacterController) {
    engine::Vec3 hero = arenaCharacterController->HeroTransform().position();
    // Levelling the target turns the lane without tilting it. It is aimed once per play, and the
    // check below skips a target at the same spot, which has no direction.
    hero.y = transform().position().y;
    if (glm::length(hero - transform().position()) > 0.00001f) transform().LookAt(hero);
  }
}

// Both renderers fade over 0.1 seconds after a delay of 0.05. The lane's fade carries the
// completion, so the object goes back to the pool after about 0.15 seconds.
void BossChargeIndicator::Close() {
  engine::Handle<BossChargeIndicator> self(this);
  auto fade = [](engine::MeshRenderer* r) {
    if (!r) return engine::tween::Tween{};
    engine::Handle<engine::MeshRenderer> h(r);
    const float from = r->color.a;
    return engine::tween::To(
               [from] { return from; },
               [h](float a) {
                 if (h) h->color.a = a;
               },
               0.f, 0.1f)
        .SetDelay(0.05f)
        .SetEase(engine::tween::Ease::Linear)
        .SetTarget(r);
  };
  fade(indicatorBGRenderer.get());
  engine::tween::Tween laneFade = fade(indicatorRenderer.get());
  auto done = [self] {
    if (!self) return;
    BossChargeIndicator& i = *self;
    i.lengthTween.Kill();
    i.SetSize(i.indicatorRenderer.get(), i.initialIndicatorRendererSize);
    i.world().Service<SkillSystemBoss::BossSkillPools>().Return(&i.gameObject());
  };
  // Without a lane renderer the tween is empty and would never complete, so the return to the pool
  // happens at once.
  if (laneFade.IsActive())
    laneFade.OnComplete(done);
  else
    done();
}
