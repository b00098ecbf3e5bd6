#pragma once
// The arena's level display and its level-up choice. Everything on the choice runs on
// unscaled or real time: the battle's time scale is 0 while it is open.
//
// LevelUp(L)   opens the choice, the level text reads L + 1, and the entrance plays: the
//              background fades to 0.75 and the choice scales in (0.5 s, OutBack).
// OpenSkillChoosePanel(pickup or none)  pauses the battle, shows the choice, takes the offer
//              (a re-roll passes none: a general offer), builds the roll lists (six random of
//              the container's Skill, Utility and all skills, each followed by its offered skill)
//              and rolls the buttons 0, 0.2 and 0.4 s apart, then fills the owned-skill rows.
//              Only the buttons that have an offered skill are shown; an offer with no skill
//              at all closes the choice and the battle goes on.
// OnButtonClick(i)  closes the choice (the battle goes on), then opens or upgrades offer i.
// A button rolls its icon strip down onto its skill and flickers the names, then settles:
// name, "level" and the level it will reach, a new skill's title and description or the next
// upgrade's lines ("+ 10% damage"), level bubbles; only then can it be pressed. A skill
// already at its top level (a dedicated pickup may offer one) shows its level and "MAX LEVEL"
// with every bubble filled; choosing it changes nothing.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Handle.h"
#include "engine/di/Container.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/arena/ArenaContracts.h"
#include "game/foundation/ViewBase.h"
#include "game/skills/SkillScriptBase.h"

class HubManager;

namespace SkillSystem {

class SkillCollectController;
class SkillManager;
class SkillPanelView;

// The paid re-roll as the panel drives it; the rewarded button in the monetisation folder
// answers.
class ISkillReshuffleButton {
 public:
  // Pressable again, its consecutive ticket limit reloaded from remote configuration.
  virtual void ResetReshuffle() = 0;
  virtual bool ReshuffleLimitReached() const = 0;

 protected:
  ~ISkillReshuffleButton() = default;
};

// One entry of a roll: the skill's data, and the offered skill itself for the last entry.
struct SkillRollEntry {
  const SkillSoBase* so = nullptr;
  engine::Handle<SkillScriptBase> skill;
};

// "+ " the value, "% " (a percentage) or " " (a raw value), and the description of the first
// description entry of that property (none: nothing). Another effect type throws
// SkillUpgradeError.
std::string ImprovementLine(const SkillSoBase& so, const UpgradeConfig& config);

class UIButtonController : public engine::Component {
 public:
  SkillPanelView* skillPanelView = nullptr;
  engine::Handle<engine::ui::Text> skillNameText;
  engine::Handle<engine::SceneObject> skillLevelLabel;
  engine::Handle<engine::ui::Text> skillLevelText;
  engine::Handle<engine::SceneObject> newTitle;
  engine::Handle<engine::ui::Text> skillDescriptionText;
  std::vector<engine::Handle<engine::ui::Text>> skillImprovementTextList;
  std::vector<engine::Handle<engine::SceneObject>> bubbleParentList;
  std::vector<engine::Handle<engine::SceneObject>> skillPassiveLevelBubbleList;
  std::vector<engine::Handle<engine::SceneObject>> skillActiveLevelBubbleList;
  engine::Handle<engine::SceneObject> imageListParent;
  std::vector<engine::Handle<engine::ui::Image>> fakeSkillImageList;
  float totalAnimTime = 1;
  engine::Handle<engine::ui::Button> button;

  void AnimAction(const std::vector<SkillRollEntry>& rollList, float delay);
  void SetValues(const SkillRollEntry& entry);
  void OnButtonClick();
  void DisableItems();
  // Stops a roll under way (its strip and its names).
  void StopRoll();

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine FlickerNames(std::vector<SkillRollEntry> rollList, float delay);
  engine::RoutineId flicker_ = 0;
  engine::tween::Tween strip_;
  engine::Connection click_;
};

// One slot of the owned-skill rows.
class SkillProgressUIController : public engine::Component {
 public:
  std::string emptySprite;
  engine::Handle<engine::ui::Image> skillIcon;
  engine::Handle<engine::ui::Text> skillLevelText;
  engine::Handle<engine::ui::Image> skillLevelTextBackground;
  engine::Handle<engine::ui::Image> skillBackground;

  void ResetValues();
  void SetValues(const std::string& icon, int levelNumber);
};

class SkillPanelView : public ViewBase, public engine::di::Injectable {
 public:
  IArenaBattle* arenaController = nullptr;  // from the container
  SkillManager* skillManager = nullptr;     // from the container
  HubManager* hubManager = nullptr;         // from the container
  std::vector<engine::Handle<SkillScriptBase>> skillList;
  engine::Handle<engine::ui::Image> fillImage;
  engine::Handle<engine::ui::Text> levelText;
  engine::Handle<engine::SceneObject> levelDisplay;  // what Show and Hide switch
  engine::Handle<engine::SceneObject> skillChoosePanelView;
  engine::Handle<engine::ui::Image> background;
  engine::Handle<engine::SceneObject> buttonParent;  // the three choice buttons are its first children
  std::vector<engine::Handle<UIButtonController>> buttonControllers;
  std::vector<engine::Handle<SkillProgressUIController>> activeSkillProgressUIControllers;
  std::vector<engine::Handle<SkillProgressUIController>> passiveSkillProgressUIControllers;
  engine::Handle<engine::SceneObject> skipItCoverButton;
  engine::Handle<engine::Component> skillSelectSkipItButton;  // an ISkillReshuffleButton
  std::vector<const SkillSoBase*> allFakeSkillList;
  std::vector<SkillRollEntry> fakeSkillList1, fakeSkillList2, fakeSkillList3;

  void LevelUp(int arenaLevel, const SkillCollectController* pickup);
  // False when the offer held no skill: the choice is closed again at once.
  bool OpenSkillChoosePanel(const SkillCollectController* pickup);
  void ShuffleSkills() { OpenSkillChoosePanel(nullptr); }
  void OnButtonClick(int index);
  void SetFillImage(float fill);
  void Reset();
  void ResetSkillSelectSkipIt();
  void CheckSkipItButtonStatus();
  void ClosePanel();
  bool IsChoiceOpen() const { return skillChoosePanelView && skillChoosePanelView->activeSelf(); }

  void Show() override;
  void Hide() override;

  void Inject(engine::di::Injector& in) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void FakeSkillChoose();
  void FillSkillProgressUI();
  ISkillReshuffleButton* Reshuffle() const;
  engine::Routine CheckSkipItAfter(float seconds);
  engine::Connection hubLoaded_;
  engine::tween::Tween fade_, scale_, fill_;
};

}  // namespace SkillSystem
