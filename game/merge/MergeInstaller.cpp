#include "game/merge/MergeInstaller.h"

#include "game/merge/MergeSystemSaveManager.h"
#include "game/merge/MergeSystemUIManager.h"
#include "game/merge/MergeViews.h"
#include "game/merge/MergedSwordGenerator.h"
#include "game/ui/PanelViews.h"
#include "game/ui/UiBuilder.h"

using ui_build::Place;

void MergeInstaller::Install(GamePart& scene) {
  engine::World& world = scene.world;
  auto* mergeObj = world.CreateObject("MergeSystem");
  mergeObj->AddComponent<MergeSystemSaveManager>();
  mergeObj->AddComponent<MergedSwordGenerator>();
  auto* merge = mergeObj->AddComponent<MergeSystemUIManager>();
  scene.container.Bind(merge);
  scene.container.BindAs<IMergePanel>(merge);
  engine::Handle<MergeSystemUIManager> mergeHandle(merge);

  auto* views = scene.Get<ViewManager>();
  engine::SceneObject* mainMenu = &views->GetView<MainMenuButtonsView>()->gameObject();
  auto* button = ui_build::Button(world, "MergeButton", mainMenu,
                                  Place::At({0.5f, 0.5f}, {-260, 0}, {420, 150}), "MERGE", ui_build::kOrange);
  ui_build::AddView<MergeButtonView>(views, &button->gameObject());
  button->onClick.Add([mergeHandle] {
    if (mergeHandle) mergeHandle->ShowPanel();
  });

  // Its board comes with the merge work; the panel opens and closes here.
  engine::SceneObject* root = &views->GetView<RunnerUICanvasView>()->gameObject();
  auto* panel = ui_build::PanelView<MergePanelView>(world, views, "MergePanel", root, Place::Stretch(),
                                                    ui_build::kPanel);
  ui_build::Text(world, "MergeTitle", &panel->gameObject(), Place::At({0.5f, 0.85f}, {0, 0}, {900, 140}),
                 "MERGE SWORDS", 84, ui_build::kGold);
  merge->dollarText = ui_build::Text(world, "MergeDollarText", &panel->gameObject(),
                                     Place::At({0.5f, 0.78f}, {0, 0}, {600, 80}), "$0", 56, ui_build::kGreen);
  auto* close = ui_build::Button(world, "MergeCloseButton", &panel->gameObject(),
                                 Place::At({0.5f, 0.12f}, {0, 0}, {520, 160}), "PLAY", ui_build::kGreen);
  close->onClick.Add([mergeHandle] {
    if (mergeHandle) mergeHandle->HidePanel();
  });
  merge->mergePanel = panel;
  panel->gameObject().SetActive(false);
}
