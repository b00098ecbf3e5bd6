// One physics step of a course: 1,000 static boxes (10 across, 100 along, 2 m apart) and 50
// spheres (triggers) weaving through them, as a runner level with spinning swords has; with
// falling debris bodies on Bullet; and, in the same run, the plain uniform grid the trigger
// detection is measured against (the same boxes and the same sphere paths, overlaps counted).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::Vec3;
constexpr float kDt = 0.02f;
constexpr int kAcross = 10, kAlong = 100, kSpheres = 50;
constexpr float kSpacing = 2, kBox = 1, kRadius = 0.5f;

Vec3 BoxAt(int i) { return {(i % kAcross - 4.5f) * kSpacing, 0, (i / kAcross) * kSpacing}; }

// Where sphere i is at step n: sideways swings while running down the course.
Vec3 SphereAt(int i, int n) {
  float t = n * kDt;
  float z = std::fmod(i * 4.0f + t * 10.0f, kAlong * kSpacing);
  return {std::sin(t * 1.3f + i) * 9.0f, 0.2f, z};
}

struct Counter : engine::Component {
  int heard = 0;
  void OnTriggerEnter(engine::Collider&) override { ++heard; }
  void OnTriggerStay(engine::Collider&) override { ++heard; }
  void OnTriggerExit(engine::Collider&) override { ++heard; }
};

struct Course {
  engine::World world;
  std::vector<engine::Transform*> spheres;
  Counter* counter = nullptr;
  int n = 0;

  Course(bool triggerBoxes, int debris) {
    world.clock().fixedDeltaTime = kDt;
    engine::SceneObject* level = world.CreateObject("Level");
    for (int i = 0; i < kAcross * kAlong; ++i) {
      engine::SceneObject* obj = world.CreateObject("Box", level);
      obj->transform().SetPosition(BoxAt(i));
      auto* box = obj->AddComponent<engine::BoxCollider>();
      box->SetSize({kBox, kBox, kBox});
      box->SetIsTrigger(triggerBoxes);
    }
    for (int i = 0; i < kSpheres; ++i) {
      engine::SceneObject* obj = world.CreateObject("Sword");
      obj->transform().SetPosition(SphereAt(i, 0));
      auto* s = obj->AddComponent<engine::SphereCollider>();
      s->SetRadius(kRadius);
      s->SetIsTrigger(true);
      if (i == 0) counter = obj->AddComponent<Counter>();
      spheres.push_back(&obj->transform());
    }
    for (int i = 0; i < debris; ++i) {
      engine::SceneObject* obj = world.CreateObject("Debris");
      obj->transform().SetPosition({(i % 10 - 4.5f) * 1.7f, 2.0f + (i / 10) * 1.5f, 20.0f + (i % 7)});
      obj->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
      obj->AddComponent<engine::Rigidbody>();
    }
    physics().Step(kDt);
  }
  engine::PhysicsWorld& physics() { return world.Service<engine::PhysicsWorld>(); }
  void Move() {
    ++n;
    for (int i = 0; i < kSpheres; ++i) spheres[i]->SetPosition(SphereAt(i, n));
  }
  void Step() {
    Move();
    physics().Step(kDt);
  }
};

void Report(benchmark::State& state, Course& c) {
  state.counters["pairs"] = static_cast<double>(c.physics().triggerPairCount());
  state.counters["contacts"] = static_cast<double>(c.physics().contactPairCount());
}

// The course objects are trigger volumes; nothing for Bullet but an empty step.
void BM_PhysicsStep_TriggerCourse(benchmark::State& state) {
  Course c(true, 0);
  for (auto _ : state) c.Step();
  Report(state, c);
}
BENCHMARK(BM_PhysicsStep_TriggerCourse)->Unit(benchmark::kMicrosecond);

// Only the trigger detection of that step (moving the spheres included, as the grid computes
// their places too): what the plain grid below is measured against.
void BM_TriggerDetection_TriggerCourse(benchmark::State& state) {
  Course c(true, 0);
  for (auto _ : state) {
    c.Move();
    c.physics().DetectTriggers();
  }
  Report(state, c);
}
BENCHMARK(BM_TriggerDetection_TriggerCourse)->Unit(benchmark::kMicrosecond);

// Solid course boxes (static in Bullet, asleep), the trigger spheres, and debris bodies.
void BM_PhysicsStep_SolidCourseAndDebris(benchmark::State& state) {
  Course c(false, static_cast<int>(state.range(0)));
  for (int i = 0; i < 25; ++i) c.Step();  // the debris is falling and landing
  for (auto _ : state) c.Step();
  Report(state, c);
}
BENCHMARK(BM_PhysicsStep_SolidCourseAndDebris)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// The yardstick: the same boxes binned once in a dense grid of 2 m cells, each sphere's
// bounds looked up and tested against the boxes of its cells.
void BM_PlainUniformGrid(benchmark::State& state) {
  const float cell = 2;
  const Vec3 origin{-10, -1, -1};  // every box falls in exactly one cell
  const int nx = 11, ny = 2, nz = 101;
  std::vector<std::vector<int>> cells(nx * ny * nz);
  std::vector<Vec3> lo, hi;
  auto index = [&](int x, int y, int z) { return (z * ny + y) * nx + x; };
  auto cellOf = [&](float v, float o, int n) { return std::clamp(int(std::floor((v - o) / cell)), 0, n - 1); };
  for (int i = 0; i < kAcross * kAlong; ++i) {
    Vec3 p = BoxAt(i);
    lo.push_back(p - Vec3(kBox / 2));
    hi.push_back(p + Vec3(kBox / 2));
    for (int z = cellOf(lo[i].z, origin.z, nz); z <= cellOf(hi[i].z, origin.z, nz); ++z)
      for (int y = cellOf(lo[i].y, origin.y, ny); y <= cellOf(hi[i].y, origin.y, ny); ++y)
        for (int x = cellOf(lo[i].x, origin.x, nx); x <= cellOf(hi[i].x, origin.x, nx); ++x)
          cells[index(x, y, z)].push_back(i);
  }
  int n = 0;
  long overlaps = 0;
  for (auto _ : state) {
    ++n;
    for (int s = 0; s < kSpheres; ++s) {
      Vec3 c = SphereAt(s, n);
      for (int z = cellOf(c.z - kRadius, origin.z, nz); z <= cellOf(c.z + kRadius, origin.z, nz); ++z)
        for (int y = cellOf(c.y - kRadius, origin.y, ny); y <= cellOf(c.y + kRadius, origin.y, ny); ++y)
          for (int x = cellOf(c.x - kRadius, origin.x, nx); x <= cellOf(c.x + kRadius, origin.x, nx); ++x)
            for (int b : cells[index(x, y, z)]) {
              Vec3 q = glm::clamp(c, lo[b], hi[b]);
              if (glm::dot(q - c, q - c) <= kRadius * kRadius) ++overlaps;
            }
    }
    benchmark::DoNotOptimize(overlaps);
  }
  state.counters["overlaps/step"] = static_cast<double>(overlaps) / static_cast<double>(n);
}
BENCHMARK(BM_PlainUniformGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
