// Arena enemies chasing the hero on the navigation crowd, in a world of their own: a baked
// 60 x 60 ground, the enemies' install, a stand-in hero that walks a circle and takes the hits.
//   BM_ArenaEnemiesChase/N  one whole frame with N provoked enemies: their aggro, chase and
//                           strike logic, animators and poses, the crowd, the physics step of
//                           their bodies, bursts and tweens
//   BM_ArenaEnemiesIdle/N   the same before the battle: N enemies standing or patrolling
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/World.h"
#include "engine/di/SceneContext.h"
#include "engine/di/SignalBus.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/arena/ArenaContracts.h"
#include "game/arena/ArenaEnemy.h"
#include "game/arena/ArenaEnemyBuilder.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/foundation/Health.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Hero, damageable and transform source in one component. It drops every hit and never reports
// itself dead, so the fight cannot end during a long run.
class BenchHero : public engine::Component, public IArenaHero, public IArenaDamageable {
 public:
  ArenaCharacterState state = ArenaCharacterState::Spinning;
  // Not owned. HeroHealth dereferences it unchecked, so it has to be set before anything asks for
  // the hero's health.
  Health* health = nullptr;
  engine::Transform& HeroTransform() override { return transform(); }
  engine::Transform& ReturnSwordmanTransform() override { return transform(); }
  IArenaDamageable& HeroDamageable() override { return *this; }
  Health& HeroHealth() override { return *health; }
  ArenaCharacterState GetCurrentCharacterState() const override { return state; }
  bool IsDead() const override { return false; }
  void Revive(ReviveType) override {}
  void Death() override {}
  void IncreaseStamina(float) override {}
  void IncreaseMovementSpeedWithValue(int) override {}
  float GetCurrentStamina() const override { return 0; }
  float GetInitialStamina() const override { return 0; }
  float GetStaminaReviveValueForStaminaRevive() const override { return 0; }
  void TakeDamage(int, bool, float, bool) override {}
  engine::Transform* GetDamageFeedbackTransform() override { return nullptr; }
};

// Sets up in a fixed order: bindings, hero and ground first, then the navigation bake, then the
// enemies, then three seconds of warm-up. The hero moves only through Step, so frames must be run
// through it and not through the world directly.
struct EnemyArena {
  engine::World world;
  BenchHero* hero = nullptr;

  explicit EnemyArena(int enemies, bool patrol) {
    engine::Log::SetStderrEnabled(false);
    engine::di::SceneContext* context = nullptr;
    ArenaEnemyController* root = nullptr;
    world.Build([&] {
      context = world.CreateObject("SceneContext")->AddComponent<engine::di::SceneContext>();
      engine::di::SignalBusInstaller::Install(context->container());
      GamePart part{world, context->container()};
      InstallArenaEnemies(part);
      engine::SceneObject* heroObj = world.CreateObject("Hero");
      hero = heroObj->AddComponent<BenchHero>();
      hero->health = heroObj->AddComponent<Health>();
      // Bound under the interface, in the container that is later handed to BuildArenaEnemy, so
      // the hero is there before the first enemy is built.
      context->container().BindAs<IArenaHero>(hero);
      engine::SceneObject* level = world.CreateObject("Level");
      auto* ground = world.CreateObject("Ground", level);
      ground->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, engine::Color::White());
      ground->transform().SetLocalScale({60, 1, 60});
      // The box is 1 high, so with its centre at -0.5 its top lies at y = 0, the height at which
      // the hero and the enemies are placed.
      ground->transform().SetPosition({0, -0.5f, 0});
      // All layer bits are set except the enemies' own, which keeps their bodies from counting as
      // walkable ground.
      level->AddComponent<engine::nav::NavMeshSurface>()->walkableLayers = ~(1u << kArenaEnemyLayer);
      root = &BuildArenaEnemyRoot(part, *world.CreateObject("Battlefield"));
    });
    // Baked once the ground exists and before any enemy is placed on it.
    world.FindObjectOfType<engine::nav::NavMeshSurface>()->BuildNavMesh();
    if (patrol) hero->state = ArenaCharacterState::Idle;
    static const char* kinds[] = {"Barbarian_Lv2", "viking_Lv3", "skeleton_Lv4"};
    GamePart part{world, context->container()};
    for (int i = 0; i < enemies; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(enemies);
      ArenaEnemyPlacement p;
      p.enemyAsset = kinds[i % 3];
      // Evenly spaced on a circle of 18 m, inside the ground's 30 m half width. With 40 enemies
      // they stand 9 degrees apart, and number 10 is at (18, 0, 0).
      p.position = {std::sin(a) * 18, 0, std::cos(a) * 18};
      // In the idle case the even-numbered enemies patrol and the odd ones stand.
      p.isPatrolable = patrol && i % 2 == 0;
      p.patrolBegin = p.position;
      // The patrol runs straight towards the centre, from 18 m out to 14.4 m.
      p.patrolEnd = p.position * 0.8f;
      BuildArenaEnemy(part, *root, p);
    }
    // Frames 0 to 179, untimed, so measuring starts with the enemies already under way.
    for (int i = 0; i < 60 * 3; ++i) Step(i);
  }
  void Step(int frame) {
    // The hero walks a circle of 4 m radius once every 8 s.
    const float a = static_cast<float>(frame) * kDt * 6.2831853f / 8;
    // Moved before the world steps, so the enemies react to this frame's position. At frame 120, 2
    // s in, the angle is a quarter turn and the hero is at (4, 0, 0).
    hero->transform().SetPosition({std::sin(a) * 4, 0, std::cos(a) * 4});
    world.Step(kDt);
  }
};

void Run(benchmark::State& state, bool patrol) {
  EnemyArena arena(static_cast<int>(state.range(0)), patrol);
  // Carries on from the 180 warm-up frames. Another start value would make the hero jump along its
  // circle on the first timed frame.
  int frame = 180;
  for (auto _ : state) arena.Step(frame++);
}

void BM_ArenaEnemiesChase(benchmark::State& state) { Run(state, false); }
// True sets the hero's state to Idle instead of Spinning and turns on the patrols.
void BM_ArenaEnemiesIdle(benchmark::State& state) { Run(state, true); }

}  // namespace

BENCHMARK(BM_ArenaEnemiesChase)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArenaEnemiesIdle)->Arg(40)->Unit(benchmark::kMicrosecond);
