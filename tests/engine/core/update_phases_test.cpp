#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WorldFixture.h"

namespace {
using engine::UpdatePhase;
using testing_support::WorldTest;

std::vector<std::string>* gTrace = nullptr;
void Rec(const std::string& id, const char* what) {
  if (gTrace) gTrace->push_back(id + "." + what);
}

// Uses no per-frame callback, like most components of a level.
struct Plain : engine::Component {};

struct Tracer : engine::Component {
  std::string id;
  explicit Tracer(std::string i) : id(std::move(i)) {}
  void OnEnable() override { Rec(id, "OnEnable"); }
  void Start() override { Rec(id, "Start"); }
  void FixedUpdate() override { Rec(id, "FixedUpdate"); }
  void Update() override { Rec(id, "Update"); }
  void LateUpdate() override { Rec(id, "LateUpdate"); }
  void OnDisable() override { Rec(id, "OnDisable"); }
  void OnDestroy() override { Rec(id, "OnDestroy"); }
};

struct LateOnly : engine::Component {
  std::string id;
  explicit LateOnly(std::string i) : id(std::move(i)) {}
  void Start() override { Rec(id, "Start"); }
  void LateUpdate() override { Rec(id, "LateUpdate"); }
};

// Runs a scripted action in its Update on the frame it is asked to.
struct Director : engine::Component {
  std::function<void()> next;
  void Update() override {
    if (auto f = std::move(next)) {
      next = nullptr;
      f();
    }
  }
};

class UpdatePhasesTest : public WorldTest {
 protected:
  std::vector<std::string> trace;
  void SetUp() override {
    gTrace = &trace;
    world.clock().fixedDeltaTime = kDt;
  }
  void TearDown() override { gTrace = nullptr; }
  std::vector<std::string> StepTrace() {
    trace.clear();
    Step();
    return trace;
  }
  void AddPlains(int n) {
    for (int i = 0; i < n; ++i) world.CreateObject("plain")->AddComponent<Plain>();
  }
};

TEST_F(UpdatePhasesTest, ComponentsKeepingTheBaseCallbacksAreNoLongerVisited) {
  AddPlains(100);
  world.CreateObject("late")->AddComponent<LateOnly>("late");
  Step();  // the first frame finds out which types use which phase
  EXPECT_EQ(world.phaseCalls(UpdatePhase::Update), 101u);
  Step();
  EXPECT_EQ(world.phaseCalls(UpdatePhase::Fixed), 0u);
  EXPECT_EQ(world.phaseCalls(UpdatePhase::Update), 0u);
  EXPECT_EQ(world.phaseCalls(UpdatePhase::Late), 1u);
  // Later components of a known type never join the phases they do not use.
  AddPlains(50);
  world.CreateObject("late2")->AddComponent<LateOnly>("late2");
  EXPECT_EQ(StepTrace(), (std::vector<std::string>{"late2.Start", "late.LateUpdate", "late2.LateUpdate"}));
  EXPECT_EQ(world.phaseCalls(UpdatePhase::Fixed), 0u);
  EXPECT_EQ(world.phaseCalls(UpdatePhase::Update), 0u);
  EXPECT_EQ(world.phaseCalls(UpdatePhase::Late), 2u);
}

TEST_F(UpdatePhasesTest, LifecycleIsKeptForComponentsLeftInThePhases) {
  auto* director = world.CreateObject("director")->AddComponent<Director>();
  AddPlains(3);
  auto* a = world.CreateObject("a")->AddComponent<Tracer>("a");
  AddPlains(3);
  world.CreateObject("b")->AddComponent<Tracer>("b");
  Step();
  // Order of addition holds once the plain ones have left.
  EXPECT_EQ(StepTrace(), (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                                   "a.LateUpdate", "b.LateUpdate"}));

  a->SetEnabled(false);
  EXPECT_EQ(StepTrace(), (std::vector<std::string>{"b.FixedUpdate", "b.Update", "b.LateUpdate"}));
  a->SetEnabled(true);  // enabled again: no second Start, back in its place
  EXPECT_EQ(trace.back(), "a.OnEnable");
  EXPECT_EQ(StepTrace(), (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                                   "a.LateUpdate", "b.LateUpdate"}));

  // Added during Update: started before its first callback, which is this frame's LateUpdate.
  director->next = [&] { world.CreateObject("c")->AddComponent<LateOnly>("c"); };
  EXPECT_EQ(StepTrace(), (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                                   "c.Start", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));

  // Destroyed during Update: no further callbacks, gone at the end of the frame.
  director->next = [&] { world.Destroy(a); };
  EXPECT_EQ(StepTrace(), (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "b.Update", "b.LateUpdate",
                                                   "c.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(StepTrace(), (std::vector<std::string>{"b.FixedUpdate", "b.Update", "b.LateUpdate", "c.LateUpdate"}));
}

}  // namespace
