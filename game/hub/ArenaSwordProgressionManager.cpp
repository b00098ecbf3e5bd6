/*
 * Keeps track of which arena sword is equipped and shows its model on the hub character. Awake
 * collects the blacksmith rows into two parallel lists, and the stored equip index is a position
 * in them, so Awake must run before anything asks for the current sword. Equipping saves the index
 * first and then rebuilds both holders from the save. The arena damage combines the sword's own
 * numbers with the hub upgrades and a remote multiplier.
 */
#include "game/hub/ArenaSwordProgressionManager.h"

#include <algorithm>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/flow/GameManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tracker.h"
#include "game/hub/ArenaSwordUpgradeButton.h"
#include "game/hub/BlackSmithPanelView.h"
#include "game/hub/HubUpgradeManager.h"

float ArenaCharacterBaseDamageMultiplier() {
  const RemoteConfigData* remote = RemoteConfigData::Find();
  // Without a remote config, or with a value of zero or below, the multiplier falls back to 1, so
  // it cannot wipe out the damage.
  const float m = remote ? remote->arenaGeneralConfig.value.arenaCharacterBaseDamageMultiplier : 0.0f;
  return m > 0 ? m : 1.0f;
}

int ArenaSwordDamage(const ArenaSwordData& data, HubUpgradeManager* hub) {
  const int heroBase = hub ? hub->GetCurrentBaseDamage() : 0;
  const int heroBoost = hub ? hub->GetUpgBoostAsIntegerByUpgID(HubUpgradeIds::ARENA_DAMAGE) : 0;
  const int sum = data.initialDamage + heroBase + data.GetCurrentDmgUpgradeBoost() + heroBoost;
  // The multiplier covers the whole sum, upgrades included, and the cast drops the fraction: 10 +
  // 5 + 12 + 3 = 30 at 1.25 is 37.5, which becomes 37. Without a hub manager only the sword's own
  // damage counts.
  return static_cast<int>(ArenaCharacterBaseDamageMultiplier() * static_cast<float>(sum));
}

void ArenaSwordProgressionManager::Inject(engine::di::Injector& in) {
  // These are optional, so code using them has to cope with their absence.
  in.OptionalField(hubCharacter);
  in.OptionalField(hubUpgradeManager);
  in.OptionalField(levelCounter);
  in.OptionalField(blackSmithPanelView);
}

void ArenaSwordProgressionManager::Awake() {
  // The rows in hierarchy order: that order gives the stored equip index its meaning.
  if (BlackSmithPanelView* panel = blackSmithPanelView.get()) {
    // Both lists are cleared and refilled together so that one index means the same sword in both.
    // Without a panel they stay as they were.
    allArenaSwordUpgradeButtons.clear();
    allArenaSwords.clear();
    // Inactive rows have to be included: leaving one out would shift the later swords and change
    // what a stored index means.
    for (ArenaSwordUpgradeButton* row : panel->gameObject().GetComponentsInChildren<ArenaSwordUpgradeButton>(true)) {
      allArenaSwordUpgradeButtons.emplace_back(row);
      allArenaSwords.push_back(row->arenaSwordData);
    }
  }
  if (hubCharacter) {
    // A holder that is already set wins over the character's own.
    if (!swordHolderOnBack) swordHolderOnBack = hubCharacter->SwordHolderOnBack();
    if (!blackSmithSwordHolder) blackSmithSwordHolder = hubCharacter->BlackSmithSwordHolder();
  }
}

void ArenaSwordProgressionManager::Start() {
  SetShowingSwordPlace(true);
  // Both holders get a model, the hidden one too, so SetShowingSwordPlace can switch between them
  // by activation alone.
  SetHubSwordFromSave(swordHolderOnBack.get());
  SetHubSwordFromSave(blackSmithSwordHolder.get());
}

int ArenaSwordProgressionManager::GetEquippedSwordIndex() const {
  // Must come before the clamp, whose upper bound would be -1 here, below its lower bound.
  if (allArenaSwords.empty()) return -1;
  const int stored = SaveManager::LoadValue<int>(Keys::ARENA_SWORD_LEVEL, 0);
  // The save may not fit the list: with five swords a stored 7 reads as 4, and a negative value as
  // 0.
  return std::clamp(stored, 0, static_cast<int>(allArenaSwords.size()) - 1);
}

const ArenaSwordData* ArenaSwordProgressionManager::GetCurrentArenaSwordData() const {
  const int i = GetEquippedSwordIndex();
  return i < 0 ? nullptr : allArenaSwords[static_cast<std::size_t>(i)];
}

std::string ArenaSwordProgressionManager::GetCurrentArenaSwordID() const {
  const ArenaSwordData* data = GetCurrentArenaSwordData();
  return data ? data->arenaSwordId : std::string();
}

int ArenaSwordProgressionManager::GetSwordLevelIndexFromSwordData(const ArenaSwordData* data) const {
  // Compares addresses, not ids: the argument must be the same object the row points to, as a copy
  // with an equal id gives -1.
  for (std::size_t i = 0; i < allArenaSwords.size(); ++i)
    if (allArenaSwords[i] == data) return static_cast<int>(i);
  return -1;
}

void ArenaSwordProgressionManager::SaveArenaSwordAsEquipped(const ArenaSwordData* data) {
  // The save must come first, since SetHubSwordFromSave reads the equipped index back from it.
  SaveManager::SaveValue<int>(Keys::ARENA_SWORD_LEVEL, GetSwordLevelIndexFromSwordData(data));
  SetHubSwordFromSave(swordHolderOnBack.get());
  SetHubSwordFromSave(blackSmithSwordHolder.get());
}

bool ArenaSwordProgressionManager::IsArenaSwordEquipped(const ArenaSwordData* data) const {
  const int i = GetSwordLevelIndexFromSwordData(data);
  // The first test keeps an unknown sword from counting as equipped when the list is empty and
  // both indices are -1.
  return i >= 0 && i == GetEquippedSwordIndex();
}

void ArenaSwordProgressionManager::SetShowingSwordPlace(bool isOnBack) {
  if (engine::SceneObject* back = swordHolderOnBack.get()) back->SetActive(isOnBack);
  if (engine::SceneObject* hand = blackSmithSwordHolder.get()) hand->SetActive(!isOnBack);
}

void ArenaSwordProgressionManager::SetHubSwordFromSave(engine::SceneObject* holder) {
  if (!holder) return;
  // The old model goes before the checks below, so a holder ends up empty when there is no current
  // sword or it has no prefab.
  for (const auto& child : holder->children()) world().Destroy(child.get());
  const ArenaSwordData* data = GetCurrentArenaSwordData();
  if (!data || data->swordPrefab.empty()) return;
  engine::SceneObject* sword = engine::Templates::Instantiate(world(), data->swordPrefab, holder);
  if (!sword) return;
  // Replaces whatever local pose the instance came with, so the sword takes its place, orientation
  // and size from the holder.
  sword->transform().SetLocalPosition(engine::Vec3(0));
  sword->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
  sword->transform().SetLocalScale(engine::Vec3(1));
}

void ArenaSwordProgressionManager::IncrementArenaSwordUpgradeSaveIndex(const ArenaSwordData& data) {
  LogHelper::Warning("INCREMENTED AS PROGRESS: " + data.arenaSwordId, engine::Color::Yellow());
  // Computed once so that the tracked level and the saved count agree: going from 2 to 3 reports
  // 3. No price is charged and the table's length is not checked here.
  const int reached = data.SavedUpgIndex() + 1;
  const auto* gm = Managers::GameManager::Find();
  // Without a game manager the event is reported as coming from the hub.
  const PlaySceneType scene = gm ? gm->GetPlaySceneType() : PlaySceneType::Hub;
  if (Tracker* tracker = Tracker::Find())
    tracker->Track("hub_upgrade", LevelNumber(),
                   {{"play_scene_type", std::string(PlaySceneTypeName(scene))},
                    {"placement", data.arenaSwordId},
                    {"reached_level", reached}});
  SaveManager::SaveValue<int>(data.UpgLevelKey(), reached);
}

ArenaSwordUpgradeButton* ArenaSwordProgressionManager::GetUpgradeButtonFromSwordData(const ArenaSwordData* data) const {
  // An empty list only logs; the loop then finds nothing and the answer is null, as for an unknown
  // sword.
  if (allArenaSwordUpgradeButtons.empty())
    LogHelper::Warning("'allArenaSwordUpgradeButtons' list can not be null or empty !", engine::Color::Yellow());
  for (const auto& row : allArenaSwordUpgradeButtons)
    if (row && row->arenaSwordData == data) return row.get();
  return nullptr;
}

void ArenaSwordProgressionManager::LoadAllSwordUpgrades() {
  if (BlackSmithPanelView* panel = blackSmithPanelView.get()) panel->LoadAllArenaSwordUpgrades();
}

int ArenaSwordProgressionManager::GetEquippedSwordArenaDamage() const {
  const ArenaSwordData* data = GetCurrentArenaSwordData();
  return data ? ArenaSwordDamage(*data, hubUpgradeManager) : 0;
}

bool ArenaSwordProgressionManager::AnyLevelEndSwordShouldHighlightOnHub() const {
  // The handles are tested first because a row may have been destroyed since Awake collected it.
  for (const auto& row : allArenaSwordUpgradeButtons)
    if (row && row->IsLevelEndSwordShouldHighlightOnHub()) return true;
  return false;
}
