// The arena as the player fights in it: the real game booted into the hub and passed into the
// Forest battlefield, the battle started, the hero spinning its sword while walking a slow
// circle, and 40 chasers on the world's crowd re-aiming at the hero four times a second. Each
// chaser is a hit target of the arena's contract that reports its hits on the scene's bus, so
// the sword's hits raise damage numbers (and combo texts) as an enemy's would.
//   BM_ArenaFrame  one whole game frame in the arena (goal: 0.25 ms)
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/store/KeyedStore.h"
#include "engine/ui/EventSystem.h"
#include "game/Game.h"
#include "game/arena/ArenaCharacterController.h"
#include "game/arena/ArenaController.h"
#include "game/combat/HitReport.h"
#include "game/data/AssetLibrary.h"
#include "game/flow/GameManager.h"
#include "game/hub/HubManager.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kChasers = 40;

// A chaser: walks to the hero on the crowd and reports every hit it takes.
class Chaser : public engine::Component, public IArenaDamageable, public combat::HitReporter {
 public:
  engine::Handle<engine::nav::NavMeshAgent> agent;
  engine::Transform* hero = nullptr;
  float aimTimer = 0;
  int hits = 0;

  void TakeDamage(int amount, bool, float, bool) override {
    ++hits;
    ReportHit([&] {
      combat::HitReport r;
      r.amount = amount;
      r.position = transform().position();
      r.combo = true;
      r.source = &gameObject();
      return r;
    });
  }
  engine::Transform* GetDamageFeedbackTransform() override { return &transform(); }
  void Update() override {
    aimTimer -= engine::Time::deltaTime();
    if (aimTimer > 0 || !agent || !hero) return;
    aimTimer = 0.25f;
    agent->SetDestination(hero->position());
  }
};

struct ArenaSession {
  std::filesystem::path dir;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<game::Game> game;
  ArenaController* arena = nullptr;
  std::vector<Chaser*> chasers;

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
    hero->transform().SetPosition({0, 0, 20});
    world->Build([&] {
      for (int i = 0; i < kChasers; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / kChasers;
        const float r = 4.0f + static_cast<float>(i % 4) * 1.5f;
        engine::SceneObject* o = world->CreateObject("Chaser");
        o->transform().SetPosition({r * std::sin(a), 0, 20 + r * std::cos(a)});
        auto* agent = o->AddComponent<engine::nav::NavMeshAgent>();
        agent->speed = 3;
        agent->radius = 0.45f;
        auto* c = o->AddComponent<engine::CapsuleCollider>();
        c->SetRadius(0.45f);
        c->SetHeight(2);
        c->SetCenter({0, 1, 0});
        c->SetIsTrigger(true);
        auto* chaser = o->AddComponent<Chaser>();
        chaser->agent = agent;
        chaser->hero = &hero->transform();
        chasers.push_back(chaser);
      }
    });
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
  int hits = 0;
  for (Chaser* c : s.chasers) hits += c->hits;
  state.counters["swordHits"] = hits;
}
BENCHMARK(BM_ArenaFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
