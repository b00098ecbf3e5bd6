/*
 * Spins a reward sword until it is claimed, then carries it to a hand through chained tweens.
 * Collect parents it to the target, jumps it there, reparents it to the main sword and slides it
 * to local zero. Only when that slide ends does the old model disappear and the hand record the
 * new object. GenerateToMainSword reaches the seated pose at once, without tweens.
 */
#include "game/runner/player/LevelEndSword.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Keys.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/player/MainSword.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/PlayerSword.h"
#include "game/runner/player/SwordController.h"

namespace tween = engine::tween;
using engine::Vec3;

void LevelEndSword::Update() {
  // Scaled by frame time, so 90 degrees per second gives 1.5 degrees in a frame of 1/60 second.
  if (isIdleSpinning) transform().Rotate({0, idleSpinSpeed * world().clock().deltaTime, 0});
}

void LevelEndSword::GenerateToMainSword() {
  isIdleSpinning = false;
  if (auto* n = scaleNormalizer.get()) world().Destroy(n);
  transform().SetLocalPosition(Vec3(0));
  transform().SetLocalRotation(engine::Identity());
  transform().SetLocalScale(Vec3(1));
  if (auto* p = modelParent.get()) p->transform().SetLocalEulerAngles({-90, 0, 0});
}

// Returns null when no template name was set, when nothing could be instantiated, or when the copy
// holds no LevelEndSword. The search includes inactive children.
LevelEndSword* LevelEndSword::Duplicate() {
  if (templateName.empty()) return nullptr;
  engine::SceneObject* copy =
      engine::Templates::Instantiate(world(), templateName, transform().position(), transform().rotation());
  return copy ? copy->GetComponentInChildren<LevelEndSword>(true) : nullptr;
}

void LevelEndSword::Collect(MainSword& mainSword, engine::SceneObject* collectTarget, PlayerSword& hand,
                            bool isSecondSword) {
  if (auto* n = scaleNormalizer.get()) world().Destroy(n);
  isIdleSpinning = false;
  // Running tweens on this transform are stopped first, as they would compete with the jump for
  // its local position.
  tween::Kill(&transform());
  gameObject().SetParent(collectTarget ? collectTarget : &mainSword.gameObject());

  if (auto* m = mesh.get()) {
    tween::DOLocalRotate(m->transform(), Vec3(0), 0.5f).SetEase(tween::Ease::Linear);
    tween::DOLocalMove(m->transform(), Vec3(0), 0.5f).SetEase(tween::Ease::Linear);
    tween::DOScale(m->transform(), 1.0f, 1).SetEase(tween::Ease::Linear);
  }
  if (auto* p = modelParent.get()) {
    tween::DOScale(p->transform(), 1.0f, 1).SetEase(tween::Ease::Linear);
    tween::DOLocalRotate(p->transform(), {-90, 0, 0}, 0.5f).SetEase(tween::Ease::Linear);
  }
  SaveManager::SaveValue<int>(Keys::HIGH_SCORE, 1);

  // The callbacks run one second and about one and a half seconds later, when any of these objects
  // may be gone, so they hold handles and check them again.
  engine::Handle<LevelEndSword> self(this);
  engine::Handle<MainSword> main(&mainSword);
  engine::Handle<PlayerSword> handle(&hand);
  tween::DOLocalJump(transform(), Vec3(0), 2, 1, 1).OnComplete([self, main, handle, isSecondSword] {
    LevelEndSword* s = self.get();
    MainSword* m = main.get();
    if (!s || !m) return;
    s->gameObject().SetParent(&m->gameObject());
    s->transform().SetLocalScale(Vec3(1));
    tween::DOLocalRotate(s->transform(), Vec3(0), 0.5f).SetEase(tween::Ease::Linear);
    if (auto* p = s->modelParent.get())
      tween::DOLocalRotate(p->transform(), {-90, 0, 0}, 0.5f).SetEase(tween::Ease::Linear);
    tween::DOLocalMove(s->transform(), Vec3(0), 0.5f).SetEase(tween::Ease::Linear).OnComplete([self, main, handle, isSecondSword] {
      LevelEndSword* arrived = self.get();
      MainSword* sword = main.get();
      if (!arrived || !sword) return;
      sword->MainSwordObjectEnabled(false);
      if (PlayerSword* h = handle.get()) {
        // A hand owns one level end sword. The earlier one is destroyed, unless it is this same
        // object.
        if (auto* previous = h->levelEndSwordObject.get(); previous && previous != &arrived->gameObject())
          arrived->world().Destroy(previous);
        h->levelEndSwordObject = &arrived->gameObject();
      }
      // The second hand stops here, so a double claim raises the collected event and plays the
      // particle once.
      if (isSecondSword) return;
      LogHelper::Log("invoking on level end sword collected", engine::Color::White());
      SwordController::OnLevelEndSwordCollected().Invoke();
      if (auto* player = PlayerController::I()) player->PlayLevelEndCollectParticle();
    });
  });
}
