#pragma once
// Loot targets that patrol the road and break open: a hopping barrel that bursts into
// money, a hopping chest (chained chest or loot box) that drops money or a sword, a goblin
// that pays a dollar a hit and bursts when caught, and an empty armour stand that sheds a
// piece every hitCountForExtraction hits. Each keeps its hit points in a Health whose death
// runs its opening handler; every hit is reported to the combo manager (white, no combo),
// the opening hit included. 3.5 s after opening the whole patrol assembly is gone.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"
#include "game/combat/HitReport.h"
#include "game/combat/TargetContracts.h"
#include "game/data/CourseAssets.h"
#include "game/feedback/HapticManager.h"
#include "game/foundation/Health.h"
#include "game/foundation/ParticleType.h"
#include "game/foundation/SoundType.h"

enum class ChestType { ChainedChest = 0, LootBox = 1 };
enum class ChestDropItem { Money = 0, CollectableSword = 1 };
enum class GoblinAnimStates { IdleDance = 0, Run = 1 };
enum class ExtractionOption { Random = 0, AlwaysFirstPart = 1 };

template <>
struct EnumTable<ChestType> {
  static constexpr std::array<std::string_view, 2> names = {"ChainedChest", "LootBox"};
};
template <>
struct EnumTable<ChestDropItem> {
  static constexpr std::array<std::string_view, 2> names = {"Money", "CollectableSword"};
};
template <>
struct EnumTable<ExtractionOption> {
  static constexpr std::array<std::string_view, 2> names = {"Random", "AlwaysFirstPart"};
};

// What the four share: the body, the health and its label, the patrol trigger, the money.
class PatrolBreakable : public engine::Component, public IDamageable, public combat::HitReporter {
 public:
  engine::Handle<engine::SceneObject> animatingBody;
  engine::Handle<Health> health;
  engine::Handle<engine::ui::Text> valueText;
  engine::Handle<engine::SceneObject> patrolTrigger;
  engine::Handle<engine::SceneObject> moneyParent;
  engine::Handle<engine::SceneObject> dollarVfx;
  engine::Handle<engine::Collider> targetCollider;
  engine::Vec3 parentInitScale{1}, animatingBodyInitPos{0}, animatingBodyInitScale{1};
  bool isOpened = false;

  void TakeDamage(int damageAmount) override;
  engine::Vec3 GetDamageFeedbackPos() override;

  void Start() override;

 protected:
  struct HitStyle {
    bool punchParent;
    float strength;
    const char* haptic;
    SoundType sound;
    bool playSound;
    ParticleType particle;
    bool playParticle;
  };
  virtual int StartHealth() const = 0;
  virtual HitStyle Style() const = 0;
  virtual void BeforeHealthLoss() {}
  virtual void AfterLabel() {}
  virtual void OnOpened() = 0;
  void RefreshLabel();
  engine::Transform* PunchTarget() const;
  // The common start of an opening: trigger off, body tweens killed, health object off,
  // collider off, patrol tweens killed.
  void OpenCommon();
  void BurstMoney(float spread);
  void ShrinkAndRemove(float delay);
  void DestroyPatrolAssembly(float delay);
  void StartHop(float jumpDuration, engine::tween::Ease ease, float landingThreshold, SoundType landingSound);
  void LastHop(float jumpDuration);
};

class PatrolBarrel : public PatrolBreakable {
 public:
  int barrelHealth = 10;
  engine::tween::Ease animationEase = engine::tween::Ease::OutQuad;
  float jumpDuration = 0.75f;
  engine::Handle<engine::SceneObject> exceptionPart;

  void StartAnimLoop();
  void StopRotatingTween();
  void OnBarrelOpened();

 protected:
  int StartHealth() const override { return barrelHealth; }
  HitStyle Style() const override;
  void OnOpened() override { OnBarrelOpened(); }
};

class PatrolChest : public PatrolBreakable {
 public:
  int chestHealth = 10;
  engine::tween::Ease animationEase = engine::tween::Ease::OutQuad;
  float jumpDuration = 0.75f;
  ChestColor chestColor = ChestColor::Original;
  ChestType chestType = ChestType::ChainedChest;
  ChestDropItem chestDropItem = ChestDropItem::Money;
  std::string collectableSwordPrefab;
  int collectableSwordDamage = 1;
  engine::Handle<engine::SceneObject> lootBox;
  std::vector<engine::Handle<engine::SceneObject>> chainedChestObjects;
  engine::Handle<engine::SceneObject> chain, chestCover;
  engine::Vec3 chestCoverOpenEuler{-110, 0, 0};
  std::vector<engine::Handle<engine::MeshRenderer>> colorableMeshRenderers;
  const MaterialContainerSO* chestMatContainerSO = nullptr;

  void StartAnimLoop();
  void OnChestOpen();
  void SetChestMaterials(ChestColor color);

  void Start() override;

 protected:
  int StartHealth() const override { return chestHealth; }
  HitStyle Style() const override;
  void OnOpened() override { OnChestOpen(); }
};

class PatrolGoblin : public PatrolBreakable {
 public:
  int goblinHealth = 10;
  GoblinAnimStates currentState = GoblinAnimStates::IdleDance;
  int hitCounter = 0;
  bool isRunning = false;  // the animator flag "isRunning"

  void OnGoblinTriggered();
  void BackToIdle();
  void OnGoblinCaught();

 protected:
  int StartHealth() const override { return goblinHealth; }
  HitStyle Style() const override;
  void AfterLabel() override;
  void OnOpened() override { OnGoblinCaught(); }

 private:
  void EnterState(GoblinAnimStates state);
};

class EmptyArmorStand : public PatrolBreakable {
 public:
  int hitCountForExtraction = 3;
  float downForceMultiplier = 1, forwardForceMultiplier = 1;
  int armorHealth = 25;
  int collectableSwordDamage = 1;
  ChestDropItem chestDropItem = ChestDropItem::Money;
  std::string collectableSwordPrefab;
  ExtractionOption extractionOption = ExtractionOption::Random;
  std::vector<engine::Handle<engine::SceneObject>> armorBreakableParts;
  bool limitExtraction = false;
  int extractionLimit = 0;
  int hitCounter = 0;

  void OnArmorOpened();
  engine::Vec3 GetDamageFeedbackPos() override;

 protected:
  int StartHealth() const override { return armorHealth; }
  HitStyle Style() const override;
  void BeforeHealthLoss() override;
  void OnOpened() override { OnArmorOpened(); }

 private:
  void ExtractPart(bool ignoreLimit);
};
