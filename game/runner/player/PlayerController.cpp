/*
 * Runs the player's states and routes what the player touches on the road. SetState stores the
 * state and runs its entry actions, which set up movement, camera, swords, animation and UI.
 * Finish and level end triggers move the run on to LevelEnd and then Won, while hub, arena and
 * runner events switch the player's hierarchy off and on. FixedUpdate spins the swordman's body
 * whenever isRotateEnabled is set, whatever the state. Managers, auras, outfits and similar
 * helpers are optional in many places and are checked before use.
 */
#include "game/runner/player/PlayerController.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/feedback/SFXManager.h"
#include "game/feedback/VFXManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelGenerator.h"
#include "game/flow/UIManager.h"
#include "game/foundation/CamTransitionHandler.h"
#include "game/foundation/CameraIds.h"
#include "game/foundation/GameSignals.h"
#include "game/foundation/Keys.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tracker.h"
#include "game/runner/contracts/PickupContracts.h"
#include "game/runner/player/ComboManager.h"
#include "game/runner/player/MovementController.h"
#include "game/runner/player/RunnerNames.h"
#include "game/runner/player/SwerveTouchController.h"
#include "game/runner/player/SwordArea.h"
#include "game/runner/player/SwordController.h"
#include "game/ui/TextFeedback.h"

namespace tween = engine::tween;
using engine::Vec3;

// The enum's numeric value indexes the array, so both must keep the same order. A value outside 0
// to 4 reads as Idle.
const char* PlayerStateName(PlayerState state) {
  static const char* names[] = {"Idle", "Playing", "Fail", "Won", "LevelEnd"};
  const int i = static_cast<int>(state);
  return i >= 0 && i < 5 ? names[i] : "Idle";
}

namespace {
// A component of the other collider's object implementing T (contracts are interfaces).
template <class T>
T* FindOn(engine::Collider& other) {
  return other.gameObject().GetComponent<T>();
}
}  // namespace

SwordController* PlayerController::GetSwordController() const { return swordController.get(); }
ComboManager* PlayerController::GetComboManager() const { return comboManager.get(); }

void PlayerController::Inject(engine::di::Injector& in) {
  in.OptionalField(signalBus);
  in.OptionalField(hubManager);
  in.OptionalField(highScoreManager);
}

void PlayerController::Awake() {
  Managers::GameManager::playerControllerInstantiated = true;
  RegisterMethod("PlayWinAnim", [this] { PlayWinAnim(); });
  RegisterMethod("LevelCompleted", [this] { LevelCompleted(); });
  // Connected in Awake and released in OnDestroy, not on enable and disable: the runner event has
  // to arrive while the player's hierarchy is inactive, since its handler is what reactivates it.
  if (signalBus) {
    using namespace sword::events;
    hubToken_ = signalBus->Connect<EnteredHubEvent>([this] { OnPlayerLeaveRunnerToHub(); });
    arenaToken_ = signalBus->Connect<EnteredArenaEvent>([this] { OnPlayerLeaveRunnerToArena(); });
    runnerToken_ = signalBus->Connect<EnteredRunnerEvent>([this] { PassToRunner(); });
  }
  if (!playerCollider) playerCollider = GetComponent<engine::Collider>();
  if (!swordmanRb && swordmanTr) swordmanRb = swordmanTr->GetComponent<engine::Rigidbody>();
}

void PlayerController::OnDestroy() {
  hubToken_.Disconnect();
  arenaToken_.Disconnect();
  runnerToken_.Disconnect();
}

// The holders are placed and listed before the Idle state, whose entry actions already use the
// swords. The hub pass comes last, and only if the portal flag was saved earlier.
void PlayerController::Start() {
  if (auto* swords = swordController.get()) {
    swords->SetSwordHoldersPosition();
    swords->SetSwordHolderList();
  }
  SetState(PlayerState::Idle);
  if (SaveManager::LoadValue<bool>(Keys::PORTAL_GENERATED_AFTER_FIRST_LEVEL_END_SWORD, false) && hubManager)
    hubManager->OnSessionBeganPassToHub();
}

// The state is stored before its entry actions run, so code called from them sees the new one;
// ComboManager, for example, already ignores hits during EnterWon. Setting the current state again
// repeats its actions, and Fail has none.
void PlayerController::SetState(PlayerState newState) {
  currentState = newState;
  switch (newState) {
    case PlayerState::Idle: EnterIdle(); break;
    case PlayerState::Playing: EnterPlaying(); break;
    case PlayerState::Fail: break;
    case PlayerState::Won: EnterWon(); break;
    case PlayerState::LevelEnd: EnterLevelEnd(); break;
  }
}

// Undoes what StopPlayer left behind: the collider, the speed and touch input come back on.
// Forward movement still waits for isMovementEnabled.
void PlayerController::EnterIdle() {
  PlayerColliderToggle(true);
  SwordController* swords = swordController.get();
  if (swords) {
    swords->MainSwordCustomTrailToggle(false);
    swords->DoubleSwordCustomTrailToggle(false);
    swords->SetSecondSwordTransform(true);
    swords->SwordCapacityTextEnabled(false);
  }
  MovementController* mover = MovementController::I();
  mover->MovementPauseToggle(false);
  mover->transform().SetPosition(Vec3(0));
  transform().SetPosition(Vec3(0));
  if (auto* model = swordmanModel.get()) {
    model->transform().SetLocalPosition(Vec3(0));
    model->transform().SetLocalEulerAngles({0, 180, 0});
  }
  if (auto* cams = camTransitionHandler.get()) cams->CamTransitionVirtual(CameraIds::StartCam);
  // The flag and the animator bool change together, and the bool is sent only on a real change.
  // The same pairing is kept in EnterPlaying and StopPlayer.
  if (isRotateEnabled) {
    isRotateEnabled = false;
    SetBool(RunnerAnim::IS_ROTATE, false);
  }
  if (auto* sw = swordmanTr.get()) sw->transform().SetLocalEulerAngles({0, 135, 0});
  if (auto* rb = swordmanRb.get()) rb->SetAngularVelocity(Vec3(0));
  if (swords) swords->SetMainSwordIdlePos();
  SetTrigger(RunnerAnim::IDLE);
  if (auto* canvas = indicatorCanvas.get()) canvas->SetActive(false);
  if (auto* orbs = Orbs()) orbs->OrbitDamageEnabledToggle(true);
}

// Sets the movement flag and base speed directly and does not turn touch input on. That happens in
// EnterIdle through MovementPauseToggle, so Idle has to come between a stop and the next run.
void PlayerController::EnterPlaying() {
  MovementController* mover = MovementController::I();
  mover->isMovementEnabled = true;
  mover->SetDefaultSpeed();
  if (auto* ui = Managers::UIManager::I()) ui->SetState(Managers::UIState::Playing);
  if (auto* cams = camTransitionHandler.get()) cams->CamTransitionVirtual(CameraIds::DefaultCam);
  if (!isRotateEnabled) {
    isRotateEnabled = true;
    SetBool(RunnerAnim::IS_ROTATE, true);
  }
  if (auto* swords = swordController.get()) {
    swords->RotateMainSwordHolder();
    swords->MainSwordCustomTrailToggle(true);
    // The second trail shows for a saved purchase or for a double sword held just now.
    if (SaveManager::LoadValue<bool>(Keys::DOUBLE_SWORD_PURCHASED, false) || swords->doubleSword)
      swords->DoubleSwordCustomTrailToggle(true);
    swords->SetMainSwordDefaultPos();
    swords->SetSecondSwordTransform(false);
    swords->SwordCapacityTextEnabled(true);
    swords->SetSwordCapacityText(false);
  }
  if (auto* sw = swordmanTr.get()) sw->transform().SetLocalEulerAngles({0, 0, 0});
  if (auto* canvas = indicatorCanvas.get()) canvas->SetActive(true);
}

// Stops the player before the win animation, so the spin bool is already off when the trigger is
// sent. The damage total is saved here, before the next level load clears it.
void PlayerController::EnterWon() {
  StopPlayer();
  PlayWinAnim();
  if (auto* button = world().FindObjectOfType<IDoubleSwordButtonView>(true)) button->HideDoubleSwordButton();
  if (auto* combo = comboManager.get()) combo->SaveBestDamage();
  if (auto* sfx = SFXManager::I()) sfx->PlaySound(SoundType::OnLevelEndFinished, 0);
  if (auto* orbs = Orbs()) orbs->OrbitDamageEnabledToggle(false);
}

// Leaves movement and spin as they are: the player is centred but keeps running towards the level
// end targets, and touching one of them leads to Won.
void PlayerController::EnterLevelEnd() {
  MovementController::I()->MovePlayerToCenter();
  SwerveTouchController::I()->ResetClampToInitPositions();
  if (auto* ui = Managers::UIManager::I()) ui->SetState(Managers::UIState::LevelEnd);
  if (auto* cams = camTransitionHandler.get()) cams->CamTransitionVirtual(CameraIds::LevelEndCam);
}

// Used both for a win and for leaving the runner. Clearing the flag halts Update in the mover, and
// the pause also zeroes the speed and switches touch input off. Collected swords are dropped here
// too.
void PlayerController::StopPlayer() {
  PlayerColliderToggle(false);
  MovementController* mover = MovementController::I();
  mover->isMovementEnabled = false;
  mover->MovementPauseToggle(true);
  if (isRotateEnabled) {
    isRotateEnabled = false;
    SetBool(RunnerAnim::IS_ROTATE, false);
  }
  if (auto* swords = swordController.get()) {
    swords->DropCollectableSwords();
    swords->AllCustomTrailsToggle(false);
  }
}

void PlayerController::SwordmanRotateEnabled(bool status) {
  if (status == isRotateEnabled) return;
  isRotateEnabled = status;
  SetBool(RunnerAnim::IS_ROTATE, status);
}

// Sends only the animator bool. isRotateEnabled stays as it was, so the physical spin in
// FixedUpdate does not change, unlike with SwordmanRotateEnabled.
void PlayerController::SwordmanRotateAnimEnabled(bool status) { SetBool(RunnerAnim::IS_ROTATE, status); }
void PlayerController::DoubleSwordAnimation(bool doubleSword) { SetBool(RunnerAnim::DOUBLE_HAND, doubleSword); }
void PlayerController::PlayWinAnim() { SetTrigger(RunnerAnim::WIN); }

void PlayerController::PlayMoveAnim(float delay) {
  if (delay <= 0) {
    SetTrigger(RunnerAnim::WALK);
    return;
  }
  // The player may be destroyed before the delay ends, so the callback holds a handle instead of
  // this.
  engine::Handle<PlayerController> self(this);
  tween::DelayedCall(delay, [self] {
    if (auto* p = self.get()) p->SetTrigger(RunnerAnim::WALK);
  });
}

// Plays only when layer 0 is in the idle state, so it cannot break into a run or another
// animation.
void PlayerController::TriggerWinAnim() {
  if (auto* ac = playerAC.get(); ac && ac->GetCurrentStateName(0) == RunnerAnim::IDLE_STATE)
    ac->SetTrigger(RunnerAnim::WIN_ON_MERGE);
}

// Turns the body to the identity rotation over 0.2 seconds, starting from the rotation it had at
// the call. Slerp takes the shorter way: from a yaw of 300 degrees it turns the remaining 60.
// While isRotateEnabled is set, FixedUpdate turns this body as well.
void PlayerController::SetSwordmanRotationForward() {
  engine::Rigidbody* rb = swordmanRb.get();
  if (!rb) return;
  const engine::Quat from = rb->rotation();
  engine::Handle<engine::Rigidbody> body(rb);
  tween::Float(0, 1, 0.2f, [body, from](float t) {
    if (auto* b = body.get()) b->MoveRotation(glm::slerp(from, engine::Identity(), t));
  }).SetTarget(rb);
}

// Returns null if the template gives no object or the object has no TextFeedback; callers then
// skip the text.
TextFeedback* PlayerController::MakeTextFeedback() {
  engine::SceneObject* obj =
      engine::Templates::Instantiate(world(), textFeedback, transform().position(), engine::Identity());
  return obj ? obj->GetComponent<TextFeedback>() : nullptr;
}

void PlayerController::PlayLevelUpText() {
  TextFeedback* text = MakeTextFeedback();
  if (!text) return;
  // On the run the text becomes a child of the player and travels along. Otherwise it stays where
  // it was spawned, with a lower offset.
  if (currentState == PlayerState::Playing) {
    text->SetOffset({0, 5, -1});
    text->gameObject().SetParent(&gameObject());
  } else {
    text->SetOffset({0, 3.5f, 0});
  }
  text->ApplyFeedbackFromWordSpace("LEVEL UP!", transform().position(), {0, 0.86f, 1, 1});
}

void PlayerController::SpawnTextFeedback() {
  TextFeedback* text = MakeTextFeedback();
  if (!text) return;
  text->SetOffset({0, 4, -1});
  text->ApplyFeedbackFromWordSpace("- POWER", transform().position(), {1, 0, 0, 1});
}

void PlayerController::PlayLevelEndCollectParticle() {
  if (auto* vfx = VFXManager::I())
    vfx->PlayParticle(ParticleType::LevelEndSwordCollectParticle, transform().position(),
                      engine::Euler(90, 0, 0), nullptr);
}

void PlayerController::PlayerColliderToggle(bool status) {
  if (auto* c = playerCollider.get()) c->SetEnabled(status);
}

void PlayerController::SetPlayerPositionCentered() {
  Vec3 p = transform().position();
  p.x = 0;
  transform().SetPosition(p);
}

void PlayerController::PreviewModeEnabled(bool isEnabled) {
  if (auto* tools = threeDimPreviewTools.get()) tools->SetActive(isEnabled);
}

void PlayerController::LevelCompleted() { Managers::GameManager::I()->LevelCompleted(); }

void PlayerController::StartJumpToPortalRoutine(engine::Transform& jumpTarget,
                                               const BattlefieldConfigSO* battlefieldConfigSO) {
  // A nonzero id means a jump is under way, so touching the portal again does not start a second
  // one. The routine resets the id to 0 at its end.
  if (jumpToPortalRoutine) return;
  jumpToPortalRoutine = StartRoutine(JumpToPortal(&jumpTarget.gameObject(), battlefieldConfigSO));
}

// Takes a handle to the target because a routine can outlive the reference its caller had. Only
// the model jumps, not the player's own transform.
engine::Routine PlayerController::JumpToPortal(engine::Handle<engine::SceneObject> target,
                                               const BattlefieldConfigSO* battlefieldConfigSO) {
  MovementController::I()->isMovementEnabled = true;
  if (auto* t = target.get()) currentJumpTarget = t->transform().position();
  SetTrigger(RunnerAnim::JUMP);
  if (auto* model = swordmanModel.get()) {
    tween::Kill(&model->transform());
    // The landing point takes x and z from the target but keeps the player's height, so a raised
    // or sunken portal does not shift the model up or down.
    const Vec3 end{currentJumpTarget.x, transform().position().y, currentJumpTarget.z};
    tween::DOJump(model->transform(), end, jumpPower, 1, jumpTime).SetDelay(jumpDelay);
  }
  // Counted from the start of the routine, not from the landing: a jump delay of 0.2 and a pass
  // delay of 1 switch to the arena after 1.2 seconds, whatever jumpTime is.
  co_await engine::WaitForSeconds{jumpDelay + passToArenaDelay};
  if (hubManager) hubManager->PassToArena(battlefieldConfigSO, true);
  jumpToPortalRoutine = 0;
}

void PlayerController::PassToHubDirectly() {
  // Once this flag is saved, Start sends later sessions on to the hub, provided there is a hub
  // manager.
  SaveManager::SaveValue<bool>(Keys::PORTAL_GENERATED_AFTER_FIRST_LEVEL_END_SWORD, true);
  if (auto* gm = Managers::GameManager::I()) gm->isCurrentRunnerLevelPlayed = true;
  engine::KeyedStore* store = engine::KeyedStore::Default();
  const bool hasIndex = store && store->HasKey(Keys::LEVEL_END_SWORD_INDEX);
  // Advances the sword index only if it is missing or still 0. The scene's own index holder does
  // it when one exists, even an inactive one; otherwise the saved value goes from 0 to 1. An index
  // of 2 is left alone.
  if (!hasIndex || SaveManager::LoadValue<int>(Keys::LEVEL_END_SWORD_INDEX, 0) == 0) {
    if (auto* area = world().FindObjectOfType<ILevelEndSwordIndex>(true))
      area->IncreaseLevelEndSwordIndex();
    else
      SaveManager::SaveValue<int>(Keys::LEVEL_END_SWORD_INDEX,
                                  SaveManager::LoadValue<int>(Keys::LEVEL_END_SWORD_INDEX, 0) + 1);
  }
  SaveManager::SaveValue<int>(Keys::HIGH_SCORE, 1);
  if (auto* swords = swordController.get()) swords->PassToHubFromToolBarSave();
  if (hubManager) hubManager->PassToHub();
}

// Only records the flag. It does not move the player; the next Start reads it.
void PlayerController::SetFirstPortalAsGenerated() {
  SaveManager::SaveValue<bool>(Keys::PORTAL_GENERATED_AFTER_FIRST_LEVEL_END_SWORD, true);
}

// Does nothing unless the current scene type is Runner. The hierarchy is deactivated last, after
// the swords are dropped and the level's objects cleared.
void PlayerController::OnLeaveTheRunner() {
  auto* gm = Managers::GameManager::I();
  if (!gm || gm->GetPlaySceneType() != PlaySceneType::Runner) return;
  StopPlayer();
  if (auto* light = runnerLight.get()) light->SetActive(false);
  if (auto* generator = LevelGenerator::I()) generator->ClearPreviousLevelObjects();
  if (auto* parent = PlayerParent()) parent->SetActive(false);
}

// The hierarchy, light and camera come back before the next level is requested, so the level does
// not start on an inactive player.
void PlayerController::PassToRunner() {
  OnCameBackToRunner();
  Managers::GameManager::I()->PassToNextLevel();
}

// Falls back to the direct parent when none was assigned. The result can be null, which callers
// check.
engine::SceneObject* PlayerController::PlayerParent() const {
  return playerParent ? playerParent.get() : gameObject().parent();
}

void PlayerController::OnCameBackToRunner() {
  if (auto* ui = Managers::UIManager::I()) ui->SetState(Managers::UIState::Init);
  if (auto* light = runnerLight.get()) light->SetActive(true);
  if (auto* cam = runnerCamera.get()) cam->SetActive(true);
  if (auto* parent = PlayerParent()) parent->SetActive(true);
}

// Turns the body about its own up axis. A rotate speed of 3 with a step of 0.02 seconds gives 6
// degrees per step, or 300 per second. Without upgrades the speed is 0 and the body holds still.
void PlayerController::FixedUpdate() {
  if (!isRotateEnabled) return;
  engine::Rigidbody* rb = swordmanRb.get();
  if (!rb) return;
  const IPlayerUpgrades* upgrades = Upgrades();
  const float speed = upgrades ? upgrades->GetRotateSpeed() : 0.0f;
  const float degrees = speed * world().clock().fixedDeltaTime * 100.0f;
  rb->MoveRotation(rb->rotation() * glm::angleAxis(glm::radians(degrees), engine::vec::up));
}

// The checks run in order and the first match ends the handling, so an object that fits several
// kinds is treated as the earliest one. Components are looked up on the touched object itself, not
// on its parents.
void PlayerController::OnTriggerEnter(engine::Collider& other) {
  if (auto* item = FindOn<ITransportable>(other)) {
    item->CanCollect();
    return;
  }
  if (auto* rack = FindOn<SwordArea>(other)) {
    std::vector<CollectableSword*> swords = rack->GetCollectableSwordList();
    if (auto* controller = swordController.get()) controller->TakeCollectableSwords(swords);
    return;
  }
  if (auto* pickup = FindOn<ICollectable>(other)) {
    pickup->OnCollected();
    return;
  }
  if (other.gameObject().CompareTag(Keys::TAG_FINISH)) {
    LogHelper::Log("Finish", engine::Color::Cyan());
    SetState(PlayerState::LevelEnd);
    if (highScoreManager) highScoreManager->SetHighScoreMeasurePoints(other.transform(), transform());
    if (auto* normalizer = world().FindObjectOfType<ILevelEndSwordScaleNormalizer>())
      normalizer->SetDstOnLevelEnd();
    return;
  }
  // One object may carry several level end targets. The first is kept unless a later one is a hex
  // and the kept one is not: for plain, hex, hex the second is chosen.
  const ILevelEndTarget* levelEnd = nullptr;
  for (auto* target : other.gameObject().GetComponents<ILevelEndTarget>())
    if (!levelEnd || (target->IsHex() && !levelEnd->IsHex())) levelEnd = target;
  if (levelEnd) {
    OnLevelEndTargetReached(*levelEnd);
    return;
  }
  if (auto* obstacle = other.transform().gameObject().GetComponent<ICountedObstacle>()) {
    SpawnTextFeedback();
    // The amount is negated, so an obstacle with a devolve amount of 5 takes 5 from the outfit's
    // experience.
    if (auto* clothes = Outfits()) clothes->IncreaseTotalExp(-obstacle->GetDevolveAmount());
  }
}

void PlayerController::OnLevelEndTargetReached(const ILevelEndTarget& target) {
  // Level and row are reported counting from one, so row index 0 is sent as 1.
  Tracker::I()->Track("level_end_reached_hex_count", RunnerLevelCounter() + 1,
                      {{"count", target.GetLevelEndRowIndex() + 1}});
  Managers::GameManager::I()->LevelCompletedEvent();
  SetState(PlayerState::Won);
  // The high score check decides how long the win stays before completion: 2 seconds for a new
  // best, 1.25 otherwise or when there is no high score manager.
  const bool newBest = highScoreManager && highScoreManager->HighScoreCheck();
  LevelCompletedWithDelay(newBest ? 2.0f : 1.25f);
}

// Without an animator the trigger is dropped, so state changes still work on a player that has
// none.
void PlayerController::SetTrigger(const char* name) {
  if (auto* ac = playerAC.get()) ac->SetTrigger(name);
}

void PlayerController::SetBool(const char* name, bool value) {
  if (auto* ac = playerAC.get()) ac->SetBool(name, value);
}
