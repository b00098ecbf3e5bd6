/*
 * Runs an upgrade gate from setup to removal. OnEnable dresses it for its kind and loads the
 * stored capacity level, by which its cap is looked up. TakeDamage sends an accepted hit down one
 * path, tested in the order breakable, mysterious, then value raise, while bamboo stacks add to
 * the value through their own entry. A matching collider leads from OnTriggerEnter to Pass, which
 * sets passed_ so that later hits and triggers are ignored, applies the gate or not, and ends in
 * RemoveGateAfter. Both value paths write through SetGateValueText, so text and colour follow
 * gateValue.
 */
#include "game/runner/course/IncrementalGate.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/store/KeyedStore.h"
#include "engine/tween/Tweens.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/SFXManager.h"
#include "game/feedback/VFXManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManagerSOMode.h"
#include "game/foundation/Health.h"
#include "game/foundation/Keys.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tracker.h"
#include "game/runner/course/CourseDebris.h"
#include "game/runner/course/GateObstacle.h"
#include "game/runner/course/PatrolObject.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/RunnerNames.h"
#include "game/runner/player/RunnerSeams.h"
#include "game/runner/player/SwordController.h"
#include "game/runner/progression/PlayerCompanions.h"

namespace tween = engine::tween;
using engine::Vec3;

namespace {
void SetActive(const engine::Handle<engine::SceneObject>& obj, bool active) {
  if (auto* o = obj.get()) o->SetActive(active);
}
}  // namespace

// Rounds to tenths first and then tests for a whole number, so 2.04 prints as "2" and 2.46 as
// "2.5".
std::string FormatGateNumber(float value) {
  const float rounded = std::round(value * 10.0f) / 10.0f;
  if (rounded == std::floor(rounded)) return std::to_string(static_cast<long long>(rounded));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(rounded));
  return buf;
}

void MrColorChanger::ChangeColor(engine::Color color) {
  for (auto& mr : colorChangeMrList)
    if (auto* r = mr.get()) r->color = color;
}

void IncrementalGate::Awake() {
  // Records the rest scale that Punch returns to; reading it during a punch would make the
  // enlarged size permanent.
  if (auto* p = punchScaleParent.get()) initScale = p->transform().localScale();
  if (!mrColorChanger) mrColorChanger = gameObject().GetComponentInChildren<MrColorChanger>(true);
  if (!offerManager) offerManager = world().FindObjectOfType<IOfferClaimSource>(true);
}

void IncrementalGate::OnEnable() {
  SetUp();
  // An aura or orb gate may have switched its parent off: it is gone from the run.
  if (!gameObject().activeInHierarchy()) return;
  if (offerManager) offerSubscription_ = offerManager->OfferClaimEvent().Connect([this] { LoadGateCapacity(); });
}

void IncrementalGate::OnDisable() {
  offerSubscription_.Disconnect();
}

// Order matters here. LoadGateCapacity writes the plain title and colours first, and the blocks
// below replace them for special kinds. The Mysterious block swaps in the hidden kind before the
// Aura and OrbitalOrb tests, so those still see it, and clears isGateBreakable before the
// breakable parts are chosen.
void IncrementalGate::SetUp() {
  if (gateType == GateType::Aura || gateType == GateType::OrbitalOrb) {
    auto* levels = dynamic_cast<Managers::LevelManagerSOMode*>(Managers::LevelManager::Find());
    if (levels && levels->IsLevelLoopStarted())
      if (auto* parent = gameObject().parent()) parent->SetActive(false);
  }
  LoadGateCapacity();
  if (auto* t = gateValueText.get()) t->gameObject().SetActive(isIncremental);
  // Sword hits do nothing to a bamboo gate; its value moves through
  // IncrementGateValueByGateObstacleValue. The DoubleSword block below turns hits back on when the
  // gate is breakable.
  if (bambooGateActive) {
    if (auto* indicator = gateIndicator.get()) indicator->gameObject().SetActive(true);
    isDamageable = false;
  }
  auto hideValue = [this] {
    if (auto* t = gateValueText.get()) t->gameObject().SetActive(false);
  };
  if (gateType == GateType::DoubleSword) {
    hideValue();
    SetActive(doubleSwordImage, true);
    SetAreaColor(doubleHandAreaColor);
    SetMeshColor(doubleHandGateColor);
    if (isGateBreakable) isDamageable = true;
  }
  if (gateType == GateType::Mysterious) {
    isGateMysterious = true;
    isGateBreakable = false;
    SetActive(questionMark, true);
    gateType = mysteriousGateType;
    // Clears the title LoadGateCapacity wrote before isGateMysterious was set; while the flag is
    // set, SetGateValueText leaves it blank.
    if (auto* t = gateTitleText.get()) t->SetText("");
    hideValue();
  }
  if (gateType == GateType::Aura) {
    hideValue();
    // Starts from the damage aura's set and switches all five values together for RotateSpeed and
    // Length, so the drawing code below is written once. With a config bonus of 15 the text reads
    // "DAMAGE %15!".
    const AuraConfig* config = damageAuraConfig;
    const std::string* description = &damageAuraGateDescription;
    const engine::Handle<engine::SceneObject>* icon = &damageAuraGateImage;
    engine::Color area = damageAuraGateAreaColor, mesh = damageAuraGateColor;
    if (auraType == AuraType::RotateSpeed) {
      config = rotateSpeedAuraConfig;
      description = &rotateSpeedAuraGateDescription;
      icon = &rotateSpeedAuraGateImage;
      area = rotateSpeedAuraGateAreaColor;
      mesh = rotateSpeedAuraGateColor;
    } else if (auraType == AuraType::Length) {
      config = lengthAuraConfig;
      description = &lengthAuraGateDescription;
      icon = &lengthAuraGateImage;
      area = lengthAuraGateAreaColor;
      mesh = lengthAuraGateColor;
    }
    SetAreaColor(area);
    SetMeshColor(mesh);
    const float percent = config ? config->bonusValuePercent : 0;
    if (auto* t = auraGateDescriptionText.get()) t->SetText(*description + " %" + FormatGateNumber(percent) + "!");
    SetActive(*icon, true);
  }
  if (gateType == GateType::OrbitalOrb) {
    hideValue();
    SetAreaColor(orbitalOrbGateAreaColor);
    SetMeshColor(orbitalOrbGateColor);
    SetActive(orbitalOrbGateImage, true);
  }
  if (auto* sprite = gateAreaSprite.get()) sprite->visible = !useVfxForInnerColor;
  SetActive(holographicPlane, useVfxForInnerColor);
  SetActive(headerObj, isHeaderEnabled);
  if (auto* t = gateTitleText.get()) t->gameObject().SetActive(isHeaderEnabled);
  if (isGateBreakable) {
    const bool wood = breakableType == BreakableType::Wood;
    breakableParent = wood ? breakableWoodParent : breakableStoneParent;
    gateBreakableParts = wood ? woodBreakableParts : stoneBreakableParts;
    SetActive(breakableParent, true);
  }
  totalGateBreakableParts = static_cast<int>(gateBreakableParts.size());
}

void IncrementalGate::LoadGateCapacity() {
  engine::KeyedStore* store = engine::KeyedStore::Default();
  // The first gate to find no stored level saves its own gateLevel; after that the stored number
  // replaces the authored one.
  if (store && !store->HasKey(Keys::GATE_CAPACITY)) SaveManager::SaveValue<int>(Keys::GATE_CAPACITY, gateLevel);
  gateLevel = SaveManager::LoadValue<int>(Keys::GATE_CAPACITY, 0);
  SetGateValueText(static_cast<float>(gateValue));
}

// Without a config the cap equals the current value, so any positive hit counts as going over it.
int IncrementalGate::MaxValue() const { return gateConfig ? gateConfig->GetMaxValue(gateLevel) : gateValue; }

std::string IncrementalGate::GateTitle() const {
  if (useCustomGateTitle) return customGateTitle;
  const std::string_view name = EnumName(gateType);
  std::string title;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Puts a space before each capital except the first: "FireRate" becomes "FIRE RATE". The
    // unsigned char casts keep the character functions within their allowed range.
    if (i > 0 && std::isupper(static_cast<unsigned char>(name[i]))) title += ' ';
    title += static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
  }
  return title;
}

void IncrementalGate::SetGateValueText(float value) {
  if (auto* t = gateValueText.get()) t->SetText((value >= 0 ? "+" : "") + FormatGateNumber(value));
  if (auto* t = gateTitleText.get(); t && !isGateMysterious) t->SetText(GateTitle());
  if (!isIncremental) {
    SetAreaColor(areaColor);
    SetMeshColor(mrColor);
    return;
  }
  if (value < 0) {
    SetAreaColor(areaNegativeColor);
    SetMeshColor(mrNegativeColor);
  } else if (gateConfig) {
    SetAreaColor(gateConfig->GetAreaGateColor(gateLevel));
    SetMeshColor(gateConfig->GetGateColor(gateLevel));
  }
}

void IncrementalGate::SetAreaColor(engine::Color c) {
  if (auto* sprite = gateAreaSprite.get()) sprite->color = c;
}

void IncrementalGate::SetMeshColor(engine::Color c) {
  if (auto* changer = mrColorChanger.get()) changer->ChangeColor(c);
}

void IncrementalGate::TakeDamage(int bulletHitAmount) {
  if (!isDamageable || passed_) return;
  onBulletHit.Invoke();
  if (auto* tr = swordHitParticleTr.get()) {
    Vec3 pos = tr->transform().position();
    PlayerController* player = PlayerController::I();
    const float x = player ? player->transform().position().x : pos.x;
    const float lo = swordHitParticleMinPoint ? swordHitParticleMinPoint->transform().position().x : x;
    const float hi = swordHitParticleMaxPoint ? swordHitParticleMaxPoint->transform().position().x : x;
    // Keeps the effect at the player's x but between the two markers, sorted because std::clamp
    // needs its low bound first. With either marker missing, x itself becomes a bound and comes
    // back unchanged.
    pos.x = std::clamp(x, std::min(lo, hi), std::max(lo, hi));
    VFXManager::I()->PlayParticle(ParticleType::SwordHit, pos, engine::Quat(glm::radians(Vec3(-90, 0, 0))), nullptr);
  }
  SFXManager::I()->PlaySound(SoundType::GateHit, gameObject().GetInstanceID());
  HapticManager::I()->Haptic("GateHit");
  ReportHit([&] { return combat::HitReport{.amount = bulletHitAmount, .number = false, .source = &gameObject()}; });
  Punch();
  bulletCounter += 1;
  if (isGateBreakable) {
    // Hits between extractions stop here. With 3 per extraction, hits one and two only count, and
    // the third resets the counter and sheds partCountPerExtraction parts; 100 max health over 20
    // parts costs 5 health per part.
    if (bulletCounter != bulletCountPerExtraction) return;
    bulletCounter = 0;
    if (auto* h = health.get(); h && totalGateBreakableParts > 0)
      h->TakeDamage(h->GetMaxHealth() / static_cast<float>(totalGateBreakableParts) *
                    static_cast<float>(partCountPerExtraction));
    KnockOffParts(partCountPerExtraction);
    if (gateBreakableParts.empty()) isGateBreakable = false;
    return;
  }
  if (isGateMysterious) {
    // With a count of 5, hits one to five each fill a fifth of the mark and the sixth reveals the
    // kind. None of them raises the value; that can start with the seventh.
    if (bulletCounter <= bulletCountToRemoveMystery) {
      if (auto* fill = questionMarkFillImg.get())
        fill->SetFillAmount(fill->fillAmount() + 1.0f / static_cast<float>(std::max(1, bulletCountToRemoveMystery)));
    }
    if (bulletCounter == bulletCountToRemoveMystery + 1) {
      isGateMysterious = false;
      if (auto* t = gateTitleText.get()) t->SetText(GateTitle());
      SetActive(questionMark, false);
      if (auto* t = gateValueText.get()) t->gameObject().SetActive(true);
    }
    return;
  }
  if (isIncremental) RaiseByHit(bulletHitAmount);
}

void IncrementalGate::RaiseByHit(int amount) {
  const int cap = MaxValue();
  // Landing exactly on the cap does not count as maxed: at 55 with a cap of 60, a hit of 5 gives
  // 60 quietly, and the next one brings up the marker.
  if (gateValue + amount <= cap) {
    gateValue += amount;
    SetGateValueText(static_cast<float>(gateValue));
    return;
  }
  gateValue = cap;
  engine::SceneObject* marker = maxText.get();
  // Read before the marker is switched on, since its active state doubles as the memory of having
  // been maxed; this limits tracking to the first time.
  const bool firstTime = marker ? !marker->activeSelf() : !maxed_;
  maxed_ = true;
  if (marker) marker->SetActive(true);
  if (firstTime) {
    const int level = RunnerLevelCounter() + 1;
    auto* gm = Managers::GameManager::I();
    const std::string scene = PlaySceneTypeName(gm ? gm->GetPlaySceneType() : PlaySceneType::Runner);
    Tracker::I()->Track("gate_data", level,
                        {{"reached_level", level},
                         {"play_scene_type", scene},
                         {"placement", std::string("gate_maxed")},
                         {"gate_level", gateLevel}});
    LogHelper::Log("Level " + std::to_string(level) + " gate maxed. Play scene type: " + scene +
                       " Gate level: " + std::to_string(gateLevel),
                   engine::Color::White());
  }
  SetGateValueText(static_cast<float>(gateValue));
}

void IncrementalGate::IncrementGateValueByGateObstacleValue(int obstacleValue, int totalCount, int currentCount) {
  Punch();
  gateValue += obstacleValue;
  SetGateValueText(static_cast<float>(gateValue));
  if (auto* indicator = gateIndicator.get()) indicator->IndicatorMoveAnim(totalCount, currentCount);
}

void IncrementalGate::Punch() {
  engine::SceneObject* p = punchScaleParent.get();
  // A punch in progress is left to finish, so rapid hits do not stack. Each grows x and z by 7.5%
  // and back over 0.16 s; height stays.
  if (!p || tween::IsTweening(&p->transform())) return;
  engine::Transform* tr = &p->transform();
  const Vec3 init = initScale;
  tween::DOScale(*tr, Vec3{init.x * 1.075f, init.y, init.z * 1.075f}, 0.08f)
      .SetEase(tween::Ease::Linear)
      .OnComplete([tr, init] {
        tween::DOScale(*tr, init, 0.08f).SetEase(tween::Ease::Linear).SetLink(&tr->gameObject());
      })
      .SetLink(p);
}

void IncrementalGate::KnockOffParts(int count) {
  // The random number is used directly as an index, so this relies on integer Range leaving out
  // its upper bound. The list test ends the loop when fewer parts remain than count.
  for (int i = 0; i < count && !gateBreakableParts.empty(); ++i)
    KnockOffPart(static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(gateBreakableParts.size()))));
}

void IncrementalGate::KnockOffPart(std::size_t index) {
  // Copied out before the erase invalidates the element. The entry goes even if its object is
  // already gone, so the loops in the callers shrink the list on each call.
  engine::Handle<engine::SceneObject> handle = gateBreakableParts[index];
  gateBreakableParts.erase(gateBreakableParts.begin() + static_cast<std::ptrdiff_t>(index));
  engine::SceneObject* part = handle.get();
  if (!part) return;
  const Vec3 impulse = Vec3(0, -1, 0) * downForceMultiplier + Vec3(0, 0, 1) * forwardForceMultiplier;
  const ParticleType fx = breakableType == BreakableType::Wood ? ParticleType::Wood : ParticleType::Rock;
  VFXManager::I()->PlayParticle(fx, part->transform().position(), engine::Quat(1, 0, 0, 0), nullptr);
  course_debris::Throw(*part, impulse, course_debris::RandomTorque(-15, 15), 1.5f, 0.5f);
}

void IncrementalGate::OnTriggerEnter(engine::Collider& other) {
  // The layer number selects one mask bit: layer 3 tests 1 << 3 = 8. A mask of 0 lets nothing
  // through, and passed_ stops a second collider from applying the gate again.
  if (passed_ || !(gateTriggerLayers & (1 << (other.gameObject().layer() % 32)))) return;
  Pass();
}

void IncrementalGate::Pass() {
  passed_ = true;
  if (auto* c = gateCollider.get()) c->SetEnabled(false);
  if (isGateBreakable) {
    while (!gateBreakableParts.empty()) KnockOffPart(gateBreakableParts.size() - 1);
    isGateBreakable = false;
    RemoveGateAfter(2.0f);
  } else if (isGateMysterious) {
    RemoveGateAfter(2.0f);
  } else {
    ApplyGate();
    RemoveGateAfter(0);
  }
  // Plays for every outcome, even a gate that gave nothing. The tint is the custom colour if
  // chosen, then mrColor for a non-incremental gate, then by the sign of gateValue.
  if (auto* at = gatePassParticleTr.get()) {
    const engine::Color color = useCustomGatePassVfxColor ? customParticleColor
                                : !isIncremental          ? mrColor
                                : gateValue < 0           ? areaNegativeColor
                                                          : areaPositiveColor;
    if (auto* fx = VFXManager::I()->PlayParticle(ParticleType::PlayerUpgrade, at->transform().position(),
                                                 at->transform().rotation(), nullptr))
      if (auto* ps = fx->GetComponentInChildren<engine::ParticleSystem>(true)) ps->settings.startColor = color;
  }
}

void IncrementalGate::ApplyGate() {
  SFXManager::I()->PlaySound(gateValue < 0 ? SoundType::GateNegative : SoundType::GatePositive,
                             gameObject().GetInstanceID());
  PlayerController* player = PlayerController::I();
  if (!player) return;
  const float v = static_cast<float>(gateValue);
  // Range and FireRate pass the scaled value: 50 at 0.1 gives 5, -20 gives -2. Time shares
  // DoubleSword's case, and neither uses the value.
  switch (gateType) {
    case GateType::Range:
      if (auto* up = player->GetPlayerUpgradeController()) up->UpgradeLenghtByGateValue(v * rangeMultiplier);
      break;
    case GateType::FireRate:
      if (auto* up = player->GetPlayerUpgradeController()) up->UpgradeSwordmanRotateSpeed(v * fireRateMultiplier);
      break;
    case GateType::Time:
    case GateType::DoubleSword:
      if (auto* swords = player->GetSwordController()) swords->EnableDoubleSword();
      break;
    case GateType::Aura:
      if (auto* aura = player->GetAuraController()) aura->GenerateAura(auraType);
      break;
    case GateType::OrbitalOrb:
      if (auto* orbs = player->GetOrbitalOrbController()) orbs->Enable();
      break;
    case GateType::Damage:  // its value times damageMultiplier is applied to nothing
    case GateType::Mysterious:
      break;
  }
}

void IncrementalGate::RemoveGateAfter(float seconds) {
  // A positive delay only schedules a second call with 0, linked to this object. The immediate
  // path kills the text, punch and patrol tweens before destroying what they move, and takes
  // rootObj when set so the surrounding objects go too.
  if (seconds > 0) {
    tween::DelayedCall(seconds, [this] { RemoveGateAfter(0); }, false).SetLink(&gameObject());
    return;
  }
  if (auto* t = gateValueText.get()) tween::Kill(&t->gameObject().transform());
  if (auto* p = punchScaleParent.get()) tween::Kill(&p->transform());
  if (auto* patrol = patrolObj.get()) patrol->KillPatrolAnims();
  world().Destroy(rootObj ? rootObj.get() : &gameObject());
}
