/*
 * Manages the swords the player carries: the hand sword, an optional second hand sword and the
 * collected swords placed in holders around the body. Level notifications first reset this set and
 * then restore a purchased second sword. Collecting a sword fills a free holder or replaces a
 * weaker sword, after which the orb damage, aura damage and capacity text are refreshed from
 * collectedSwordList. That list holds handles, so readers skip swords that have since been
 * destroyed. SetSwordHolderList has to run before swords can be collected, because the holders are
 * found through it.
 */
#include "game/runner/player/SwordController.h"

#include <algorithm>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/data/ClothesConfig.h"
#include "game/feedback/SFXManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/PlaySceneType.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tracker.h"
#include "game/runner/player/CollectableSword.h"
#include "game/runner/player/LevelEndSword.h"
#include "game/runner/player/MovementController.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/PlayerSword.h"
#include "game/runner/player/RunnerNames.h"
#include "game/runner/player/SwerveTouchController.h"
#include "game/ui/TweenHelper.h"

namespace tween = engine::tween;
using engine::Vec3;

engine::Event<>& SwordController::OnLevelEndSwordCollected() {
  // One event shared by all controllers, created on first use, so subscribers need no instance.
  static engine::Event<> event;
  return event;
}

PlayerSword* SwordController::GetPlayerSword() const { return playerSword.get(); }
PlayerSword* SwordController::GetSecondSword() const { return secondSword.get(); }

void SwordController::Awake() {
  if (!playerController) playerController = GetComponent<PlayerController>();
  if (!levelManager) levelManager = Managers::LevelManager::Find();
  if (!swerveTouchController) swerveTouchController = SwerveTouchController::I();
}

void SwordController::OnEnable() {
  if (auto* lm = levelManager.get()) {
    // LoadCurrentSword drops collected swords and switches the second sword off, which is why the
    // purchased one is restored in the separate after-loaded notification and not here.
    loaded_ = lm->OnLevelLoaded.Connect([this] {
      AllCustomTrailsToggle(false);
      MainSwordCustomTrailToggle(true);
      // The stat upgrades reload the swords on the same notification.
      LoadCurrentSword();
    });
    afterLoaded_ = lm->OnAfterLevelLoaded.Connect([this] { EnablePurchasedDoubleSword(); });
  }
  if (auto* swerve = swerveTouchController.get())
    started_ = swerve->OnGameIsStarted.Connect([this] { EnablePurchasedDoubleSword(); });
}

void SwordController::OnDisable() {
  loaded_.Disconnect();
  afterLoaded_.Disconnect();
  started_.Disconnect();
}

int SwordController::Capacity() const {
  // Searched anew on each call, inactive objects included, so newly unlocked slots count
  // immediately. Without a source the capacity is 0.
  const auto* source = world().FindObjectOfType<IMergedSwordSource>(true);
  return source ? source->GetUnlockedSlotCount() : 0;
}

int SwordController::HeldCount() const {
  int n = 0;
  // Counts live handles rather than the list size, because entries whose sword has been destroyed
  // can remain in the list.
  for (auto& s : collectedSwordList) n += s ? 1 : 0;
  return n;
}

std::vector<int> SwordController::HeldDamages() const {
  std::vector<int> out;
  for (auto& s : collectedSwordList)
    if (auto* sword = s.get()) out.push_back(sword->GetDamage());
  return out;
}

SwordHolder* SwordController::HolderInOrder(std::size_t i) const {
  // Maps a position in the fill order to a holder: with the order 2, 0, 1, position 0 returns
  // holder 2. An entry outside the holder list yields null, which callers must check.
  if (i >= swordOrderIndex.size()) return nullptr;
  const int index = swordOrderIndex[i];
  if (index < 0 || index >= static_cast<int>(swordHolderList.size())) return nullptr;
  return swordHolderList[static_cast<std::size_t>(index)].get();
}

void SwordController::TakeCollectableSwords(const std::vector<CollectableSword*>& swords) {
  if (auto* sfx = SFXManager::I()) sfx->PlaySound(SoundType::CollectSword, 0);
  // Handles are made before the loop, so a sword destroyed while an earlier one is being collected
  // is skipped instead of used through a stale pointer.
  std::vector<engine::Handle<CollectableSword>> handles(swords.begin(), swords.end());
  for (auto& h : handles)
    if (auto* sword = h.get()) CollectSingleSword(*sword);
}

void SwordController::CollectSingleSword(CollectableSword& newSword) {
  SwordHolder* target = nullptr;
  if (HeldCount() != Capacity()) {
    // Goes through the holders in fill order and stops at the first free one.
    for (std::size_t i = 0; i < swordHolderList.size() && !target; ++i)
      if (SwordHolder* h = HolderInOrder(i); h && h->IsFree()) target = h;
  }
  // Reached when the capacity is used up, and also when there is capacity left but no listed
  // holder is free.
  if (!target) {
    SwordHolder* weakest = nullptr;
    for (std::size_t i = 0; i < swordHolderList.size(); ++i) {
      SwordHolder* h = HolderInOrder(i);
      if (!h || h->IsFree()) continue;
      // The strict comparison keeps the earliest holder in the fill order when damages tie.
      if (!weakest || h->sword->GetDamage() < weakest->sword->GetDamage()) weakest = h;
    }
    // The new sword must be stronger, not equal. Holding 5, 3 and 3, a sword of 4 replaces the
    // first 3, while another 3 is turned away.
    if (weakest && weakest->sword->GetDamage() < newSword.GetDamage()) {
      target = weakest;
      auto* old = dynamic_cast<CollectableSword*>(weakest->sword.get());
      // The old sword leaves the list before the new one is added, so the held count and the
      // damage sums do not include both.
      std::erase_if(collectedSwordList, [old](const engine::Handle<CollectableSword>& s) { return s.get() == old; });
      if (old) {
        old->Drop();
        // Destruction waits 5 seconds so the dropped sword can be seen leaving.
        world().Destroy(old->Container(), 5);
      }
      if (auto* text = swordCapacityText.get()) TweenHelper::PunchTransformAnim(text->transform(), Vec3(1), 0.2f, 0.15f);
    }
  }
  if (!target) {
    // While one notice still exists no second is created, so several rejected swords in a row do
    // not stack up texts.
    if (!currentCapacityFeedback) GenerateSwordCapacityFeedback();
    PunchCapacity(swordCapacityCanvas.get());
    return;
  }
  newSword.CollectSword(*target, true);
  // The sword must be in the list before the three refreshes below, since they all read it.
  collectedSwordList.push_back(&newSword);
  CalculateOrbitalOrbDamage();
  AddCollectableSwordsAuraDamage();
  SetSwordCapacityText(true);
}

void SwordController::PunchCapacity(engine::SceneObject* target) {
  if (!target) return;
  // Passes the object's present scale, unlike the text punches, which pass a scale of 1.
  TweenHelper::PunchTransformAnim(target->transform(), target->transform().localScale(), 0.2f, 0.15f);
}

std::string SwordController::CapacityText() const {
  const int d = doubleSword ? 1 : 0;
  // The hand swords count on both sides of the slash. With 2 collected, a capacity of 5 and the
  // second sword on, the text reads 4/7.
  return std::to_string(HeldCount() + 1 + d) + "/" + std::to_string(Capacity() + 1 + d);
}

void SwordController::SetSwordCapacityText(bool isAnimated) {
  engine::ui::Text* text = swordCapacityText.get();
  if (!text) return;
  text->SetText(CapacityText());
  // Compares the collected swords alone, so the text is also red when the capacity is 0 and
  // nothing is held.
  text->SetColor(HeldCount() == Capacity() ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1});
  if (isAnimated) TweenHelper::PunchTransformAnim(text->transform(), Vec3(1), 0.2f, 0.15f);
}

void SwordController::SwordCapacityTextEnabled(bool status) {
  if (auto* text = swordCapacityText.get()) text->gameObject().SetActive(status);
}

void SwordController::GenerateSwordCapacityFeedback() {
  engine::SceneObject* parent = swordCapacityFeedbackTarget.get();
  currentCapacityFeedback = engine::Templates::Instantiate(world(), swordCapacityFeedback, parent);
}

void SwordController::DropCollectableSwords() {
  // The dropped swords stay in the list and keep counting as held until ClearCollectedSwords runs.
  for (auto& s : collectedSwordList)
    if (auto* sword = s.get()) sword->Drop();
  if (auto* hand = playerSword.get()) hand->CloseCollider();
  if (doubleSword)
    if (auto* hand = secondSword.get()) hand->CloseCollider();
}

void SwordController::AllCustomTrailsToggle(bool isActive) {
  MainSwordCustomTrailToggle(isActive);
  DoubleSwordCustomTrailToggle(isActive);
  for (auto& h : swordHolderList)
    if (auto* holder = h.get())
      if (auto* trail = holder->swordTrail.get()) trail->SetActive(isActive);
}

void SwordController::MainSwordCustomTrailToggle(bool isActive) {
  if (auto* trail = mainSwordCustomTrail.get()) trail->SetActive(isActive);
}

void SwordController::DoubleSwordCustomTrailToggle(bool isActive) {
  if (auto* trail = doubledSwordCustomTrail.get()) trail->SetActive(isActive);
}

void SwordController::SetSwordHoldersPosition() {
  // Records the rotations that RotateMainSwordHolder later restores, so this has to run before
  // that method and before the holders are turned.
  if (auto* h = mainSwordHolder.get()) mainSwordHolderInitialRot = h->transform().localEulerAngles();
  if (auto* h = secondSwordHolder.get()) secondSwordHolderInitialRot = h->transform().localEulerAngles();
  engine::SceneObject* holders = swordHolders.get();
  if (!holders) return;
  Vec3 p = holders->transform().position();
  holders->transform().SetPosition({p.x, 1.8f, p.z});
  const float offset = swordmanData ? swordmanData->collectableSwordOffset : 1.0f;
  // Scales the positions in place, so a second call would compound: an offset of 1.2 would become
  // 1.44.
  for (auto& child : holders->children())
    child->transform().SetLocalPosition(child->transform().localPosition() * offset);
}

void SwordController::SetSwordHolderList() {
  // Entries are appended without clearing, so a second call would list the holders twice. Child
  // order matters, because swordOrderIndex refers to positions in this list.
  if (auto* holders = swordHolders.get())
    for (auto& child : holders->children())
      if (auto* h = child->GetComponent<SwordHolder>()) swordHolderList.push_back(h);
  // Matched to the first list by position: entry i is the marker that holder i moves to when the
  // second sword is on.
  if (auto* holders = swordHoldersForDoubleSword.get())
    for (auto& child : holders->children())
      if (auto* h = child->GetComponent<SwordHolder>()) swordHolderForDoubleSwordList.push_back(h);
}

void SwordController::SetMainSwordIdlePos() {
  engine::SceneObject* h = mainSwordHolder.get();
  // Without swordmanData the holder keeps its present pose.
  if (!h || !swordmanData) return;
  h->transform().SetLocalPosition(swordmanData->swordIdlePos);
  h->transform().SetLocalEulerAngles(swordmanData->swordIdleRot);
}

void SwordController::SetMainSwordDefaultPos() {
  engine::SceneObject* h = mainSwordHolder.get();
  if (!h || !swordmanData) return;
  h->transform().SetLocalPosition(swordmanData->swordDefaultPos);
  h->transform().SetLocalEulerAngles(swordmanData->swordDefaultRot);
}

void SwordController::RotateMainSwordHolder() {
  if (auto* h = mainSwordHolder.get()) h->transform().SetLocalEulerAngles(mainSwordHolderInitialRot);
  if (auto* h = secondSwordHolder.get()) h->transform().SetLocalEulerAngles(secondSwordHolderInitialRot);
}

void SwordController::LoadCurrentSword() {
  if (auto* hand = playerSword.get()) {
    hand->LoadCurrentSword();
    hand->LoadLevelEndSwordToMainSword();
    hand->LoadLevelEndSwordEffect();
  }
  // Runs after the hand sword is reloaded; the call also reports the damages of the swords it
  // removes, so it must see the list before anything else empties it.
  ClearCollectedSwords();
  DisableDoubleSword();
}

void SwordController::ClearCollectedSwords() {
  int max = 0;
  int min = 300;  // the reported minimum never exceeds 300
  int held = 0;
  for (auto& s : collectedSwordList) {
    CollectableSword* sword = s.get();
    // A destroyed sword contributes neither to the reported range nor to the held count.
    if (!sword) continue;
    ++held;
    max = std::max(max, sword->GetDamage());
    min = std::min(min, sword->GetDamage());
    world().Destroy(sword->Container());
  }
  // With no live sword nothing is sent, which keeps the starting values 0 and 300 from being
  // reported as damages. Swords of 350 and 400 report a minimum of 300 and a maximum of 400.
  if (held > 0) {
    const int counter = RunnerLevelCounter();
    auto* gm = Managers::GameManager::I();
    const std::string scene = PlaySceneTypeName(gm ? gm->GetPlaySceneType() : PlaySceneType::Runner);
    Tracker::I()->Track("sword_data", counter + 1,
                        {{"play_scene_type", scene}, {"data_type", std::string("min_sword_damage")},
                         {"damage", std::to_string(min)}, {"reached_level", counter}});
    Tracker::I()->Track("sword_data", counter + 1,
                        {{"play_scene_type", scene}, {"data_type", std::string("max_sword_damage")},
                         {"damage", std::to_string(max)}, {"reached_level", counter}});
  }
  collectedSwordList.clear();
}

void SwordController::CalculateOrbitalOrbDamage() {
  int sum = 0;
  for (auto& s : collectedSwordList)
    if (auto* sword = s.get()) sum += sword->GetDamage();
  if (auto* hand = playerSword.get())
    if (auto* main = hand->mainSword.get()) sum += main->GetDamage();
  // The second hand sword adds its damage while it is in use: a main sword of 10 with collected
  // swords of 4 and 6 gives 20, and a second sword of 10 makes it 30.
  if (doubleSword)
    if (auto* hand = secondSword.get())
      if (auto* main = hand->mainSword.get()) sum += main->GetDamage();
  // Stored even when there is no player or no orbs to receive it.
  totalDamage = sum;
  PlayerController* player = playerController.get();
  if (auto* orbs = player ? player->Orbs() : nullptr) orbs->SetOrbDamage(totalDamage);
}

void SwordController::AddCollectableSwordsAuraDamage() {
  // Goes over the whole list, so swords already held get the call again each time another is
  // collected.
  for (auto& s : collectedSwordList)
    if (auto* sword = s.get()) sword->AddAuraDamage();
}

void SwordController::EnableDoubleSword() {
  // Several notifications can ask for the second sword, and this turns the repeats into no-ops.
  if (doubleSword) return;
  doubleSword = true;
  PlayerSword* hand = secondSword.get();
  if (hand) hand->gameObject().SetActive(true);
  PlayerController* player = playerController.get();
  // The trail stays off for an idle player and comes on in other states, or when no player is set.
  DoubleSwordCustomTrailToggle(!player || player->GetState() != PlayerState::Idle);
  if (hand) {
    hand->LoadCurrentSword();
    hand->LoadLevelEndSwordToMainSword();
    hand->LoadLevelEndSwordEffect();
  }
  if (player) player->DoubleSwordAnimation(true);
  SetSwordHoldersPosAndRot(true);
  // Copies the main sword's scale after the loading calls above, so a second sword enabled in
  // mid-run starts with the length the first has already gained.
  if (hand && playerSword)
    if (auto* second = hand->mainSword.get())
      if (auto* first = playerSword->mainSword.get()) second->SetLenght(first->transform().localScale());
  // Both figures in the text include the second sword, so they have to be redrawn.
  SetSwordCapacityText(true);
}

void SwordController::DisableDoubleSword() {
  // There is no early return here, unlike in EnableDoubleSword: the holders and the animation are
  // put back even if the second sword was already off.
  doubleSword = false;
  if (auto* hand = secondSword.get()) hand->gameObject().SetActive(false);
  DoubleSwordCustomTrailToggle(false);
  if (auto* player = playerController.get()) player->DoubleSwordAnimation(false);
  SetSwordHoldersPosAndRot(false);
}

void SwordController::EnablePurchasedDoubleSword() {
  if (SaveManager::LoadValue<bool>(Keys::DOUBLE_SWORD_PURCHASED, false)) EnableDoubleSword();
}

void SwordController::SetSwordHoldersPosAndRot(bool doubleSwordEnabled) {
  for (std::size_t i = 0; i < swordHolderList.size(); ++i) {
    SwordHolder* holder = swordHolderList[i].get();
    if (!holder) continue;
    SwordHolder* marker = i < swordHolderForDoubleSwordList.size() ? swordHolderForDoubleSwordList[i].get() : nullptr;
    // A holder without a matching marker keeps its present pose while the second sword is on.
    if (doubleSwordEnabled && marker) {
      holder->transform().SetLocalPosition(marker->transform().localPosition());
      holder->transform().SetLocalEulerAngles(marker->transform().localEulerAngles());
    } else if (!doubleSwordEnabled) {
      holder->ResetPosAndRot();
    }
  }
}

void SwordController::SetSecondSwordTransform(bool isIdle) {
  PlayerSword* hand = secondSword.get();
  if (!hand) return;
  engine::Transform& tr = hand->transform();
  if (isIdle) {
    // Without an idle reference the second sword stays where it is; the default pose below is not
    // used as a fallback.
    if (auto* ref = secondPlayerSwordIdleRef.get()) {
      tr.SetLocalPosition(ref->transform().localPosition());
      tr.SetLocalEulerAngles(ref->transform().localEulerAngles());
    }
    return;
  }
  tr.SetLocalPosition(swordmanData ? swordmanData->secondSwordDefaultPos : Vec3(0));
  tr.SetLocalEulerAngles(Vec3(0));
}

void SwordController::UpgradeRange(float gateValue) {
  if (auto* hand = playerSword.get()) hand->UpgradeLenght(gateValue);
  // An inactive second sword is skipped and loses nothing, because EnableDoubleSword copies the
  // main sword's length.
  if (doubleSword)
    if (auto* hand = secondSword.get()) hand->UpgradeLenght(gateValue);
}

void SwordController::CollectLevelEndSword(LevelEndSword& levelEndSword) {
  if (auto* gm = Managers::GameManager::I()) gm->isCurrentRunnerLevelPlayed = true;
  PlayerSword* hand = playerSword.get();
  MainSword* main = hand ? hand->mainSword.get() : nullptr;
  const int level = main && main->mainSwordData ? main->mainSwordData->swordLevel : 0;
  // Falls back to level 0 without sword data. Even that 0 marks a sword as claimed, since
  // IsFirstLevelEndSwordCollected tests for -1.
  SaveManager::SaveValue<int>(Keys::LAST_CLAIMED_LEVEL_END_SWORD_LEVEL, level);
  engine::SceneObject* collectTarget = levelEndSwordCollectTarget.get();
  if (hand && main) levelEndSword.Collect(*main, collectTarget, *hand, false);
  // One sword cannot go to two hands, so the second hand receives a duplicate.
  if (doubleSword)
    if (PlayerSword* second = secondSword.get(); second && second->mainSword)
      if (auto* copy = levelEndSword.Duplicate())
        copy->Collect(*second->mainSword, collectTarget, *second, true);
  PlayerController* player = playerController.get();
  if (player) player->PlayWinAnimWithDelay(2);
  // Once the saved portal flag is set, the method ends here and the delayed return to running
  // below is not scheduled.
  if (SaveManager::LoadValue<bool>(Keys::PORTAL_GENERATED_AFTER_FIRST_LEVEL_END_SWORD, false)) return;
  // The player may be gone when the call fires 5 seconds later, so the callback holds a handle and
  // checks it.
  engine::Handle<PlayerController> p(player);
  tween::DelayedCall(5, [p] {
    PlayerController* pc = p.get();
    if (!pc) return;
    pc->PlayMoveAnim(0);
    pc->SetPlayerPositionCentered();
    pc->SetSwordmanRotationForward();
    pc->PlayerColliderToggle(true);
    MovementController* mover = MovementController::I();
    mover->isMovementEnabled = true;
    mover->SetDefaultSpeed();
  });
}

bool SwordController::IsFirstLevelEndSwordCollected() const {
  // The default of -1 stands for nothing claimed, which keeps it distinct from a claimed sword of
  // level 0.
  return SaveManager::LoadValue<int>(Keys::LAST_CLAIMED_LEVEL_END_SWORD_LEVEL, -1) != -1;
}

void SwordController::PassToHubFromToolBarSave() {
  const MainSwordData* data = GetMainSwordData();
  // Records the current sword's level as claimed without going through the collection sequence.
  SaveManager::SaveValue<int>(Keys::LAST_CLAIMED_LEVEL_END_SWORD_LEVEL, data ? data->swordLevel : 0);
}

const MainSwordData* SwordController::GetMainSwordData() const {
  PlayerSword* hand = playerSword.get();
  return hand ? hand->GetMainSwordData() : nullptr;
}

float SwordController::GetDamage() const {
  PlayerController* player = playerController.get();
  const IPlayerOutfits* clothes = player ? player->Outfits() : nullptr;
  const ClothesConfig* cloth = clothes ? clothes->GetSavedIncludedInProgressClothData() : nullptr;
  const MainSwordData* data = GetMainSwordData();
  // Adds the starting damage of the clothes and the main sword, and a missing part counts as 0:
  // clothes of 5 and a sword of 10 give 15. Collected swords and range upgrades play no part.
  return static_cast<float>((cloth ? cloth->initialDamage : 0) + (data ? data->initialDamage : 0));
}

float SwordController::GetRotateSpeed() const {
  PlayerController* player = playerController.get();
  const IPlayerOutfits* clothes = player ? player->Outfits() : nullptr;
  const ClothesConfig* cloth = clothes ? clothes->GetSavedIncludedInProgressClothData() : nullptr;
  const MainSwordData* data = GetMainSwordData();
  // Combines the same two sources as GetDamage, with 0 for a missing one.
  return (cloth ? cloth->initialRotateSpeed : 0.0f) + (data ? data->initialRotateSpeed : 0.0f);
}

void SwordController::EvolveForTesting() {
  const MainSwordData* data = GetMainSwordData();
  // Without sword data this opens level 1. The second sword gets the level computed from the main
  // one, so the two stay equal.
  const int level = (data ? data->swordLevel : 0) + 1;
  if (auto* hand = playerSword.get()) hand->OpenSwordByCustomLevel(level);
  if (doubleSword)
    if (auto* hand = secondSword.get()) hand->OpenSwordByCustomLevel(level);
}
