// What the canvas costs a frame when nothing on it changes: the real game idling on its
// start panel headless, many world-space labels standing still, and pointer moves over a
// large canvas. Each reports heap allocations per iteration beside its time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Game.h"

namespace {

using namespace engine::ui;
constexpr float kDt = 1.0f / 60.0f;

class TempDataDir {
 public:
  TempDataDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("tarnwick-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDataDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// The game booted on a fresh data folder and left on its start panel, as a player who
// has not touched the screen yet sees it.
void BM_IdleGameFrame(benchmark::State& state) {
  TempDataDir dir;
  auto world = std::make_unique<engine::World>();
  auto game = std::make_unique<game::Game>(*world, game::GameSetup{dir.path(), ""});
  if (!game->Boot()) {
    state.SkipWithError("boot failed");
    return;
  }
  for (int i = 0; i < 60 * 5 && world->activeScene().buildIndex() != 2; ++i) world->Step(kDt);
  if (world->activeScene().buildIndex() != 2) {
    state.SkipWithError("the game scene never loaded");
    return;
  }
  world->Run(120, kDt);  // opening tweens and delayed calls have run out
  {
    bench::AllocationMeter meter(state);
    for (auto _ : state) world->Step(kDt);
  }
  game->Quit();
  game.reset();
  world.reset();
}
BENCHMARK(BM_IdleGameFrame)->Unit(benchmark::kMicrosecond);

// A label over each of n objects (damage numbers, health bars, gate values): its own
// world-space canvas under a plain object, holding a bar and a number.
void BuildWorldLabels(engine::World& world, int n) {
  for (int i = 0; i < n; ++i) {
    engine::SceneObject* holder = world.CreateObject("Gate");
    holder->transform().SetLocalPosition(
        {static_cast<float>(i % 100) * 2, 0, static_cast<float>(i / 100) * 2});
    engine::SceneObject* label = CreateUIObject(world, "Label", holder);
    auto* canvas = label->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    auto* rt = label->GetComponent<RectTransform>();
    rt->SetSizeDelta({200, 60});
    label->transform().SetLocalPosition({0, 2, 0});
    label->transform().SetLocalScale(engine::Vec3(0.01f));
    auto* bar = CreateUIObject(world, "Bar", label)->AddComponent<Image>();
    bar->rectTransform()->SetAnchors({0, 0}, {1, 0.3f});
    bar->rectTransform()->SetSizeDelta({0, 0});
    auto* text = CreateUIObject(world, "Value", label)->AddComponent<Text>();
    text->rectTransform()->SetAnchors({0, 0.3f}, {1, 1});
    text->rectTransform()->SetSizeDelta({0, 0});
    text->SetText("x" + std::to_string(i % 10));
    text->SetAlignment(TextAnchor::MiddleCenter);
  }
}

void BM_WorldLabelsFrame(benchmark::State& state) {
  engine::World world;
  BuildWorldLabels(world, static_cast<int>(state.range(0)));
  world.Run(3, kDt);
  {
    bench::AllocationMeter meter(state);
    for (auto _ : state) world.Step(kDt);
  }
  state.counters["labels"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_WorldLabelsFrame)->Arg(0)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);

// The same labels with one in a hundred changing every frame (a bar filling, a number going
// up): the frame costs what changed, so it grows with the labels no faster than their count.
void BM_WorldLabelsFrameOneInAHundredChanging(benchmark::State& state) {
  engine::World world;
  const int n = static_cast<int>(state.range(0));
  BuildWorldLabels(world, n);
  world.Run(3, kDt);
  std::vector<Text*> values = world.FindObjectsOfType<Text>();
  std::vector<Image*> bars = world.FindObjectsOfType<Image>();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (std::size_t i = static_cast<std::size_t>(frame % 100); i < values.size(); i += 100) {
      values[i]->SetText("x" + std::to_string(frame % 10));
      bars[i]->transform().SetLocalScale({static_cast<float>(frame % 7 + 1) / 7, 1, 1});
    }
    world.Step(kDt);
  }
  state.counters["labels"] = static_cast<double>(n);
}
BENCHMARK(BM_WorldLabelsFrameOneInAHundredChanging)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);

// The canvas share of that frame: the once-a-frame layout pass alone.
void BM_WorldLabelsLayoutPass(benchmark::State& state) {
  engine::World world;
  BuildWorldLabels(world, static_cast<int>(state.range(0)));
  world.Run(3, kDt);
  auto& canvases = world.Service<CanvasSystem>();
  {
    bench::AllocationMeter meter(state);
    for (auto _ : state) canvases.ForceUpdateCanvases();
  }
}
BENCHMARK(BM_WorldLabelsLayoutPass)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);

// One overlay canvas of n images: panels of rows of icons, as a long shop or level list.
void BuildLargeCanvas(engine::World& world, int n) {
  auto* root = CreateUIObject(world, "Canvas");
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1080, 1920};
  root->AddComponent<Canvas>();
  constexpr int kPerPanel = 20;
  for (int made = 0; made < n;) {
    auto* panel = CreateUIObject(world, "Panel", root);
    panel->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    panel->GetComponent<RectTransform>()->SetSizeDelta({0, 0});
    for (int i = 0; i < kPerPanel && made < n; ++i, ++made) {
      auto* icon = CreateUIObject(world, "Icon", panel);
      auto* rt = icon->GetComponent<RectTransform>();
      rt->SetSizeDelta({40, 40});
      rt->SetAnchoredPosition(
          {static_cast<float>(made % 25) * 40 - 500, static_cast<float>(made / 25 % 45) * 40 - 900});
      icon->AddComponent<Image>();
    }
  }
}

void BM_PointerMoves(benchmark::State& state) {
  engine::World world;
  engine::Screen::SetResolution(1080, 1920);
  BuildLargeCanvas(world, static_cast<int>(state.range(0)));
  world.Run(2, kDt);
  auto& events = world.Service<EventSystem>();
  const engine::Vec2 points[2] = {{300, 700}, {620, 1100}};
  int k = 0;
  {
    bench::AllocationMeter meter(state);
    for (auto _ : state) events.PointerMove(points[k++ & 1]);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PointerMoves)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);

}  // namespace
