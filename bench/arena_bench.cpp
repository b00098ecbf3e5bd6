// The arena as the player fights in it: the real game booted into the hub and passed into the
// Forest battlefield, the battle started, the hero (immortal and tireless) spinning its sword
// while walking a slow circle, and 40 more enemies of the game's own kinds placed in a ring
// around it: they chase it on the world's crowd and strike, and, kept immortal, go on taking the
// sword's hits through the damage pipeline, so damage numbers and combo texts keep flying.
//   BM_ArenaFrame            one whole game frame in the arena (goal: 0.25 ms)
//   BM_ArenaFrameWithSkills  the same with ten skills at their highest levels on the hero,
//                            firing at the 40 (goal: 0.3 ms)
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/store/KeyedStore.h"
#include "engine/ui/EventSystem.h"
#include "game/Game.h"
#include "game/arena/ArenaCharacterController.h"
#include "game/arena/ArenaController.h"
#include "engine/di/SceneContext.h"
#include "game/arena/ArenaEnemy.h"
#include "game/arena/ArenaEnemyBase.h"
#include "game/arena/ArenaEnemyBuilder.h"
#include "game/arena/ArenaEnemyController.h"
#include "game/data/AssetLibrary.h"
#include "game/flow/GameManager.h"
#include "game/hub/HubManager.h"
#include "game/skills/SkillScriptBase.h"
#include "engine/core/Templates.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kChasers = 40;

struct ArenaSession {
  std::filesystem::path dir;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<game::Game> game;
  ArenaController* arena = nullptr;
  std::vector<ArenaEnemyBase*> chasers;

  ArenaSession() {
    engine::Log::SetStderrEnabled(false);
    dir = std::filesystem::temp_directory_path() / ("tarnwick-arena-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
      auto store = engine::KeyedStore::Open(dir);
      store->SaveBool("_portalGeneratedAfterFirstLevelEndSword", true);
      store->Flush();
    }
    world = std::make_unique<engine::World>();
    game = std::make_unique<game::Game>(*world, game::GameSetup{dir.string(), ""});
    game->Boot();
    Run(5);
    HubManager* hub = world->FindObjectOfType<HubManager>(true);
    arena = world->FindObjectOfType<ArenaController>(true);
    const auto& fields = AssetLibrary::Shipped().LoadList<BattlefieldConfigSO>(GameAssets::Battlefields);
    hub->PassToArena(&fields.front(), PassToArenaConfig{false});
    Run(3);
    arena->StartBattle();
    ArenaCharacterController* hero = arena->arenaCharacterController.get();
    hero->SetTirelessStatus(true);
    engine::di::Container& container = world->FindObjectOfType<engine::di::SceneContext>(true)->container();
    GamePart scene{*world, container};
    ArenaEnemyController* root = arena->GetCurrentArenaEnemyController();
    const char* kinds[] = {"Barbarian_Lv0", "viking_Lv0", "skeleton_Lv0"};
    world->Build([&] {
      for (int i = 0; i < kChasers; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / kChasers;
        const float r = 4.0f + static_cast<float>(i % 4) * 1.5f;
        ArenaEnemyPlacement p;
        p.enemyAsset = kinds[i % 3];
        p.position = {r * std::sin(a), 0, 6 + r * std::cos(a)};
        p.startAttackingAfterTakeDamage = false;
        chasers.push_back(&BuildArenaEnemy(scene, *root, p));
      }
    });
    for (ArenaEnemyBase* e : chasers) e->isImmortal = true;
    hero->SetImmortalStatus(true);
    Run(1);
    // A finger on the stick.
    world->Service<engine::ui::EventSystem>().PointerDown(engine::Screen::FromNormalizedTopLeft({0.5f, 0.6f}));
    world->Step(kDt);
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kDt) world->Step(kDt);
  }
  ~ArenaSession() {
    game->Quit();
    game.reset();
    world.reset();
    std::filesystem::remove_all(dir);
  }
};

void BM_ArenaFrame(benchmark::State& state) {
  ArenaSession s;
  Managers::GameManager* gm = Managers::GameManager::Peek();
  if (!gm || !gm->IsOnPlayScene(PlaySceneType::Arena)) {
    state.SkipWithError("the game did not reach the arena");
    return;
  }
  // The finger circles the stick slowly: the hero walks a ring of a few metres.
  auto& events = s.world->Service<engine::ui::EventSystem>();
  int frame = 0;
  for (auto _ : state) {
    const float a = static_cast<float>(frame++) * kDt * 6.2831853f / 8;
    events.PointerMove(engine::Screen::FromNormalizedTopLeft({0.5f + 0.04f * std::sin(a), 0.6f - 0.03f * std::cos(a)}));
    s.world->Step(kDt);
  }
  int chasing = 0;
  const engine::Vec3 hero = s.arena->arenaCharacterController->transform().position();
  for (ArenaEnemyBase* e : s.chasers)
    if (glm::length(e->transform().position() - hero) < 6) ++chasing;
  state.counters["enemiesNearHero"] = chasing;
}
BENCHMARK(BM_ArenaFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The four projectile skills and the six orbiting and area ones.
const char* const kTenSkills[] = {"DaggerSkill",    "BombSkill",       "BoomerangSkill",       "FallingSwordSkill",
                                  "DamageOrbSkill", "ShortSwordSkill", "ForceFieldMajorSkill", "CompanionSkill",
                                  "RotatingShieldSkill", "ImmunityBubbleSkill"};

void BM_ArenaFrameWithSkills(benchmark::State& state) {
  ArenaSession s;
  Managers::GameManager* gm = Managers::GameManager::Peek();
  if (!gm || !gm->IsOnPlayScene(PlaySceneType::Arena)) {
    state.SkipWithError("the game did not reach the arena");
    return;
  }
  engine::SceneObject& hero = s.arena->arenaCharacterController->gameObject();
  for (const char* name : kTenSkills) {
    engine::SceneObject* obj = s.world->Build([&] { return engine::Templates::Instantiate(*s.world, name, &hero); });
    auto* skill = obj ? obj->GetComponent<SkillSystem::SkillScriptBase>() : nullptr;
    if (!skill || !skill->GetSkillSoBase()) {
      state.SkipWithError("a skill template is missing");
      return;
    }
    skill->Initialize();
    while (skill->GetSkillLevel() < skill->GetSkillSoBase()->MaxLevel()) skill->UpgradeSkill();
  }
  s.Run(5);  // every skill has fired and its projectiles are in the pools
  auto& events = s.world->Service<engine::ui::EventSystem>();
  int frame = 0;
  for (auto _ : state) {
    const float a = static_cast<float>(frame++) * kDt * 6.2831853f / 8;
    events.PointerMove(engine::Screen::FromNormalizedTopLeft({0.5f + 0.04f * std::sin(a), 0.6f - 0.03f * std::cos(a)}));
    s.world->Step(kDt);
  }
  // How many of the 40 crowd the hero.
  int near = 0;
  const engine::Vec3 at = hero.transform().position();
  for (ArenaEnemyBase* e : s.chasers)
    if (glm::length(e->transform().position() - at) < 6) ++near;
  state.counters["enemiesNearHero"] = near;
}
BENCHMARK(BM_ArenaFrameWithSkills)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
