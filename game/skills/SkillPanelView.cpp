/*
 * Runs the level-up choice: it pauses the battle, turns the offered skills into at most three
 * rolling buttons and passes the pressed one to the skill manager. One index ties this together:
 * offer i in skillList, roll list i, button i and that button's sibling index must all mean the
 * same card. Opening therefore fills skillList first, because each roll list ends in its offer,
 * and then starts the buttons, whose routines fill in the cards after the names have run. Closing
 * resumes the battle and stops the rolls still under way, while skillList stays filled for the
 * click that caused it.
 */
#include "game/skills/SkillPanelView.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/HubManager.h"
#include "game/skills/SkillManager.h"

namespace SkillSystem {

namespace tween = engine::tween;

namespace {

// Heights of the icon strip's anchored position: it drops from 1600 to -100, past its resting
// place, and a short second tween brings it back to 0.
constexpr float kStripStart = 1600;
constexpr float kStripOvershoot = -100;

// An empty handle gives null and the call does nothing, so callers pass their handles without
// checking them first.
void SetActive(const engine::Handle<engine::SceneObject>& obj, bool active) {
  if (engine::SceneObject* o = obj.get()) o->SetActive(active);
}

void SetText(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
  if (engine::ui::Text* t = text.get()) t->SetText(value);
}

// An image with no sprite draws nothing rather than a plain square.
void ShowSprite(engine::ui::Image* image, const std::string& sprite) {
  if (!image) return;
  image->SetSprite(sprite);
  image->SetEnabled(!sprite.empty());
}

// Missing data counts as Skill, so FakeSkillChoose sorts a null pool entry in with the skills.
SkillCategory CategoryOf(const SkillSoBase* so) { return so ? so->skillCategory : SkillCategory::Skill; }

// Ordered by a fresh uniform float per element.
std::vector<const SkillSoBase*> Shuffled(std::vector<const SkillSoBase*> list) {
  std::vector<std::pair<float, const SkillSoBase*>> keyed;
  for (const SkillSoBase* so : list) keyed.emplace_back(engine::Random::value(), so);
  // Compares the random keys alone: entries with equal keys keep their list order and the pointers
  // never decide.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const SkillSoBase*> out;
  for (const auto& k : keyed) out.push_back(k.second);
  return out;
}

// A roll is up to six shuffled fillers and then the offer: a pool of 4 gives 5 entries, a pool of
// 20 gives 7. Fillers carry no skill handle; the last entry does, and SetValues reads the level
// from it. The offer is not taken out of the pool, so its icon can also roll past earlier.
std::vector<SkillRollEntry> RollOf(const std::vector<const SkillSoBase*>& pool, const SkillScriptBase* offered) {
  std::vector<SkillRollEntry> out;
  const std::vector<const SkillSoBase*> shuffled = Shuffled(pool);
  for (std::size_t i = 0; i < shuffled.size() && i < 6; ++i) out.push_back({shuffled[i], nullptr});
  if (offered) out.push_back({offered->GetSkillSoBase(), const_cast<SkillScriptBase*>(offered)});
  return out;
}

}  // namespace

// The trailing space belongs to the unit, so a raw 3 described as "projectiles" reads "+ 3
// projectiles".
std::string ImprovementLine(const SkillSoBase& so, const UpgradeConfig& c) {
  const char* unit = nullptr;
  switch (c.upgradeEffectType) {
    case UpgradeEffectType::PercentageValue: unit = "% "; break;
    case UpgradeEffectType::RawValue: unit = " "; break;
  }
  // The switch has no default, so unit is still null here for an effect type without a case.
  if (!unit) throw SkillUpgradeError("upgradeEffectType");
  std::string description;
  for (const SkillDescriptionClass& d : so.skillDescriptionList)
    if (d.skillUpgradeProperty == c.skillUpgradeProperty) {
      description = d.upgradeEffectDescription;
      break;
    }
  return "+ " + fmt::format("{}", c.upgradeEffectValue) + unit + description;
}

// ---- one choice button ----

void UIButtonController::Awake() {
  if (!button) button = GetComponent<engine::ui::Button>();
  // The connection captures this, so OnDestroy has to cut it before the component goes away.
  if (engine::ui::Button* b = button.get()) click_ = b->onClick.Connect([this] { OnButtonClick(); });
}

void UIButtonController::OnDestroy() { click_.Disconnect(); }

void UIButtonController::OnButtonClick() {
  // The sibling index is used as the offer index, so reordering the buttons under their parent
  // changes which skill a press selects.
  if (skillPanelView) skillPanelView->OnButtonClick(transform().GetSiblingIndex());
}

// Blanks the card and blocks presses until SetValues fills it again. SetValues relies on the
// improvement texts and the description being emptied here, since it writes just those the new
// offer needs. Clearing the images also removes icons left by a longer roll.
void UIButtonController::DisableItems() {
  for (const auto& t : skillImprovementTextList) SetText(t, "");
  for (const auto& p : bubbleParentList) SetActive(p, false);
  SetText(skillDescriptionText, "");
  SetActive(skillLevelLabel, false);
  SetText(skillLevelText, "");
  SetActive(newTitle, false);
  if (engine::ui::Button* b = button.get()) b->SetInteractable(false);
  for (const auto& image : fakeSkillImageList) ShowSprite(image.get(), "");
  SetText(skillNameText, "");
}

void UIButtonController::StopRoll() {
  strip_.Kill();
  // The settling tween started when the drop completes is not kept in strip_, so it has to be
  // found through its target, the strip's rect.
  if (engine::SceneObject* strip = imageListParent.get())
    if (auto* rect = strip->GetComponent<engine::ui::RectTransform>()) tween::Kill(rect);
  // Without this the old routine would wake later, write the previous offer onto the card and make
  // the button pressable too early.
  if (flicker_ != 0) StopRoutine(flicker_);
  flicker_ = 0;
}

void UIButtonController::AnimAction(const std::vector<SkillRollEntry>& rollList, float delay) {
  StopRoll();
  DisableItems();
  // Filled from the strip's end, so the last entry (the offered skill) is the one the strip
  // settles on even when a category has fewer than six skills to roll.
  const std::size_t count = fakeSkillImageList.size();
  // Both lists are read from their ends. With 7 images and 4 entries, images 3 to 6 take entries 0
  // to 3; with 5 images and 7 entries, images 0 to 4 take entries 2 to 6.
  const std::size_t shown = std::min(count, rollList.size());
  for (std::size_t i = 0; i < shown; ++i) {
    engine::ui::Image* image = fakeSkillImageList[count - shown + i].get();
    const SkillSoBase* so = rollList[rollList.size() - shown + i].so;
    if (so) ShowSprite(image, so->icon);
  }
  if (engine::SceneObject* strip = imageListParent.get()) {
    auto* rect = strip->GetComponent<engine::ui::RectTransform>();
    rect->SetAnchoredPosition({0, kStripStart});
    // The tween can outlive the strip, so its callbacks hold a handle and check it rather than
    // keeping the bare pointer.
    engine::Handle<engine::ui::RectTransform> r(rect);
    const float settle = 0.13f;
    strip_ = tween::To([r] { return r ? r->anchoredPosition() : engine::Vec2(0); },
                       [r](engine::Vec2 v) {
                         if (r) r->SetAnchoredPosition(v);
                       },
                       engine::Vec2(0, kStripOvershoot), totalAnimTime)
                 .SetDelay(delay)
                 .SetUpdate(true)
                 .SetTarget(rect)
                 .OnComplete([r, settle] {
                   if (!r) return;
                   engine::ui::RectTransform* rt = r.get();
                   tween::To([rt] { return rt->anchoredPosition(); }, [rt](engine::Vec2 v) { rt->SetAnchoredPosition(v); },
                             engine::Vec2(0, 0), settle)
                       .SetUpdate(true)
                       .SetTarget(rt);
                 });
  }
  flicker_ = StartRoutine(FlickerNames(rollList, delay));
}

// Takes the list by value because the routine runs on after its caller returns, and the panel
// rebuilds its roll lists on a re-roll. The names start at once, and the delay is waited out after
// them. Seven entries take 7 x 0.07 = 0.49 s, so with delays of 0, 0.2 and 0.4 the buttons settle
// after about 0.62, 0.82 and 1.02 s.
engine::Routine UIButtonController::FlickerNames(std::vector<SkillRollEntry> rollList, float delay) {
  for (const SkillRollEntry& e : rollList) {
    SetText(skillNameText, e.so ? e.so->displayName : std::string());
    co_await engine::WaitForSecondsRealtime{0.07f};
  }
  co_await engine::WaitForSecondsRealtime{delay + 0.13f};
  // Cleared before the card is filled, so a later StopRoll does not try to stop a routine that has
  // already run its course.
  flicker_ = 0;
  if (!rollList.empty()) SetValues(rollList.back());
}

// Fills the settled card from the offer's own level, which counts from 0, with -1 for a skill not
// yet owned. Expects DisableItems to have emptied the texts beforehand.
void UIButtonController::SetValues(const SkillRollEntry& entry) {
  SkillScriptBase* skill = entry.skill.get();
  const SkillSoBase* so = skill ? skill->GetSkillSoBase() : entry.so;
  for (const auto& p : bubbleParentList) SetActive(p, true);
  if (engine::ui::Button* b = button.get()) b->SetInteractable(true);
  SetText(skillNameText, so ? so->displayName : std::string());
  SetActive(skillLevelLabel, true);
  // An entry without a skill is treated as not yet owned.
  const int level = skill ? skill->skillLevel : -1;
  const int maxLevel = so ? so->MaxLevel() : 0;
  const bool atTop = level >= 0 && level >= maxLevel;
  // At the top there is no next level: the level it has is shown.
  SetText(skillLevelText, std::to_string(atTop ? level + 1 : level + 2));
  if (level == -1) {
    SetActive(newTitle, true);
    SetText(skillDescriptionText, so ? so->skillDescription : std::string());
  } else {
    SetActive(newTitle, false);
    if (atTop) {
      if (!skillImprovementTextList.empty()) SetText(skillImprovementTextList[0], "MAX LEVEL");
    } else {
      // Entry number level holds the step up from that level, so a skill at level 0 reads entry 0.
      // Here so cannot be null: without data maxLevel is 0, and a level of 0 or more would have
      // counted as the top.
      const auto& lines = so->skillUpgradePropertyConfigs[static_cast<std::size_t>(level)].levelConfig;
      for (std::size_t j = 0; j < lines.size() && j < skillImprovementTextList.size(); ++j)
        SetText(skillImprovementTextList[j], ImprovementLine(*so, lines[j]));
    }
  }
  // Switches unused lines off and turns back on those an earlier offer left hidden: with two
  // upgrade lines and three texts, the third is hidden.
  for (const auto& t : skillImprovementTextList)
    if (engine::ui::Text* text = t.get()) text->gameObject().SetActive(!text->text().empty());
  for (const auto& b : skillActiveLevelBubbleList) SetActive(b, false);
  for (const auto& b : skillPassiveLevelBubbleList) SetActive(b, false);
  const int bubbles = static_cast<int>(skillActiveLevelBubbleList.size());
  // Filled bubbles run from 0 to the current level, and one bubble of the other list marks the
  // level to come. At level 1 bubbles 0 and 1 are filled and 2 is marked; a new skill has none
  // filled and 0 marked.
  for (int i = 0; i <= level && i < bubbles; ++i) SetActive(skillActiveLevelBubbleList[static_cast<std::size_t>(i)], true);
  if (!atTop && level + 1 < bubbles && level + 1 < static_cast<int>(skillPassiveLevelBubbleList.size()))
    SetActive(skillPassiveLevelBubbleList[static_cast<std::size_t>(level + 1)], true);
}

// ---- an owned-skill slot ----

void SkillProgressUIController::ResetValues() {
  ShowSprite(skillIcon.get(), emptySprite);
  if (engine::ui::Text* t = skillLevelText.get()) t->SetText("");
  if (engine::ui::Image* b = skillLevelTextBackground.get()) b->gameObject().SetActive(false);
  if (engine::ui::Image* b = skillBackground.get()) b->gameObject().SetActive(false);
}

void SkillProgressUIController::SetValues(const std::string& icon, int levelNumber) {
  ShowSprite(skillIcon.get(), icon);
  if (engine::ui::Text* t = skillLevelText.get()) t->SetText(std::to_string(levelNumber));
  // FillSkillProgressUI passes the skill's level plus one, so 0 means a skill at level -1 and both
  // backgrounds stay hidden.
  const bool shown = levelNumber != 0;
  if (engine::ui::Image* b = skillLevelTextBackground.get()) b->gameObject().SetActive(shown);
  if (engine::ui::Image* b = skillBackground.get()) b->gameObject().SetActive(shown);
}

// ---- the panel ----

void SkillPanelView::Inject(engine::di::Injector& in) {
  // These are optional, so the pointers can stay null, and the methods below check them before
  // use.
  in.OptionalField(arenaController);
  in.OptionalField(skillManager);
  in.OptionalField(hubManager);
}

void SkillPanelView::Awake() {
  // The hub manager has to be injected before this runs, or the re-roll is not reset on hub load.
  if (hubManager) hubLoaded_ = hubManager->onHubLoaded.Connect([this] { ResetSkillSelectSkipIt(); });
}

void SkillPanelView::Start() { ResetSkillSelectSkipIt(); }

void SkillPanelView::OnDestroy() { hubLoaded_.Disconnect(); }

void SkillPanelView::Show() { SetActive(levelDisplay, true); }

void SkillPanelView::Hide() { SetActive(levelDisplay, false); }

void SkillPanelView::LevelUp(int arenaLevel, const SkillCollectController* pickup) {
  // The choice has to be open before its entrance is set up. A re-roll calls OpenSkillChoosePanel
  // directly, so the entrance does not play again.
  if (!OpenSkillChoosePanel(pickup)) return;
  SetText(levelText, std::to_string(arenaLevel + 1));
  if (engine::ui::Image* back = background.get()) {
    back->SetAlpha(0);
    fade_ = tween::DOFade(*back, 0.75f, 0.5f).SetUpdate(true);
  }
  if (engine::SceneObject* choice = skillChoosePanelView.get()) {
    // Starts from zero size, so the tween shows the choice growing instead of leaving it at the
    // scale it had last time.
    choice->transform().SetLocalScale(engine::Vec3(0));
    scale_ = tween::DOScale(choice->transform(), 1.0f, 0.5f)
                 .SetEase(tween::Ease::OutBack)
                 .SetUpdate(true)
                 .SetTarget(&choice->transform());
  }
}

bool SkillPanelView::OpenSkillChoosePanel(const SkillCollectController* pickup) {
  // A re-roll comes here with the choice still open, so PauseBattle can be called twice before the
  // single ContinueBattle in ClosePanel.
  if (arenaController) arenaController->PauseBattle();
  SetActive(skillChoosePanelView, true);
  if (engine::ui::Image* back = background.get()) back->gameObject().SetActive(true);
  // Collected before the empty-offer check, because ClosePanel goes through this list to stop
  // rolls left running by the offer before a re-roll.
  buttonControllers.clear();
  if (engine::SceneObject* parent = buttonParent.get())
    for (UIButtonController* b : parent->GetComponentsInChildren<UIButtonController>(true)) buttonControllers.emplace_back(b);
  skillList.clear();
  if (skillManager)
    for (SkillScriptBase* s : skillManager->GetCombinedSkillList(pickup)) skillList.emplace_back(s);
  // Nothing to choose: the battle goes on rather than waiting on a choice that cannot be made.
  if (skillList.empty()) {
    ClosePanel();
    return false;
  }
  // Has to follow the filling of skillList, whose entries end the roll lists.
  FakeSkillChoose();
  const std::vector<SkillRollEntry>* rolls[] = {&fakeSkillList1, &fakeSkillList2, &fakeSkillList3};
  for (std::size_t i = 0; i < buttonControllers.size(); ++i) {
    UIButtonController* button = buttonControllers[i].get();
    if (!button) continue;
    // Limited to 3 because there are three roll lists, however many buttons or offers there are.
    const bool offered = i < 3 && i < skillList.size();
    button->gameObject().SetActive(offered);
    if (offered) button->AnimAction(*rolls[i], 0.2f * static_cast<float>(i));
  }
  FillSkillProgressUI();
  return true;
}

// Rebuilds the three roll lists. An offer is placed by its position, not its category: offer 0
// ends the list of Skill fillers even if it is a Utility.
void SkillPanelView::FakeSkillChoose() {
  allFakeSkillList = skillManager ? skillManager->GetFakeSkillList() : std::vector<const SkillSoBase*>{};
  std::vector<const SkillSoBase*> skills, utilities;
  for (const SkillSoBase* so : allFakeSkillList) {
    if (CategoryOf(so) == SkillCategory::Skill) skills.push_back(so);
    if (CategoryOf(so) == SkillCategory::Utility) utilities.push_back(so);
  }
  // Past the end of a short offer this gives null, and that roll list then has fillers only; its
  // button is hidden anyway.
  auto offered = [this](std::size_t i) { return i < skillList.size() ? skillList[i].get() : nullptr; };
  fakeSkillList1 = RollOf(skills, offered(0));
  fakeSkillList2 = RollOf(utilities, offered(1));
  fakeSkillList3 = RollOf(allFakeSkillList, offered(2));
}

void SkillPanelView::FillSkillProgressUI() {
  // Clears both rows first, so slots beyond the owned skills do not keep old contents.
  for (const auto* row : {&activeSkillProgressUIControllers, &passiveSkillProgressUIControllers})
    for (const auto& slot : *row)
      if (SkillProgressUIController* s = slot.get()) s->ResetValues();
  if (!skillManager) return;
  std::size_t skills = 0, utilities = 0;
  for (SkillScriptBase* s : skillManager->GetActiveSkillList()) {
    const SkillSoBase* so = s->GetSkillSoBase();
    if (!so) continue;
    auto* row = so->skillCategory == SkillCategory::Skill     ? &activeSkillProgressUIControllers
                : so->skillCategory == SkillCategory::Utility ? &passiveSkillProgressUIControllers
                                                              : nullptr;
    if (!row) continue;
    // Each row has its own counter, so slots fill in the order the skills are owned within their
    // category. Skills beyond the row's length are counted but not drawn.
    std::size_t& at = row == &activeSkillProgressUIControllers ? skills : utilities;
    if (at < row->size())
      if (SkillProgressUIController* slot = (*row)[at].get()) slot->SetValues(so->icon, s->skillLevel + 1);
    ++at;
  }
}

void SkillPanelView::OnButtonClick(int index) {
  // Closes first, so the battle is running again before the skill is opened or upgraded, and an
  // index outside the offer still closes the choice.
  ClosePanel();
  if (index < 0 || index >= static_cast<int>(skillList.size())) return;
  SkillScriptBase* skill = skillList[static_cast<std::size_t>(index)].get();
  const SkillSoBase* so = skill ? skill->GetSkillSoBase() : nullptr;
  if (so && skillManager) skillManager->OpenOrUpgradeSkill(so->skillType);
}

void SkillPanelView::ClosePanel() {
  if (arenaController) arenaController->ContinueBattle();
  // The first button can be pressed while the others are still rolling, so their routines must be
  // stopped here or they would go on filling cards behind a closed choice.
  for (const auto& b : buttonControllers)
    if (UIButtonController* button = b.get()) button->StopRoll();
  SetActive(skillChoosePanelView, false);
  if (engine::ui::Image* back = background.get()) back->gameObject().SetActive(false);
}

void SkillPanelView::SetFillImage(float fill) {
  if (engine::ui::Image* image = fillImage.get()) fill_ = tween::DOFillAmount(*image, fill, 0.2f).SetUpdate(true);
}

// The text shows the arena level plus one, so "1" stands for arena level 0.
void SkillPanelView::Reset() { SetText(levelText, "1"); }

ISkillReshuffleButton* SkillPanelView::Reshuffle() const {
  // The handle is typed as a plain Component, so the interface is reached by a cast at run time.
  // The result is null when no button is set or the component does not implement it, and callers
  // check for that.
  return dynamic_cast<ISkillReshuffleButton*>(skillSelectSkipItButton.get());
}

void SkillPanelView::ResetSkillSelectSkipIt() {
  ISkillReshuffleButton* button = Reshuffle();
  if (!button) return;
  SetActive(skipItCoverButton, false);
  button->ResetReshuffle();
}

void SkillPanelView::CheckSkipItButtonStatus() {
  if (!Reshuffle()) return;
  StartRoutine(CheckSkipItAfter(0.05f));
}

// Looks the button up again after the wait, since it may have gone in the meantime. This can only
// raise the cover; ResetSkillSelectSkipIt takes it away.
engine::Routine SkillPanelView::CheckSkipItAfter(float seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  if (ISkillReshuffleButton* button = Reshuffle(); button && button->ReshuffleLimitReached())
    SetActive(skipItCoverButton, true);
}

}  // namespace SkillSystem
