/*
 * Turns rows of a loot table into pooled pieces that land near their source, fly to the hero and
 * pay out. LootController rolls a row and takes a piece from the pool of that template; Drop then
 * starts its hops, a delay leads to homing in Update, and CollectOnce pays and returns it. The
 * boss chest uses the same Take but times the hops and the homing from its own routine.
 * InstallArenaLoot has to run before loot is taken, because the pools build their pieces from the
 * templates it registers. Pieces can vanish or be reused while a tween is pending, so callbacks
 * hold handles and not pointers.
 */
#include "game/arena/ArenaLoot.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/arena/ArenaResultPanels.h"
#include "game/feedback/HapticManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/foundation/CamTransitionHandler.h"
#include "game/foundation/GamePart.h"
#include "game/hub/HubManager.h"
#include "game/runner/contracts/TemplateKit.h"
#include "game/ui/UIFeedbackManager.h"

namespace tween = engine::tween;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::Vec3;

namespace {

void SoftImpact() {
  // The manager is looked up on each call, and without one the impact is simply skipped.
  if (HapticManager* haptics = HapticManager::Find()) haptics->Haptic("SoftImpact");
}

void FlyIcon(UIFeedbackSystem::UIFeedbackManager* feedback, Vec3 from, UIFeedbackSystem::ItemType type) {
  if (feedback) feedback->SpawnItem(from, type);
}

}  // namespace

// ---- loot pieces ----

void LootBase::Inject(engine::di::Injector& in) { in.OptionalField(arenaCharacterController); }

// Keeps the configured speed, because Update raises moveToTargetSpeed during a flight and OnEnable
// must restore it for the next use.
void LootBase::Awake() { initialMoveToTargetSpeed = moveToTargetSpeed; }

void LootBase::OnEnable() {
  // Taken from the pool: a fresh piece.
  collectTarget = nullptr;
  isMoveToTarget = false;
  collected_ = false;
  // Without this a reused piece could pay its previous row again. Since enabling clears the row,
  // the new one must be stored after the piece leaves the pool.
  loot.reset();
  if (auto* t = trail.get()) t->SetActive(false);
  moveToTargetSpeed = initialMoveToTargetSpeed;
}

// Two hops to the same spot, a high one of 0.35 seconds and a low one of 0.15, followed by the
// delay. With a delay of 1, homing starts about 1.5 seconds after the call.
void LootBase::Drop(const EnemyLoot& row, Vec3 dropTarget) {
  loot = row;
  engine::Handle<LootBase> self(this);
  const float delay = moveToTargetDelay;
  tween::DOJump(transform(), dropTarget, 2.5f, 1, 0.35f)
      .SetEase(tween::Ease::Linear)
      .SetLink(&gameObject())
      .OnComplete([self, dropTarget, delay] {
        LootBase* s = self.get();
        if (!s) return;
        tween::DOJump(s->transform(), dropTarget, 0.65f, 1, 0.15f)
            .SetEase(tween::Ease::Linear)
            .SetLink(&s->gameObject())
            .OnComplete([self, delay] {
              if (LootBase* l = self.get()) l->MoveToTargetEnabledWithDelayed(delay);
            });
      });
}

void LootBase::MoveToTargetEnabled() {
  isMoveToTarget = true;
  // Without a hero the target stays null, and Update then leaves the piece lying where it landed.
  collectTarget = arenaCharacterController ? &arenaCharacterController->HeroTransform() : nullptr;
  if (auto* t = trail.get()) t->SetActive(true);
}

void LootBase::MoveToTargetEnabledWithDelayed(float delay) {
  engine::Handle<LootBase> self(this);
  tween::DelayedCall(delay, [self] {
    // The piece may have gone back to its pool during the delay; the activity check stops the call
    // from setting a pooled piece in motion.
    if (LootBase* s = self.get(); s && s->gameObject().activeInHierarchy()) s->MoveToTargetEnabled();
  }).SetLink(&gameObject());
}

void LootBase::Update() {
  if (!isMoveToTarget || !collectTarget || collected_) return;
  const float dt = engine::Time::deltaTime();
  // This is the share of the remaining distance covered in one frame. At speed 5 and a frame of
  // 0.02 seconds it is 0.1, so a piece 10 units away moves 1 unit. The upper limit of 1 stops a
  // long frame from throwing it past the hero.
  const float t = std::clamp(dt * moveToTargetSpeed, 0.0f, 1.0f);
  const Vec3 target = collectTarget->position();
  const Vec3 p = transform().position();
  transform().SetPosition(p + (target - p) * t);
  // Each step shrinks as the distance does, so with a positive increase the speed growth lets the
  // piece close in on a hero who keeps running.
  moveToTargetSpeed += dt * speedIncreaseValue;
  if (glm::length(target - transform().position()) < 0.5f) CollectOnce();
}

// The one way to a payout. The flag is set before Collect, so a second call cannot pay again, and
// an inactive piece pays nothing.
void LootBase::CollectOnce() {
  if (collected_ || !gameObject().activeInHierarchy()) return;
  collected_ = true;
  // A piece that was given no row still goes back to its pool, just without paying.
  if (loot) Collect();
  ReturnToPool();
}

// The pool link is set by LootController::Take. A piece made any other way has none and is only
// switched off.
void LootBase::ReturnToPool() {
  if (pool) pool->Release(&gameObject());
  else gameObject().SetActive(false);
}

void DiamondLoot::Inject(engine::di::Injector& in) {
  // The base call brings in the hero reference that homing relies on, so an override must keep it.
  LootBase::Inject(in);
  in.OptionalField(uiFeedbackManager);
  in.OptionalField(currencyManager);
}

void DiamondLoot::Collect() {
  if (currencyManager) currencyManager->IncreaseDiamond(static_cast<float>(Amount()), true);
  SoftImpact();
  FlyIcon(uiFeedbackManager, transform().position(), UIFeedbackSystem::ItemType::Diamond);
}

void SpoilsOfWarLoot::Inject(engine::di::Injector& in) {
  LootBase::Inject(in);
  in.OptionalField(uiFeedbackManager);
  in.OptionalField(currencyManager);
}

// Replaces the hops and the homing: the landing point is ignored and the piece is collected where
// it appeared once the delay is over.
void SpoilsOfWarLoot::Drop(const EnemyLoot& row, Vec3) {
  loot = row;
  engine::Handle<SpoilsOfWarLoot> self(this);
  tween::DelayedCall(moveToTargetDelay, [self] {
    if (SpoilsOfWarLoot* s = self.get()) s->CollectOnce();
  }).SetLink(&gameObject());
}

void SpoilsOfWarLoot::Collect() {
  if (currencyManager) currencyManager->IncreaseSpoilsOfWar(static_cast<float>(Amount()));
  // The amount is already credited at this point; without a hero only the haptic and the flying
  // icon are left out.
  if (!arenaCharacterController) return;
  SoftImpact();
  FlyIcon(uiFeedbackManager, transform().position(), UIFeedbackSystem::ItemType::SpoilOfWar);
}

// ---- the controller ----

bool LootController::RollDrops(const EnemyLoot& row) {
  const int roll = engine::Random::Range(0, 100);
  // A possibility of 100 lets every roll through.
  return roll <= row.lootDropPosibility;
}

// Picks a random point in a flat ring around the source, between the radius and the radius plus
// the gap, at the source's height. With a radius of 2, a gap roll of 0.5 and an angle of 90
// degrees, the piece lands 2.5 units along +Z.
Vec3 LootController::GetLootDropPosition(float lootDropRadius, float gap, Vec3 from) {
  const float r = lootDropRadius + engine::Random::Range(0.0f, gap);
  const float angle = glm::radians(engine::Random::Range(0.0f, 360.0f));
  return {from.x + r * std::cos(angle), from.y, from.z + r * std::sin(angle)};
}

// Returns null when the roll fails or the row names no registered template, so callers must check.
// The piece comes back active but without its row, which the caller has to store through Drop or
// SetLoot.
LootBase* LootController::Take(const EnemyLoot& row, Vec3 position) {
  if (!RollDrops(row)) return nullptr;
  if (!row.lootConfig || row.lootConfig->lootPrefab.empty() || !engine::Templates::Has(row.lootConfig->lootPrefab.name))
    return nullptr;
  const std::string& name = row.lootConfig->lootPrefab.name;
  // One pool per template name, made on first use. Its factory outlives this call and therefore
  // captures its own copy of the name.
  auto& pool = pools_[name];
  if (!pool)
    pool = std::make_unique<engine::ObjectPool>(world(), [name](engine::World& w) {
      return engine::Templates::Instantiate(w, name);
    });
  SceneObject* obj = pool->Get(position, engine::Quat(1, 0, 0, 0));
  auto* piece = obj ? obj->GetComponent<LootBase>() : nullptr;
  if (piece) piece->pool = this;
  return piece;
}

void LootController::SpawnLoot(const std::vector<EnemyLoot>& table, float lootDropRadius,
                               float lootDropTargetRandomRangeGap, Vec3 from) {
  // Rows are rolled independently, so one table may yield several pieces or none.
  for (const EnemyLoot& row : table)
    if (LootBase* piece = Take(row, from)) piece->Drop(row, GetLootDropPosition(lootDropRadius, lootDropTargetRandomRangeGap, from));
}

void LootController::Release(SceneObject* obj) {
  for (auto& [name, pool] : pools_) pool->Release(obj);  // the pool that made it keeps it; the others ignore it
}

// Pieces go straight back to the pools without passing through CollectOnce, so clearing the field
// pays nothing. They are gathered before the first release, because releasing changes what is
// active.
void LootController::DespawnAll() {
  std::vector<LootBase*> out = world().FindObjectsOfType<LootBase>(false);
  for (LootBase* piece : out) Release(&piece->gameObject());
}

int LootController::ActiveCount() const {
  int n = 0;
  for (const auto& [name, pool] : pools_) n += pool->countActive();
  return n;
}

// ---- the boss chest ----

void BossLootChest::Inject(engine::di::Injector& in) {
  in.OptionalField(arenaCharacterController);
  in.OptionalField(hubManager);
  in.OptionalField(lootController);
  in.OptionalField(camTransitionHandler);
  in.OptionalField(arenaCompletePanelView);
}

void BossLootChest::Start() {
  // The markers matter only for their positions. Hiding the renderer keeps the objects in place
  // for SpawnLoot to read, and an unset marker is passed over.
  for (auto* marker : {minLootDropLimitX.get(), maxLootDropLimitX.get(), minLootDropLimitZ.get(), maxLootDropLimitZ.get()})
    if (marker)
      if (auto* r = marker->GetComponent<engine::MeshRenderer>()) r->SetEnabled(false);
}

void BossLootChest::StartChestLootSpawnRoutine(float startDelay) {
  // A call during a running sequence is ignored, so the camera and the loot are not driven by two
  // routines at once.
  if (Running()) return;
  chestSpawnLootRoutine = StartRoutine(ChestLootSpawn(startDelay));
}

// Runs the chest scene in order: camera in, lid open, loot out, camera back, pieces sent to the
// hero one by one, then the complete panel. The waits are what keep these steps apart, since
// nothing here listens for a tween or an animation to finish.
engine::Routine BossLootChest::ChestLootSpawn(float startDelay) {
  co_await engine::WaitForSeconds{startDelay};
  if (camTransitionHandler) camTransitionHandler->SetVirtualCamBlendValues(chestCameraZoomInTransitionTime, chestCameraTransitionEase);
  if (auto* cam = chestCamera.get()) cam->gameObject().SetActive(true);
  co_await engine::WaitForSeconds{chestCameraZoomInTransitionTime};
  if (auto* ac = bossChestAC.get()) ac->SetTrigger("Open");
  // With the callback set in BuildBossLootChest this spawns the loot at once, so spawnedLootList
  // is filled before the loop below reads it.
  if (onOpen) onOpen();
  // Covers both hops with 0.25 seconds to spare. Homing writes the same position as the hop
  // tweens, so it must not begin before the pieces have landed.
  co_await engine::WaitForSeconds{chestOpenTime + lootFirstJumpAnimTime + lootSecondJumpAnimTime + 0.25f};
  if (camTransitionHandler) camTransitionHandler->SetVirtualCamBlendValues(chestCameraZoomOutTransitionTime, chestCameraTransitionEase);
  if (auto* cam = chestCamera.get()) cam->gameObject().SetActive(false);
  // The routine pauses inside this loop, so it goes by index and reads the size again on each
  // pass; an iterator would not survive the list growing meanwhile. A piece that is gone is
  // skipped but its delay still passes.
  for (std::size_t i = 0; i < spawnedLootList.size(); ++i) {
    if (LootBase* piece = spawnedLootList[i].get()) piece->MoveToTargetEnabled();
    co_await engine::WaitForSeconds{lootMoveToCharacterDelay};
  }
  if (arenaCompletePanelView) arenaCompletePanelView->DelayedShow(3);
}

void BossLootChest::SpawnLoot() {
  if (opened_) return;
  // Makes the loot a one-time spill, however often the open callback fires.
  opened_ = true;
  if (!lootController) return;
  const Vec3 origin = spawnTarget ? spawnTarget->transform().position() : transform().position();
  // Pieces start above the chest but should come to rest on the hero's level, so the landing
  // height is taken from the hero where there is one.
  const float heroY = arenaCharacterController ? arenaCharacterController->HeroTransform().position().y : origin.y;
  auto x = [](const engine::Handle<SceneObject>& o, float fallback) { return o ? o->transform().position().x : fallback; };
  auto z = [](const engine::Handle<SceneObject>& o, float fallback) { return o ? o->transform().position().z : fallback; };
  // A missing marker falls back to a place relative to the spawn point: with origin.x at 10, the
  // pieces land between 7 and 13.
  const float x0 = x(minLootDropLimitX, origin.x - 3), x1 = x(maxLootDropLimitX, origin.x + 3);
  const float z0 = z(minLootDropLimitZ, origin.z - 4), z1 = z(maxLootDropLimitZ, origin.z - 1);
  for (const EnemyLoot& row : chestLootList) {
    const Vec3 at = origin + Vec3(engine::Random::Range(-randomSpawnPositionGap, randomSpawnPositionGap), 0,
                                  engine::Random::Range(-randomSpawnPositionGap, randomSpawnPositionGap));
    LootBase* piece = lootController->Take(row, at);
    if (!piece) continue;
    // Drop is bypassed here, so the row is stored by hand; without it the piece would pay nothing.
    // No delayed homing is started either, as the chest's routine sends the pieces off itself.
    piece->SetLoot(row);
    spawnedLootList.push_back(piece);
    // The limits are world positions, so a chest turned by 180 degrees has its minimum marker on
    // the larger side. Sorting each pair keeps the random range in order.
    const Vec3 land{engine::Random::Range(std::min(x0, x1), std::max(x0, x1)), heroY,
                    engine::Random::Range(std::min(z0, z1), std::max(z0, z1))};
    engine::Handle<LootBase> handle(piece);
    const float hop = lootSecondJumpAnimTime;
    tween::DOJump(piece->transform(), land, lootFirstJumpPower, 1, lootFirstJumpAnimTime)
        .SetEase(tween::Ease::Linear)
        .SetLink(&piece->gameObject())
        .OnComplete([handle, land, hop] {
          if (LootBase* l = handle.get())
            tween::DOJump(l->transform(), land, 0.65f, 1, hop).SetEase(tween::Ease::Linear).SetLink(&l->gameObject());
        });
  }
}

// ---- content ----

namespace {

// Loot rows keep the addresses of these configs, so they live as long as the program. Each name
// must match a template registered in InstallArenaLoot, or Take finds nothing to build.
const LootConfigSO kDiamond{{"DiamondLoot"}};
const LootConfigSO kExp{{"ExpLoot"}};
const LootConfigSO kSpoils{{"SpoilsOfWarLoot"}};

// Builds the frame shared by all the pieces. The look callback adds the visible shape, the trail
// child is the same for each, and the component type L decides what collecting does.
template <class L>
SceneObject* LootPiece(engine::World& w, SceneObject* parent, const char* name, void (*look)(engine::World&, SceneObject*)) {
  SceneObject* root = w.CreateObject(name, parent);
  look(w, root);
  auto* trail = w.CreateObject("Trail", root);
  runner_templates::Prim(w, "Glow", trail, PrimitiveType::Sphere, {0, 0, 0}, engine::Vec3(0.55f), {1, 1, 1, 0.35f});
  root->AddComponent<L>()->trail = trail;
  return root;
}

}  // namespace

const LootConfigSO& DiamondLootConfig() { return kDiamond; }
const LootConfigSO& ExpLootConfig() { return kExp; }
const LootConfigSO& SpoilsOfWarLootConfig() { return kSpoils; }

LootController& InstallArenaLoot(GamePart& scene) {
  using runner_templates::Prim;
  engine::Templates::Register("DiamondLoot", [](engine::World& w, SceneObject* parent, const nlohmann::json&) {
    return LootPiece<DiamondLoot>(w, parent, "DiamondLoot", [](engine::World& w2, SceneObject* r) {
      // Turning the cube about both X and Z tips it off its flat side, so it reads as a gem and
      // not as a box.
      Prim(w2, "Gem", r, PrimitiveType::Box, {0, 0.35f, 0}, engine::Vec3(0.32f), {0.35f, 0.8f, 1, 1}, {45, 0, 45});
    });
  });
  engine::Templates::Register("ExpLoot", [](engine::World& w, SceneObject* parent, const nlohmann::json&) {
    return LootPiece<ExpLoot>(w, parent, "ExpLoot", [](engine::World& w2, SceneObject* r) {
      Prim(w2, "Orb", r, PrimitiveType::Sphere, {0, 0.35f, 0}, engine::Vec3(0.3f), {0.55f, 1, 0.45f, 1});
    });
  });
  engine::Templates::Register("SpoilsOfWarLoot", [](engine::World& w, SceneObject* parent, const nlohmann::json&) {
    return LootPiece<SpoilsOfWarLoot>(w, parent, "SpoilsOfWarLoot", [](engine::World& w2, SceneObject* r) {
      Prim(w2, "Bag", r, PrimitiveType::Sphere, {0, 0.3f, 0}, {0.5f, 0.42f, 0.5f}, {0.6f, 0.4f, 0.2f, 1});
      Prim(w2, "Tie", r, PrimitiveType::Cylinder, {0, 0.55f, 0}, {0.18f, 0.06f, 0.18f}, {0.95f, 0.78f, 0.2f, 1});
    });
  });
  auto* controller = scene.world.CreateObject("LootController")->AddComponent<LootController>();
  scene.container.Bind(controller);
  return *controller;
}

BossLootChest& BuildBossLootChest(GamePart& scene, SceneObject& parent, Vec3 localPosition) {
  using runner_templates::Prim;
  engine::World& w = scene.world;
  SceneObject* root = w.CreateObject("BossLootChest", &parent);
  root->transform().SetLocalPosition(localPosition);
  Prim(w, "ChestBody", root, PrimitiveType::Box, {0, 0.45f, 0}, {1.6f, 0.9f, 1.1f}, {0.55f, 0.33f, 0.16f, 1});
  SceneObject* lid = w.CreateObject("ChestLid", root);
  // This object is the hinge. It sits on the top back edge of the body, at height 0.9 and depth
  // 0.55, and the lid box is shifted forward by 0.55 to lie over the chest again. Rotating the
  // hinge therefore swings the lid open instead of spinning it about its middle.
  lid->transform().SetLocalPosition({0, 0.9f, 0.55f});
  Prim(w, "Lid", lid, PrimitiveType::Box, {0, 0.15f, -0.55f}, {1.68f, 0.32f, 1.16f}, {0.66f, 0.4f, 0.2f, 1});
  Prim(w, "Band", root, PrimitiveType::Box, {0, 0.5f, 0}, {0.24f, 1.0f, 1.16f}, {0.95f, 0.78f, 0.2f, 1});
  Prim(w, "Lock", root, PrimitiveType::Box, {0, 0.75f, -0.6f}, {0.3f, 0.3f, 0.08f}, {1, 0.88f, 0.35f, 1});
  auto* chest = root->AddComponent<BossLootChest>();
  SceneObject* spawn = w.CreateObject("ChestSpawnTarget", root);
  spawn->transform().SetLocalPosition({0, 1, 0});
  chest->spawnTarget = spawn;
  auto marker = [&](const char* name, Vec3 at) {
    SceneObject* m = Prim(w, name, root, PrimitiveType::Sphere, at, engine::Vec3(0.2f), {1, 0, 0, 1});
    return engine::Handle<SceneObject>(m);
  };
  // The four markers frame a landing area 6 wide and 3 deep on the -Z side, where the lock is, so
  // the loot spills out in front of the chest.
  chest->minLootDropLimitX = marker("LootDropMinX", {-3, 0, -2});
  chest->maxLootDropLimitX = marker("LootDropMaxX", {3, 0, -2});
  chest->minLootDropLimitZ = marker("LootDropMinZ", {0, 0, -4.5f});
  chest->maxLootDropLimitZ = marker("LootDropMaxZ", {0, 0, -1.5f});
  // The chest's own view, above the others while it is on (not listed by name: one per battlefield).
  SceneObject* camObj = w.CreateObject("BossChestCam", root);
  camObj->transform().SetLocalPosition({0, 5, -7});
  camObj->transform().SetEulerAngles({35, 0, 0});
  auto* cam = camObj->AddComponent<engine::camera::VirtualCamera>();
  // Position and rotation are both kept, so this view stays where it is placed and does not follow
  // the hero.
  cam->body = engine::camera::VirtualCamera::Body::KeepPosition;
  cam->aim = engine::camera::VirtualCamera::Aim::KeepRotation;
  cam->priority = 50;
  camObj->SetActive(false);
  chest->chestCamera = cam;
  // A row gives at most one piece, so the chest yields up to 8 + 6 = 14, sent to the hero in the
  // order listed here.
  for (int i = 0; i < 8; ++i) chest->chestLootList.push_back({&kDiamond, 5, 100});
  for (int i = 0; i < 6; ++i) chest->chestLootList.push_back({&kSpoils, 4, 100});
  // The lid swings open with the "Open" trigger; the loot spills as it opens.
  engine::Handle<SceneObject> lidHandle(lid);
  // The callback is stored in the chest itself and refers to it through a handle, so it does not
  // depend on the chest or the lid still existing when it runs.
  engine::Handle<BossLootChest> self(chest);
  chest->onOpen = [lidHandle, self] {
    if (SceneObject* l = lidHandle.get()) tween::DOLocalRotate(l->transform(), {-110, 0, 0}, 0.4f).SetEase(tween::Ease::OutBack);
    if (BossLootChest* c = self.get()) c->SpawnLoot();
  };
  return *chest;
}
