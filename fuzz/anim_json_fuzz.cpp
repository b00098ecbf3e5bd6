// Arbitrary bytes as an animator controller and as a pose table: each reader gives a value
// or a message, never a crash; whatever reads is then played for a few frames on an object
// with the joints it names, so data that reads can never hang or trip a sanitizer later.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/anim/AnimJson.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PoseDriver.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

// A controller with one looping state per pose, so every pose of the table gets played.
std::shared_ptr<engine::AnimatorController> StatesOf(const engine::PoseTable& table) {
  auto c = std::make_shared<engine::AnimatorController>();
  engine::AnimatorLayer layer;
  layer.name = "Base";
  for (auto& pose : table.poses) {
    layer.states.push_back({pose.state, pose.state, 1});
    c->clips.push_back({pose.state, 0.5f, pose.loop, {}});
  }
  if (!layer.states.empty()) layer.defaultState = layer.states.front().name;
  c->layers.push_back(layer);
  return c;
}

void Play(std::shared_ptr<const engine::AnimatorController> controller,
          std::shared_ptr<const engine::PoseTable> table) {
  engine::World world;
  engine::Animator* animator = world.Build([&] {
    auto* root = world.CreateObject("Swordman");
    auto* a = root->AddComponent<engine::Animator>();
    a->SetController(controller);
    a->RegisterMethod("Tick", [] {});
    if (table) {
      root->AddComponent<engine::PoseDriver>()->SetTable(table);
      for (auto& pose : table->poses)
        for (auto& track : pose.tracks) world.CreateObject(track.joint, root);
    }
    return a;
  });
  for (int frame = 0; frame < 8; ++frame) {
    for (auto& p : controller->parameters) {
      animator->SetBool(p.name, frame % 2 == 0);
      animator->SetTrigger(p.name);
      animator->SetFloat(p.name, static_cast<float>(frame) - 3);
      animator->SetInteger(p.name, frame - 3);
    }
    for (int layer = 0; layer < animator->layerCount(); ++layer) {
      const auto& states = controller->layers[layer].states;
      if (!states.empty()) animator->Play(states[frame % states.size()].name, layer);
    }
    world.Step(0.1f);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderrEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto controller = engine::ReadAnimatorController(text)) Play(controller.value, nullptr);
  if (auto poses = engine::ReadPoseTable(text)) Play(StatesOf(*poses.value), poses.value);
  return 0;
}
