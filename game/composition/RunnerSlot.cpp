/*
 * Builds the runner's views into a game scene whose canvases already exist. Install looks up two
 * parent views, hangs the start and in-play views under them, and leaves the win and lost panels
 * to EndPanels. It dereferences the ViewManager and both lookups unchecked, so RunnerUICanvasView
 * and StartPanelView must be registered before it runs.
 */
#include "game/composition/RunnerSlot.h"

#include "game/flow/LevelButtons.h"
#include "game/runner/course/EndPanelViews.h"
#include "game/runner/player/UpgradeViews.h"
#include "game/ui/PanelViews.h"
#include "game/ui/UiBuilder.h"

using engine::Color;
using ui_build::Place;

namespace {

void EndPanels(engine::World& world, ViewManager* views, engine::SceneObject* root) {
  auto* win =
      ui_build::PanelView<WinPanelView>(world, views, "WinPanel", root, Place::Stretch(), ui_build::kPanel);
  ui_build::Text(world, "WinTitle", &win->gameObject(), Place::At({0.5f, 0.65f}, {0, 0}, {900, 160}),
                 "LEVEL COMPLETE!", 96, ui_build::kGold);
  auto* next = ui_build::Button(world, "NextLevelButton", &win->gameObject(),
                                Place::At({0.5f, 0.3f}, {0, 0}, {520, 170}), "NEXT LEVEL", ui_build::kGreen);
  next->gameObject().AddComponent<TarnwickUIButtonNextLevel>()->button = next;
  // A child of the win panel, not of root, so showing or hiding that panel takes this view with
  // it.
  ui_build::PanelView<IncrementalEndView>(world, views, "IncrementalEnd", &win->gameObject(),
                                          Place::At({0.5f, 0.45f}, {0, 0}, {900, 150}), Color::Clear());
  auto* lost =
      ui_build::PanelView<LostPanelView>(world, views, "LostPanel", root, Place::Stretch(), ui_build::kPanel);
  ui_build::Text(world, "LostTitle", &lost->gameObject(), Place::At({0.5f, 0.65f}, {0, 0}, {900, 160}),
                 "LEVEL FAILED", 96, ui_build::kRed);
  auto* retry = ui_build::Button(world, "RetryButton", &lost->gameObject(),
                                 Place::At({0.5f, 0.3f}, {0, 0}, {520, 170}), "TRY AGAIN", ui_build::kOrange);
  retry->gameObject().AddComponent<TarnwickUIButtonReloadLevel>()->button = retry;
  // Both panels are hidden once their children are in place, and stay out of sight until something
  // activates them.
  win->gameObject().SetActive(false);
  lost->gameObject().SetActive(false);
}

}  // namespace

void RunnerSlot::Install(GamePart& scene) {
  engine::World& world = scene.world;
  auto* views = scene.Get<ViewManager>();
  engine::SceneObject* root = &views->GetView<RunnerUICanvasView>()->gameObject();
  engine::SceneObject* start = &views->GetView<StartPanelView>()->gameObject();
  ui_build::PanelView<IncrementalStartView>(world, views, "IncrementalStart", start,
                                            Place::At({0.5f, 0}, {0, 500}, {1000, 200}), Color::Clear());
  ui_build::PanelView<SwordManStatsView>(world, views, "SwordManStats", root,
                                         Place::At({0, 0.5f}, {200, 0}, {320, 300}), Color::Clear());
  // Anchor x 1 is the right edge, so -150 moves inwards: 240 wide around its centre, the button
  // spans 270 to 30 units from that edge.
  ui_build::PanelView<PassToHubButtonView>(world, views, "PassToHubButton", root,
                                           Place::At({1, 0.5f}, {-150, 0}, {240, 120}), Color::Clear());
  EndPanels(world, views, root);
}
