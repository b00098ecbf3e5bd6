/*
 * Carries the end of a level from the approach to the portal. The area loads the saved sword
 * index, builds that sword's model and hands itself to the collect view; the player's arrival
 * shows the view, and its claim button calls back into the area. The claim gives the sword to the
 * player's SwordController and raises the saved index. Separately, the portal generator listens
 * for the controller's collected signal and either opens a portal or passes straight to the hub,
 * depending on a saved flag.
 */
#include "game/runner/levelend/LevelEndSwordArea.h"

#include <algorithm>
#include <string>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/flow/GameManager.h"
#include "game/foundation/EnumTable.h"
#include "game/foundation/Keys.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/ViewManager.h"
#include "game/runner/levelend/LevelEndGoal.h"
#include "game/runner/player/LevelEndSword.h"
#include "game/runner/player/MainSword.h"
#include "game/runner/player/MovementController.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/PlayerSword.h"
#include "game/runner/player/RunnerNames.h"
#include "game/runner/player/SwordController.h"
#include "game/ui/TweenHelper.h"

namespace tween = engine::tween;
using engine::Vec3;

// --- approach scaling ---

float LevelEndSwordScaleNormalizer::CalculateDistance(Vec3 a, Vec3 b) { return glm::distance(a, b); }

// Takes the starting scale before Update can change it. The player is looked up only here; if no
// MovementController exists yet, playerTr stays empty and the scaling never starts.
void LevelEndSwordScaleNormalizer::Awake() {
  if (!swordTr) swordTr = &gameObject();
  initScale = swordTr->transform().localScale();
  if (auto* mover = MovementController::Peek()) playerTr = &mover->gameObject();
}

// Fixes the current distance as the full length of the approach. At a distance of 0 checkScale
// stays false, which keeps Update from dividing by zero.
void LevelEndSwordScaleNormalizer::SetDstOnLevelEnd() {
  if (!swordTr || !playerTr) return;
  levelEndTriggerDst = CalculateDistance(swordTr->transform().position(), playerTr->transform().position());
  checkScale = levelEndTriggerDst > 0;
}

void LevelEndSwordScaleNormalizer::Update() {
  if (!checkScale || !swordTr || !playerTr) return;
  const float d = CalculateDistance(swordTr->transform().position(), playerTr->transform().position());
  // The clamp holds the sword at initScale when the player is farther away than the measured
  // start. With a start distance of 20, an initial scale of 1 and a final one of 1.6, the scale is
  // 1.3 at distance 10 and 1.6 at 0.
  const float t = std::clamp(d / levelEndTriggerDst, 0.0f, 1.0f);
  swordTr->transform().SetLocalScale(finalScale + (initScale - finalScale) * t);
}

// --- the pedestal ---

const LevelEndSwordConfig* LevelEndSwordArea::GetLevelEndSwordConfig() const {
  // Null means there is no sword to offer; Start, OnTrigger and the collect view all check for it.
  return levelEndSwordAreaData ? levelEndSwordAreaData->GetLevelEndSwordConfig(levelEndSwordIndex) : nullptr;
}

void LevelEndSwordArea::Start() {
  playerController = PlayerController::Peek();
  // Has to precede GenerateLevelEndSword, which picks the config by this index.
  levelEndSwordIndex = SaveManager::LoadValue<int>(Keys::LEVEL_END_SWORD_INDEX, 0);
  GenerateLevelEndSword();
  // Every sword given: the empty pedestal is the end of the road, reached as any standing row.
  if (!GetLevelEndSwordConfig() && !GetComponent<LevelEndGoal>()) gameObject().AddComponent<LevelEndGoal>();
}

void LevelEndSwordArea::DestroyCurrentLevelEndSwordModel() {
  if (LevelEndSword* sword = levelEndSword.get()) world().Destroy(&sword->gameObject());
  levelEndSword = nullptr;
}

void LevelEndSwordArea::GenerateLevelEndSword() {
  const LevelEndSwordConfig* config = GetLevelEndSwordConfig();
  // Leaves before the old model is destroyed, so a missing config changes nothing.
  if (!config) return;
  DestroyCurrentLevelEndSwordModel();
  engine::SceneObject* parent = levelEndSwordTarget ? levelEndSwordTarget.get() : &gameObject();
  engine::SceneObject* model = engine::Templates::Instantiate(world(), config->levelEndSwordModel, parent);
  if (!model) return;
  LevelEndSword* sword = model->GetComponentInChildren<LevelEndSword>(true);
  levelEndSword = sword;
  if (sword) {
    // Sits on the model's root, so the whole model scales even when the LevelEndSword component is
    // on a child.
    auto* normalizer = model->AddComponent<LevelEndSwordScaleNormalizer>();
    normalizer->finalScale = Vec3(1.6f);
    sword->scaleNormalizer = normalizer;
  }
  if (auto* views = ViewManager::Peek())
    if (auto* view = views->GetView<CollectLevelEndSwordView>()) view->SetLevelEndSwordArea(this);
}

void LevelEndSwordArea::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().GetComponent<PlayerController>()) OnTrigger();
}

// The arrived flag lets this run once per area, however often the trigger is entered. With no
// sword left it returns before setting the flag, and the LevelEndGoal added in Start deals with
// the arrival.
void LevelEndSwordArea::OnTrigger() {
  if (arrived || !GetLevelEndSwordConfig()) return;
  arrived = true;
  if (auto* views = ViewManager::Peek())
    if (auto* view = views->GetView<CollectLevelEndSwordView>()) {
      // Set before Show, because the view's OnEnable reads the sword's config through the area.
      view->SetLevelEndSwordArea(this);
      view->Show();
    }
  if (auto* button = world().FindObjectOfType<IDoubleSwordButtonView>(true)) button->HideDoubleSwordButton();
  if (auto* gm = Managers::GameManager::Peek()) gm->LevelCompletedEvent();
  if (auto* player = playerController.get()) player->StopPlayer();
  SaveManager::SaveValue<int>(Keys::HIGH_SCORE, 1);
}

void LevelEndSwordArea::CollectLevelEndSword() {
  PlayerController* player = playerController.get();
  SwordController* swords = player ? player->GetSwordController() : nullptr;
  if (swords && levelEndSword) swords->CollectLevelEndSword(*levelEndSword);
  // The sword now belongs to the player's side. Dropping the handle keeps
  // DestroyCurrentLevelEndSwordModel from destroying it later.
  levelEndSword = nullptr;
  if (player) player->SetPlayerPositionCentered();
  SaveManager::SaveValue<float>("currentFillAmount", 0.0f);
  IncreaseLevelEndSwordIndex();
}

// Counts up from the saved value and not from the field, so the store stays the one source: a
// saved 2 makes both 3. The road's global multipliers are looked up by the same key, so the next
// road built uses the new index too.
void LevelEndSwordArea::IncreaseLevelEndSwordIndex() {
  levelEndSwordIndex = SaveManager::LoadValue<int>(Keys::LEVEL_END_SWORD_INDEX, 0) + 1;
  SaveManager::SaveValue<int>(Keys::LEVEL_END_SWORD_INDEX, levelEndSwordIndex);
}

// --- the collect view ---

void CollectLevelEndSwordView::OnEnable() {
  // Connected on every enable and dropped in OnDisable, so that one click makes one claim however
  // often the view is reopened.
  if (auto* b = claimButton.get()) click_ = b->onClick.Connect([this] { TaskOnClick(); });
  LevelEndSwordArea* area = levelEndSwordArea.get();
  const LevelEndSwordConfig* config = area ? area->GetLevelEndSwordConfig() : nullptr;
  if (!config) return;
  PlayerController* player = area->playerController.get();
  SwordController* swords = player ? player->GetSwordController() : nullptr;
  PlayerSword* hand = swords ? swords->playerSword.get() : nullptr;
  MainSword* main = hand ? hand->mainSword.get() : nullptr;
  // If any link from player to main sword is missing, the damage counts as 0 and the texts still
  // fill. With a damage of 30 and a skill damage of 12 the view shows 30 and 42.
  const int damage = main ? main->GetDamage() : 0;
  if (auto* t = lastDamageValueText.get()) t->SetText(std::to_string(damage));
  if (auto* t = newDamageValueText.get()) t->SetText(std::to_string(damage + config->levelEndSwordSkillConfig.skillDamage));
  if (auto* image = swordImage.get()) {
    image->SetSprite(config->levelEndSwordSprite);
    image->SetColor(config->levelEndSwordImageMat.color);
  }
  if (auto* t = headerText.get()) t->SetText(config->levelEndSwordSkillConfig.skillName);
  if (auto* t = descriptionText.get()) t->SetText(config->levelEndSwordSkillConfig.skillDescription);
}

void CollectLevelEndSwordView::OnDisable() {
  click_.Disconnect();
}

void CollectLevelEndSwordView::TaskOnClick() {
  if (auto* area = levelEndSwordArea.get()) area->CollectLevelEndSword();
  Hide();
}

// --- portals ---

namespace sword::portals {

// Spawns the portal without a parent, at the generator's own position. The result is null when the
// template can't be built or holds no RunnerToHubPortal.
RunnerToHubPortal* PortalGeneratorBase::InstantiatePortal() {
  engine::SceneObject* obj =
      engine::Templates::Instantiate(world(), prefab, transform().position(), engine::Identity());
  GeneratedRunnerToHubPortal = obj ? obj->GetComponentInChildren<RunnerToHubPortal>(true) : nullptr;
  return GeneratedRunnerToHubPortal.get();
}

void RunnerToHubPortalGenerator::Awake() {
  // The callback holds a bare this, so OnDestroy must disconnect it, or the signal would call into
  // a destroyed generator.
  listener_ = SwordController::OnLevelEndSwordCollected().Connect([this] { GeneratePortal(); });
}

void RunnerToHubPortalGenerator::OnDestroy() { listener_.Disconnect(); }

void RunnerToHubPortalGenerator::OnEnable() {
  if (!hubManager) hubManager = world().FindObjectOfType<IRunnerHub>(true);
}

void RunnerToHubPortalGenerator::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag(Keys::TAG_PLAYER)) LogHelper::Log("animate portal", engine::Color::White());
}

// Opens a portal only the first time. The flag is saved before the charge animation starts, so if
// the game closes during those seconds, the next collected sword still goes straight to the hub.
void RunnerToHubPortalGenerator::GeneratePortal() {
  if (SaveManager::LoadValue<bool>(Keys::PORTAL_GENERATED_AFTER_FIRST_LEVEL_END_SWORD, false)) {
    if (hubManager) hubManager->PassToHub();
    return;
  }
  SaveManager::SaveValue<bool>(Keys::PORTAL_GENERATED_AFTER_FIRST_LEVEL_END_SWORD, true);
  engine::SceneObject* charge = chargeParticle.get();
  // The callback runs about three seconds later, when the generator may be gone; the handle then
  // gives null and nothing happens.
  engine::Handle<RunnerToHubPortalGenerator> self(this);
  auto open = [self] {
    RunnerToHubPortalGenerator* g = self.get();
    if (!g) return;
    if (auto* p = g->poofSmokeParticle.get()) p->SetActive(true);
    if (auto* p = g->portalAppearParticle.get()) p->SetActive(true);
    if (auto* p = g->chargeParticle.get()) p->SetActive(false);
    RunnerToHubPortal* portal = g->InstantiatePortal();
    if (!portal) return;
    // Overrides the generator's position, at which the portal was spawned, when a separate spot is
    // set.
    if (auto* at = g->LevelEndSwordTransform.get()) portal->transform().SetPosition(at->transform().position());
    TweenHelper::PunchTransformAnim(portal->transform(), Vec3(1.5f), 0.15f, 0.6f);
  };
  if (!charge) {
    // Without a charge object the portal still opens after the same three seconds.
    tween::DelayedCall(3, open, false);
    return;
  }
  charge->SetActive(true);
  charge->transform().SetLocalScale(Vec3(0.1f));
  tween::DOScale(charge->transform(), portalChargeTargetScale, 3).OnComplete(open);
}

// Returns the first config whose style name equals the remote one for this arena type. With no
// match, or an arena type not listed here, the first config in the list is used; an empty list
// gives null.
const BattlefieldConfigSO* RunnerToHubPortal::ChooseBattlefield() const {
  if (targetBattlefieldConfigs.empty()) return nullptr;
  const ArenaMapConfig& maps = RemoteConfigData::I()->arenaMapConfig.value;
  const MapOption* option = arenaType == ArenaType::Mountain ? &maps.mountainMapOption
                            : arenaType == ArenaType::Forest ? &maps.forestMapOption
                            : arenaType == ArenaType::Island ? &maps.islandMapOption
                                                             : nullptr;
  if (option)
    for (const BattlefieldConfigSO* config : targetBattlefieldConfigs)
      if (config && EnumName(config->mapStyle) == option->mapStyle) return config;
  return targetBattlefieldConfigs.front();
}

void RunnerToHubPortal::OnEnable() {
  if (auto* c = GetComponent<engine::Collider>()) c->SetEnabled(true);
}

void RunnerToHubPortal::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().layer() != RunnerLayers::Player()) return;
  // Switched off at once so that one entry starts one jump; OnEnable turns it back on.
  if (auto* c = GetComponent<engine::Collider>()) c->SetEnabled(false);
  const BattlefieldConfigSO* battlefield = ChooseBattlefield();
  engine::SceneObject* target = runnerCharacterJumpTarget ? runnerCharacterJumpTarget.get() : &gameObject();
  if (auto* player = PlayerController::Peek()) player->StartJumpToPortalRoutine(target->transform(), battlefield);
  // The portal removes itself four seconds after entry. The handle covers the case where it has
  // already been destroyed by then.
  engine::Handle<engine::SceneObject> self(&gameObject());
  tween::DelayedCall(4, [self] {
    if (auto* o = self.get()) o->world().Destroy(o);
  }, false);
}

}  // namespace sword::portals
