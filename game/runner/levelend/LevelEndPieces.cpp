/*
 * Hex blocks and enemies are counted down by TakeDamage until nothing is left, and then pay out in
 * different ways. A block releases its drop item for the player to catch, while an enemy adds its
 * currency straight to the manager. Row setup writes values into both beforehand, partly depending
 * on saved progress. Two triggers respond to the player: one raises an event, the other reveals a
 * group's health bars. Tween callbacks hold handles instead of raw pointers, because an object can
 * be gone before its animation ends.
 */
#include "game/runner/levelend/LevelEndPieces.h"

#include <string>

#include "engine/core/MeshRenderer.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/SFXManager.h"
#include "game/feedback/VFXManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/StatisticsManager.h"
#include "game/runner/course/ExplosiveObj.h"
#include "game/runner/levelend/HighScoreManager.h"
#include "game/runner/levelend/LevelEndRoad.h"
#include "game/runner/player/MovementController.h"
#include "game/runner/player/PlayerController.h"

namespace tween = engine::tween;
using engine::Vec3;

namespace {

// The saved flag alone is enough; otherwise the statistics decide, and without a statistics
// manager the answer is false.
bool DiamondsApply() {
  if (SaveManager::LoadValue<bool>(Keys::PORTAL_GENERATED_AFTER_FIRST_LEVEL_END_SWORD, false)) return true;
  auto* stats = StatisticsManager::Peek();
  return stats && stats->HasPlayerEnteredHubArea();
}

}  // namespace

namespace TarnwickPackages::HighScoreLevelEnding {

// --- hex block ---

void HexObstacle::Awake() {
  // Rest scale and drop position are taken before any hit animation, since Punch uses them as the
  // values to return to.
  initialScale_ = transform().localScale();
  if (auto* drop = dropItem.get()) dropItemInitialPos_ = drop->transform().localPosition();
  // Shows the value held at this moment; code that assigns obstacleValue directly later must also
  // call SetObstacleValText.
  SetObstacleValText(obstacleValue);
}

engine::Vec3 HexObstacle::GetDamageFeedbackPos() {
  return damageFeedbackTarget ? damageFeedbackTarget->transform().position() : transform().position();
}

void HexObstacle::SetObstacleValText(int setVal) {
  if (auto* text = obstacleValueText.get()) text->SetText(std::to_string(setVal));
}

void HexObstacle::DecrementObstacleValue(int amount) {
  obstacleValue -= amount;
  SetObstacleValText(obstacleValue);
}

// Chooses which pickup the block offers. A diamond needs both the row's request and DiamondsApply;
// otherwise the diamond object is switched off and the money is left as it is.
void HexObstacle::SetCurrencyType(bool giveDiamond) {
  CollectableMoney* money = collectableMoney.get();
  CollectableDiamond* diamond = collectableDiamond.get();
  if (DiamondsApply() && giveDiamond) {
    // Leaves before touching the money, so a block without a diamond still has something to drop.
    if (!diamond) return;
    if (money) {
      // The money object itself stays active; only its collider, renderer and first child are
      // switched off. Break has to keep this collider off when it enables the drop's colliders.
      if (auto* c = money->GetComponent<engine::Collider>()) c->SetEnabled(false);
      if (auto* r = money->GetComponent<engine::MeshRenderer>()) r->SetEnabled(false);
      if (!money->gameObject().children().empty()) money->gameObject().children().front()->SetActive(false);
    }
    diamond->gameObject().SetActive(true);
    return;
  }
  if (diamond) diamond->gameObject().SetActive(false);
}

void HexObstacle::SetCollectableMoneyAmount(int moneyAmount) {
  if (auto* money = collectableMoney.get()) money->moneyAmount = moneyAmount;
}

void HexObstacle::SetCollectableDiamondAmount(int diamondAmount) {
  if (auto* diamond = collectableDiamond.get()) diamond->diamondAmount = diamondAmount;
}

void HexObstacle::TakeDamage(int bulletHitAmount) {
  // Several hits can land on one block; this guard makes Break, and with it the score count, run
  // only once.
  if (broken_) return;
  // Not clamped: a value of 5 hit for 8 becomes -3, which is displayed and also breaks the block.
  DecrementObstacleValue(bulletHitAmount);
  if (auto* haptics = HapticManager::I()) haptics->Haptic("HexHit");
  if (auto* sfx = SFXManager::I()) sfx->PlaySound(SoundType::LevelEndHexHit, gameObject().GetInstanceID());
  ReportHit([&] { return combat::HitReport{.amount = bulletHitAmount, .position = GetDamageFeedbackPos(), .source = &gameObject()}; });
  if (obstacleValue > 0) {
    Punch();
    return;
  }
  Break();
}

void HexObstacle::Punch() {
  // A hit during a running punch starts no second one, so rapid hits don't stack. Both legs use
  // the stored rest scale, so the block returns to its exact size: x and z swell by a tenth, y
  // stays put.
  if (!tween::IsTweening(&transform())) {
    const Vec3 big{initialScale_.x * 1.1f, initialScale_.y, initialScale_.z * 1.1f};
    const Vec3 back = initialScale_;
    engine::Handle<HexObstacle> self(this);
    tween::DOScale(transform(), big, 0.08f).SetEase(tween::Ease::Linear).OnComplete([self, back] {
      if (auto* s = self.get()) tween::DOScale(s->transform(), back, 0.08f).SetEase(tween::Ease::Linear);
    });
  }
  engine::SceneObject* drop = dropItem.get();
  if (!drop || tween::IsTweening(&drop->transform())) return;
  const float y = dropItemInitialPos_.y;
  // The lift is measured from the stored rest height, not the current one, so repeated hits can't
  // make the item creep upwards.
  const float lift = y + engine::Random::Range(0.0f, 1.0f / 3.0f);
  engine::Handle<engine::SceneObject> d(drop);
  tween::DOLocalMoveY(drop->transform(), lift, 0.1f).OnComplete([d, y] {
    if (auto* o = d.get()) tween::DOLocalMoveY(o->transform(), y, 0.1f);
  });
}

// Runs when the value reaches zero or less. The collider goes off first so the broken block no
// longer stands in the way, then the drop item flies out and the score is counted.
void HexObstacle::Break() {
  broken_ = true;
  if (auto* c = hexCollider ? hexCollider.get() : GetComponent<engine::Collider>()) c->SetEnabled(false);
  if (auto* e = explosiveObj.get()) e->Explode();
  if (engine::SceneObject* drop = dropItem.get()) {
    // A hop left over from Punch would pull the item's height against the jump below.
    tween::Kill(&drop->transform());
    // Without a landing point the item jumps on the spot.
    const Vec3 to = dropItemPoint ? dropItemPoint->transform().localPosition() : drop->transform().localPosition();
    // The pickups can be caught from the moment they fly: the swordman runs on at once.
    for (auto* c : drop->GetComponentsInChildren<engine::Collider>()) c->SetEnabled(true);
    // The loop above may have enabled the money's collider again; when the diamond is the active
    // pickup it goes back off, or both could be collected.
    if (auto* money = collectableMoney.get(); money && collectableDiamond && collectableDiamond->gameObject().activeSelf())
      if (auto* c = money->GetComponent<engine::Collider>()) c->SetEnabled(false);
    tween::DOLocalJump(drop->transform(), to, 3, 1, 0.6f).SetEase(tween::Ease::OutBounce);
  }
  // The cached value is passed because obstacleValue has been counted down to zero or below by
  // now.
  if (auto* board = HighScoreManager::Peek()) board->IncreaseBestScoreCounter(cachedObstacleValue);
  // The remainder stays readable for a moment, then the number goes with the shards.
  if (auto* text = obstacleValueText.get())
    if (engine::SceneObject* canvas = text->gameObject().parent())
      tween::DOScale(canvas->transform(), 0.0f, 0.3f).SetDelay(0.6f).SetLink(canvas);
}

void EndlessRoadSpawnerTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(Keys::TAG_PLAYER)) return;
  // Stored before the event is raised so that listeners can read who entered.
  detectedObject = &other.gameObject();
  onTriggerEnter.Invoke(*this);
}

}  // namespace TarnwickPackages::HighScoreLevelEnding

// --- enemy rows ---

void LevelEndEnemy::Start() {
  initialScale_ = transform().localScale();
  // Health must be assigned before Start for this text to match; SetObstacleValuesByOrder changes
  // the number without refreshing it.
  if (auto* text = healthText.get()) text->SetText(std::to_string(health));
  if (auto* bar = healthBar.get()) bar->SetActive(false);
}

engine::Vec3 LevelEndEnemy::GetDamageFeedbackPos() { return transform().position() + Vec3(0, 6, 0); }

void LevelEndEnemy::ShowHealthBar() {
  engine::SceneObject* bar = healthBar.get();
  if (!bar || isDead) return;
  // Set to zero before activation, so the bar grows in instead of flashing at full size.
  bar->transform().SetLocalScale(Vec3(0));
  bar->SetActive(true);
  tween::DOScale(bar->transform(), 1.0f, 0.5f).SetEase(tween::Ease::OutBack);
}

// Each hit plays its feedback, including the killing one; the code after the health check runs
// once, because isDead turns later hits away.
void LevelEndEnemy::TakeDamage(int damageAmount) {
  if (isDead) return;
  health -= damageAmount;
  if (auto* text = healthText.get()) text->SetText(std::to_string(health));
  // Finishes a punch still in progress, so the next one starts from the rest scale instead of a
  // half-swollen one.
  tween::Complete(&transform());
  const Vec3 scale = initialScale_;
  engine::Handle<LevelEndEnemy> self(this);
  tween::DOPunchScale(transform(), scale * 0.15f, 0.25f, 1, 0).OnComplete([self, scale] {
    if (auto* s = self.get()) s->transform().SetLocalScale(scale);
  });
  ReportHit([&] {
    return combat::HitReport{.amount = damageAmount, .position = transform().position() + Vec3(0, 6, 0), .source = &gameObject()};
  });
  if (auto* sfx = SFXManager::I()) sfx->PlaySound(SoundType::EnemySlice, gameObject().GetInstanceID());
  if (auto* vfx = VFXManager::I())
    vfx->PlayParticle(ParticleType::MovingEnemy, transform().position() + Vec3(0, 3, 0), engine::Identity(), nullptr);
  if (auto* haptics = HapticManager::I()) haptics->Haptic("EnemySliced");
  if (health > 0) return;
  // Overshoot is dropped: 12 health hit for 20 reads -8 for a moment, then is stored and shown as
  // 0.
  health = 0;
  isDead = true;
  if (auto* c = enemyCollider ? enemyCollider.get() : GetComponent<engine::Collider>()) c->SetEnabled(false);
  // Paid directly, with no pickup to catch; without a currency manager the enemy still dies but
  // pays nothing.
  if (auto* currencies = CurrencySystem::CurrencyManager::Peek()) {
    currencies->IncreaseMoney(static_cast<float>(moneyAmount));
    currencies->IncreaseDiamond(static_cast<float>(diamondAmount));
  }
  static const char* dying[] = {"Dying", "Dying1", "Dying2", "Dying3"};
  // The upper bound has to follow the array's length when triggers are added or removed.
  if (auto* ac = animator.get()) ac->SetTrigger(dying[engine::Random::Range(0, 4)]);
  if (auto* m = model.get()) tween::DOLocalRotate(m->transform(), {-90, 0, 0}, 0.35f).SetEase(tween::Ease::OutQuad);
  if (auto* text = healthText.get()) text->SetText("0");
  if (auto* bar = healthBar.get()) bar->SetActive(false);
}

void LevelEndEnemyGroup::SetEnemy(const LevelEndRoadPartConfig& config, int rowIndex) {
  for (auto& handle : enemies) {
    LevelEndEnemy* enemy = handle.get();
    if (!enemy) continue;
    enemy->SetLevelEndRowIndex(rowIndex);
    SetObstacleValuesByOrder(*enemy, config);
  }
}

// Fills one enemy from the row config, scaled by the parent row's multipliers, or by default ones
// when there is no such parent.
void LevelEndEnemyGroup::SetObstacleValuesByOrder(LevelEndEnemy& enemy, const LevelEndRoadPartConfig& config) {
  auto* row = GetComponentInParent<LevelEndHexGroup>(true);
  const TarnwickPackages::HighScoreLevelEnding::RowMultipliers m =
      row ? static_cast<const TarnwickPackages::HighScoreLevelEnding::RowMultipliers&>(*row)
          : TarnwickPackages::HighScoreLevelEnding::RowMultipliers{};
  // The position is the enemy's place among its siblings, not its index in the enemies list, so
  // reordering children in the scene changes their values.
  const int position = enemy.gameObject().siblingIndex();
  const auto v = TarnwickPackages::HighScoreLevelEnding::ValuesAt(config, m, position);
  enemy.health = v.obstacleValue;
  enemy.moneyAmount = v.moneyAmount;
  enemy.diamondAmount = 0;
  if (!config.giveDiamond.At(position)) return;
  // A diamond position never pays money. Until the player has entered the arena it pays no
  // diamonds either, so such a kill gives nothing.
  enemy.moneyAmount = 0;
  auto* stats = StatisticsManager::Peek();
  if (stats && stats->HasPlayerEnteredArena()) enemy.diamondAmount = v.diamondAmount;
}

void LevelEndEnemyGroup::EnableHealthCanvas() {
  for (auto& handle : enemies)
    if (LevelEndEnemy* enemy = handle.get()) enemy->ShowHealthBar();
}

void EnemyTrigger::Start() {
  // A group assigned beforehand wins; the parent search is only a fallback.
  if (!enemyGroup) enemyGroup = GetComponentInParent<LevelEndEnemyGroup>(true);
}

void EnemyTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().GetComponent<PlayerController>()) return;
  if (auto* group = enemyGroup.get()) group->EnableHealthCanvas();
}
