/*
 * Drives ViewManager with small fake views whose counters record being hidden or turned off. Add
 * registers views by hand in call order, and that order decides which one a lookup by base class
 * returns.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "game/foundation/ViewManager.h"

namespace {
using testing_support::WorldTest;

struct PanelView : ViewBase {
  int hidden = 0;
  void OnHidden() override { ++hidden; }
};
struct WinView : PanelView {};
struct LoseView : PanelView {};
struct FadeOut : ViewTransition {
  int turnedOff = 0;
  void TurnOffTransition() override { ++turnedOff; }
};

class ViewManagerTest : public WorldTest {
 protected:
  // The base class is constructed before this member, so the world is there to create the manager
  // in.
  ViewManager* vm = world.CreateObject("Views")->AddComponent<ViewManager>();
  template <class T>
  T* Add(const char* name) {
    auto* v = world.CreateObject(name)->AddComponent<T>();
    vm->views.push_back(v);
    return v;
  }
};

TEST_F(ViewManagerTest, GetViewReturnsFirstMatchIncludingSubclasses) {
  auto* win = Add<WinView>("win");
  Add<LoseView>("lose");
  EXPECT_EQ(vm->GetView<PanelView>(), win);
  EXPECT_EQ(vm->GetView<LoseView>()->name(), "lose");
}

TEST_F(ViewManagerTest, OptionsMatchExactClassesAndBothListsEndHidden) {
  auto* base = Add<PanelView>("base");
  auto* win = Add<WinView>("win");
  auto* lose = Add<LoseView>("lose");
  lose->gameObject().SetActive(false);
  // Lose derives from PanelView yet stays visible, since Hide compares exact classes. Win is in
  // both lists and ends hidden, because hiding comes after showing.
  vm->SetVisibilityByOptions(VisibilityOptions::New().Show(ViewTypes<LoseView, WinView>()).Hide(ViewTypes<PanelView, WinView>()));
  EXPECT_FALSE(base->gameObject().activeSelf());
  EXPECT_EQ(base->hidden, 1);
  EXPECT_TRUE(lose->gameObject().activeSelf());
  EXPECT_FALSE(win->gameObject().activeSelf());  // shown, then hidden in the same pass
  EXPECT_EQ(win->hidden, 1);
  vm->SetVisibilityByOptions(VisibilityOptions::New());
  EXPECT_TRUE(lose->gameObject().activeSelf());
}

TEST_F(ViewManagerTest, HideWithTransitionPlaysTurnOffInsteadOfDeactivating) {
  auto* win = Add<WinView>("win");
  auto* fade = win->gameObject().AddComponent<FadeOut>();
  // The view's object stays active when it carries a transition, but OnHidden is still called
  // once.
  vm->Hide(win);
  EXPECT_TRUE(win->gameObject().activeSelf());
  EXPECT_EQ(fade->turnedOff, 1);
  EXPECT_EQ(win->hidden, 1);
}

TEST_F(ViewManagerTest, InitialViewsShownOnFirstFrame) {
  auto* win = Add<WinView>("win");
  win->gameObject().SetActive(false);
  // The view starts inactive, so being active after one Step is the manager's doing.
  vm->initialView.push_back(win);
  Step();
  EXPECT_TRUE(win->gameObject().activeSelf());
}

}  // namespace
