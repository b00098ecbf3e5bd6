#pragma once
// What killed enemies and the boss chest leave behind: diamonds and experience that jump out
// and are then pulled to the hero, and spoils of war collected where they lie (the chest's
// fly like the rest). Loot objects are pooled per template. Each spawn is collected once:
// the hero's trigger relay reports a loot on entering and on every step it stays, and a
// chest's piece may reach the hero by its pull and by touch in the same frame.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Templates.h"
#include "engine/di/Container.h"
#include "engine/pool/ObjectPool.h"
#include "game/arena/ArenaContracts.h"
#include "game/foundation/ComponentStatus.h"

class ArenaCompletePanelView;
class CamTransitionHandler;
class HubManager;
struct GamePart;
namespace CurrencySystem {
class CurrencyManager;
}
namespace UIFeedbackSystem {
class UIFeedbackManager;
}
namespace engine {
class Animator;
}

struct LootConfigSO {
  engine::TemplateRef lootPrefab;  // its root carries a LootBase
};

// One row of a loot table.
struct EnemyLoot {
  const LootConfigSO* lootConfig = nullptr;
  float lootValue = 1;          // used truncated
  int lootDropPosibility = 100;  // percent: the row drops when a roll of 0..99 is at most this
};

class LootController;

class LootBase : public engine::Component, public engine::di::Injectable {
 public:
  IArenaHero* arenaCharacterController = nullptr;
  float moveToTargetSpeed = 3;     // lerp factor per second
  float speedIncreaseValue = 10;   // added to the factor per second
  float moveToTargetDelay = 0.35f;
  engine::Handle<engine::SceneObject> trail;
  std::optional<EnemyLoot> loot;
  engine::Transform* collectTarget = nullptr;
  bool isMoveToTarget = false;
  float initialMoveToTargetSpeed = 0;
  LootController* pool = nullptr;  // where the object goes back

  void Inject(engine::di::Injector& in) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  virtual void Drop(const EnemyLoot& row, engine::Vec3 dropTarget);
  void SetLoot(const EnemyLoot& row) { loot = row; }
  void MoveToTargetEnabled();
  void MoveToTargetEnabledWithDelayed(float delay);
  // Gives the loot once per spawn and returns the object to its pool; later calls do nothing.
  void CollectOnce();
  bool IsCollected() const { return collected_; }
  int Amount() const { return loot ? static_cast<int>(loot->lootValue) : 0; }

 protected:
  virtual void Collect() = 0;
  void ReturnToPool();

 private:
  bool collected_ = false;
};

class DiamondLoot : public LootBase {
 public:
  UIFeedbackSystem::UIFeedbackManager* uiFeedbackManager = nullptr;
  CurrencySystem::CurrencyManager* currencyManager = nullptr;
  void Inject(engine::di::Injector& in) override;

 protected:
  void Collect() override;
};

// Experience is handed to the player level, which takes none from loot: picking it up gives nothing.
class ExpLoot : public LootBase {
 protected:
  void Collect() override {}
};

class SpoilsOfWarLoot : public LootBase {
 public:
  UIFeedbackSystem::UIFeedbackManager* uiFeedbackManager = nullptr;
  CurrencySystem::CurrencyManager* currencyManager = nullptr;
  void Inject(engine::di::Injector& in) override;
  void Drop(const EnemyLoot& row, engine::Vec3 dropTarget) override;

 protected:
  void Collect() override;
};

class LootController : public engine::Component {
 public:
  // Rolls the table and throws each piece from `from` to a point r = radius + 0..gap away.
  void SpawnLoot(const std::vector<EnemyLoot>& table, float lootDropRadius, float lootDropTargetRandomRangeGap,
                 engine::Vec3 from);
  // One pooled piece of the row at the position (none when the row does not drop or has no template).
  LootBase* Take(const EnemyLoot& row, engine::Vec3 position);
  static bool RollDrops(const EnemyLoot& row);
  static engine::Vec3 GetLootDropPosition(float lootDropRadius, float gap, engine::Vec3 from);
  void Release(engine::SceneObject* obj);
  // Every piece still out goes back (the end of a visit).
  void DespawnAll();
  int ActiveCount() const;

 private:
  std::map<std::string, std::unique_ptr<engine::ObjectPool>> pools_;
};

class BossLootChest : public engine::Component, public engine::di::Injectable {
 public:
  IArenaHero* arenaCharacterController = nullptr;
  HubManager* hubManager = nullptr;
  LootController* lootController = nullptr;
  CamTransitionHandler* camTransitionHandler = nullptr;
  ArenaCompletePanelView* arenaCompletePanelView = nullptr;
  ComponentStatus componentStatus = ComponentStatus::Development;
  std::vector<EnemyLoot> chestLootList;
  float lootMoveToCharacterDelay = 0.08f;
  float chestOpenTime = 0.6f;
  float lootFirstJumpPower = 2.5f;
  float lootFirstJumpAnimTime = 0.35f;
  float lootSecondJumpAnimTime = 0.15f;
  float randomSpawnPositionGap = 0.4f;
  float chestCameraZoomInTransitionTime = 1;
  float chestCameraZoomOutTransitionTime = 1;
  engine::Handle<engine::camera::VirtualCamera> chestCamera;
  engine::camera::BlendStyle chestCameraTransitionEase = engine::camera::BlendStyle::EaseInOut;
  engine::Handle<engine::Animator> bossChestAC;
  engine::Handle<engine::SceneObject> spawnTarget;
  engine::Handle<engine::SceneObject> minLootDropLimitX, maxLootDropLimitX, minLootDropLimitZ, maxLootDropLimitZ;
  engine::RoutineId chestSpawnLootRoutine = 0;
  std::vector<engine::Handle<LootBase>> spawnedLootList;
  // "Open" on the chest's animator (the open clip's event spills the loot); without an
  // animator the loot spills at once.
  std::function<void()> onOpen;

  void Inject(engine::di::Injector& in) override;
  void Start() override;
  void StartChestLootSpawnRoutine(float startDelay);
  void SpawnLoot();
  bool Opened() const { return opened_; }
  bool Running() const { return chestSpawnLootRoutine != 0 && IsRoutineRunning(chestSpawnLootRoutine); }

 private:
  engine::Routine ChestLootSpawn(float startDelay);
  bool opened_ = false;
};

// Registers the loot templates and makes the loot controller, bound in the container.
LootController& InstallArenaLoot(GamePart& scene);
// The shipped loot kinds, for loot tables.
const LootConfigSO& DiamondLootConfig();
const LootConfigSO& ExpLootConfig();
const LootConfigSO& SpoilsOfWarLootConfig();
// A boss chest under parent at the local position, with its camera, spawn point and landing area.
BossLootChest& BuildBossLootChest(GamePart& scene, engine::SceneObject& parent, engine::Vec3 localPosition);
