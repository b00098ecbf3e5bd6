/*
 * Carries out a tester's presses on the live game through the managers and controllers that play
 * itself uses. Peek gives the current instance or null, and handlers return quietly when something
 * they need is absent; the camera ones log a warning instead. Level choice, win, fail, the hub
 * pass and the teleport first ask RunnerGame for a game manager on the runner scene. Camera
 * defaults flow from the camera into the panel in ReadSettings and back out through ResetOffset,
 * which also moves the sliders and their labels. Typed currency amounts share SetTypedAmount,
 * which isOverridingSaves blocks while settings are read.
 */
#include "game/composition/GameTestPanel.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/store/KeyedStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/runner/player/LevelEndSword.h"
#include "game/runner/player/MovementController.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/SwerveTouchController.h"
#include "game/runner/progression/PlayerCompanions.h"
#include "game/ui/FPSDisplay.h"

using CurrencySystem::CurrencyManager;
using Managers::GameManager;
using Managers::GameState;

namespace {

// Seconds per physics step at time scale 1, which is 50 steps a second.
constexpr float kDefaultPhysicsStep = 0.02f;
constexpr float kTeleportDistanceBeforeSword = 25;

// The view points into text, so it must not outlive that string. The casts to unsigned char matter
// because isspace is undefined for negative values, which a typed non-ASCII byte can be.
std::string_view Trimmed(const std::string& text) {
  std::string_view s(text);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// value is written only on success, so the caller's variable keeps its content when the text is
// refused. " 12 " and "+12" give 12, while "", "12abc" and, for an int, "12.5" are refused.
template <class T>
bool ParseWhole(const std::string& text, T& value) {
  std::string_view s = Trimmed(text);
  if (s.empty()) return false;
  // from_chars takes a leading minus but no plus, so the plus is dropped first. A lone "+" then
  // leaves nothing and fails in the parse.
  if (s.front() == '+') s.remove_prefix(1);
  T parsed{};
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), parsed);
  // from_chars stops at the first character it cannot use without calling that an error, so the
  // end is compared as well. A number out of range for T does come back as an error.
  if (error != std::errc() || end != s.data() + s.size()) return false;
  // from_chars accepts "inf" and "nan" for floating types, and neither can serve as an amount.
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

// Null covers both a missing game manager and a scene other than the runner, so callers need a
// single check.
GameManager* RunnerGame() {
  GameManager* gm = GameManager::Peek();
  return gm && gm->IsOnPlayScene(PlaySceneType::Runner) ? gm : nullptr;
}

// Goes in by the touch controller's own PointerDown, so a run begun from the panel takes the path
// of a finger on the screen.
void StartRunAsFirstTouch() {
  if (auto* swerve = SwerveTouchController::Peek()) swerve->PointerDown(nullptr);
}

}  // namespace

void GameTestPanel::ShowValueOnLabel(engine::ui::Slider* slider) {
  if (!slider) return;
  engine::Transform& t = slider->transform();
  if (t.childCount() == 0) return;
  auto* label = t.GetChild(0)->gameObject().GetComponent<engine::ui::Text>();
  if (!label) return;
  // "0.#": one decimal at most, no trailing zero.
  std::string text = fmt::format("{:.1f}", std::round(slider->value() * 10) / 10);
  // "2.0" becomes "2" and "10.0" becomes "10", while "2.5" stays. A value of -0.04 rounds to
  // negative zero, prints as "-0.0" and is cut to "-0", which the next line turns into "0".
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  if (text == "-0") text.erase(0, 1);  // erased, not assigned: g++ 12 warns falsely on the assignment
  label->SetText(text);
}

namespace {

void SetSliders(engine::Vec3 v, const std::array<engine::ui::Slider*, 3>& sliders) {
  for (int i = 0; i < 3; ++i) {
    if (!sliders[i]) continue;
    // With notification, a change handler that reads all three sliders could run while only the
    // first of them held its new value. The label is therefore refreshed by hand.
    sliders[i]->SetValueWithoutNotify(v[i]);
    GameTestPanel::ShowValueOnLabel(sliders[i]);
  }
}

// A slider that is not assigned counts as 0, so its axis is written as 0 rather than kept.
engine::Vec3 SliderValues(engine::ui::Slider* x, engine::ui::Slider* y, engine::ui::Slider* z) {
  return {x ? x->value() : 0, y ? y->value() : 0, z ? z->value() : 0};
}

}  // namespace

bool ParseTestNumber(const std::string& text, float& value) { return ParseWhole(text, value); }
bool ParseTestInteger(const std::string& text, int& value) { return ParseWhole(text, value); }

// Kept so that OnEnable can undo the tester's zoom: a scale set through UpdateScale lasts until
// the panel is next enabled.
void GameTestPanel::Awake() { initScale = transform().localScale(); }

void GameTestPanel::OnEnable() {
  ReadSettings();
  transform().SetLocalScale(initScale);
}

void GameTestPanel::Start() {
  // Pushes the stored defaults into the camera, so it counts on ReadSettings having filled them
  // from OnEnable; before that they are the header's zeros.
  ResetCamToDefaults();
  ReadSettings();
}

void GameTestPanel::ReadSettings() {
  isOverridingSaves = true;
  if (auto* cam = gameVirtualCam.get()) {
    // The defaults are whatever the camera holds at this moment, so offsets set by the sliders
    // become the new defaults when the panel is enabled again.
    defaultFollowOffset = cam->followOffset;
    defaultAimOffset = cam->aimOffset;
  } else {
    engine::Log::Warning("Virtual camera is null");
  }
  isOverridingSaves = false;
}

void GameTestPanel::ResetCamToDefaults() {
  ResetTrackOffSetToDefaults();
  ResetLookAimOffSetToDefaults();
}

void GameTestPanel::ResetTrackOffSetToDefaults() {
  ResetOffset(&engine::camera::VirtualCamera::followOffset, defaultFollowOffset,
              {camFollowOffSetSliderX.get(), camFollowOffSetSliderY.get(), camFollowOffSetSliderZ.get()});
}

void GameTestPanel::ResetLookAimOffSetToDefaults() {
  ResetOffset(&engine::camera::VirtualCamera::aimOffset, defaultAimOffset,
              {camLookAimOffSetSliderX.get(), camLookAimOffSetSliderY.get(), camLookAimOffSetSliderZ.get()});
}

// The member pointer picks which camera offset is written, so follow and aim share one path. The
// camera is required, but each slider may be null.
void GameTestPanel::ResetOffset(engine::Vec3 engine::camera::VirtualCamera::*offset, engine::Vec3 value,
                                std::array<engine::ui::Slider*, 3> sliders) {
  auto* cam = gameVirtualCam.get();
  if (!cam) {
    engine::Log::Warning("Virtual camera is null");
    return;
  }
  cam->*offset = value;
  SetSliders(value, sliders);
}

void GameTestPanel::SetCamOffSetValues() {
  auto* cam = gameVirtualCam.get();
  if (!cam) {
    engine::Log::Warning("Virtual camera is null");
    return;
  }
  // Both offsets are rebuilt from all six sliders, so moving one slider also writes the other five
  // values to the camera.
  cam->followOffset =
      SliderValues(camFollowOffSetSliderX.get(), camFollowOffSetSliderY.get(), camFollowOffSetSliderZ.get());
  cam->aimOffset =
      SliderValues(camLookAimOffSetSliderX.get(), camLookAimOffSetSliderY.get(), camLookAimOffSetSliderZ.get());
  for (auto* s : {camFollowOffSetSliderX.get(), camFollowOffSetSliderY.get(), camFollowOffSetSliderZ.get(),
                  camLookAimOffSetSliderX.get(), camLookAimOffSetSliderY.get(), camLookAimOffSetSliderZ.get()})
    GameTestPanel::ShowValueOnLabel(s);
}

// current and increase must name the same currency, or the difference would be measured on one and
// added to another.
void GameTestPanel::SetTypedAmount(const engine::ui::InputField* field,
                                   float (CurrencySystem::CurrencyManager::*current)(),
                                   void (*increase)(CurrencySystem::CurrencyManager&, float)) {
  auto* cm = CurrencySystem::CurrencyManager::Peek();
  float target = 0;
  if (isOverridingSaves || !cm || !field || !ParseTestNumber(field->text(), target)) return;
  // The manager is given a change, not a total: typing 500 while holding 320 adds 180, and typing
  // 100 adds -220.
  increase(*cm, target - (cm->*current)());
}

void GameTestPanel::UpdateMoneyValue() {
  SetTypedAmount(moneyInputField.get(), &CurrencyManager::GetCurrentDollarAmount,
                 [](CurrencyManager& cm, float delta) { cm.IncreaseMoney(delta, true); });
}

void GameTestPanel::UpdateDiamondValue() {
  SetTypedAmount(diamondInputField.get(), &CurrencyManager::GetCurrentDiamondAmount,
                 [](CurrencyManager& cm, float delta) { cm.IncreaseDiamond(delta, true); });
}

// The ticket field edits the amount that the currency manager calls SkipIt.
void GameTestPanel::UpdateTicketValue() {
  SetTypedAmount(ticketInputField.get(), &CurrencyManager::GetCurrentSkipItAmount,
                 [](CurrencyManager& cm, float delta) { cm.IncreaseSkipIt(delta); });
}

void GameTestPanel::UpdateSpoilsOfWarValue() {
  SetTypedAmount(spoilsOfWarInputField.get(), &CurrencyManager::GetCurrentSpoilsOfWarAmount,
                 [](CurrencyManager& cm, float delta) { cm.IncreaseSpoilsOfWar(delta); });
}

void GameTestPanel::UpdateCoinValue() {
  SetTypedAmount(coinInputField.get(), &CurrencyManager::GetCurrentCoinAmount,
                 [](CurrencyManager& cm, float delta) { cm.IncreaseCoin(delta); });
}

void GameTestPanel::LoadCustomLevel() {
  GameManager* gm = RunnerGame();
  int number = 0;
  if (!gm || !gm->levelManager || !customLevelInputField) return;
  // A text that names no level changes nothing (the pass would otherwise skip a level).
  if (!ParseTestInteger(customLevelInputField->text(), number)) return;
  if (!Managers::LevelManager::IsStartLevelNumber(number)) return;
  // The choice is left on the level manager before the pass, since PassToNextLevel is given no
  // level number itself.
  gm->levelManager->startByLevelNumber = true;
  gm->levelManager->startLevelNumber = number;
  gm->PassToNextLevel();
}

void GameTestPanel::LevelCompleted() {
  GameManager* gm = RunnerGame();
  PlayerController* player = PlayerController::Peek();
  if (!gm || !player) return;
  // An idle player is first put into a run, and a playing one is finished as he is. Any other
  // state is ignored, so a second press after Won does nothing.
  if (player->GetState() == PlayerState::Idle) StartRunAsFirstTouch();
  else if (player->GetState() != PlayerState::Playing) return;
  gm->LevelCompleted();
  player->SetState(PlayerState::Won);
}

void GameTestPanel::LevelFailed() {
  if (GameManager* gm = RunnerGame()) gm->LevelFailed();
}

void GameTestPanel::ResetGameSpeed() {
  engine::Time::SetTimeScale(1);
  // Reads the time scale back, so it has to follow the line that sets it to 1; the step then
  // becomes 0.02.
  engine::Time::SetFixedDeltaTime(engine::Time::timeScale() * kDefaultPhysicsStep);
  if (gameSpeedSlider) gameSpeedSlider->SetValue(1);
}

void GameTestPanel::BuyTestUpgrade(const std::string& upgradeID) {
  PlayerController* player = PlayerController::Peek();
  if (!player) return;
  if (PlayerUpgradeController* upgrades = player->GetPlayerUpgradeController())
    upgrades->CustomUpgradeForTest(upgradeID);
}

// The ids are plain strings that the compiler cannot check, and they differ from the method names:
// BuyLenght sends "LENGTH".
void GameTestPanel::BuyRotateSpeed() { BuyTestUpgrade("ROTATE SPEED"); }
void GameTestPanel::BuyLenght() { BuyTestUpgrade("LENGTH"); }
void GameTestPanel::BuyEvolve() { BuyTestUpgrade("EVOLVE"); }

void GameTestPanel::SetFPSCounter() {
  GameManager* gm = GameManager::Peek();
  FPSDisplay* display = gm ? gm->GetComponent<FPSDisplay>() : nullptr;
  if (!display) return;
  // The text below is taken from the display after the switch, so the button shows its real state.
  display->SetEnabled(!display->enabled());
  if (counterButtonText) counterButtonText->SetText(display->enabled() ? "On" : "Off");
}

void GameTestPanel::ClearSaveData() {
  engine::KeyedStore* store = engine::KeyedStore::Default();
  if (!store) return;
  // Flush runs only if DeleteAll succeeded, and wiped is true only if both did. The store is
  // replaced below in either case, which is why both messages say that nothing more is saved.
  const bool wiped = store->DeleteAll() && store->Flush();
  // What the game still holds (counters, statistics, currencies) is saved again at quit and
  // at the next change; those saves go to a store that ends with this launch, so the wipe stays.
  engine::KeyedStore::SetDefault(engine::KeyedStore::OpenInMemory());
  if (wiped)
    engine::Log::Info("Save data cleared; nothing more is saved until the game is restarted");
  else
    engine::Log::Error("Save data could not be cleared; nothing more is saved until the game is restarted");
}

void GameTestPanel::UpdateScale(bool isZoomIn) {
  const float step = isZoomIn ? scaleChangeStep : -scaleChangeStep;
  transform().SetLocalScale(transform().localScale() + engine::Vec3(step));
}

void GameTestPanel::PassToHub() {
  GameManager* gm = RunnerGame();
  PlayerController* player = PlayerController::Peek();
  if (!gm || !player || gm->State != GameState::Playing) return;
  player->PassToHubDirectly();
}

void GameTestPanel::TeleportToLevelEndSword() {
  GameManager* gm = RunnerGame();
  MovementController* mover = MovementController::Peek();
  if (!gm || !mover || gm->State != GameState::Playing) return;
  // Looked up before the run is started, so a level without such a sword is left untouched.
  LevelEndSword* sword = world().FindObjectOfType<LevelEndSword>();
  if (!sword) return;
  StartRunAsFirstTouch();
  // The sword model sits under its target.
  const engine::Transform* target = sword->transform().parent();
  if (!target) target = &sword->transform();
  engine::Vec3 p = mover->transform().position();
  // Only z changes, so the player keeps his lane and height: a target at z 300 puts him at 275.
  p.z = target->position().z - kTeleportDistanceBeforeSword;
  mover->transform().SetPosition(p);
}
