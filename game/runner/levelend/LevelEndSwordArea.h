#pragma once
// The reward sword on its pedestal at the end of a level's road, the view that offers it,
// its approach scaling, and the portal that the first claim of an install opens into the
// arena. Arrival shows the collect view and stops the swordman (the level-completed report
// only); the claim puts the sword on the main sword and advances the saved index. Once every
// level-end sword has been given the pedestal is empty and arriving there wins the level the
// normal way.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/BattlefieldConfigSO.h"
#include "game/data/SwordAssets.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/ViewBase.h"
#include "game/runner/player/RunnerSeams.h"

class LevelEndSword;
class PlayerController;

class LevelEndSwordScaleNormalizer : public engine::Component, public ILevelEndSwordScaleNormalizer {
 public:
  engine::Handle<engine::SceneObject> swordTr;
  engine::Vec3 finalScale{10, 10, 10};
  engine::Vec3 initScale{1};
  float levelEndTriggerDst = 0;
  engine::Handle<engine::SceneObject> playerTr;
  bool checkScale = false;

  void SetDstOnLevelEnd() override;
  static float CalculateDistance(engine::Vec3 a, engine::Vec3 b);
  void Awake() override;
  void Update() override;
};

class CollectLevelEndSwordView;

class LevelEndSwordArea : public Singleton<LevelEndSwordArea>, public ILevelEndSwordIndex {
 public:
  const LevelEndSwordAreaData* levelEndSwordAreaData = nullptr;
  engine::Handle<engine::SceneObject> levelEndSwordTarget;
  engine::Handle<engine::SceneObject> levelEndSwordCam;
  engine::Handle<LevelEndSword> levelEndSword;
  int levelEndSwordIndex = 0;
  engine::Handle<PlayerController> playerController;
  bool arrived = false;

  void OnTrigger();
  void CollectLevelEndSword();
  void IncreaseLevelEndSwordIndex() override;
  const LevelEndSwordConfig* GetLevelEndSwordConfig() const;
  void GenerateLevelEndSword();
  void DestroyCurrentLevelEndSwordModel();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

class CollectLevelEndSwordView : public ViewBase {
 public:
  engine::Handle<engine::ui::Button> claimButton;
  engine::Handle<engine::ui::Image> swordImage;
  engine::Handle<engine::ui::Text> lastDamageValueText, newDamageValueText, headerText, descriptionText;
  engine::Handle<LevelEndSwordArea> levelEndSwordArea;

  void TaskOnClick();
  void SetLevelEndSwordArea(LevelEndSwordArea* area) { levelEndSwordArea = area; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Connection click_;
};

namespace sword::portals {

class RunnerToHubPortal : public engine::Component {
 public:
  std::vector<const BattlefieldConfigSO*> targetBattlefieldConfigs;
  engine::Handle<engine::SceneObject> runnerCharacterJumpTarget;
  ArenaType arenaType = ArenaType::Mountain;

  // The battlefield for the remote map style of this portal's arena type.
  const BattlefieldConfigSO* ChooseBattlefield() const;
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

class PortalGeneratorBase : public engine::Component {
 public:
  std::string prefab;  // template holding a RunnerToHubPortal
  engine::Handle<RunnerToHubPortal> GeneratedRunnerToHubPortal;
  RunnerToHubPortal* InstantiatePortal();
};

class RunnerToHubPortalGenerator : public PortalGeneratorBase {
 public:
  engine::Handle<engine::SceneObject> LevelEndSwordTransform;
  engine::Handle<engine::SceneObject> chargeParticle, poofSmokeParticle, portalAppearParticle;
  engine::Vec3 portalChargeTargetScale{1, 1, 1};
  IRunnerHub* hubManager = nullptr;

  void GeneratePortal();
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Connection listener_;
};

}  // namespace sword::portals
