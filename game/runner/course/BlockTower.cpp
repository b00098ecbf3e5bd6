/*
 * Builds a tower of breakable floors and turns the damage done to them into flying pieces that pay
 * experience. The generator chooses a floor kind for each slot from the saved block level,
 * instantiates it and keeps it in a list. A hit enters through the detector, which adds the
 * skill's bonus, passes it to the floor and reports it for feedback. The floor loses health,
 * throws pooled pieces and leaves the generator's list when it is demolished, while each piece
 * finishes its flight independently.
 */
#include "game/runner/course/BlockTower.h"

#include "engine/core/MeshRenderer.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/Virtual.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/SFXManager.h"
#include "game/feedback/VFXManager.h"
#include "game/foundation/Health.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/course/CoursePartPool.h"
#include "game/runner/course/SwordSkillDamageEffect.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/SwordController.h"
#include "game/runner/progression/PlayerCompanions.h"

namespace tween = engine::tween;
using engine::Vec3;

namespace {

// Sends a thrown piece to the evolution bar point: it stops, rides the point, shrinks, and
// on arrival pays its experience and goes back to the pool.
void FlyToBar(engine::SceneObject& part, float exp, float time, float shrink, const std::string& prefab) {
  PlayerController* player = PlayerController::Peek();
  SwordController* swords = player ? player->GetSwordController() : nullptr;
  engine::SceneObject* target = swords ? swords->GetTowerFloorCollectTarget() : nullptr;
  // Without a player, a sword controller or a target there is nowhere to fly, so the piece goes
  // straight back to the pool and its experience is not paid.
  if (!target) {
    CoursePartPool::I()->GiveBack(prefab, &part);
    return;
  }
  // With the target as parent, local zero is the target itself, so the move below still arrives
  // when the player keeps running.
  part.SetParent(target, true);
  // Physics has to let go before the tween takes over, otherwise leftover speed and gravity would
  // pull the piece off its path.
  if (auto* body = part.GetComponent<engine::Rigidbody>()) {
    body->SetVelocity(Vec3(0));
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
  }
  if (auto* c = part.GetComponent<engine::Collider>()) c->SetEnabled(false);
  // Piece and player can both be gone by the time the flight ends, so the callback holds handles
  // and checks each one before use.
  engine::Handle<engine::SceneObject> piece(&part);
  engine::Handle<PlayerController> owner(player);
  tween::DOScale(part.transform(), 0.0f, shrink).SetLink(&part);
  tween::DOLocalMove(part.transform(), Vec3(0), time).SetLink(&part).OnComplete([piece, owner, exp, prefab] {
    engine::SceneObject* p = piece.get();
    if (!p) return;
    if (PlayerController* pc = owner.get())
      if (ClothesController* clothes = pc->GetClothesController()) clothes->IncreaseTotalExp(exp);
    // The shrink has its own duration and may still be running; left alive, it would go on scaling
    // the piece after the pool hands it out again.
    tween::Kill(&p->transform());
    CoursePartPool::I()->GiveBack(prefab, p);
  });
}

}  // namespace

void TowerGenerator::OnEnable() {
  // Every claimed offer rebuilds the tower. The lambda holds a bare this, which is why OnDisable
  // drops the subscription.
  if (offerManager) offerSubscription_ = offerManager->OfferClaimEvent().Connect([this] { GenerateTowerFloors(); });
}

void TowerGenerator::OnDisable() {
  offerSubscription_.Disconnect();
}

void TowerGenerator::Start() { GenerateTowerFloors(); }

void TowerGenerator::ClearFloors() {
  generatedFloors.clear();
  engine::SceneObject* parent = floors.get();
  if (!parent) return;
  for (auto& child : parent->children()) world().Destroy(child.get());
}

void TowerGenerator::GenerateTowerFloors() {
  // Read again on each build, so a rebuild after a claim sees the level saved by then.
  blockLevel = SaveManager::LoadValue<int>(Keys::BLOCK_LEVEL, 0);
  // Clearing comes before the checks, so a generator with no floor kinds ends up with an empty
  // list, not stale floors.
  ClearFloors();
  engine::SceneObject* parent = floors.get();
  if (!parent || towerFloorDatas.empty()) return;
  const int count = static_cast<int>(towerFloorDatas.size());
  for (std::size_t i = 0; i < towerFloorPropertyList.size(); ++i) {
    const TowerFloorData* slot = towerFloorPropertyList[i].towerFloorData;
    // The slot's own level is shifted by the block level: slot level 2 at block level 3 asks for
    // 5, which is then adjusted using the number of kinds. A slot without data counts as level 0.
    const int level = ArgumentOutOfControl((slot ? slot->towerLevel : 0) + blockLevel, count);
    const TowerFloorData* kind = nullptr;
    for (const TowerFloorData* d : towerFloorDatas)
      if (d && d->towerLevel == level) {
        kind = d;
        break;
      }
    if (!kind) return;  // the kinds do not cover every level: the tower ends here
    engine::SceneObject* obj = engine::Templates::Instantiate(world(), kind->towerFloorPrefab, parent);
    if (!obj) return;
    // Height follows the slot index, so the third slot sits at twice floorHeightDistance.
    obj->transform().SetLocalPosition({0, floorHeightDistance * static_cast<float>(i), 0});
    TowerFloor* floor = obj->GetComponentInChildren<TowerFloor>(true);
    if (!floor) continue;
    floor->towerFloorData = kind;
    floor->towerGenerator = this;
    floor->SetTowerFloorHealth(kind->GetHealth());
    generatedFloors.push_back(floor);
  }
}

void TowerGenerator::RemoveFromList(TowerFloor& floor) {
  for (auto it = generatedFloors.begin(); it != generatedFloors.end(); ++it)
    if (it->get() == &floor) {
      // Erasing invalidates the iterator, so the loop must stop right here.
      generatedFloors.erase(it);
      return;
    }
}

Vec3 TowerGenerator::GetSpawnPos() const {
  const Vec3 p = transform().position();
  // Shifts the point toward the middle of the road: a tower at x = -3 gives -1, one at x = 3 gives
  // 1. A tower at exactly 0 counts as right-hand and gives -2.
  return p + Vec3(p.x < 0 ? 2.0f : -2.0f, 3.5f, 0);
}

void TowerFloor::Awake() { healthSystem = GetComponentInChildren<Health>(true); }

void TowerFloor::Start() {
  playerController = PlayerController::Peek();
  if (!towerGenerator) towerGenerator = GetComponentInParent<TowerGenerator>(true);
}

void TowerFloor::SetTowerFloorHealth(int value) {
  health = value;
  SetHealthSystem();
}

void TowerFloor::SetHealthSystem() {
  if (auto* bar = healthSystem.get()) bar->SetMaxHealth(static_cast<float>(health));
}

void TowerFloor::TakeDamage(int damageAmount) {
  // The integer health decides when the floor falls; the bar is optional and follows along.
  // Without a bar the floor still breaks, but throws no pieces before it does.
  health -= damageAmount;
  Health* bar = healthSystem.get();
  if (bar) bar->TakeDamage(static_cast<float>(damageAmount));
  HitAnim();
  SpawnHitParticle();
  if (auto* haptics = HapticManager::I()) haptics->Haptic("TowerHit");
  takenDamageAmount += static_cast<float>(damageAmount);
  // Damage is summed until it reaches a quarter of the maximum, then two pieces fly and the sum
  // restarts at zero. With a maximum of 100 and hits of 10, the third hit triggers it and the
  // extra 5 is not carried over.
  if (bar && takenDamageAmount >= bar->GetMaxHealth() / 4) {
    takenDamageAmount = 0;
    CreateExtraFloorPartBeforeDemolish(0);
    CreateExtraFloorPartBeforeDemolish(0.1f);
  }
  // Comes last because Demolish deactivates the floor's object.
  if (health <= 0) Demolish();
}

void TowerFloor::HitAnim() {
  if (auto* mesh = towerFloorMesh.get()) {
    // Ends a punch still in progress before starting the next, so quick hits do not build on an
    // already swollen scale.
    tween::Kill(&mesh->transform(), true);
    tween::DOPunchScale(mesh->transform(), Vec3(0.06f), 0.15f, 1, 1).SetLink(mesh);
  }
}

void TowerFloor::SpawnHitParticle() {
  if (!towerFloorData) return;
  if (auto* sfx = SFXManager::I()) sfx->PlaySound(towerFloorData->soundType, gameObject().GetInstanceID());
  const Vec3 at = swordHitParticleTarget ? swordHitParticleTarget->transform().position() : transform().position();
  if (auto* vfx = VFXManager::I()) vfx->PlayParticle(towerFloorData->particleType, at, engine::Identity(), nullptr);
}

void TowerFloor::Demolish() {
  // Turned off first, so the falling floor takes no further contacts.
  if (auto* c = floorCollider.get()) c->SetEnabled(false);
  CreateExtraFloorPartBeforeDemolish(0);
  CreateExtraFloorPartBeforeDemolish(0.1f);
  const Vec3 mesh = towerFloorMesh ? towerFloorMesh->transform().position() : transform().position();
  if (auto* vfx = VFXManager::I()) vfx->PlayParticle(ParticleType::CubeExplosion, mesh + Vec3(0, 1, 0), engine::Identity(), nullptr);
  if (auto* sfx = SFXManager::I()) sfx->PlaySound(SoundType::CubeExplosion, gameObject().GetInstanceID());
  DisableThisTowerPart();
}

void TowerFloor::DisableThisTowerPart() {
  // The floor is only hidden here; the generator destroys it with its other children at the next
  // rebuild.
  gameObject().SetActive(false);
  if (auto* tower = towerGenerator.get()) tower->RemoveFromList(*this);
}

Vec3 TowerFloor::GetRandomForce() {
  return {engine::Random::Range(-50.0f, 50.0f), 10, engine::Random::Range(-50.0f, 50.0f)};
}

void TowerFloor::CreateExtraFloorPartBeforeDemolish(float delayTime) {
  CoursePartPool* pool = CoursePartPool::I();
  const Vec3 mesh = towerFloorMesh ? towerFloorMesh->transform().position() : transform().position();
  const Vec3 r = engine::Random::insideUnitSphere();
  // Pieces appear within 3 units of the mesh sideways but close to the ground, whatever the height
  // of the floor.
  const Vec3 at{mesh.x + 3 * r.x, engine::Random::Range(0.25f, 0.5f), mesh.z + 3 * r.z};
  engine::SceneObject* part = pool->Take(extractedFloorPartPrefab, at, engine::Identity());
  // A piece that flew before came back to the pool shrunk, so its scale has to be set again on
  // each use.
  part->transform().SetLocalScale(Vec3(floorPartScaleMultiplier));
  // A piece shows the colour of the floor it came from.
  if (auto* own = towerFloorMesh ? towerFloorMesh->GetComponent<engine::MeshRenderer>() : nullptr)
    for (auto* r2 : part->GetComponentsInChildren<engine::MeshRenderer>(true)) r2->color = own->color;
  ExplodeFloorPart(*part);
  // The flight is the piece's own: it outlives the floor, which hides when it bursts.
  const TowerFloorData* kind = towerFloorData;
  // One piece pays an equal share: a floor worth 40 with a floorCount of 8 pays 5 per piece.
  const float exp = kind ? kind->GetExp() / static_cast<float>(floorCount) : 0.0f;
  const float time = collectTime, shrink = collectTime * towerFloorPartScaleNormalizer;
  const std::string prefab = extractedFloorPartPrefab;
  engine::Handle<engine::SceneObject> handle(part);
  tween::DelayedCall(collectDelay + delayTime, [handle, exp, time, shrink, prefab] {
    if (auto* p = handle.get()) FlyToBar(*p, exp, time, shrink, prefab);
  }).SetLink(part);
}

void TowerFloor::ExplodeFloorPart(engine::SceneObject& floorPart) {
  // Undoes what FlyToBar did to a reused piece, which returns with its collider off and its body
  // kinematic and without gravity. The force comes last, since a kinematic body would ignore it.
  if (auto* c = floorPart.GetComponent<engine::Collider>()) c->SetEnabled(true);
  auto* body = floorPart.GetComponent<engine::Rigidbody>();
  if (!body) return;
  body->SetUseGravity(true);
  body->SetIsKinematic(false);
  body->AddForce(demolishPower * GetRandomForce(), engine::ForceMode::Force);
}

void TowerFloor::ExtractAPartFromFloorToBar(engine::SceneObject& floorPart) {
  const float exp = towerFloorData ? towerFloorData->GetExp() / static_cast<float>(floorCount) : 0.0f;
  FlyToBar(floorPart, exp, collectTime, collectTime * towerFloorPartScaleNormalizer, extractedFloorPartPrefab);
}

void FloorDamageDetector::TakeDamage(int damageAmount) {
  const SwordSkillConfig* skill = swordSkillConfig;
  engine::Color color = engine::Color::White();
  bool overTime = false;
  if (skill) {
    // The bonus goes into the amount before it is used, so floor and feedback agree: a hit of 5
    // with a bonus of 3 deals and reports 8.
    damageAmount += skill->bonusSkillDamage;
    color = skill->damageFeedbackColor;
    // Any skill other than Freezing is reported as damage over time; a hit without a skill is not.
    overTime = skill->swordSkillType != SwordSkillType::Freezing;
  }
  TowerFloor* floor = towerFloor.get();
  if (floor) floor->TakeDamage(damageAmount);
  // Checked after the damage is dealt, so the particle belongs to a freezing hit that leaves the
  // floor at zero or below.
  if (skill && skill->swordSkillType == SwordSkillType::Freezing && floor && floor->GetHealth() <= 0)
    if (auto* vfx = VFXManager::I())
      vfx->PlayParticle(ParticleType::FreezingSkillDestroyParticle, transform().position() + Vec3(0, 1, -1),
                        engine::Euler(-90, 0, 0), nullptr);
  ReportHit([&] {
    return combat::HitReport{.amount = damageAmount, .position = GetDamageFeedbackPos(), .color = color,
                             .combo = true, .overTime = overTime, .source = &gameObject()};
  });
}

Vec3 FloorDamageDetector::GetDamageFeedbackPos() {
  TowerFloor* floor = towerFloor.get();
  TowerGenerator* tower = floor ? floor->towerGenerator.get() : nullptr;
  // Falls back to searching the parents when the floor is not linked to its tower. Using the
  // tower's point puts the numbers of all its floors in one place; without a tower the detector's
  // own position is used.
  if (!tower) tower = GetComponentInParent<TowerGenerator>(true);
  return tower ? tower->GetSpawnPos() : transform().position();
}

void FloorDamageDetector::SetSwordSkillDamageEffect(const SwordSkillConfig* config) {
  if (!config) return;
  if (!swordSkillConfig) swordSkillConfig = config;
  if (auto* effect = swordSkillDamageEffect.get()) effect->SwordSkillDamageEffectEnabled(config, this);
}
