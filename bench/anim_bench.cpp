// Cost of one frame of animated characters: the example swordman's animator (states, any-state
// transitions, a looping clip with events) and its pose driver writing six joints.
#include <benchmark/benchmark.h>

#include "engine/anim/AnimJson.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PoseDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

void BM_StepAnimatedSwordmen(benchmark::State& state) {
  auto controller = engine::LoadAnimatorController(TARNWICK_ASSETS_DIR "/anim/ExampleSwordmanAnimator.json");
  auto poses = engine::LoadPoseTable(TARNWICK_ASSETS_DIR "/anim/ExampleSwordmanPoses.json");
  if (!controller || !poses) {
    state.SkipWithError((controller.error + poses.error).c_str());
    return;
  }
  // The events are put on a copy, so the loaded controller stays as it was read. One copy serves
  // all the swordmen.
  auto withEvents = std::make_shared<engine::AnimatorController>(*controller.value);
  for (auto& clip : withEvents->clips)
    if (clip.name == "A_Run") clip.events = {{0.1f, "Step"}, {0.4f, "Step"}};

  engine::World world;
  for (int i = 0; i < state.range(0); ++i) {
    world.Build([&] {
      auto* root = world.CreateObject("Swordman");
      auto* animator = root->AddComponent<engine::Animator>();
      animator->SetController(withEvents);
      // The name must match the events put on the clip above. The empty handler leaves only the
      // cost of finding and calling it.
      animator->RegisterMethod("Step", [] {});
      animator->SetTrigger("walk");
      root->AddComponent<engine::PoseDriver>()->SetTable(poses.value);
      auto* body = world.CreateObject("Body", root);
      for (const char* name : {"Head", "ArmL", "ArmR", "LegL", "LegR"}) world.CreateObject(name, body);
      return root;
    });
  }
  // One step outside the timed loop, so that what new objects do on their first frame is not
  // measured.
  world.Step(kDt);
  for (auto _ : state) world.Step(kDt);
  // An item is one swordman for one frame: 1000 iterations with 100 swordmen count as 100000,
  // which makes the rates of the three sizes comparable.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StepAnimatedSwordmen)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
