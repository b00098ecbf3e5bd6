/*
 * Keeps at most one main sword in the hand and rebuilds it from templates whenever the level to
 * show changes. LoadCurrentSword reads the saved level into swordLevel, which
 * LoadLevelEndSwordToMainSword then compares with the level of the last claim. That method also
 * sets currentLevelEndSwordIndex, which LoadLevelEndSwordEffect uses to pick the skill, so the
 * three depend on running in that order. The length and data methods work on whatever sword is
 * held at the time.
 */
#include "game/runner/player/PlayerSword.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/foundation/Keys.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/player/LevelEndSword.h"

// The level is checked before the old sword is destroyed, so a level outside the list leaves the
// held sword in place. Once past that check the old sword is gone, and a failed instantiation
// leaves mainSword null.
bool PlayerSword::BuildSword(int level) {
  if (level < 0 || level >= static_cast<int>(swordList.size())) {
    LogHelper::Warning("No main sword template for level " + std::to_string(level), engine::Color::Yellow());
    return false;
  }
  if (auto* old = mainSword.get()) world().Destroy(&old->gameObject());
  mainSword = nullptr;
  engine::SceneObject* obj = engine::Templates::Instantiate(world(), swordList[static_cast<std::size_t>(level)],
                                                            transform().position(), engine::Identity(), &gameObject());
  if (!obj) return false;
  obj->transform().SetLocalPosition(engine::Vec3(0));
  obj->transform().SetLocalRotation(engine::Identity());
  mainSword = obj->GetComponentInChildren<MainSword>(true);
  return mainSword.get() != nullptr;
}

void PlayerSword::LoadCurrentSword() {
  swordLevel = SaveManager::LoadValue<int>(Keys::SWORD_LEVEL, 0);
  if (BuildSword(swordLevel)) mainSword->LoadSwordLenght();
}

void PlayerSword::LoadLevelEndSwordToMainSword() {
  if (SaveManager::LoadValue<int>(Keys::LAST_CLAIMED_LEVEL_END_SWORD_LEVEL, -1) != swordLevel) return;
  // The saved index is one higher than the config index: a saved 1 picks config 0, and with
  // nothing saved the result is -1.
  currentLevelEndSwordIndex = SaveManager::LoadValue<int>(Keys::LEVEL_END_SWORD_INDEX, 0) - 1;
  const LevelEndSwordConfig* config =
      levelEndSwordAreaData ? levelEndSwordAreaData->GetLevelEndSwordConfig(currentLevelEndSwordIndex) : nullptr;
  MainSword* main = mainSword.get();
  if (!config || !main) return;
  engine::SceneObject* model = engine::Templates::Instantiate(world(), config->levelEndSwordModel, &main->gameObject());
  levelEndSwordObject = model;
  if (model)
    if (auto* sword = model->GetComponentInChildren<LevelEndSword>(true)) sword->GenerateToMainSword();
  main->MainSwordObjectEnabled(false);
}

void PlayerSword::LoadLevelEndSwordEffect() {
  // Any claim is enough here, while the model needs the claim to match swordLevel.
  if (SaveManager::LoadValue<int>(Keys::LAST_CLAIMED_LEVEL_END_SWORD_LEVEL, -1) < 0) return;
  const LevelEndSwordConfig* config =
      levelEndSwordAreaData ? levelEndSwordAreaData->GetLevelEndSwordConfig(currentLevelEndSwordIndex) : nullptr;
  MainSword* main = mainSword.get();
  if (!config || !main) return;
  // This points into levelEndSwordAreaData, which must therefore outlive the sword.
  main->swordSkillConfig = &config->levelEndSwordSkillConfig;
  main->SetSwordDamage();
  main->GenerateSwordSkill();
}

// swordLevel keeps its value here, so the shown sword can differ from the saved one. Too high a
// level returns silently; a negative one is turned down by BuildSword with a warning.
void PlayerSword::OpenSwordByCustomLevel(int level) {
  if (level >= static_cast<int>(swordList.size())) return;
  if (!BuildSword(level)) return;
  mainSword->LoadSwordLenght();
  LoadLevelEndSwordEffect();
}

void PlayerSword::CloseCollider() {
  if (MainSword* main = mainSword.get())
    if (auto* c = main->GetComponent<engine::Collider>()) c->SetEnabled(false);
}

engine::Vec3 PlayerSword::GetLenght() const {
  const MainSword* main = mainSword.get();
  return main ? main->transform().localScale() : engine::Vec3(1);
}

void PlayerSword::SetCustomLength(engine::Vec3 v) {
  if (MainSword* main = mainSword.get()) main->SetLenght(v);
}

void PlayerSword::UpgradeLenght(float lenghtValue) {
  if (MainSword* main = mainSword.get()) main->SetSwordLenght(lenghtValue);
}

const MainSwordData* PlayerSword::GetMainSwordData() const {
  const MainSword* main = mainSword.get();
  return main ? main->mainSwordData : nullptr;
}

// Treats a sword's level as its position in the list. With five entries, level 3 gives entry 4,
// while level 4 has no successor and gets its own data back.
const MainSwordData* PlayerSword::GetNextSwordData() const {
  const MainSwordData* current = GetMainSwordData();
  if (!current || !mainSwordDataList) return current;
  const int next = current->swordLevel + 1;
  if (next < 0 || next >= static_cast<int>(mainSwordDataList->size())) return current;
  return &(*mainSwordDataList)[static_cast<std::size_t>(next)];
}
