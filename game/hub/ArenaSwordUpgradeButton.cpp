/*
 * Drives one sword row of the blacksmith panel, from its saved flags and the coin count to what
 * the player sees and can press. LoadButtonState is the hub: it picks a base state (locked,
 * unlocked or maxed out), has SetButtonState switch the row's objects, and on a level-end row lays
 * a second state over the first. A click checks the coins, saves the purchase inside a batch and
 * then reloads the row, so the display follows the save. SetInitials has to run once before the
 * row's own buttons respond, and RemoveListeners undoes it. The smaller components animate the
 * cover, colour the drawn sword, equip it, or open a bundle offer.
 */
#include "game/hub/ArenaSwordUpgradeButton.h"

#include <charconv>
#include <cmath>

#include "engine/core/Time.h"

#include "engine/tween/Tweens.h"
#include "game/feedback/HapticManager.h"
#include "game/feedback/SFXManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Tracker.h"
#include "game/flow/GameManager.h"
#include "game/hub/ArenaSwordProgressionManager.h"
#include "game/hub/BlackSmithPanelView.h"
#include "game/hub/HubUpgradeManager.h"

namespace tween = engine::tween;
using State = ArenaSwordButtonState;

namespace {

constexpr const char* kNoSwordData = "There is no assigned arenaSwordData for this arena sword upgrade button!";
const engine::Color kDark{0.16f, 0.16f, 0.2f, 1};

// Leaves an object that is already in the wanted state untouched, because a reload sets the same
// objects over and over. Null is accepted and ignored.
void SetActive(engine::SceneObject* o, bool active) {
  if (o && o->activeSelf() != active) o->SetActive(active);
}
// Lets handles to buttons, texts and plain scene objects be switched with the same call; a handle
// that resolves to nothing is skipped.
template <class T>
void SetActive(const engine::Handle<T>& h, bool active) {
  if (T* t = h.get()) {
    // Chosen at compile time: a SceneObject is switched itself, a component through the object it
    // sits on.
    if constexpr (std::is_same_v<T, engine::SceneObject>)
      SetActive(t, active);
    else
      SetActive(&t->gameObject(), active);
  }
}
void Write(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
  if (engine::ui::Text* t = text.get()) t->SetText(value);
}

// Reads a whole number from a label, ignoring blanks around it. " 120 " gives 120 with ok true;
// "12a" stops early, so ok is false although 12 is returned. Callers must test ok before using the
// value.
int ParsedPrice(const engine::ui::Text* text, bool& ok) {
  ok = false;
  if (!text) return 0;
  const std::string& s = text->text();
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return 0;
  const auto last = s.find_last_not_of(" \t\r\n");
  int value = 0;
  auto [ptr, ec] = std::from_chars(s.data() + first, s.data() + last + 1, value);
  // Both parts matter: ec catches text without digits and values too large for an int, and the
  // pointer test catches anything left after the digits.
  ok = ec == std::errc() && ptr == s.data() + last + 1;
  return value;
}

const CurrencySystem::CurrencySO* CoinOf(CurrencySystem::CurrencyManager& m) {
  return m.GetCurrencySO(CurrencySystem::CurrencyType::Soft, CurrencySystem::SoftCurrencyType::Coin);
}

}  // namespace

void CoverShine::Update() {
  // Wrapping at period keeps t_ small however long the cover stays up. The period must not be 0,
  // or the result is not a number.
  t_ = std::fmod(t_ + engine::Time::unscaledDeltaTime(), period);
  // One full sine wave per period. With 1.2 seconds the scale peaks at 1.04 after 0.3 s and
  // bottoms out at 0.96 after 0.9 s.
  const float breath = 1.0f + 0.04f * std::sin(t_ / period * 6.2831853f);
  transform().SetLocalScale(engine::Vec3(breath, breath, 1));
}

// Guard and grip share the hilt colour. The silhouette replaces both colours of the data with the
// one dark tone, so only the shape shows.
void ArenaSwordPicture::Show(const ArenaSwordData& data, bool silhouette) {
  const engine::Color bladeColor = silhouette ? kDark : data.bladeColor;
  const engine::Color hiltColor = silhouette ? kDark : data.hiltColor;
  if (auto* b = blade.get()) b->SetColor(bladeColor);
  if (auto* g = guard.get()) g->SetColor(hiltColor);
  if (auto* g = grip.get()) g->SetColor(hiltColor);
}

// These bindings are optional and may stay null, so each use in the row tests the pointer first.
void ArenaSwordUpgradeButton::Inject(engine::di::Injector& in) {
  in.OptionalField(areaHighlightHandler);
  in.OptionalField(hubCharacterController);
  in.OptionalField(arenaSwordProgressionManager);
  in.OptionalField(currencyManager);
}

void ArenaSwordUpgradeButton::OnEnable() { LoadButtonState(); }

// Without a currency manager the player counts as having 0 coins, which makes anything with a
// price above 0 unaffordable.
float ArenaSwordUpgradeButton::Coins() const {
  return currencyManager ? currencyManager->GetCurrentCoinAmount() : 0.0f;
}

// A sword with no saved flag, or a row without data, counts as not claimed.
bool ArenaSwordUpgradeButton::IsClaimedBefore() const {
  return arenaSwordData && SaveManager::LoadValue<bool>(arenaSwordData->IsClaimedBeforeKey(), false);
}

// A sword that needs no level-end reaching counts as claimed.
void ArenaSwordUpgradeButton::ApplyClaimedRule() {
  // An index of 0 or below passes at once, which covers rows that keep the default index. A row
  // with index 2 is left alone until its claim click, unless markAsClaimedBefore is set.
  if (!arenaSwordData || !(markAsClaimedBefore || levelEndSwordIndex <= 0)) return;
  // Saves only while the flag is still false, as this runs on each reload.
  if (!IsClaimedBefore()) SaveManager::SaveValue<bool>(arenaSwordData->IsClaimedBeforeKey(), true);
}

void ArenaSwordUpgradeButton::SetInitials() {
  // A second call would add the click handlers again, and one press would then buy twice.
  if (initialsSet_) return;
  initialsSet_ = true;
  ApplyClaimedRule();
  if (isLevelEndSwordButton)
    if (engine::ui::Button* cover = levelEndSwordCoverButton.get())
      coverClick_ = cover->onClick.Add([this] { LevelEndSwordClaimButtonOnClick(); });
  // IsLocked answers false for such a row without reading the save; this write makes the saved
  // flag agree with it.
  if (!isLockedButton && arenaSwordData) SaveManager::SaveValue<bool>(arenaSwordData->IsLockedKey(), false);
  // The resting scale has to be taken before a punch animation runs, since later punches are sized
  // from it.
  if (engine::SceneObject* punch = punchScaleTransform.get()) initScale = punch->transform().localScale();
  if (engine::ui::Button* b = upgButton.get()) upgClick_ = b->onClick.Add([this] { OnClick(); });
  if (engine::ui::Button* b = unlockButton.get()) unlockClick_ = b->onClick.Add([this] { UnlockButtonOnClick(); });
  if (!blackSmithPanelView) blackSmithPanelView = GetComponentInParent<BlackSmithPanelView>(true);
}

void ArenaSwordUpgradeButton::RemoveListeners() {
  if (engine::ui::Button* b = upgButton.get()) b->onClick.Clear();
  if (engine::ui::Button* b = unlockButton.get()) b->onClick.Clear();
  if (engine::ui::Button* b = levelEndSwordCoverButton.get()) b->onClick.Remove(coverClick_);
  // Clearing the guard lets a later SetInitials connect the buttons again.
  initialsSet_ = false;
}

// A row set up as open is not locked whatever the save says. Otherwise missing data counts as
// locked, and so does a sword with no saved flag, because the default is true.
bool ArenaSwordUpgradeButton::IsLocked() const {
  if (!isLockedButton) return false;
  return !arenaSwordData || SaveManager::LoadValue<bool>(arenaSwordData->IsLockedKey(), true);
}

bool ArenaSwordUpgradeButton::CanAffordTheUnlock() const {
  // Having exactly the price is enough: 500 coins unlock a sword at 500, 499.5 do not.
  return arenaSwordData && Coins() >= static_cast<float>(arenaSwordData->unlockPrice);
}

bool ArenaSwordUpgradeButton::CanAffordTheUpgrade() const {
  return arenaSwordData && Coins() >= static_cast<float>(arenaSwordData->GetCurrentUpgPrice());
}

bool ArenaSwordUpgradeButton::IsLevelEndSwordShouldHighlightOnHub() const {
  if (IsClaimedBefore() || markAsClaimedBefore) return false;
  // The comparison is strict: with a saved index of 3, the swords at 1 and 2 have been reached and
  // the one at 3 has not.
  return isLevelEndSwordButton && levelEndSwordIndex < SaveManager::LoadValue<int>(Keys::LEVEL_END_SWORD_INDEX, 0);
}

// Locked is tested before maxed out, and the level-end check comes last in each branch because its
// state must override parts of the base state, such as the cover that the unlocked state hides.
void ArenaSwordUpgradeButton::LoadButtonState() {
  // Has to come before the level-end check, which reads the claimed flag this may save.
  ApplyClaimedRule();
  // Only ever switched on in this code, so a row once seen as maxed out stays in that layout.
  if (arenaSwordData && arenaSwordData->IsMaxedOut()) isMaxedOut = true;
  if (IsLocked()) {
    SetButtonState(State::Locked);
    const bool affordable = CanAffordTheUnlock();
    if (engine::ui::Button* unlock = unlockButton.get()) {
      unlock->SetInteractable(affordable);
      // Despite their names, the two panel fields are passed on as colours that tint the button
      // image.
      if (auto* image = unlock->GetComponent<engine::ui::Image>())
        if (BlackSmithPanelView* panel = blackSmithPanelView.get())
          image->SetColor(affordable ? panel->greenButtonSprite : panel->grayOutButtonSprite);
    }
    CheckLevelEndButtonStates();
    return;
  }
  if (!isMaxedOut) {
    SetButtonState(State::Unlocked);
    // The unlocked state leaves the coin and rewarded buttons alone, so this call decides which
    // one shows.
    CheckAffordableState();
    LoadArenaSwordStats();
    CheckLevelEndButtonStates();
    if (ArenaSwordRedirectToIAPButton* redirect = redirectToIAPButton.get()) redirect->LoadButtonState();
    return;
  }
  SetButtonState(State::MaxedOut);
  SetMaxedLayout();
  LoadArenaSwordStats();
  CheckLevelEndButtonStates();
}

// Shows exactly one of the two: the coin button when the price can be paid, otherwise the rewarded
// one.
void ArenaSwordUpgradeButton::CheckAffordableState() {
  const bool affordable = CanAffordTheUpgrade();
  SetActive(upgButtonObj, affordable);
  SetActive(rewardedUpgButtonObj, !affordable);
}

void ArenaSwordUpgradeButton::CheckLevelEndButtonStates() {
  if (!isLevelEndSwordButton) return;
  const int reached = SaveManager::LoadValue<int>(Keys::LEVEL_END_SWORD_INDEX, 0);
  // For a row with index 2, a saved index of 2 keeps it locked; 3 makes it claimable, and once the
  // claimed flag is saved it becomes unlocked.
  if (levelEndSwordIndex < reached)
    SetButtonState(IsClaimedBefore() ? State::UnlockedLevelEndSword : State::ClaimableLevelEndSword);
  else
    SetButtonState(State::LockedLevelEndSword);
}

// With no next step left, the next values are hidden and the current ones moved and enlarged to
// take their place. Position and scale are set to fixed values, not added to, so repeated reloads
// do not shift them further.
void ArenaSwordUpgradeButton::SetMaxedLayout() {
  for (auto& obj : nextStatObjects) SetActive(obj, false);
  for (auto& obj : prevStatObjects) {
    engine::SceneObject* o = obj.get();
    if (!o) continue;
    SetActive(o, true);
    const engine::Vec3 p = o->transform().localPosition();
    o->transform().SetLocalPosition({isMaxedOutStatLocalPosX, p.y, p.z});
    o->transform().SetLocalScale(engine::Vec3(isMaxedOutStatScale));
  }
}

void ArenaSwordUpgradeButton::SetCoverShine(bool on) {
  engine::ui::Button* cover = levelEndSwordCoverButton.get();
  if (!cover) return;
  if (auto* animation = cover->GetComponent<CoverShine>()) {
    animation->SetEnabled(on);
    // Switching the animation off leaves the scale wherever the breath stopped, for example at
    // 1.03, so it is put back to 1.
    if (!on) cover->transform().SetLocalScale(engine::Vec3(1));
  }
  const auto& children = cover->gameObject().children();
  if (children.size() > 1) SetActive(children[1].get(), on);
}

// Applies a state to the row's objects without deciding or saving anything. A case changes just
// the objects it names and the rest keep what the state before gave them, so the order of calls in
// LoadButtonState matters.
void ArenaSwordUpgradeButton::SetButtonState(State state) {
  buttonState = state;
  engine::SceneObject* cover = levelEndSwordCoverButton ? &levelEndSwordCoverButton->gameObject() : nullptr;
  auto selectable = [this](bool on) {
    if (ArenaSwordSelectionButton* s = selectionButton.get())
      if (engine::ui::Button* b = s->selectionButton.get()) b->SetInteractable(on);
  };
  auto coverText = [cover](const std::string& text) {
    if (auto* t = cover ? cover->GetComponentInChildren<engine::ui::Text>(true) : nullptr) t->SetText(text);
  };
  switch (state) {
    case State::Locked:
      SetActive(unlockButton, true);
      SetActive(unlockInfoText, true);
      SetActive(unlockedIncrementalStats, false);
      for (auto& o : prevStatObjects) SetActive(o, false);
      for (auto& o : nextStatObjects) SetActive(o, false);
      SetActive(newSwordHighlighter, false);
      SetActive(upgButtonObj, false);
      SetActive(rewardedUpgButtonObj, false);
      SetActive(maxedOutDisableCover, false);
      if (!arenaSwordData) {
        LogHelper::Warning(kNoSwordData, engine::Color::Yellow());
      } else {
        // Price, name and dark picture are filled in here because LoadButtonState returns for a
        // locked row before it reaches LoadArenaSwordStats.
        Write(unlockPriceText, std::to_string(arenaSwordData->unlockPrice));
        Write(swordNameHeaderText, arenaSwordData->arenaSwordId);
        if (auto* image = arenaSwordImage.get()) image->SetSprite(arenaSwordData->arenaSwordSpriteSilhouette);
        if (auto* picture = arenaSwordPicture.get()) picture->Show(*arenaSwordData, true);
      }
      selectable(false);
      break;
    case State::Unlocked:
      SetActive(unlockButton, false);
      SetActive(unlockInfoText, false);
      SetActive(unlockedIncrementalStats, true);
      for (auto& o : prevStatObjects) SetActive(o, true);
      for (auto& o : nextStatObjects) SetActive(o, true);
      SetActive(newSwordHighlighter, false);
      SetActive(maxedOutDisableCover, false);
      SetActive(cover, false);
      selectable(true);
      break;
    case State::LockedLevelEndSword:
      SetActive(newSwordHighlighter, false);
      // CheckAffordableState may have just shown the rewarded button, so it is hidden again while
      // the sword is out of reach.
      SetActive(rewardedUpgButtonObj, false);
      SetActive(unlockInfoText, true);
      SetActive(unlockedIncrementalStats, false);
      SetActive(cover, true);
      if (levelEndSwordCoverButton) levelEndSwordCoverButton->SetInteractable(false);
      selectable(false);
      Write(unlockInfoText, "REACH THE SWORD FIRST!");
      SetCoverShine(true);
      break;
    case State::ClaimableLevelEndSword:
      SetActive(newSwordHighlighter, true);
      SetActive(rewardedUpgButtonObj, false);
      SetActive(unlockInfoText, true);
      SetActive(unlockedIncrementalStats, false);
      SetActive(cover, true);
      // Inside this check cover cannot be null, as it was taken from the same handle.
      if (levelEndSwordCoverButton) {
        if (auto* image = cover->GetComponent<engine::ui::Image>()) image->SetColor({1, 1, 1, 1});
        levelEndSwordCoverButton->SetInteractable(true);
      }
      coverText("CLAIM");
      selectable(false);
      Write(unlockInfoText, "SWORD IS CLAIMABLE!");
      SetCoverShine(true);
      break;
    // Takes the cover away and allows equipping, but leaves the coin, rewarded and maxed-out
    // objects as the base state set them.
    case State::UnlockedLevelEndSword:
      SetActive(newSwordHighlighter, false);
      SetActive(unlockedIncrementalStats, true);
      SetActive(unlockInfoText, false);
      SetActive(cover, false);
      selectable(true);
      SetCoverShine(false);
      break;
    case State::MaxedOut:
      SetActive(unlockButton, false);
      SetActive(unlockedIncrementalStats, true);
      SetActive(upgButtonObj, false);
      SetActive(rewardedUpgButtonObj, false);
      SetActive(maxedOutDisableCover, true);
      break;
  }
}

void ArenaSwordUpgradeButton::LoadArenaSwordStats() {
  if (!arenaSwordData) {
    LogHelper::Warning(kNoSwordData, engine::Color::Yellow());
    return;
  }
  const ArenaSwordData& d = *arenaSwordData;
  // UpgradeIncrementalWithCoin reads this label back as the price to charge, so it must stay a
  // plain whole number.
  Write(priceText, std::to_string(d.GetCurrentUpgPrice()));
  Write(swordNameHeaderText, d.arenaSwordId);
  if (auto* image = arenaSwordImage.get()) image->SetSprite(d.arenaSwordSprite);
  if (auto* picture = arenaSwordPicture.get()) picture->Show(d, false);
  // The next boost is added on top of the current value, not used as a total. An initial damage of
  // 10 with a current boost of 4 and a next boost of 2 shows 14 and 16.
  const float damage = static_cast<float>(d.initialDamage + d.GetCurrentDmgUpgradeBoost());
  Write(damagePrevStatText, FormatStat(damage));
  Write(damageNextStatText, FormatStat(damage + static_cast<float>(d.GetNextDmgUpgradeBoost())));
  const float rot = d.initialRotateSpeed + d.GetCurrentRotSpeedUpgradeBoost();
  Write(rotSpeedPrevStatText, FormatStat(rot));
  Write(rotSpeedNextStatText, FormatStat(rot + d.GetNextRotSpeedUpgradeBoost()));
  const float length = d.initialLenght + d.GetCurrentLengthUpgradeBoost();
  Write(lenghtPrevStatText, FormatStat(length));
  Write(lenghtNextStatText, FormatStat(length + d.GetNextLengthUpgradeBoost()));
}

// The same button serves both purposes: it upgrades an open sword and tries to unlock a locked
// one.
void ArenaSwordUpgradeButton::OnClick() {
  if (!IsLocked()) {
    UpgradeIncrementalWithCoin();
    return;
  }
  if (CanAffordTheUnlock()) UnlockArenaSwordItem();
}

void ArenaSwordUpgradeButton::UnlockButtonOnClick() {
  if (CanAffordTheUnlock()) UnlockArenaSwordItem();
}

void ArenaSwordUpgradeButton::UpgradeIncrementalWithCoin() {
  bool ok = false;
  // The price charged is the one on the label. If the text is missing or is not a whole number,
  // the click does nothing.
  const int price = ParsedPrice(priceText.get(), ok);
  if (!ok || !currencyManager) return;
  const auto* coin = CoinOf(*currencyManager);
  if (!currencyManager->HasAmount(coin, static_cast<float>(price))) return;
  // The coins and the upgrade they bought are one commit.
  SaveManager::Batch batch;
  currencyManager->DecreaseAmount(coin, static_cast<float>(price));
  UpgradeIncrementalWithoutCoin();
}

// Takes no coins itself; the coin path calls it after paying. The new index is stored before the
// row reloads, so the price and stats shown belong to the step just gained.
void ArenaSwordUpgradeButton::UpgradeIncrementalWithoutCoin() {
  if (!arenaSwordData || !arenaSwordProgressionManager) return;
  arenaSwordProgressionManager->IncrementArenaSwordUpgradeSaveIndex(*arenaSwordData);
  if (arenaSwordData->IsMaxedOut()) isMaxedOut = true;
  if (hubCharacterController) hubCharacterController->TriggerWinAnim();
  OnSwordUpgradedOrUnlocked();
  if (hubCharacterController) hubCharacterController->PlayUpgradeParticle();
}

void ArenaSwordUpgradeButton::Celebrate() {
  OnSwordUpgradedOrUnlocked();
  if (hubCharacterController) {
    hubCharacterController->TriggerWinAnim();
    hubCharacterController->PlayUpgradeParticle();
  }
}

void ArenaSwordUpgradeButton::UnlockArenaSwordItem() {
  if (!arenaSwordData) return;
  // Levels are reported from 1: a counter of 4 gives 5, and a missing counter gives 1.
  const int level = (arenaSwordProgressionManager && arenaSwordProgressionManager->levelCounter
                         ? arenaSwordProgressionManager->levelCounter->LevelCounter()
                         : 0) +
                    1;
  const auto* gm = Managers::GameManager::Find();
  const PlaySceneType scene = gm ? gm->GetPlaySceneType() : PlaySceneType::Hub;
  if (Tracker* tracker = Tracker::Find())
    tracker->Track("hub_unlock", level,
                   {{"play_scene_type", std::string(PlaySceneTypeName(scene))},
                    {"placement", arenaSwordData->arenaSwordId}});
  if (!currencyManager) return;
  const auto* coin = CoinOf(*currencyManager);
  const float price = static_cast<float>(arenaSwordData->unlockPrice);
  // The coins are checked here again, so the unlock does not rely on its caller having done so.
  if (!currencyManager->HasAmount(coin, price)) return;
  {
    // What is paid, the unlock and the equip are one commit.
    SaveManager::Batch batch;
    currencyManager->DecreaseAmount(coin, price);
    UnlockAndEquipSword();
  }
  // Runs after the batch has closed, so the reload and the animation come once the purchase is
  // complete.
  Celebrate();
}

void ArenaSwordUpgradeButton::UnlockAndEquipSword() {
  if (!arenaSwordData) return;
  SaveManager::Batch batch;
  // Must come before the equip, because EquipTheSwordIfPossible refuses a sword that is still
  // locked.
  SaveManager::SaveValue<bool>(arenaSwordData->IsLockedKey(), false);
  EquipTheSwordIfPossible();
}

// Stores the sword as the equipped one and moves the panel's check mark to this row. The panel
// also calls it on opening, for the row already equipped.
void ArenaSwordUpgradeButton::EquipTheSwordIfPossible() {
  if (IsLocked() || !arenaSwordData) return;
  LogHelper::Warning("Arena sword equipped id: " + arenaSwordData->arenaSwordId, engine::Color::Yellow());
  if (arenaSwordProgressionManager) arenaSwordProgressionManager->SaveArenaSwordAsEquipped(arenaSwordData);
  if (BlackSmithPanelView* panel = blackSmithPanelView.get()) panel->SetSwordAsSelected(selectionButton.get());
}

void ArenaSwordUpgradeButton::LevelEndSwordClaimButtonOnClick() {
  if (auto* haptics = HapticManager::Find()) haptics->Haptic("MediumImpact");
  SetButtonState(State::Unlocked);
  {
    // The claim and the equip it brings are one commit.
    SaveManager::Batch batch;
    // The row linked to the equip button is the one equipped; this row stands in when there is no
    // such link.
    ArenaSwordUpgradeButton* row = this;
    if (ArenaSwordSelectionButton* s = selectionButton.get())
      if (ArenaSwordUpgradeButton* own = s->arenaSwordUpgradeButton.get()) row = own;
    row->EquipTheSwordIfPossible();
    // Saved before the reload below, which would otherwise find the sword unclaimed and put the
    // cover back.
    if (arenaSwordData) SaveManager::SaveValue<bool>(arenaSwordData->IsClaimedBeforeKey(), true);
  }
  LoadButtonState();
}

void ArenaSwordUpgradeButton::OnSwordUpgradedOrUnlocked() {
  LoadButtonState();
  if (engine::SceneObject* punch = punchScaleTransform.get()) {
    // The running punch is ended first so that quick clicks do not pile up. The new one is 15
    // percent of the resting scale, not of the current one.
    tween::Kill(&punch->transform(), true);
    tween::DOPunchScale(punch->transform(), initScale * 0.15f, 0.2f, 1, 0);
  }
  if (auto* haptics = HapticManager::Find()) haptics->Haptic("IncrementalButtonOnClick");
  if (auto* sfx = SFXManager::Find()) sfx->PlaySound(SoundType::ButtonClick, 0);
}

// ---- equip button ----

void ArenaSwordSelectionButton::Awake() {
  // A row assigned beforehand is kept; otherwise the search starts from the parent, since the row
  // need not be above this button.
  if (!arenaSwordUpgradeButton)
    if (engine::SceneObject* parent = gameObject().parent())
      arenaSwordUpgradeButton = parent->GetComponentInChildren<ArenaSwordUpgradeButton>(true);
  if (!blackSmithPanelView) blackSmithPanelView = GetComponentInParent<BlackSmithPanelView>(true);
  if (engine::ui::Button* b = selectionButton.get())
    click_ = b->onClick.Add([this] {
      // The row is looked up at the moment of the click, so one that has gone by then is simply
      // skipped.
      if (ArenaSwordUpgradeButton* row = arenaSwordUpgradeButton.get()) row->EquipTheSwordIfPossible();
    });
}

void ArenaSwordSelectionButton::OnDestroy() {
  if (engine::ui::Button* b = selectionButton.get()) b->onClick.Remove(click_);
}

// ---- redirect button ----

void ArenaSwordRedirectToIAPButton::Awake() {
  if (!button) button = GetComponent<engine::ui::Button>();
  if (engine::ui::Button* b = button.get())
    click_ = b->onClick.Add([this] {
      if (offers) offers->ShowBundleOfferDirectly(iapItemType);
    });
}

void ArenaSwordRedirectToIAPButton::OnDestroy() {
  if (engine::ui::Button* b = button.get()) b->onClick.Remove(click_);
}

// Either bundle, with or without the ad removal, counts as taken once its name is saved as true,
// and hides the button. The label is written only while the button is shown.
void ArenaSwordRedirectToIAPButton::LoadButtonState() {
  const bool taken = SaveManager::LoadValue<bool>(IAPItemTypeName(iapItemType), false) ||
                     SaveManager::LoadValue<bool>(IAPItemTypeName(iapItemTypeWithNoAds), false);
  gameObject().SetActive(!taken);
  if (!taken)
    if (engine::ui::Text* t = textToOverride.get()) t->SetText(overrideString);
}
