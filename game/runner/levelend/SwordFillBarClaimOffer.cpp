/*
 * Loads the skin table from JSON and walks the win panel from the fill animation, through the
 * claim screen when the bar is full, to the multiplier bar. OnEnable picks the path from the saved
 * sword level, the saved fill and the flags of the last showing; FillImage then ends in the claim
 * screen or the multiplier bar. A loaded level re-arms fillToNext and zeroes the claim counter, so
 * reopening the panel within one level adds no second step. OnDisable writes startFillValue to the
 * save, so code that changes the stored fill has to change this member too.
 */
#include "game/runner/levelend/SwordFillBarClaimOffer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/Keys.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/ViewManager.h"
#include "game/runner/levelend/CollectableMultiplierBar.h"
#include "game/runner/levelend/LevelEndMath.h"
#include "game/ui/RunnerCurrencyPanelView.h"

namespace tween = engine::tween;
using engine::Vec3;

// --- the asset ---

const SkinStats* SkinConfig::GetSkinStatus(int level) const {
  // The empty check has to come before the clamp, whose upper bound would otherwise be -1, below
  // its lower one. Negative levels read the first entry; with 3 entries, level 7 reads index 2.
  if (skinStatus.empty()) return nullptr;
  const int i = std::clamp(level, 0, GetSkinCount() - 1);
  return &skinStatus[static_cast<std::size_t>(i)];
}

const SkinConfig& SkinConfig::Shipped() {
  static const SkinConfig config = [] {
    SkinConfig c;
    std::ifstream in(std::string(TARNWICK_ASSETS_DIR) + "/data/SkinConfig.json");
    // With exceptions off, a missing or malformed file parses to a discarded value, which the next
    // check turns into an empty config. No skin is offerable then, so OnEnable ends in Finish.
    const auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.contains("skinStatus") || !j["skinStatus"].is_array()) return c;
    for (const auto& e : j["skinStatus"]) {
      SkinStats s;
      s.skinSprite = e.value("skinSprite", std::string());
      s.currentDamageText = e.value("currentDamageText", 0.0f);
      s.fakeDamageText = e.value("fakeDamageText", 0.0f);
      s.currentRotateSpeedText = e.value("currentRotateSpeedText", 0.0f);
      s.fakeRotateSpeedText = e.value("fakeRotateSpeedText", 0.0f);
      s.currentLengthText = e.value("currentLengthText", 0.0f);
      s.fakeLengthText = e.value("fakeLengthText", 0.0f);
      s.characterConfig = e.value("characterConfig", std::string());
      c.skinStatus.push_back(s);
    }
    return c;
  }();
  return config;
}

// --- the offer ---

void SwordFillBarClaimOffer::Awake() {
  if (!skinConfig) skinConfig = &SkinConfig::Shipped();
  // Connected for the component's whole life, not just while it is enabled, so a level that loads
  // with the panel hidden still re-arms the fill.
  if (auto* levels = Managers::LevelManager::Peek()) levelLoaded_ = levels->OnLevelLoaded.Connect([this] { OnLevelLoaded(); });
}

void SwordFillBarClaimOffer::OnDestroy() {
  levelLoaded_.Disconnect();
}

void SwordFillBarClaimOffer::OnLevelLoaded() {
  fillToNext = true;
  claimSwordShownCounter = 0;
}

// With 5 skins and 4 templates this gives 3: saved levels 0 to 2 get an offer, and a claim at
// level 2 raises the sword to the last template, index 3.
int SwordFillBarClaimOffer::OfferableSkinCount() const {
  const int skins = skinConfig ? skinConfig->GetSkinCount() : 0;
  // The claim raises the sword level by one: the last template has no next sword to give.
  return mainSwordCount > 0 ? std::min(skins, mainSwordCount - 1) : skins;
}

bool SwordFillBarClaimOffer::IsFinished() const {
  auto* bar = multiplierBar.get();
  return bar && bar->gameObject().activeSelf();
}

void SwordFillBarClaimOffer::DisableSkinSetClaimUIObjects() {
  if (auto* o = skinOfferParent.get()) o->SetActive(false);
  if (auto* o = skinText.get()) o->SetActive(false);
}

void SwordFillBarClaimOffer::ShowMultiplierBar() {
  if (auto* o = header.get()) o->SetActive(true);
  if (auto* bar = multiplierBar.get()) bar->gameObject().SetActive(true);
}

// Clears isSkinOfferLevel, so a later showing can offer a sword again.
void SwordFillBarClaimOffer::Finish() {
  DisableSkinSetClaimUIObjects();
  ShowMultiplierBar();
  isSkinOfferLevel = false;
}

void SwordFillBarClaimOffer::RunnerCurrencyPanel(bool shown) {
  auto* views = ViewManager::Peek();
  auto* panel = views ? views->GetView<RunnerCurrencyPanelView>() : nullptr;
  if (!panel) return;
  if (shown)
    panel->Show();
  else
    panel->Hide();
}

void SwordFillBarClaimOffer::OnEnable() {
  auto* fill = offerFillImage.get();
  // Covers a panel reopened in the same level after its bar reached full: fillToNext is spent, so
  // the fill isn't replayed. An unclaimed sword gets its claim screen again, a claimed one goes on
  // to the multiplier bar. Without lastShownOffer the normal path below runs.
  const bool skipItBack = lastShownOffer && lastShownOffer->WasLastShownOfferSkipIt();
  if (fill && fill->fillAmount() >= 1 && skipItBack && !fillToNext) {
    LogHelper::Log("*** SetToClaimSwordState from onenable", engine::Color::White());
    if (claimSwordShownCounter <= 0)
      SetToClaimSwordState();
    else
      Finish();
    return;
  }
  skinOfferIndex = SaveManager::LoadValue<int>(Keys::SWORD_LEVEL, 0);
  if (auto* o = skinText.get()) o->SetActive(true);
  if (skinOfferIndex >= OfferableSkinCount() || isSkinOfferLevel) {
    Finish();
    return;
  }
  startFillValue = SaveManager::LoadValue<float>(currentFillAmountKey, 0.0f);
  // With the default step the saved fills are 0, 0.25, 0.5 and 0.75. The strict comparison lets
  // 0.75 go on to play its last quarter; only a larger stored value opens the claim screen at
  // once.
  if (startFillValue > 0.75f) {
    if (auto* o = claimSkinUI.get()) o->SetActive(true);
    if (auto* o = skinOfferParent.get()) o->SetActive(false);
    isSkinOfferLevel = true;
    return;
  }
  if (auto* o = skinOfferParent.get()) o->SetActive(true);
  if (const SkinStats* stats = skinConfig ? skinConfig->GetSkinStatus(skinOfferIndex) : nullptr) {
    if (auto* i = offerBackgroundImage.get()) i->SetSprite(stats->skinSprite);
    if (fill) fill->SetSprite(stats->skinSprite);
  }
  if (auto* t = fillAmountText.get()) t->SetText(std::to_string(static_cast<int>(std::lround(startFillValue * 100))) + "%");
  if (fill) fill->SetFillAmount(startFillValue);
  StartRoutine(FillImage());
}

engine::Routine SwordFillBarClaimOffer::FillImage() {
  if (auto* back = offerBackgroundImage.get()) {
    engine::Transform& t = back->transform();
    // The resting scale is read before it is zeroed, because the second tween returns to it: up to
    // 115 % in 0.15 s, then back in 0.25 s.
    const Vec3 scale = t.localScale();
    t.SetLocalScale(Vec3(0));
    engine::Handle<engine::ui::Image> b(back);
    tween::DOScale(t, scale * 1.15f, 0.15f).OnComplete([b, scale] {
      if (auto* x = b.get()) tween::DOScale(x->transform(), scale, 0.25f);
    });
  }
  // One step per loaded level: 0.5 goes to 0.75, and a second showing in that level stays at 0.75.
  // The flag may be cleared only after it has been read here.
  const float target = std::min(1.0f, fillToNext ? startFillValue + amountToFill : startFillValue);
  fillToNext = false;
  engine::Handle<SwordFillBarClaimOffer> self(this);
  tween::Float(startFillValue, target, fillDuration,
               [self](float v) {
                 SwordFillBarClaimOffer* s = self.get();
                 if (!s) return;
                 if (auto* f = s->offerFillImage.get()) f->SetFillAmount(v);
                 if (auto* t = s->fillAmountText.get()) t->SetText("%" + std::to_string(static_cast<int>(v * 100)));
               })
      .SetEase(tween::Ease::OutSine)
      .SetLink(&gameObject())
      .OnComplete([self, target] {
        SwordFillBarClaimOffer* s = self.get();
        if (!s) return;
        // A full bar leaves startFillValue at its old value, such as 0.75, so the save keeps that
        // value until a claim resets it, and refusing the sword doesn't cost the earned fill.
        if (target >= 1) {
          LogHelper::Log("*** SetToClaimSwordState from fill", engine::Color::White());
          s->SetToClaimSwordState();
          return;
        }
        s->startFillValue = target;
        s->ShowMultiplierBar();
      });
  co_await engine::WaitForSeconds{fillDuration};
}

void SwordFillBarClaimOffer::SetToClaimSwordState() {
  LogHelper::Log("*** SetToClaimSwordState", engine::Color::White());
  if (claimSwordShownCounter >= 2) {
    Finish();
    return;
  }
  const SkinStats* stats = skinConfig ? skinConfig->GetSkinStatus(skinOfferIndex) : nullptr;
  if (auto* i = offerClaimImage.get(); i && stats) i->SetSprite(stats->skinSprite);
  SetSkinStatusText();
  if (auto* o = claimSkinUI.get()) o->SetActive(true);
  if (auto* o = skinOfferParent.get()) o->SetActive(false);
  isSkinOfferLevel = true;
  EnableNoThanksButton();
  RunnerCurrencyPanel(false);
}

void SwordFillBarClaimOffer::SetSkinStatusText() {
  const SkinStats* stats = skinConfig ? skinConfig->GetSkinStatus(SaveManager::LoadValue<int>(Keys::SWORD_LEVEL, 0)) : nullptr;
  if (!stats) return;
  // Equal values are both white, as there is no gain to show; 10 against 15 gives a red 10 and a
  // green 15.
  auto pair = [](engine::ui::Text* now, engine::ui::Text* next, float a, float b) {
    const bool same = a == b;
    if (now) {
      now->SetText(level_end::PlainNumber(a));
      now->SetColor(same ? engine::Color::White() : engine::Color::Red());
    }
    if (next) {
      next->SetText(level_end::PlainNumber(b));
      next->SetColor(same ? engine::Color::White() : engine::Color::Green());
    }
  };
  pair(currentPowerText.get(), powerIncreaseAmountText.get(), stats->currentDamageText, stats->fakeDamageText);
  pair(currentFireRateText.get(), fireRateIncreaseAmountText.get(), stats->currentRotateSpeedText,
       stats->fakeRotateSpeedText);
  pair(currentRangeText.get(), rangeIncreaseAmountText.get(), stats->currentLengthText, stats->fakeLengthText);
}

void SwordFillBarClaimOffer::EnableNoThanksButton() {
  engine::SceneObject* button = noThanksButton.get();
  if (!button) return;
  // The button starts hidden at scale 0, appears after buttonAppearDelay and grows over
  // turnOnDuration. The delayed call copies these settings and holds the button by handle, so it
  // doesn't depend on this component still being there.
  button->SetActive(false);
  button->transform().SetLocalScale(Vec3(0));
  engine::Handle<engine::SceneObject> handle(button);
  const float duration = turnOnDuration;
  const tween::Ease ease = buttonTurnOnEase;
  tween::DelayedCall(buttonAppearDelay, [handle, duration, ease] {
    engine::SceneObject* b = handle.get();
    if (!b) return;
    b->SetActive(true);
    tween::DOScale(b->transform(), 1.0f, duration).SetEase(ease);
  }).SetLink(button);
}

void SwordFillBarClaimOffer::ClaimButton() {
  claimSwordShownCounter += 1;
  // Only the first claim grants, and never a sword level past the last template.
  if (claimSwordShownCounter == 1 && skinOfferIndex < OfferableSkinCount()) {
    SaveManager::SaveValue<int>(Keys::SWORD_LEVEL, skinOfferIndex + 1);
    // The member is reset along with the save, because OnDisable writes the member back and would
    // otherwise restore the old fill.
    startFillValue = 0;
    SaveManager::SaveValue<float>(currentFillAmountKey, 0.0f);
  }
  if (auto* o = claimSkinUI.get()) o->SetActive(false);
  ShowMultiplierBar();
  isSkinOfferLevel = false;
  RunnerCurrencyPanel(true);
}

void SwordFillBarClaimOffer::NoThanksButton() {
  if (auto* o = claimSkinUI.get()) o->SetActive(false);
  ShowMultiplierBar();
  RunnerCurrencyPanel(true);
}

// Puts the panel back into its opening state; with the multiplier bar off, IsFinished is false
// until the next showing gets that far.
void SwordFillBarClaimOffer::OnDisable() {
  SaveManager::SaveValue<float>(currentFillAmountKey, startFillValue);
  if (auto* o = claimSkinUI.get()) o->SetActive(false);
  if (auto* bar = multiplierBar.get()) bar->gameObject().SetActive(false);
  if (auto* o = skinOfferParent.get()) o->SetActive(true);
  if (auto* o = header.get()) o->SetActive(false);
}
