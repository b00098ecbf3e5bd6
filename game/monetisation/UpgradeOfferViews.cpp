/*
 * Runs the start screen's upgrade offers from appearance to claim or refusal. Showing or enabling
 * a view leads to Present, which fills the content through the subclass's FillContent, fades the
 * background in and pops the panel in. A claim stores or applies its reward, a refusal only fades
 * the background out, and both end in CloseAndShowNext, which hands control back to the offer
 * queue. The views that fill content read the saved levels at each presentation, so they follow
 * earlier claims.
 */
#include "game/monetisation/UpgradeOfferViews.h"

#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "game/data/AssetLibrary.h"
#include "game/data/ClothesConfig.h"
#include "game/data/OfferSpriteConfig.h"
#include "game/flow/LevelManager.h"
#include "game/flow/UIManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/ViewManager.h"
#include "game/monetisation/OfferManager.h"
#include "game/monetisation/PowerUpButtons.h"
#include "game/runner/levelend/SkinConfig.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/SwordController.h"
#include "game/runner/progression/ClothesController.h"
#include "game/runner/progression/UpgradeManager.h"

namespace tween = engine::tween;

namespace {

void SetText(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
  if (auto* t = text.get()) t->SetText(value);
}

void SetSprite(const engine::Handle<engine::ui::Image>& image, const std::string& sprite) {
  if (auto* i = image.get()) i->SetSprite(sprite);
}

std::string Number(float value) { return fmt::format("{}", value); }

void SetStartScreenState() {
  if (auto* ui = Managers::UIManager::Find()) ui->SetState(Managers::UIState::Init);
}

void ShowNextOffer() {
  if (OfferManager* offers = OfferManager::Find()) offers->ShowOffer();
}

}  // namespace

// ---- shared presentation ----

void UpgradeOfferPopupView::Awake() {
  if (auto* bg = backgroundImage.get()) bgInitColor = bg->color();
}

int UpgradeOfferPopupView::LevelNumber() const {
  auto* levels = Managers::LevelManager::Find();
  // A levelCounter of 4 gives 5, so the claim flag for bamboo becomes isBambooOfferClaimedLevel5;
  // without a level manager the number is 1.
  return (levels ? levels->levelCounter : 0) + 1;
}

// The view's object being enabled shows it too; a Show that enables it presents it once.
void UpgradeOfferPopupView::Show() {
  // Keeps OnEnable from presenting while the base shows the object. Present is then called here,
  // as OnEnable would not run for an object that was already active.
  showing_ = true;
  OfferViewBase::Show();
  showing_ = false;
  Present();
}

void UpgradeOfferPopupView::OnEnable() {
  if (!showing_) Present();
}

void UpgradeOfferPopupView::Present() {
  FillContent();
  ShowBackground();
  engine::SceneObject* panel = content.get();
  if (!panel) return;
  // A view shown again may still have its panel animation running, which would work against the
  // scale reset below.
  tween::Kill(&panel->transform());
  panel->transform().SetLocalScale(engine::Vec3(0));
  panel->SetActive(true);
  // With the default delay of 0.5 the panel stays at zero scale until 0.5, peaks at 1.02 at 0.9
  // and rests at a scale of 0.9 from 1.22 on.
  tween::NewSequence()
      .AppendInterval(initialDelay)
      .Append(tween::DOScale(panel->transform(), 1.02f, 0.4f))
      .Append(tween::DOScale(panel->transform(), 0.9f, 0.32f))
      .SetLink(panel);
}

void UpgradeOfferPopupView::ShowBackground() {
  engine::ui::Image* bg = backgroundImage.get();
  if (!bg) return;
  tween::Kill(bg);
  engine::Color start = bgInitColor;
  start.a = 0;
  bg->SetColor(start);
  bg->gameObject().SetActive(true);
  tween::DOFade(*bg, 0.8f, initialDelay).SetLink(&bg->gameObject());
}

// Only the background goes with the fade: the pop-up itself was hidden when it was refused,
// and by the time the fade ends the queue may have shown the next offer.
void UpgradeOfferPopupView::HideBackground() {
  engine::ui::Image* bg = backgroundImage.get();
  if (!bg) return;
  tween::Kill(bg);
  // A handle instead of the pointer, since the image may be destroyed before the fade completes.
  engine::Handle<engine::ui::Image> handle(bg);
  tween::DOFade(*bg, 0.0f, initialDelay * 0.5f).OnComplete([handle] {
    if (auto* image = handle.get()) image->gameObject().SetActive(false);
  });
}

void UpgradeOfferPopupView::CloseAndShowNext() {
  // The qualified call skips any override of Hide. It must precede ShowNextOffer, or it would
  // close this view again if the queue had just picked it.
  OfferViewBase::Hide();
  SetStartScreenState();
  ShowNextOffer();
}

void UpgradeOfferPopupView::NoThanksButtonClicked() {
  // Started before the queue moves on: if it shows this view again, ShowBackground kills this
  // fade, while in the reverse order the fade would switch off the new background.
  HideBackground();
  CloseAndShowNext();
}

// ---- level offers ----

void LevelUpgradeOfferView::FillContent() {
  SetImages();
  SetTexts();
}

void LevelUpgradeOfferView::SetImages() {
  if (!config) return;
  SetSprite(currentLevelImage, config->GetCurrentSprite(LevelKey()));
  SetSprite(nextLevelImage, config->GetNextSprite(LevelKey()));
}

void LevelUpgradeOfferView::SetTexts() {
  if (!config) return;
  SetText(currentLevelText, config->CurrentLevelText(LevelKey()));
  SetText(nextLevelText, config->NextLevelText(LevelKey()));
}

void BambooUpgradeOfferView::SetTexts() {
  LevelUpgradeOfferView::SetTexts();
  if (!config) return;
  SetText(currentValue, config->CurrentOfferValueText(LevelKey()));
  SetText(newValue, config->NewOfferValueText(LevelKey()));
}

void BlockUpgradeOfferView::SetTexts() {
  LevelUpgradeOfferView::SetTexts();
  if (!config) return;
  SetText(currentEvolveRate, config->CurrentOfferValueText(LevelKey()) + "%");
  SetText(offeredEvolveRate, config->NewOfferValueText(LevelKey()) + "%");
  SetText(currentBlockName, config->GetCurrentOfferName(LevelKey()));
  SetText(newBlockName, config->GetNewOfferName(LevelKey()));
}

void CollectableSwordCountUpgradeOfferView::SetTexts() {
  LevelUpgradeOfferView::SetTexts();
  if (!config) return;
  SetText(currentDamageText, config->CurrentOfferValueText(LevelKey()));
  SetText(newDamageText, config->NewOfferValueText(LevelKey()));
}

void GateCapacityOfferView::SetTexts() {
  LevelUpgradeOfferView::SetTexts();
  if (!config) return;
  const std::string now = config->CurrentOfferValueText(LevelKey());
  const std::string next = config->NewOfferValueText(LevelKey());
  SetText(currentCapacityText, now);
  SetText(currentCapacityTextOnGate, now);
  SetText(newCapacityText, next);
  SetText(newCapacityTextOnGate, next);
}

void LevelUpgradeOfferView::ClaimButton() {
  {
    SaveManager::Batch batch;  // the claim of this level and the level it buys: one commit
    SaveManager::SaveValue(std::string(ClaimedKey()) + std::to_string(LevelNumber()), true);
    SaveManager::SaveValue(LevelKey(), SaveManager::LoadValue(LevelKey(), 0) + 1);
  }
  // Raised after the batch's scope has closed, so listeners that read the level find the increased
  // one, such as 4 after a stored 3.
  if (OfferManager* offers = OfferManager::Find()) offers->OnOfferClaim.Invoke();
  CloseAndShowNext();
}

// ---- swordman ----

void StickmanUpgradeOfferView::SetCharacterImageAndTexts() {
  if (!skinConfig) return;
  const SkinStats* skin = skinConfig->GetSkinStatus(SaveManager::LoadValue("lastSavedIncludedInProgressClothLevel", 0));
  if (!skin) return;
  SetSprite(characterImage, skin->skinSprite);
  const ClothesConfig* outfit = nullptr;
  // There is no break, so the last outfit matching by either name is used.
  for (const ClothesConfig& c : AssetLibrary::Shipped().LoadList<ClothesConfig>(GameAssets::Clothes))
    if (c.clothName == skin->characterConfig || c.name == skin->characterConfig) outfit = &c;
  SetText(yearText, outfit ? std::to_string(outfit->year) : std::string());
  SetText(nameText, outfit ? outfit->clothName : skin->characterConfig);
  SetText(currentDamageText, Number(skin->currentDamageText));
  SetText(newDamageText, Number(skin->fakeDamageText));
  SetText(currentSpeedText, Number(skin->currentRotateSpeedText));
  SetText(newSpeedText, Number(skin->fakeRotateSpeedText));
  // The view can be presented more than once, so these labels go back to the plain colour first;
  // then only a real gain is highlighted: damage 5 to 7 is, 5 to 5 is not.
  for (const auto* text : {&currentDamageText, &newDamageText, &currentSpeedText, &newSpeedText})
    if (auto* t = text->get()) t->SetColor(skinConfig->currentTextColor);
  if (skin->currentDamageText < skin->fakeDamageText)
    if (auto* t = newDamageText.get()) t->SetColor(skinConfig->fakeUpgradeTextColor);
  if (skin->currentRotateSpeedText < skin->fakeRotateSpeedText)
    if (auto* t = newSpeedText.get()) t->SetColor(skinConfig->fakeUpgradeTextColor);
}

void StickmanUpgradeOfferView::ClaimButton() {
  PlayerController* player = PlayerController::Find();
  ClothesController* outfits = player ? player->clothesController.get() : nullptr;
  bool evolved = false;
  {
    SaveManager::Batch batch;  // the claim and the outfit level with its experience: one commit
    SaveManager::SaveValue("isStickmanUpgradeOfferClaimedLevel" + std::to_string(LevelNumber()), true);
    // The last index is the cap: with 10 outfits level 8 is raised and level 9 is not, though the
    // claim flag is stored either way. The cast comes before the subtraction so that an empty list
    // gives -1 and no reward, not a huge unsigned number.
    if (outfits && SaveManager::LoadValue("swordmanLevel", 0) < static_cast<int>(outfits->GetClothList().size()) - 1) {
      outfits->IncreaseExpByIncrementalUpgrade(1);
      evolved = true;
    }
  }
  CloseAndShowNext();
  if (evolved)
    if (UpgradeManager* upgrades = UpgradeManager::Find()) upgrades->LoadAllUpgrades();
}

// ---- double sword ----

void DoubleSwordOfferView::ClaimButton() {
  PlayerController* player = PlayerController::Find();
  // A missing player or controller skips only the sword; the pop-up still closes and the queue
  // goes on.
  if (SwordController* swords = player ? player->GetSwordController() : nullptr) swords->EnableDoubleSword();
  if (ViewManager* views = ViewManager::Find())
    if (auto* button = views->GetView<DoubleSwordButtonView>()) views->Hide(button);
  CloseAndShowNext();
}
