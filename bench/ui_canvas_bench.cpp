// Cost of walking a screen-full of interface: the draw list the renderer takes each
// frame and the raycast behind every pointer event.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine::ui;

// 20 panels of 5 rows of 3 images: 300 graphics, four levels deep.
void BuildScreen(engine::World& world) {
  auto* root = CreateUIObject(world, "Canvas");
  auto* scaler = root->AddComponent<CanvasScaler>();
  // Scaler mode and reference size are set before any benchmark collects or raycasts, so both run
  // against the same 1080 x 1920 layout.
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1080, 1920};
  root->AddComponent<Canvas>();
  for (int p = 0; p < 20; ++p) {
    auto* panel = CreateUIObject(world, "Panel", root);
    // All 20 panels get the same anchors and no offset, so they lie on top of one another instead
    // of tiling. A point inside one of them is inside them all.
    panel->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    for (int r = 0; r < 5; ++r) {
      auto* row = CreateUIObject(world, "Row", panel);
      // Rows are 120 apart around zero: r = 0 gives -240, r = 2 gives 0, r = 4 gives 240.
      row->GetComponent<RectTransform>()->SetAnchoredPosition({0, r * 120.0f - 240});
      row->AddComponent<Image>();
      for (int i = 0; i < 3; ++i) {
        auto* icon = CreateUIObject(world, "Icon", row);
        icon->GetComponent<RectTransform>()->SetAnchoredPosition({i * 30.0f - 30, 0});
        icon->AddComponent<Image>();
      }
    }
  }
}

void BM_CanvasDrawList(benchmark::State& state) {
  engine::World world;
  BuildScreen(world);
  auto& canvases = world.Service<CanvasSystem>();
  // The screen is built once, outside the timed loop, and does not change between rounds.
  for (auto _ : state) benchmark::DoNotOptimize(canvases.Collect());
}
BENCHMARK(BM_CanvasDrawList);

void BM_CanvasRaycast(benchmark::State& state) {
  engine::World world;
  BuildScreen(world);
  auto& events = world.Service<EventSystem>();
  // (540, 960) is half the reference resolution on both axes.
  for (auto _ : state) benchmark::DoNotOptimize(events.Raycast({540, 960}));
}
BENCHMARK(BM_CanvasRaycast);

}  // namespace
