#pragma once
// The runner player: its state machine, what each trigger contact of its body means, the
// swordman's spin in the physics step, the animator, its floating texts, the play-scene
// signals and the jump into an arena portal. Companion controllers are reached through it:
// the player's own code through their seams (RunnerSeams.h), the folders above it by their
// types (game/runner/progression/PlayerCompanions.h, where both kinds of getter are defined).
//
// Trigger contact of the body: the first match acts and ends the handling, in this order:
//   1. a conveyor item (ITransportable): CanCollect
//   2. a sword rack (SwordArea): the rack's swords are taken whole
//   3. a pickup (ICollectable): OnCollected
//   4. tagged "Finish": LevelEnd, the best-score points, the level-end sword's scale
//   5. a level-end hex or enemy: "level_end_reached_hex_count", Won, completion 2.0 s (new
//      best score) or 1.25 s later
//   6. a counted obstacle: "- POWER" and the outfit experience lowered by its devolveAmount
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/SwordAssets.h"
#include "game/foundation/Singleton.h"
#include "game/runner/player/RunnerSeams.h"

class AuraController;
class CamTransitionHandler;
class ClothesController;
class ComboManager;
class OrbitalOrbController;
class PlayerUpgradeController;
class SwordController;
class TextFeedback;

enum class PlayerState { Idle = 0, Playing = 1, Fail = 2, Won = 3, LevelEnd = 4 };
const char* PlayerStateName(PlayerState state);

class PlayerController : public Singleton<PlayerController>, public engine::di::Injectable {
 public:
  PlayerState currentState = PlayerState::Idle;
  const SwordmanData* swordmanData = nullptr;
  engine::Handle<engine::SceneObject> swordmanTr;
  engine::Handle<engine::SceneObject> swordmanModel;
  engine::Handle<engine::Animator> playerAC;
  engine::Handle<engine::SceneObject> threeDimPreviewTools;
  std::string textFeedback = "TextFeedback";  // template name
  engine::Handle<engine::SceneObject> indicatorCanvas;
  engine::di::SignalBus* signalBus = nullptr;
  IRunnerHub* hubManager = nullptr;
  IHighScoreBoard* highScoreManager = nullptr;
  engine::Handle<engine::SceneObject> runnerLight;
  engine::Handle<engine::SceneObject> runnerCamera;
  // The object that holds the whole runner player (mover and body); the body's parent when unset.
  engine::Handle<engine::SceneObject> playerParent;
  float jumpPower = 6, jumpTime = 1.2f, jumpDelay = 0.3f, passToArenaDelay = 0.5f;
  engine::Handle<CamTransitionHandler> camTransitionHandler;
  engine::Handle<SwordController> swordController;
  engine::Handle<PlayerUpgradeController> playerUpgradeController;
  engine::Handle<ClothesController> clothesController;
  engine::Handle<ComboManager> comboManager;
  engine::Handle<AuraController> auraController;
  engine::Handle<OrbitalOrbController> orbitalOrbController;
  bool isRotateEnabled = false;
  engine::Handle<engine::Rigidbody> swordmanRb;
  engine::Handle<engine::Collider> playerCollider;
  engine::Vec3 currentJumpTarget{0};
  engine::RoutineId jumpToPortalRoutine = 0;

  SwordController* GetSwordController() const;
  ComboManager* GetComboManager() const;
  PlayerUpgradeController* GetPlayerUpgradeController() const;
  ClothesController* GetClothesController() const;
  AuraController* GetAuraController() const;
  OrbitalOrbController* GetOrbitalOrbController() const;
  IPlayerUpgrades* Upgrades() const;
  IPlayerOutfits* Outfits() const;
  IPlayerAuras* Auras() const;
  IPlayerOrbs* Orbs() const;

  void SetState(PlayerState newState);
  PlayerState GetState() const { return currentState; }
  void StopPlayer();
  void SwordmanRotateEnabled(bool status);
  void SwordmanRotateAnimEnabled(bool status);
  void DoubleSwordAnimation(bool doubleSword);
  void PlayWinAnim();
  void PlayWinAnimWithDelay(float delay) { Invoke("PlayWinAnim", delay); }
  void PlayMoveAnim(float delay);
  void TriggerWinAnim();
  void SetSwordmanRotationForward();
  void PlayLevelUpText();
  void SpawnTextFeedback();
  void PlayLevelEndCollectParticle();
  void PlayerColliderToggle(bool status);
  void SetPlayerPositionCentered();
  void PreviewModeEnabled(bool isEnabled);
  void LevelCompletedWithDelay(float delay) { Invoke("LevelCompleted", delay); }
  void LevelCompleted();
  void StartJumpToPortalRoutine(engine::Transform& jumpTarget, const BattlefieldConfigSO* battlefieldConfigSO);
  void PassToHubDirectly();
  void SetFirstPortalAsGenerated();
  void OnPlayerLeaveRunnerToHub() { OnLeaveTheRunner(); }
  void OnPlayerLeaveRunnerToArena() { OnLeaveTheRunner(); }
  void OnLeaveTheRunner();
  void PassToRunner();
  void OnCameBackToRunner();

  void Inject(engine::di::Injector& in) override;
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::SceneObject* PlayerParent() const;
  void EnterIdle();
  void EnterPlaying();
  void EnterWon();
  void EnterLevelEnd();
  void OnLevelEndTargetReached(const ILevelEndTarget& target);
  void SetTrigger(const char* name);
  void SetBool(const char* name, bool value);
  TextFeedback* MakeTextFeedback();
  engine::Routine JumpToPortal(engine::Handle<engine::SceneObject> target,
                               const BattlefieldConfigSO* battlefieldConfigSO);
  engine::Connection hubToken_, arenaToken_, runnerToken_;
};
