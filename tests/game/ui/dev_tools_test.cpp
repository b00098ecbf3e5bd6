// The developer tools of the interface kit: the font setter's lookup and stepping, and the
// record and reset of which objects are shown.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/FontChoice.h"
#include "game/ui/ProjectFontSetter.h"
#include "game/ui/SceneObjSetActiveResetHandler.h"

namespace {

using engine::ui::FontChoice;

class DevToolsTest : public testing_support::WorldTest {
 protected:
  // The chosen font is static, so it is put back for the next test.
  void TearDown() override { FontChoice::Reset(); }
  ProjectFontSetter* Fonts() {
    auto* f = world.CreateObject("Fonts")->AddComponent<ProjectFontSetter>();
    // "Serif" and "serif" differ in case alone, at indexes 1 and 2, to show which of two matching
    // entries counts.
    f->allFonts = {{"Sans", {"sans.ttf", "sans-bold.ttf"}}, {"Serif", {"serif.ttf", ""}}, {"serif", {"serif2.ttf", ""}},
                   {"Mono", {"mono.ttf", ""}}};
    return f;
  }
};

TEST_F(DevToolsTest, FontsAreFoundIgnoringCaseTheLastEntryCountingAndAnUnknownOneChangesNothing) {
  engine::LogCapture log;
  ProjectFontSetter* f = Fonts();
  EXPECT_EQ(f->GetFontWithID("SERIF")->regular, "serif2.ttf");
  // An unchanged version shows that a failed lookup did not even set the same font again.
  const int version = FontChoice::Version();
  f->UpdateFontTypeWithID("Gothic");
  EXPECT_TRUE(log.Contains("There is no font with this id: 'Gothic'"));
  EXPECT_EQ(FontChoice::Version(), version);
  EXPECT_TRUE(f->selectedFontID.empty());
  f->UpdateFontTypeWithID("sans");
  EXPECT_EQ(FontChoice::Current().regular, "sans.ttf");
  // The id is kept as it was passed in, not as the list spells it; the index is still 0 because
  // that lookup ignores case as well.
  EXPECT_EQ(f->selectedFontID, "sans");
  EXPECT_EQ(f->GetCurrentFontConfigIndex(), 0);
  // Writing the id directly applies nothing by itself. UpdateFontType() does that, and only with
  // fontEditingLockOption set.
  f->selectedFontID = "Mono";
  f->UpdateFontType();  // not while unlocked
  EXPECT_EQ(FontChoice::Current().regular, "sans.ttf");
  f->fontEditingLockOption = true;
  f->UpdateFontType();
  EXPECT_EQ(FontChoice::Current().regular, "mono.ttf");
}

TEST_F(DevToolsTest, SteppingThroughTheFontsStopsAtEitherEnd) {
  ProjectFontSetter* f = Fonts();
  f->PreviousFont();  // none selected: nothing
  EXPECT_TRUE(f->selectedFontID.empty());
  f->NextFont();  // none selected: the first
  EXPECT_EQ(f->selectedFontID, "Sans");
  f->PreviousFont();
  EXPECT_EQ(f->selectedFontID, "Sans");
  f->NextFont();
  // The first step goes from 0 to entry 1, whose id "Serif" is looked up as index 2, the last
  // match. This step therefore reaches 3; a lookup that took the first match would keep coming
  // back to 2.
  f->NextFont();  // "serif" is the last of the two serif ids
  EXPECT_EQ(f->GetCurrentFontConfigIndex(), 3);
  f->NextFont();
  EXPECT_EQ(f->selectedFontID, "Mono");
}

TEST_F(DevToolsTest, ShownStatesAreRecordedResetAndSwitchedToATestState) {
  engine::LogCapture log;
  auto* handler = world.CreateObject("Shown")->AddComponent<SceneObjSetActiveResetHandler>();
  auto* a = world.CreateObject("A");
  auto* b = world.CreateObject("B");
  auto* c = world.CreateObject("C");
  c->SetActive(false);
  handler->commonUsedObjects = {a, b, c};
  handler->GetCurrentStates();
  EXPECT_EQ(handler->activeStates, (std::vector<bool>{true, true, false}));
  // In each state the first list is hidden and the second shown, so "Edit" turns the recorded
  // picture of a, b and c around.
  handler->setActiveStatesForTest = {{"Edit", {a, b}, {c}}, {"Other", {c}, {}}};
  handler->editPanelStateId = "Edit";
  handler->SwitchToEditingPanel();
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_TRUE(c->activeSelf());
  handler->SetActiveStates();
  EXPECT_TRUE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
  EXPECT_FALSE(c->activeSelf());

  // A list grown since the record: nothing changes. A missing object is skipped.
  handler->commonUsedObjects.emplace_back(world.CreateObject("D"));
  // The record says that a is shown. It stays hidden because three recorded states no longer fit
  // four objects, and the whole call is refused.
  a->SetActive(false);
  handler->SetActiveStates();
  EXPECT_FALSE(a->activeSelf());
  // Records again, now with four states and a hidden, so that the sizes match.
  handler->GetCurrentStates();
  a->SetActive(true);
  // The destroyed object leaves an empty place at index 1. It is logged and skipped, and the other
  // objects keep the states recorded at their own indexes.
  world.Destroy(b);
  Step();
  handler->SetActiveStates();
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(log.Contains("Object is null at index: 1"));
}

}  // namespace
