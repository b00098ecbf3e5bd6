/*
 * Moves the swordman along an ordered list of outfits as his experience grows and shows the
 * matching model. IncreaseTotalExp changes the total and hands over to Evolve, which picks the
 * outfit, adjusts the rotate speed and has OpenCurrentClothes switch the models.
 * OpenCurrentClothes sets currentCloth but not clothLevel, so its callers move clothLevel
 * themselves, and the moment they do so decides what GetNextClothData returns. LoadCurrentCloth
 * brings the saved values back on enabling and on level load.
 */
#include "game/runner/progression/ClothesController.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/feedback/SFXManager.h"
#include "game/feedback/VFXManager.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/SaveManager.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/progression/PlayerUpgradeController.h"
#include "game/runner/progression/SwordProgressBar.h"

namespace tween = engine::tween;

namespace {
float Threshold(const ClothesConfig* c) { return c ? c->GetExp() : 0.0f; }
bool IsSkin(const ClothesConfig* c) { return c && c->isOnlySkinEffective; }
}  // namespace

// ---- Clothes ----

void Clothes::ShowParts(bool shown) {
  for (auto& part : parts)
    if (engine::SceneObject* p = part.get(); p && p->activeSelf() != shown) p->SetActive(shown);
}

void Clothes::OnEnable() { ShowParts(true); }
void Clothes::OnDisable() { ShowParts(false); }
void Clothes::Start() { SetInitials(); }

void Clothes::SetInitials() {
  // Rebuilt from scratch, so a second call does not list renderers twice; the colours follow
  // because both lists are matched by index.
  clothMats.clear();
  for (auto& part : parts)
    if (engine::SceneObject* p = part.get())
      for (engine::MeshRenderer* r : p->GetComponentsInChildren<engine::MeshRenderer>(true)) clothMats.emplace_back(r);
  SetClothMatsInitColors();
}

void Clothes::SetClothMatsInitColors() {
  clothMatsInitColors.clear();
  // A dead renderer still gets an entry, white, or the later colours would slip to the wrong
  // index.
  for (auto& m : clothMats) clothMatsInitColors.push_back(m ? m->color : engine::Color::White());
}

void Clothes::ClothBlinkAnim(engine::Color targetColor, float duration) {
  for (std::size_t i = 0; i < clothMats.size() && i < clothMatsInitColors.size(); ++i) {
    engine::MeshRenderer* mat = clothMats[i].get();
    if (!mat) continue;
    // A blink still running is dropped and the colour put back first; otherwise the new tween
    // would start from a half-blended colour and return to that.
    tween::Kill(mat);
    mat->color = clothMatsInitColors[i];
    engine::Handle<engine::MeshRenderer> handle(mat);
    const engine::Color init = clothMatsInitColors[i];
    tween::To([handle] { return handle ? handle->color : engine::Color::White(); },
              [handle](engine::Color c) {
                if (auto* m = handle.get()) m->color = c;
              },
              targetColor, duration)
        .SetEase(tween::Ease::Linear)
        .SetLoops(2, tween::LoopType::Yoyo)
        .SetTarget(mat)
        .OnComplete([handle, init] {
          if (auto* m = handle.get()) m->color = init;
        });
  }
}

// ---- ClothesController ----

void ClothesController::Awake() {
  if (auto* mesh = playerMesh.get()) initScale = mesh->transform().localScale();
  levelManager = Managers::LevelManager::Find();
  if (!playerController) playerController = PlayerController::Find();
}

void ClothesController::OnEnable() { LoadCurrentCloth(); }

void ClothesController::Start() {
  if (auto* lm = levelManager.get()) levelLoaded_ = lm->OnLevelLoaded.Connect([this] { LoadCurrentCloth(); });
}

void ClothesController::OnDestroy() {
  levelLoaded_.Disconnect();
}

const ClothesConfig* ClothesController::ConfigAt(int level) const {
  if (clothes.empty()) return nullptr;
  // With five outfits, level 9 gives the one at 4 and level -1 the one at 0.
  const int i = std::clamp(level, 0, Count() - 1);
  const Clothes* c = clothes[static_cast<std::size_t>(i)].get();
  return c ? c->config : nullptr;
}

const ClothesConfig* ClothesController::GetCurrentClothData() const {
  const Clothes* c = currentCloth.get();
  return c ? c->config : nullptr;
}

const ClothesConfig* ClothesController::GetNextClothData() const {
  // On the last outfit this yields that same outfit, not null, so a gap measured to it is 0.
  return ConfigAt(ArgumentOutOfControl(clothLevel + 1, clothes));
}

const ClothesConfig* ClothesController::GetNextFromGivenClothData(const ClothesConfig* c) const {
  return c ? ConfigAt(ArgumentOutOfControl(c->clothLevel + 1, clothes)) : nullptr;
}

const ClothesConfig* ClothesController::GetSavedClothData() const {
  return ConfigAt(SaveManager::LoadValue<int>(Keys::SWORDMAN_LEVEL, 0));
}

const ClothesConfig* ClothesController::GetSavedIncludedInProgressClothData() const {
  if (includedInProgressCloth) return includedInProgressCloth;
  return ConfigAt(SaveManager::LoadValue<int>(Keys::LAST_SAVED_INCLUDED_IN_PROGRESS_CLOTH_LEVEL, 0));
}

bool ClothesController::IsLastCloth() const {
  // Goes by the saved level, so an outfit reached only within the run does not count.
  return SaveManager::LoadValue<int>(Keys::SWORDMAN_LEVEL, 0) >= Count() - 1;
}

bool ClothesController::IsPlaying() const {
  const PlayerController* player = playerController.get();
  return player && player->GetState() == PlayerState::Playing;
}

void ClothesController::ChangeRotateSpeed(float delta) {
  PlayerController* player = playerController.get();
  if (auto* upgrades = player ? player->GetPlayerUpgradeController() : nullptr)
    upgrades->UpgradeSwordmanRotateSpeed(delta);
}

void ClothesController::IncreaseTotalExp(float expValue) {
  // On the last outfit gains and losses alike are ignored, and no event fires.
  if (clothLevel >= Count() - 1) return;
  const ClothesConfig* cur = GetCurrentClothData();
  isDevolving = expValue < 0;
  totalExp = std::max(0.0f, totalExp + expValue);
  const float t = totalExp;
  if (IsPlaying() && isDevolving) {
    const ClothesConfig* inc = GetSavedIncludedInProgressClothData();
    // t keeps the unraised result so both tests judge the same value. With thresholds 100 for the
    // included outfit and 200 for the current one, 230 less 60 gives 170 and is raised to 200; 230
    // less 150 gives 80, and the second test then sets 100. A worn skin does not hold experience
    // at its own threshold.
    if ((t < Threshold(inc) || t < Threshold(cur)) && !IsSkin(cur)) totalExp = Threshold(cur);
    if (t < Threshold(inc)) totalExp = Threshold(inc);
  }
  OnIncreaseExp.Invoke();
  Evolve();
}

void ClothesController::Evolve() {
  if (clothLevel >= Count() - 1) return;
  const ClothesConfig* inc = GetSavedIncludedInProgressClothData();
  const float s = inc ? inc->initialRotateSpeed : 0.0f;
  const ClothesConfig* base = GetCurrentClothData();
  if (IsSkin(base) && inc) {
    // From a skin the search counts from the included outfit; clothLevel moves first because
    // GetNextClothData below reads it.
    clothLevel = inc->clothLevel;
    base = inc;
  }
  if (!base) return;
  int first = base->clothLevel + 1;
  // A skin directly ahead is passed over: from level 2 with a skin at 3 the search begins at 4.
  if (IsSkin(GetNextClothData())) first += 1;
  for (int i = first; i < Count(); ++i) {
    const ClothesConfig* candidate = ConfigAt(i);
    // The lowest outfit reached wins and the method returns, so one call evolves at most once even
    // when the experience covers several thresholds.
    if (!candidate || totalExp < Threshold(candidate)) continue;
    const ClothesConfig* next = GetNextClothData();
    // Measured from the included outfit's speed, and worked out before clothLevel moves, since the
    // next outfit is found from it: 110 against 100 adds 10.
    ChangeRotateSpeed((next ? next->initialRotateSpeed : s) - s);
    clothLevel = candidate->clothLevel;
    OpenCurrentClothes(clothLevel, true);
    onEvolve.Invoke();
    return;
  }
}

void ClothesController::IncreaseExpByIncrementalUpgrade(float multiplier) {
  const ClothesConfig* cur = GetCurrentClothData();
  const ClothesConfig* nxt = GetNextClothData();
  const ClothesConfig* inc = GetSavedIncludedInProgressClothData();
  float gap = 0;
  // A worn skin is left out by measuring from the included outfit, and a skin that comes next by
  // measuring to the one after it. Thresholds 100 and 160 with multiplier 3 add 20 per purchase;
  // multiplier must not be 0.
  if (IsSkin(cur))
    gap = Threshold(GetNextFromGivenClothData(inc)) - Threshold(inc);
  else if (IsSkin(nxt))
    gap = Threshold(GetNextFromGivenClothData(nxt)) - Threshold(cur);
  else
    gap = Threshold(nxt) - Threshold(cur);
  IncreaseTotalExp(gap / multiplier);
  // Wearing a granted outfit the purchase evolves from the included one; saving that level
  // over the granted one would take away an outfit the player was given. The higher of the
  // two is kept.
  const int worn = SaveManager::LoadValue<int>(Keys::SWORDMAN_LEVEL, clothLevel);
  SaveManager::Batch batch;
  // Wearing 5 and evolving to a stat outfit at 3, this keeps 5 as the saved level, while the
  // included level below becomes 3.
  if (SaveManager* save = SaveManager::I()) save->SaveSwordManData(totalExp, std::max(clothLevel, worn));
  SaveIncludedIfStatOutfit(clothLevel);
}

void ClothesController::SaveIncludedIfStatOutfit(int level) {
  const ClothesConfig* saved = ConfigAt(level);
  if (saved && !saved->isOnlySkinEffective)
    SaveManager::SaveValue<int>(Keys::LAST_SAVED_INCLUDED_IN_PROGRESS_CLOTH_LEVEL, level);
}

void ClothesController::EvolveToCurrentSwordManWithLevel(int level) {
  if (clothes.empty()) return;
  level = std::clamp(level, 0, Count() - 1);
  const ClothesConfig* inc = GetSavedIncludedInProgressClothData();
  const float s = inc ? inc->initialRotateSpeed : 0.0f;
  OpenCurrentClothes(level, true);
  const ClothesConfig* next = GetNextClothData();  // still at the level held before the grant
  ChangeRotateSpeed((next ? next->initialRotateSpeed : s) - s);
  clothLevel = level;
  currentCloth = clothes[static_cast<std::size_t>(level)];
  SaveManager::SaveValue<int>(Keys::SWORDMAN_LEVEL, level);
  SaveIncludedIfStatOutfit(level);
  onEvolve.Invoke();
  if (SwordProgressBar* bar = swordProgressBar ? swordProgressBar.get() : SwordProgressBar::Find())
    bar->SetSwordImagesOnLevelLoad();
}

void ClothesController::OpenCurrentClothes(int level, bool playFx) {
  if (clothes.empty()) return;
  level = std::clamp(level, 0, Count() - 1);
  for (auto& c : clothes)
    if (Clothes* cloth = c.get()) cloth->gameObject().SetActive(false);
  Clothes* shown = clothes[static_cast<std::size_t>(level)].get();
  if (shown) shown->gameObject().SetActive(true);
  // An empty slot leaves nothing shown and no current outfit, so GetCurrentClothData then returns
  // null.
  currentCloth = shown;
  if (!playFx) return;
  if (auto* vfx = VFXManager::Find())
    vfx->PlayParticle(ParticleType::PlayerUpgrade, transform().position(), engine::Euler(-90, 0, 0), &transform());
  if (PlayerController* player = playerController.get()) player->PlayLevelUpText();
  if (engine::SceneObject* mesh = playerMesh.get()) PunchScaleTransform(mesh->transform(), initScale, 0.25f);
  if (auto* sfx = SFXManager::Find()) sfx->PlaySound(SoundType::PlayerUpgrade, 0);
}

void ClothesController::PunchScaleTransform(engine::Transform& t, engine::Vec3 initScale, float punchAmount) {
  // Finishing a running punch first lets the new one start from the rest scale, not from a
  // stretched one.
  tween::Complete(&t);
  engine::Transform* target = &t;
  engine::Handle<engine::SceneObject> owner(&t.gameObject());
  tween::DOPunchScale(t, initScale * punchAmount, 0.25f, 1, 0).OnComplete([owner, target, initScale] {
    // target is a raw pointer, valid only while its object lives, which owner tells.
    if (owner) target->SetLocalScale(initScale);
  });
}

void ClothesController::LoadCurrentCloth() {
  clothLevel = SaveManager::LoadValue<int>(Keys::SWORDMAN_LEVEL, 0);
  totalExp = SaveManager::LoadValue<float>(Keys::EXP_POINT, 0.0f);
  OpenCurrentClothes(clothLevel, false);
}

void ClothesController::EvolveForTesting() {
  if (clothLevel + 1 >= Count()) return;
  // Held in memory only; the next LoadCurrentCloth takes it back.
  clothLevel += 1;
  OpenCurrentClothes(clothLevel, false);
}
