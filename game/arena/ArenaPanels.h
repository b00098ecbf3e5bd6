#pragma once
// The arena's heads-up panels, all on one canvas and all views of the view manager:
// - StartBattlePanelView: the tap that starts the battle;
// - BattlePanelView: the hero's stamina, as seconds and a filling icon;
// - ArenaPathIndicatorView: the bar at the screen's side with the gate at its bottom, the boss
//   at its top, the side roads and skill pick-ups between them and the hero's marker;
// - BossFightPanelView: the boss's health bar, with a trailing fill for the damage just dealt;
// - RevivePanelView: the second chance after a death, with a countdown on unscaled time (the
//   battle is paused while it is open), the revive button and the refusal;
// - ArenaJoystickPanelView: the stick the hero's movement reads.
// The views drive the visit through IArenaBattle and the hero through IArenaHero, both taken
// from the scene's container (a scene without them leaves the panels inert).
//
// The revive panel never locks the game: its "No thanks" is always on screen, and an ad that
// fails or is skipped starts the countdown again (the revive button calls EnableCountdown).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/di/Container.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/arena/ArenaContracts.h"
#include "game/data/AssetTypes.h"
#include "game/foundation/GamePart.h"
#include "game/foundation/ViewBase.h"

namespace engine::ui {
class Joystick;
}
class Health;
struct BattlefieldConfigSO;

// What a battlefield's map point is, as the path bar draws it. Finish points never reach it.
enum class MapPointType { sideRoad = 0, skill = 1, finish = 2 };

class StartBattlePanelView : public ViewBase, public engine::di::Injectable {
 public:
  IArenaBattle* arenaController = nullptr;
  engine::Handle<engine::ui::Button> startBattleButton;
  // After the tap (the onboarding tour listens).
  static inline engine::Event<> OnStartBattleButtonClicked;

  void TaskOnClick();

  void Inject(engine::di::Injector& in) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Connection click_;
};

class BattlePanelView : public ViewBase, public engine::di::Injectable {
 public:
  IArenaHero* arenaCharacterStaminaController = nullptr;
  engine::Handle<engine::SceneObject> staminaIndicatorTr;
  engine::Handle<engine::SceneObject> staminaIndicatorReviveTr;  // where it stands while the revive panel is open
  engine::Handle<engine::ui::Text> staminaText;
  engine::Handle<engine::ui::Image> staminaIcon;  // its fill is the stamina left
  engine::Vec3 staminaIndicatorInitialPos{0};

  // "42.5s" and the icon's fill.
  void SetStaminaText();
  void SetStaminaIndicatorPositionForRevivePanel();
  void ResetStaminaIndicatorPosition();

  void Inject(engine::di::Injector& in) override;
  void Start() override;
  void Update() override;
};

// On a skill marker: which skill point it stands for.
class SkillIndicator : public engine::Component {
 public:
  int indicatorID = 0;
};

class ArenaPathIndicatorView : public ViewBase {
 public:
  engine::Handle<engine::SceneObject> startPoint;      // the bar's bottom end
  engine::Handle<engine::SceneObject> finishPoint;     // its top end
  engine::Handle<engine::SceneObject> characterPoint;  // the hero's marker
  engine::TemplateRef sideRoadIndicatorPrefab;
  engine::TemplateRef skillOrbIndicatorPrefab;
  engine::TemplateRef skillChestIndicatorPrefab;
  engine::Handle<engine::SceneObject> sideRoadPoints;  // the markers' parent
  float sideRoadOffsetX = 0;
  engine::Handle<engine::ui::Image> gateImage;
  engine::Handle<engine::ui::Image> characterImage;
  engine::Handle<engine::ui::Image> bossImage;
  std::vector<engine::Handle<engine::SceneObject>> pathElements;
  bool isChestEnabled = false;
  float lerpedPoint = 0;  // the hero's last progress, not clamped

  void SetBattlefieldPathSprites(const BattlefieldConfigSO& config);
  void SetCharacterSprite(const SpriteName& sprite);
  // From remote configuration: skill pick-ups are chests rather than orbs.
  void SetChestEnabledStatus();
  // A marker for a side road or a skill point at progress lerpedPoint (0 the gate, 1 the boss).
  void SetPathElement(MapPointType type, int skillPointID, float lerpedPoint, bool isRight);
  void SetCharacterPoint(float lerpedPoint);
  float GetLerpPoint() const { return lerpedPoint; }
  // A taken skill pick-up leaves the bar; an id not on it changes nothing.
  void RemoveSkillElement(int skillPointIndex);
  void ResetPath();
  void AddPathElementToList(engine::SceneObject* element);
  void RemovePathElementToList(engine::SceneObject* element);

 private:
  float LocalY(float fraction) const;
};

class BossFightPanelView : public ViewBase {
 public:
  engine::Handle<engine::SceneObject> bossHealhBar;
  engine::tween::Ease bossHealhBarEnabledEase = engine::tween::Ease::OutQuad;
  engine::tween::Ease bossHealhBarDisabledEase = engine::tween::Ease::InBack;
  float bossHealhBarEnabledTime = 0.4f;
  float bossHealhBarDisabledTime = 0.3f;
  float bossHealhBarEnabledPunch = 0.2f;
  engine::Handle<engine::ui::Image> healthBarFillImg;
  engine::Handle<engine::ui::Image> healthBarFxFillImg;  // trails the fill to show the damage just dealt
  engine::Handle<Health> bossHealth;

  // Stores the boss's health and shows the panel.
  void SetBossHealth(Health* health);
  void Show() override;
  // In with a punch, or out to nothing (and then hidden).
  void ScaleAnim(bool isEnabled);
  void UpdateHealthBarFill();
  void SyncHealthValToFillBar();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Subscribe();
  void Unsubscribe();
  engine::Connection healthListener_;
};

class ArenaPathIndicatorView;

class RevivePanelView : public ViewBase, public engine::di::Injectable {
 public:
  IArenaBattle* arenaController = nullptr;
  IArenaHero* arenaCharacterController = nullptr;  // also its health and its stamina
  engine::Handle<BattlePanelView> battlePanelView;
  engine::Handle<ArenaPathIndicatorView> arenaPathIndicatorView;
  int countdownTime = 5;  // seconds; the remote dieCountdownForRevive overrides it when above 0
  engine::Handle<engine::ui::Text> countdownText;
  engine::Handle<engine::ui::Button> reviveButton;
  engine::Handle<engine::ui::Button> noThanksButton;  // the refusal, always on screen
  engine::Handle<engine::SceneObject> staminaPanel;
  engine::Handle<engine::SceneObject> deathPanel;
  float timer = 0;
  bool isCountdownActive = false;
  ReviveType reviveType = ReviveType::None;
  std::vector<SpriteName> reviveIcons;  // by revive type: 0 stamina, 1 health
  engine::Handle<engine::ui::Text> reviveValueText;
  engine::Handle<engine::ui::Image> reviveIcon;

  using ViewBase::Show;
  void Show(ReviveType type);
  // Paid for (an ad or tickets): the battle goes on with the hero revived.
  void Revive();
  // Refused, or the countdown ran out: the visit is lost.
  void NoThanks();
  void DisableCountdown() { isCountdownActive = false; }
  void EnableCountdown() { isCountdownActive = true; }
  void Hide() override;
  void SetCountdownText(int value);
  void FailEvent(bool isBoss);

  void Inject(engine::di::Injector& in) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Connection reviveClick_;
  engine::Connection noThanksClick_;
};

class ArenaJoystickPanelView : public ViewBase, public engine::di::Injectable {
 public:
  IArenaBattle* arenaController = nullptr;

  void ContinueBattleTrigger();

  void Inject(engine::di::Injector& in) override;
};

struct ArenaPanels {
  engine::SceneObject* canvas = nullptr;
  StartBattlePanelView* startBattlePanelView = nullptr;
  BattlePanelView* battlePanelView = nullptr;
  ArenaPathIndicatorView* arenaPathIndicatorView = nullptr;
  BossFightPanelView* bossFightPanelView = nullptr;
  RevivePanelView* revivePanelView = nullptr;
  ArenaJoystickPanelView* arenaJoystickPanelView = nullptr;
  engine::ui::Joystick* joystick = nullptr;  // what the hero's movement reads
};

// Makes the arena canvas with every panel hidden, registers the views with the
// view manager and binds each view, and the joystick, in the container. The returned panels live
// with the canvas.
ArenaPanels& InstallArenaPanels(GamePart& scene);

// Script names of the panels' controls.
namespace ArenaPanelNames {
inline constexpr const char* kStartBattleButton = "StartBattleButton";
inline constexpr const char* kReviveButton = "ReviveButton";
inline constexpr const char* kNoThanksButton = "ReviveNoThanksButton";
inline constexpr const char* kJoystickArea = "ArenaJoystickArea";
}  // namespace ArenaPanelNames
