/*
 * Drives the arena's panels: views copy the state of the hero, the battle or the boss into texts,
 * fills and marker positions, and pass button presses back. Stamina and the revive countdown are
 * polled in Update, while the boss bar follows a health event connected on enable and dropped on
 * disable. The revive panel reaches into two others: it moves the stamina indicator while open and
 * puts it back on hiding, and a refusal reads and hides the path bar. SetChestEnabledStatus has to
 * run before skill markers are placed, since a marker's look is chosen at that moment.
 */
#include "game/arena/ArenaPanels.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/data/BattlefieldConfigSO.h"
#include "game/foundation/Health.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/StatisticsManager.h"
#include "game/foundation/Tracker.h"

namespace {

int LevelNumber() { return Tracker::I() ? Tracker::I()->LevelNumber() : 1; }

}  // namespace

// ---- start battle ----

void StartBattlePanelView::Inject(engine::di::Injector& in) { in.OptionalField(arenaController); }

void StartBattlePanelView::OnEnable() {
  // Reconnected at each enable and cut in OnDisable, so showing the panel many times leaves one
  // handler and one StartBattle per tap.
  if (engine::ui::Button* b = startBattleButton.get()) click_ = b->onClick.Connect([this] { TaskOnClick(); });
}

void StartBattlePanelView::OnDisable() { click_.Disconnect(); }

void StartBattlePanelView::TaskOnClick() {
  if (arenaController) arenaController->StartBattle();
  Hide();
  if (OnStartBattleButtonClicked.HasListeners()) OnStartBattleButtonClicked.Invoke();
}

// ---- stamina ----

void BattlePanelView::Inject(engine::di::Injector& in) { in.OptionalField(arenaCharacterStaminaController); }

void BattlePanelView::Start() {
  // Remembers the layout position that ResetStaminaIndicatorPosition restores. Until this has run
  // the stored position is zero, so it has to come before the first reset.
  if (engine::SceneObject* indicator = staminaIndicatorTr.get())
    staminaIndicatorInitialPos = indicator->transform().localPosition();
}

void BattlePanelView::Update() { SetStaminaText(); }

void BattlePanelView::SetStaminaText() {
  const IArenaHero* hero = arenaCharacterStaminaController;
  if (!hero) return;
  const float stamina = hero->GetCurrentStamina();
  if (engine::ui::Text* text = staminaText.get()) text->SetText(fmt::format("{:.1f}s", stamina));
  // A hero with no initial stamina gives an empty icon instead of a division by zero; 30 s left of
  // 60 gives "30.0s" and a fill of 0.5.
  const float initial = hero->GetInitialStamina();
  if (engine::ui::Image* icon = staminaIcon.get()) icon->SetFillAmount(initial > 0 ? stamina / initial : 0);
}

void BattlePanelView::SetStaminaIndicatorPositionForRevivePanel() {
  engine::SceneObject* indicator = staminaIndicatorTr.get();
  engine::SceneObject* place = staminaIndicatorReviveTr.get();
  if (indicator && place) indicator->transform().SetLocalPosition(place->transform().localPosition());
}

void BattlePanelView::ResetStaminaIndicatorPosition() {
  if (engine::SceneObject* indicator = staminaIndicatorTr.get())
    indicator->transform().SetLocalPosition(staminaIndicatorInitialPos);
}

// ---- the path ----

void ArenaPathIndicatorView::SetBattlefieldPathSprites(const BattlefieldConfigSO& config) {
  if (engine::ui::Image* gate = gateImage.get()) gate->SetSprite(config.battlefieldGateSprite);
  if (engine::ui::Image* boss = bossImage.get()) boss->SetSprite(config.bossSprite);
}

void ArenaPathIndicatorView::SetCharacterSprite(const SpriteName& sprite) {
  if (engine::ui::Image* hero = characterImage.get()) hero->SetSprite(sprite);
}

void ArenaPathIndicatorView::SetChestEnabledStatus() {
  // Without remote configuration the flag keeps its last value, false at first. Markers already on
  // the bar do not change with it.
  if (RemoteConfigData* remote = RemoteConfigData::I()) isChestEnabled = remote->skillCollectItemConfig.value.isChestEnabled;
}

float ArenaPathIndicatorView::LocalY(float fraction) const {
  const engine::SceneObject* start = startPoint.get();
  const engine::SceneObject* finish = finishPoint.get();
  const float a = start ? start->transform().localPosition().y : 0;
  const float b = finish ? finish->transform().localPosition().y : 0;
  // With ends at -430 and 430, a fraction of 0.25 gives -430 + 0.25 * 860 = -215, and 1.2 is held
  // at 430. A missing end counts as 0.
  return a + std::clamp(fraction, 0.0f, 1.0f) * (b - a);
}

void ArenaPathIndicatorView::SetPathElement(MapPointType type, int skillPointID, float lerped, bool isRight) {
  float offsetX = 0;
  const engine::TemplateRef* prefab = nullptr;
  switch (type) {
    case MapPointType::skill:
      prefab = isChestEnabled ? &skillChestIndicatorPrefab : &skillOrbIndicatorPrefab;
      break;
    case MapPointType::sideRoad:
      prefab = &sideRoadIndicatorPrefab;
      offsetX = isRight ? sideRoadOffsetX : -sideRoadOffsetX;
      break;
    case MapPointType::finish:
      return;
  }
  engine::SceneObject* marker = engine::Templates::Instantiate(world(), *prefab, sideRoadPoints.get());
  if (!marker) return;
  if (type == MapPointType::skill) {
    // Only skill markers carry the component, so RemoveSkillElement passes over side roads
    // whatever their number. A template that brings its own SkillIndicator keeps it.
    auto* indicator = marker->GetComponent<SkillIndicator>();
    if (!indicator) indicator = marker->AddComponent<SkillIndicator>();
    indicator->indicatorID = skillPointID;
  }
  AddPathElementToList(marker);
  marker->transform().SetLocalPosition({offsetX, LocalY(lerped), 0});
}

void ArenaPathIndicatorView::SetCharacterPoint(float lerped) {
  // Stored as given, while LocalY clamps the drawn position: a progress of 1.1 leaves the marker
  // at the top end but is reported as 1.10 by FailEvent.
  lerpedPoint = lerped;
  engine::SceneObject* hero = characterPoint.get();
  if (!hero) return;
  const engine::Vec3 p = hero->transform().localPosition();
  hero->transform().SetLocalPosition({p.x, LocalY(lerped), p.z});
}

void ArenaPathIndicatorView::RemoveSkillElement(int skillPointIndex) {
  for (auto it = pathElements.begin(); it != pathElements.end(); ++it) {
    engine::SceneObject* element = it->get();
    const SkillIndicator* indicator = element ? element->GetComponent<SkillIndicator>() : nullptr;
    if (!indicator || indicator->indicatorID != skillPointIndex) continue;
    // The erase invalidates the iterator, so the object is destroyed through the pointer taken
    // earlier and the loop ends here. With duplicate ids only the first marker goes.
    pathElements.erase(it);
    world().Destroy(element);
    return;
  }
}

void ArenaPathIndicatorView::ResetPath() {
  for (auto& element : pathElements)
    if (engine::SceneObject* obj = element.get()) world().Destroy(obj);
  pathElements.clear();
}

void ArenaPathIndicatorView::AddPathElementToList(engine::SceneObject* element) {
  if (!element) return;
  for (const auto& e : pathElements)
    if (e.get() == element) return;
  pathElements.emplace_back(element);
}

void ArenaPathIndicatorView::RemovePathElementToList(engine::SceneObject* element) {
  // Takes the marker off the list only; the object stays in the scene. A null argument drops the
  // entries whose objects are gone.
  std::erase_if(pathElements, [element](const engine::Handle<engine::SceneObject>& e) { return e.get() == element; });
}

// ---- the boss's health ----

void BossFightPanelView::SetBossHealth(Health* health) {
  Unsubscribe();
  bossHealth = health;
  Show();
  // If the panel was hidden, Show may have subscribed already through OnEnable; if it was on
  // screen, OnEnable did not run and this is the call that attaches the new boss. Subscribe
  // disconnects first, so doing both leaves one listener.
  if (gameObject().activeInHierarchy()) Subscribe();
}

void BossFightPanelView::Show() {
  ViewBase::Show();
  ScaleAnim(true);
}

void BossFightPanelView::OnEnable() { Subscribe(); }

void BossFightPanelView::OnDisable() { Unsubscribe(); }

void BossFightPanelView::Subscribe() {
  Unsubscribe();
  Health* health = bossHealth.get();
  if (!health) return;
  healthListener_ = health->onUpdateHealthBar.Connect([this] { UpdateHealthBarFill(); });
  UpdateHealthBarFill();
}

void BossFightPanelView::Unsubscribe() { healthListener_.Disconnect(); }

void BossFightPanelView::UpdateHealthBarFill() {
  const Health* health = bossHealth.get();
  if (!health) return;
  const float max = health->GetMaxHealth();
  const float fill = max > 0 ? health->GetCurrentHealth() / max : 0;
  engine::ui::Image* main = healthBarFillImg.get();
  if (main) main->SetFillAmount(fill);
  engine::ui::Image* trail = healthBarFxFillImg.get();
  if (!trail) return;
  // A further hit ends the running trail animation before starting its own, so two never pull the
  // image to different values.
  engine::tween::Kill(trail);
  engine::tween::DOFillAmount(*trail, fill, health->GetDamageFillFxAnimDuration())
      .SetTarget(trail)
      .OnComplete([this] {
        // The bar leaves once the trail has caught up, not at the killing blow. Zero health gives
        // a fill of exactly 0, which makes the equality test sufficient.
        const engine::ui::Image* bar = healthBarFillImg.get();
        if (bar && bar->fillAmount() == 0) ScaleAnim(false);
      });
}

// Sets both fills without animation, and so never starts the closing animation, even at zero
// health. The trail's tween is stopped first, or it would overwrite the value.
void BossFightPanelView::SyncHealthValToFillBar() {
  const Health* health = bossHealth.get();
  if (!health) return;
  const float max = health->GetMaxHealth();
  const float fill = max > 0 ? health->GetCurrentHealth() / max : 0;
  if (engine::ui::Image* main = healthBarFillImg.get()) main->SetFillAmount(fill);
  if (engine::ui::Image* trail = healthBarFxFillImg.get()) {
    engine::tween::Kill(trail);
    trail->SetFillAmount(fill);
  }
}

void BossFightPanelView::ScaleAnim(bool isEnabled) {
  engine::SceneObject* bar = bossHealhBar.get();
  if (!bar) return;
  engine::Transform& t = bar->transform();
  engine::tween::Kill(&t);
  // An animation cut short leaves the bar at some odd scale, and after a finished closing it is 0,
  // so both directions begin from full size.
  t.SetLocalScale({1, 1, 1});
  if (isEnabled) {
    UpdateHealthBarFill();
    const float p = bossHealhBarEnabledPunch;
    engine::tween::DOPunchScale(t, {p, p, p}, bossHealhBarEnabledTime, 1, 1).SetEase(bossHealhBarEnabledEase);
    return;
  }
  engine::tween::DOScale(t, 0.0f, bossHealhBarDisabledTime)
      .SetEase(bossHealhBarDisabledEase)
      .OnComplete([this] { Hide(); });
}

// ---- revive ----

void RevivePanelView::Inject(engine::di::Injector& in) {
  in.OptionalField(arenaController);
  in.OptionalField(arenaCharacterController);
}

void RevivePanelView::Show(ReviveType type) {
  reviveType = type;
  // The icons come from data: a short list shows none rather than reading past its end.
  const auto index = static_cast<std::size_t>(type);
  if (engine::ui::Image* icon = reviveIcon.get()) {
    const bool known = type != ReviveType::None && index < reviveIcons.size();
    icon->SetSprite(known ? reviveIcons[index] : SpriteName{});
    icon->gameObject().SetActive(known);
  }
  ViewBase::Show();
  IArenaHero* hero = arenaCharacterController;
  engine::ui::Text* value = reviveValueText.get();
  if (type == ReviveType::Health) {
    if (engine::SceneObject* o = staminaPanel.get()) o->SetActive(false);
    if (engine::SceneObject* o = deathPanel.get()) o->SetActive(true);
    if (value && hero) value->SetText(fmt::format("+{} Health", hero->HeroHealth().GetMaxHealth()));
  } else if (type == ReviveType::Stamina) {
    if (engine::SceneObject* o = staminaPanel.get()) o->SetActive(true);
    if (engine::SceneObject* o = deathPanel.get()) o->SetActive(false);
    if (value && hero) value->SetText(fmt::format("+{:.1f}s Stamina", hero->GetStaminaReviveValueForStaminaRevive()));
  }
  if (BattlePanelView* battle = battlePanelView.get()) battle->SetStaminaIndicatorPositionForRevivePanel();
}

void RevivePanelView::OnEnable() {
  if (RemoteConfigData* remote = RemoteConfigData::I()) {
    const int remoteCountdown = remote->arenaGeneralConfig.value.dieCountdownForRevive;
    // A remote value of 0 or less leaves countdownTime as it was. An accepted one overwrites the
    // field, so it also stays for later shows.
    if (remoteCountdown > 0) countdownTime = remoteCountdown;
  }
  timer = static_cast<float>(countdownTime);
  isCountdownActive = true;
  // The button only stops the clock here; Revive is a separate call, made once the revive is paid
  // for.
  if (engine::ui::Button* b = reviveButton.get()) reviveClick_ = b->onClick.Connect([this] { DisableCountdown(); });
  if (engine::ui::Button* b = noThanksButton.get()) noThanksClick_ = b->onClick.Connect([this] { NoThanks(); });
}

void RevivePanelView::OnDisable() {
  reviveClick_.Disconnect();
  noThanksClick_.Disconnect();
}

void RevivePanelView::Update() {
  if (!isCountdownActive) return;
  timer -= engine::Time::unscaledDeltaTime();
  // The cast drops the fraction, so the refusal comes when less than one second is left: a
  // countdown of 5 runs a little over 4 seconds. NoThanks clears isCountdownActive, so this
  // happens once.
  if (static_cast<int>(timer) <= 0) NoThanks();
  timer = std::max(timer, 0.0f);
  SetCountdownText(static_cast<int>(timer));
}

void RevivePanelView::SetCountdownText(int value) {
  engine::ui::Text* text = countdownText.get();
  if (!text) return;
  const std::string shown = std::to_string(value);
  // Update calls this each frame, but the text and its punch change only when the whole second
  // does.
  if (text->text() == shown) return;
  text->SetText(shown);
  engine::Transform& t = text->transform();
  engine::tween::Kill(&t);
  t.SetLocalScale({1, 1, 1});
  engine::tween::DOPunchScale(t, {0.15f, 0.15f, 0.15f}, 0.25f, 10, 1)
      .SetUpdate(true)
      .OnComplete([&t] { t.SetLocalScale({1, 1, 1}); });
}

void RevivePanelView::FailEvent(bool isBoss) {
  Tracker* tracker = Tracker::I();
  if (!tracker) return;
  const StatisticsManager* stats = StatisticsManager::I();
  const bool firstFromHub = stats && stats->IsSecondTimePlayerFinishedArena();
  const BattlefieldConfigSO* config = arenaController ? arenaController->GetCurrentBattlefieldConfig() : nullptr;
  const ArenaPathIndicatorView* path = arenaPathIndicatorView.get();
  // Missing sources are reported as an empty name, a progress of 0.00 and a time of 0, so the
  // event has the same keys each time.
  Tracker::Parameters parameters{
      {"map_name", config ? config->battleFieldTitle : std::string()},
      {"map_progress", fmt::format("{:.2f}", path ? path->GetLerpPoint() : 0.0f)},
      {"arena_elapsed_time", arenaController ? arenaController->GetCompleteTimer() : 0},
      {"session_elapsed_time", static_cast<double>(engine::Time::timeSinceLevelLoad())},
  };
  (void)isBoss;  // both endings report the same event
  tracker->Track(firstFromHub ? "first_enter_to_arena_from_hub" : "map_failed", LevelNumber(), parameters);
}

void RevivePanelView::NoThanks() {
  DisableCountdown();
  // Both the flag and the report are taken before the battle is told of the end, so they describe
  // the fight as it stood.
  const bool bossFight = arenaController && arenaController->BossFightStarted();
  FailEvent(bossFight);
  if (arenaController) {
    if (bossFight)
      arenaController->FinishBossFight(false);
    else
      arenaController->ActivateRewardBar();
  }
  if (ArenaPathIndicatorView* path = arenaPathIndicatorView.get()) path->Hide();
  Hide();
}

void RevivePanelView::Revive() {
  if (arenaController) arenaController->ContinueBattle();
  if (arenaCharacterController) arenaCharacterController->Revive(reviveType);
  if (reviveType == ReviveType::Stamina || reviveType == ReviveType::Health)
    if (Tracker* tracker = Tracker::I())
      tracker->Track(std::string(reviveType == ReviveType::Stamina ? "Stamina" : "Health") + "_Revive", LevelNumber());
  Hide();
}

void RevivePanelView::Hide() {
  ViewBase::Hide();
  if (BattlePanelView* battle = battlePanelView.get()) battle->ResetStaminaIndicatorPosition();
}

// ---- joystick ----

void ArenaJoystickPanelView::Inject(engine::di::Injector& in) { in.OptionalField(arenaController); }

void ArenaJoystickPanelView::ContinueBattleTrigger() {
  if (arenaController) arenaController->ContinueBattle();
}
