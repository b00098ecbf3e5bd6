/*
 * Declares the gate's settings, its run state and the two helpers it draws with. Several public
 * fields double as run state: SetUp and the hit code rewrite gateType, gateLevel, isDamageable,
 * isGateBreakable and isGateMysterious, so their values after OnEnable can differ from the
 * authored ones. Outside events enter through TakeDamage, the bamboo increment and OnTriggerEnter,
 * and the private methods carry them through to removal.
 */
#pragma once
// An upgrade gate across the road. Sword hits raise its value up to the cap of the stored
// gate-capacity level (bamboo raises it past the cap); a mysterious gate hides its kind
// until bulletCountToRemoveMystery + 1 hits; a breakable gate sheds a part every
// bulletCountPerExtraction hits and counts as an ordinary gate once the last is gone.
// Passing it (a collider on gateTriggerLayers) applies its kind to the player once; a
// gate still hidden or still breakable gives nothing and goes 2 s later.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/SceneEvent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/HitReport.h"
#include "game/combat/TargetContracts.h"
#include "game/data/AuraAssets.h"
#include "game/data/CourseAssets.h"

class Health;
class IOfferClaimSource;
class PatrolObject;
class GateIndicator;

enum class GateType { Range = 0, Damage = 1, FireRate = 2, Time = 3, Mysterious = 4, DoubleSword = 5, Aura = 6, OrbitalOrb = 7 };
enum class TimeType { Year = 0, Month = 1, Day = 2 };
enum class BreakableType { Stone = 0, Wood = 1 };

// Names follow the enum's numeric order and must be kept in step with it. GateTitle turns them
// into headings, so changing an entry changes the text on the gate.
template <>
struct EnumTable<GateType> {
  static constexpr std::array<std::string_view, 8> names = {"Range",      "Damage",      "FireRate", "Time",
                                                            "Mysterious", "DoubleSword", "Aura",     "OrbitalOrb"};
};
template <>
struct EnumTable<BreakableType> {
  static constexpr std::array<std::string_view, 2> names = {"Stone", "Wood"};
};

// Colours the gate's meshes.
// A value as "0.#" writes it: at most one decimal, none when whole.
std::string FormatGateNumber(float value);

// Recolours a set of mesh renderers together; IncrementalGate::Awake looks for one among its
// children when none is assigned.
class MrColorChanger : public engine::Component {
 public:
  std::vector<engine::Handle<engine::MeshRenderer>> colorChangeMrList;

  void ChangeColor(engine::Color color);
};

class IncrementalGate : public engine::Component, public IDamageable, public combat::HitReporter {
 public:
  GateType gateType = GateType::Range;
  // What a mysterious gate turns out to be; SetUp copies it over gateType while the question mark
  // hides it.
  GateType mysteriousGateType = GateType::Range;
  TimeType timeType = TimeType::Year;
  AuraType auraType = AuraType::Damage;
  float rangeMultiplier = 0.1f, damageMultiplier = 0.1f, fireRateMultiplier = 0.1f;
  int bulletCountToRemoveMystery = 5;
  engine::Handle<engine::SceneObject> questionMark;
  engine::Handle<engine::ui::Image> questionMarkFillImg;
  bool isGateMysterious = false;
  // When off, TakeDamage returns before any sound, count or value change.
  bool isDamageable = true;
  // When off, hits leave gateValue alone, its text is hidden at setup and the base colours are
  // fixed instead of following the sign.
  bool isIncremental = true;
  int gateValue = 50;
  engine::Handle<engine::ui::Text> gateValueText;
  // Optional cap marker; it should start inactive, because RaiseByHit reads an active one as
  // already maxed.
  engine::Handle<engine::SceneObject> maxText;
  bool isHeaderEnabled = true;
  engine::Handle<engine::ui::Text> gateTitleText;
  engine::Handle<engine::SceneObject> headerObj;
  bool useCustomGateTitle = false;
  std::string customGateTitle = "CUSTOM GATE";
  engine::Handle<engine::SceneObject> doubleSwordImage, damageAuraGateImage, lengthAuraGateImage,
      rotateSpeedAuraGateImage;
  const AuraConfig* damageAuraConfig = nullptr;
  const AuraConfig* lengthAuraConfig = nullptr;
  const AuraConfig* rotateSpeedAuraConfig = nullptr;
  engine::Handle<engine::SceneObject> orbitalOrbGateImage;
  engine::Handle<engine::ui::Text> auraGateDescriptionText;
  std::string damageAuraGateDescription = "DAMAGE", lengthAuraGateDescription = "LENGTH",
              rotateSpeedAuraGateDescription = "SPIN SPEED";
  // When set, this object is destroyed in place of the gate's own.
  engine::Handle<engine::SceneObject> rootObj;
  engine::Handle<PatrolObject> patrolObj;
  engine::Handle<engine::SceneObject> punchScaleParent;
  int gateTriggerLayers = 0;  // layer mask
  bool useVfxForInnerColor = false;
  engine::Handle<engine::SceneObject> holographicPlane;
  bool useCustomGatePassVfxColor = false;
  engine::Color customParticleColor = engine::Color::White();
  engine::Color mrColor{0.07f, 0.72f, 0.12f, 1}, mrPositiveColor{0.07f, 0.72f, 0.12f, 1},
      mrNegativeColor{0.85f, 0.15f, 0.12f, 1};
  engine::Color areaColor{0.42f, 0.95f, 0.33f, 0.79f}, areaPositiveColor{0.42f, 0.95f, 0.33f, 0.79f},
      areaNegativeColor{0.95f, 0.25f, 0.2f, 0.6f};
  engine::Color doubleHandGateColor{0.95f, 0.75f, 0.2f, 1}, doubleHandAreaColor{0.95f, 0.8f, 0.3f, 0.6f};
  engine::Color damageAuraGateColor{0.9f, 0.25f, 0.2f, 1}, damageAuraGateAreaColor{0.95f, 0.35f, 0.3f, 0.6f};
  engine::Color lengthAuraGateColor{0.2f, 0.5f, 0.95f, 1}, lengthAuraGateAreaColor{0.3f, 0.6f, 0.95f, 0.6f};
  engine::Color rotateSpeedAuraGateColor{0.2f, 0.85f, 0.85f, 1},
      rotateSpeedAuraGateAreaColor{0.3f, 0.9f, 0.9f, 0.6f};
  engine::Color orbitalOrbGateColor{0.65f, 0.35f, 0.95f, 1}, orbitalOrbGateAreaColor{0.7f, 0.45f, 0.95f, 0.6f};
  engine::Handle<MrColorChanger> mrColorChanger;
  engine::Handle<engine::MeshRenderer> gateAreaSprite;
  engine::Handle<engine::SceneObject> gatePassParticleTr;
  engine::Handle<engine::SceneObject> swordHitParticleTr, swordHitParticleMaxPoint, swordHitParticleMinPoint;
  bool bambooGateActive = false;
  // Their product is the full piece count used by the indicator: 2 by 3 by 5 gives 30.
  // bambooHeight is also the height stacks are rebuilt to.
  int row = 0, column = 0, bambooHeight = 0;
  engine::Handle<GateIndicator> gateIndicator;
  bool isGateBreakable = false;
  BreakableType breakableType = BreakableType::Stone;
  engine::Handle<Health> health;
  engine::Handle<engine::SceneObject> breakableParent, breakableStoneParent, breakableWoodParent;
  // gateBreakableParts is a working copy of the stone or wood list, chosen by breakableType; parts
  // leave it as they fall, and the gate stops being breakable when hits empty it.
  std::vector<engine::Handle<engine::SceneObject>> stoneBreakableParts, woodBreakableParts, gateBreakableParts;
  // Count at setup, kept as the fixed divisor for health loss while the list shrinks.
  int totalGateBreakableParts = 0;
  float downForceMultiplier = 1, forwardForceMultiplier = 1;
  int bulletCountPerExtraction = 3;
  int partCountPerExtraction = 1;
  // Invoked for each accepted hit, before the value changes.
  engine::SceneEvent<> onBulletHit;
  engine::Vec3 initScale{1};
  // Hits since the last extraction on a breakable gate, but a running total on a mysterious one.
  int bulletCounter = 0;
  IOfferClaimSource* offerManager = nullptr;
  const IncrementalGateConfig* gateConfig = nullptr;
  int gateLevel = 0;
  engine::Handle<engine::Collider> gateCollider;

  void TakeDamage(int bulletHitAmount) override;
  engine::Vec3 GetDamageFeedbackPos() override { return {0, 0, -1}; }
  void IncrementGateValueByGateObstacleValue(int obstacleValue, int totalCount, int currentCount);
  void SetGateValueText(float value);
  std::string GateTitle() const;
  int MaxValue() const;
  bool IsPassed() const { return passed_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void SetUp();
  void LoadGateCapacity();
  void RaiseByHit(int amount);
  void KnockOffParts(int count);
  void KnockOffPart(std::size_t index);
  void Pass();
  void ApplyGate();
  // Zero or less removes at once.
  void RemoveGateAfter(float seconds);
  void Punch();
  void SetAreaColor(engine::Color c);
  void SetMeshColor(engine::Color c);

  engine::Connection offerSubscription_;
  // Set by Pass and not cleared again, so one gate object is good for one pass.
  bool passed_ = false;
  bool maxed_ = false;  // for a gate without a cap marker
};
