/*
 * Raises a sword's damage as it is hit, swaps its mesh to match the level that damage reaches, and
 * later jumps it to a holder or a sword area. swordDamage drives the rest:
 * GenerateCollectableSword turns it into a level, SetLevelData swaps the mesh, and the level text
 * and damage bar read the result, so they are updated after it. Levels are zero-based indices into
 * both the remote minimum list and collectableSwordDataList, and SetMaxLevel sets the caps for
 * lookup and hits. CollectSword and MoveToSwordArea move the object from Container, while the
 * model in swordObject is tweened separately.
 */
#include "game/runner/player/CollectableSword.h"

#include <algorithm>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/data/AuraAssets.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/SFXManager.h"
#include "game/feedback/VFXManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/RunnerNames.h"
#include "game/runner/player/SwordController.h"
#include "game/runner/player/SwordHolder.h"

namespace tween = engine::tween;
using engine::Vec3;

namespace {
// Assumes a resting scale of 1: resetting to it before a punch keeps quick repeats from building
// on a half-finished one. The callback holds a plain reference to tr, so the tween is linked to
// its object.
void Punch(engine::Transform& tr, float amount, float duration) {
  tr.SetLocalScale(Vec3(1));
  tween::Kill(&tr);
  tween::DOPunchScale(tr, Vec3(amount), duration, 1, 1)
      .OnComplete([&tr] { tr.SetLocalScale(Vec3(1)); })
      .SetLink(&tr.gameObject());
}
void SetActive(const engine::Handle<engine::SceneObject>& obj, bool active) {
  if (auto* o = obj.get()) o->SetActive(active);
}
}  // namespace

// With minimums {1, 10, 25}, index 2 gives 25 and index 3 gives nothing. Callers treat an empty
// result, which also comes back without remote config, as a level that can't be reached.
std::optional<int> CollectableSword::MinDamageOf(int levelIndex) {
  RemoteConfigData* remote = RemoteConfigData::I();
  if (!remote) return std::nullopt;
  const std::vector<int>& mins = remote->collectableSwordConfig.value.collectableSwordMinDamages;
  if (levelIndex < 0 || levelIndex >= static_cast<int>(mins.size())) return std::nullopt;
  return mins[static_cast<std::size_t>(levelIndex)];
}

// With a wrapper parent, moving the wrapper to a holder leaves this object's own parent unchanged,
// so later calls still find the same wrapper.
engine::SceneObject* CollectableSword::Container() const {
  engine::SceneObject* parent = gameObject().parent();
  return parent ? parent : &gameObject();
}

void CollectableSword::Awake() { EnsureDataList(); }

// A claimed offer refreshes only the caps; the mesh follows at the next GenerateCollectableSword.
void CollectableSword::OnEnable() {
  if (offerManager) offerSubscription_ = offerManager->OfferClaimEvent().Connect([this] { SetMaxLevel(); });
}

void CollectableSword::OnDisable() {
  offerSubscription_.Disconnect();
}

// currentCollectableSwordData and nextCollectableSwordData point into this list, so it is filled
// only while empty; refilling it later could leave them dangling.
void CollectableSword::EnsureDataList() {
  if (collectableSwordDataList.empty() && collectibleSwordContainerData)
    collectableSwordDataList = collectibleSwordContainerData->collectableSwordDataList;
}

void CollectableSword::Start() {
  EnsureDataList();
  if (auto* ref = collectableSwordRef.get()) world().Destroy(ref);
  // A merged sword keeps the damage and level it was given before Start; the steps below would
  // reset its damage to collectableSwordDamage.
  if (isMergedSword) return;
  swordDamage = collectableSwordDamage;
  SetMaxLevel();
  GenerateCollectableSword();
  SetIncreaseDamageText();
  SetSwordDamageBar(false);
}

// A stored level wins over the field; without one, the field's value is saved as the start. The
// clamp comes after that, so a short data list lowers only the cap in use, not the save. maxDamage
// becomes the top level's minimum: with minimums {1, 10, 25} and maxLevel 2, hits stop raising the
// damage at 25.
void CollectableSword::SetMaxLevel() {
  engine::KeyedStore* store = engine::KeyedStore::Default();
  if (store && store->HasKey(Keys::COLLECTABLE_SWORD_LEVEL))
    maxLevel = SaveManager::LoadValue<int>(Keys::COLLECTABLE_SWORD_LEVEL, 0);
  else
    SaveManager::SaveValue<int>(Keys::COLLECTABLE_SWORD_LEVEL, maxLevel);
  EnsureDataList();
  maxLevel = std::min(maxLevel, ListCount() - 1);
  if (auto min = MinDamageOf(maxLevel)) maxDamage = *min;
}

// Doesn't check index, so callers must do it first. The handle is cleared so that, without
// swordObject, it doesn't go on naming the destroyed mesh.
void CollectableSword::SetLevelData(int index) {
  currentCollectableSwordData = &collectableSwordDataList[static_cast<std::size_t>(index)];
  if (auto* old = collectableSwordMesh.get()) world().Destroy(old);
  collectableSwordMesh = nullptr;
  if (auto* parent = swordObject.get())
    collectableSwordMesh =
        engine::Templates::Instantiate(world(), currentCollectableSwordData->collectableSwordPrefab, parent);
}

// Searches downwards from maxLevel for the first minimum the damage reaches. With minimums {1, 10,
// 25}, damage 12 fails 25 and passes 10, so the level is index 1. Damage below the lowest minimum
// leaves the current mesh. isLevelUp ends true only when the mesh has changed, which FillDamageBar
// relies on.
void CollectableSword::GenerateCollectableSword() {
  isLevelUp = false;
  EnsureDataList();
  int found = -1;
  for (int i = maxLevel; i >= 0; --i) {
    auto min = MinDamageOf(i);
    if (!min || swordDamage < *min) continue;
    found = i;
    break;
  }
  if (found < 0 || found >= ListCount()) return;
  // A hit that stays within the level stops here, so the mesh isn't rebuilt and isLevelUp stays
  // false.
  if (currentCollectableSwordData == &collectableSwordDataList[static_cast<std::size_t>(found)]) return;
  SetLevelData(found);
  // At the cap there is no next entry; the null pointer makes the level text read MAX and the bar
  // show full.
  const int next = found + 1;
  nextCollectableSwordData =
      next <= maxLevel && next < ListCount() ? &collectableSwordDataList[static_cast<std::size_t>(next)] : nullptr;
  level = found;
  SetLevelText();
  if (isHammerSword)
    if (auto* mesh = collectableSwordMesh.get()) mesh->transform().SetLocalEulerAngles(Vec3(0));
  isLevelUp = true;
}

// Takes a one-based level, so 3 means index 2, and sets the damage to that level's minimum, or to
// 1 if the minimum is lower. maxLevel isn't applied; a level outside the list or without a minimum
// changes nothing.
void CollectableSword::GenerateCollectableSwordWithLevel(int oneBasedLevel) {
  EnsureDataList();
  const int index = oneBasedLevel - 1;
  if (index < 0 || index >= ListCount()) return;
  auto min = MinDamageOf(index);
  if (!min) return;
  SetLevelData(index);
  level = index;
  swordDamage = std::max(1, *min);
}

// Both damage fields are set because Start copies collectableSwordDamage into swordDamage and,
// running later, would otherwise overwrite the custom value.
void CollectableSword::GenerateSwordByCustomValue(int damageAmount) {
  swordDamage = damageAmount;
  collectableSwordDamage = damageAmount;
  SetMaxLevel();
  GenerateCollectableSword();
  IsCollected(true);
}

// Once collected, the sword no longer reacts to TakeDamage. Passing false only clears the flag;
// panels hidden earlier stay hidden.
void CollectableSword::IsCollected(bool status) {
  if (status == isCollected) return;
  isCollected = status;
  if (!status) return;
  if (auto* model = swordObject.get()) tween::DOLocalRotate(model->transform(), Vec3(0), 0.15f);
  SetActive(swordDamageBarPanel, false);
  SetActive(swordIncreaseValuePanel, false);
  SetActive(swordDamageIndicator, true);
  SetActive(levelCanvas, false);
}

void CollectableSword::TakeDamage(int) {
  if (isCollected) return;
  // The hit's own damage is ignored in favour of a fixed step: with a step of 3 and maxDamage 25,
  // 24 becomes 25. The level is worked out before the bar is drawn, because the bar needs the new
  // level and isLevelUp.
  swordDamage = std::min(maxDamage, swordDamage + increaseCollectableSwordDamageValue);
  GenerateCollectableSword();
  SetSwordDamageBar(true);
  if (auto* haptics = HapticManager::I()) haptics->Haptic("SwordHit");
  if (auto* sfx = SFXManager::I()) sfx->PlaySound(SoundType::CollectableSwordHit, gameObject().GetInstanceID());
  if (auto* vfx = VFXManager::I()) {
    const Vec3 at = swordHitParticleTarget ? swordHitParticleTarget->transform().position() : transform().position();
    vfx->PlayParticle(ParticleType::SwordHit, at, engine::Euler(-90, 0, 0), nullptr);
  }
  // Consecutive hits swing the model to opposite sides. The running swing is killed first, so two
  // tweens don't compete for the same rotation.
  isLeftHit = !isLeftHit;
  if (auto* model = swordObject.get()) {
    engine::Transform& tr = model->transform();
    tween::Kill(&tr);
    const Vec3 e = tr.localEulerAngles();
    tween::DOLocalRotate(tr, {e.x, isLeftHit ? -hitRotateValue : hitRotateValue, e.z}, 0.1f)
        .SetEase(tween::Ease::InQuart);
  }
}

Vec3 CollectableSword::GetDamageFeedbackPos() {
  return damageFeedbackTarget ? damageFeedbackTarget->transform().position() : transform().position();
}

void CollectableSword::SetIncreaseDamageText() {
  if (auto* t = swordIncreaseDamageText.get()) t->SetText("+" + std::to_string(increaseCollectableSwordDamageValue));
}

void CollectableSword::SetSwordDamageBar(bool isAnimated) {
  if (!swordDamageCanvas) return;
  if (auto* t = swordDamageText.get()) t->SetText(std::to_string(swordDamage));
  FillDamageBar(isAnimated);
  if (isAnimated) SwordDamageTextPunchAnim(0.1f);
}

// Shows the progress between two minimums: 16 damage between 10 and 25 fills 6/15, or 0.4. Without
// a next level the bar is full.
void CollectableSword::FillDamageBar(bool isAnimated) {
  engine::ui::Image* bar = swordDamageFillBar.get();
  if (!bar) return;
  float fill = 1;
  if (nextCollectableSwordData) {
    auto low = MinDamageOf(level);
    auto high = MinDamageOf(level + 1);
    // A missing or flat step reads as full rather than dividing by nothing.
    if (low && high && *high > *low) fill = static_cast<float>(swordDamage - *low) / static_cast<float>(*high - *low);
  }
  if (!isAnimated) {
    bar->SetFillAmount(fill);
    return;
  }
  tween::Kill(bar);
  // On a level-up the bar first runs to full and then drops to the share reached in the new level,
  // so the completed step can be seen.
  if (nextCollectableSwordData && isLevelUp) {
    engine::Handle<engine::ui::Image> handle(bar);
    tween::DOFillAmount(*bar, 1.0f, 0.15f).SetEase(tween::Ease::Linear).OnComplete([handle, fill] {
      if (auto* b = handle.get()) tween::DOFillAmount(*b, fill, 0.15f).SetEase(tween::Ease::Linear);
    });
    return;
  }
  tween::DOFillAmount(*bar, fill, 0.15f).SetEase(tween::Ease::Linear);
}

void CollectableSword::SetLevelText() {
  engine::ui::Text* text = levelText.get();
  if (!text) return;
  text->SetText(nextCollectableSwordData ? "LVL " + std::to_string(level + 1) : "MAX");
  Punch(text->transform(), 0.1f, 0.1f);
}

void CollectableSword::SwordDamageTextPunchAnim(float animTime) {
  if (auto* canvas = swordDamageCanvas.get()) Punch(canvas->transform(), 0.1f, animTime);
}

void CollectableSword::SwordDamageTextEnabled(bool status) { SetActive(swordDamageCanvas, status); }
void CollectableSword::SwordLevelTextEnabled(bool status) { SetActive(levelCanvas, status); }

void CollectableSword::CloseDamageCanvas() {
  SwordDamageTextEnabled(false);
  SwordLevelTextEnabled(false);
}

// Adds the bonus once. The flag is set only after the bonus is in, so a call made before the
// player or the aura is available can be repeated. The bonus acts as a fraction and is cut to a
// whole number: 0.25 of 15 adds 3.
void CollectableSword::AddAuraDamage() {
  if (isAuraDamageActive) return;
  PlayerController* player = PlayerController::I();
  const IPlayerAuras* auras = player ? player->Auras() : nullptr;
  const AuraConfig* damageAura = auras ? auras->GetDamageAuraConfig() : nullptr;
  if (!damageAura) return;
  swordDamage += static_cast<int>(damageAura->GetBonusValuePercent() * static_cast<float>(swordDamage));
  isAuraDamageActive = true;
}

// The layer change marks the sword as taken at once; OnTriggerEnter checks it, so direct
// collection can't repeat during the half-second jump. The collider is switched on at landing.
void CollectableSword::CollectSword(SwordHolder& swordHolder, bool isReplace) {
  gameObject().SetLayer(RunnerLayers::CollectedSword());
  canDamage = true;
  engine::SceneObject* container = Container();
  container->SetParent(&swordHolder.gameObject());
  engine::Transform& box = container->transform();
  tween::Kill(&box);
  if (auto* model = swordObject.get()) tween::Kill(&model->transform());

  // Sword and holder are held by handle, since either may be destroyed before the jump ends.
  engine::Handle<CollectableSword> self(this);
  engine::Handle<SwordHolder> holder(&swordHolder);
  tween::DOLocalRotate(box, Vec3(0), 0.5f);
  tween::DOLocalJump(box, Vec3(0), 3, 1, 0.5f).SetEase(tween::Ease::Linear).OnComplete([self, holder, isReplace] {
    CollectableSword* s = self.get();
    if (!s) return;
    if (auto* sfx = SFXManager::I()) sfx->PlaySound(SoundType::SwordJumpFromPlayer, 0);
    if (auto* c = s->swordCollider.get()) c->SetEnabled(true);
    if (auto* h = holder.get(); h && isReplace)
      if (auto* vfx = VFXManager::I())
        vfx->PlayParticle(ParticleType::SwordReplaceParticle, h->transform().position(), engine::Identity(),
                          &h->transform());
  });
  if (auto* model = swordObject.get()) {
    engine::Transform& tr = model->transform();
    tween::DOScale(tr, 1.0f, 0.5f).SetEase(tween::Ease::Linear);
    tween::DOLocalRotate(tr, Vec3(0), 0.25f).SetEase(tween::Ease::Linear);
    tween::DOLocalMove(tr, Vec3(0), 0.5f).SetEase(tween::Ease::Linear).OnComplete([holder] {
      if (auto* h = holder.get())
        if (auto* trail = h->swordTrail.get()) trail->SetActive(true);
    });
  }
  if (auto* c = swordCollider.get()) {
    c->SetCenter(swordColliderCollectCenter);
    c->SetSize(swordColliderCollectSize);
  }
  swordHolder.sword = this;
  SwordDamageTextEnabled(false);
  SwordLevelTextEnabled(false);
}

// Turns the sword into a loose physical body: solid collider, gravity and no parent to follow.
// StopSwordFalling is registered by name before Invoke schedules that name 3 s ahead.
void CollectableSword::Drop() {
  canDamage = false;
  if (auto* c = swordCollider.get()) c->SetIsTrigger(false);
  if (auto* rb = GetComponent<engine::Rigidbody>()) {
    rb->SetEnabled(true);
    rb->SetIsKinematic(false);
    rb->SetUseGravity(true);
  }
  Container()->SetParent(nullptr);
  RegisterMethod("StopSwordFalling", [this] { StopSwordFalling(); });
  Invoke("StopSwordFalling", 3);
}

void CollectableSword::StopSwordFalling() {
  if (auto* rb = GetComponent<engine::Rigidbody>()) {
    // The velocity is cleared while the body is still dynamic; kinematic mode then holds it in
    // place.
    rb->SetVelocity(Vec3(0));
    rb->SetIsKinematic(true);
  }
}

// Both branches end in the same pose, the container at the target's origin and the model 4.9 up
// and turned 180 degrees about z, so a change to one needs the same change in the other.
void CollectableSword::MoveToSwordArea(engine::Transform& swordTarget, bool isAnimated) {
  engine::SceneObject* container = Container();
  container->SetParent(&swordTarget.gameObject());
  engine::SceneObject* model = swordObject.get();
  if (!isAnimated) {
    container->transform().SetLocalPosition(Vec3(0));
    if (model) {
      model->transform().SetLocalPosition({0, 4.9f, 0});
      model->transform().SetLocalEulerAngles({0, 0, 180});
    }
    return;
  }
  engine::Handle<CollectableSword> self(this);
  tween::DOLocalJump(container->transform(), Vec3(0), 4, 1, 0.5f).SetEase(tween::Ease::Linear).OnComplete([self] {
    CollectableSword* s = self.get();
    if (!s) return;
    if (auto* sfx = SFXManager::I()) sfx->PlaySound(SoundType::SwordJumpFromConveyor, 0);
    if (auto* vfx = VFXManager::I())
      vfx->PlayParticle(ParticleType::SwordJumpFromConveyor, s->transform().position(), engine::Identity(), nullptr);
  });
  if (model) {
    tween::DOLocalRotate(model->transform(), {0, 0, 180}, 0.25f).SetEase(tween::Ease::Linear);
    tween::DOLocalMove(model->transform(), {0, 4.9f, 0}, 0.5f).SetEase(tween::Ease::Linear);
  }
}

void CollectableSword::OnTriggerEnter(engine::Collider& other) {
  if (directCollect) {
    PlayerController* player = other.gameObject().GetComponent<PlayerController>();
    const bool collector = other.gameObject().GetComponent<ISwordCollector>() != nullptr;
    // A collector without a PlayerController passes the sword to the current player. The layer
    // check also returns before the damage call at the end, so with directCollect a held sword
    // that touches a player or collector is neither collected again nor run through the damage
    // handling.
    if (player || collector) {
      if (gameObject().layer() == RunnerLayers::CollectedSword()) return;
      if (!player) player = PlayerController::I();
      if (auto* swords = player ? player->GetSwordController() : nullptr) swords->CollectSingleSword(*this);
    }
  }
  if (canDamage) SwordBase::OnTriggerEnter(other);
}
