/*
 * Checks that components deriving from Injectable get their fields from a scene's context before
 * Awake runs. An installer fills the context's container, Inject asks for each field by type, and
 * Probe records in Awake what had arrived. The fixture's helpers build the hub, the context and
 * the probe; the tests vary when and where these are made, including scene loads, inactive objects
 * and a destroyed context. The last test injects a SignalBus, which its listener already needs in
 * Awake.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/di/SceneContext.h"
#include "engine/di/SignalBus.h"
#include "support/WorldFixture.h"

namespace di_test::injection {

struct Service {
  int id = 0;
};
class Hub : public engine::Component {};

// Records what it had been given by the time it woke.
class Probe : public engine::Component, public engine::di::Injectable {
 public:
  Service* service = nullptr;
  engine::Handle<Hub> hub;
  Service* extra = nullptr;
  bool readyAtAwake = false;
  // -1 marks a probe that woke without a service, or has not woken yet.
  int serviceIdAtAwake = -1;

  void Inject(engine::di::Injector& in) override {
    in.Field(service);
    in.Field(hub);
    // Optional and looked up under an id: nothing here binds it, and that must not log an error.
    in.OptionalField(extra, "extra");
  }
  void Awake() override {
    readyAtAwake = service && hub;
    serviceIdAtAwake = service ? service->id : -1;
  }
};

// Creates a new Service with the given id, which lets a test tell which context served a probe.
// The hub is passed in and bound as an existing component.
class Bindings : public engine::di::Installer {
 public:
  Bindings(int id, Hub* hub) : id_(id), hub_(hub) {}
  void InstallBindings() override {
    container().Bind(std::make_shared<Service>(Service{id_}));
    container().Bind(hub_);
  }

 private:
  int id_;
  Hub* hub_;
};

namespace {

using engine::SceneObject;
using engine::di::SceneContext;

class InjectionTest : public testing_support::WorldTest {
 protected:
  engine::LogCapture log;
  // Context and hub in the active scene, bindings installed.
  SceneContext* MakeContext(int serviceId) {
    Hub* hub = world.CreateObject("Hub")->AddComponent<Hub>();
    auto* ctx = world.CreateObject("SceneContext")->AddComponent<SceneContext>();
    // The arguments go to the Bindings constructor, so the hub has to exist first.
    ctx->Install<Bindings>(serviceId, hub);
    return ctx;
  }
  Probe* MakeProbe(SceneObject* parent = nullptr) {
    return world.CreateObject("ProbeObject", parent)->AddComponent<Probe>();
  }
};

TEST_F(InjectionTest, FieldsAreFilledBeforeAwake) {
  MakeContext(1);
  Probe* made = MakeProbe();
  EXPECT_TRUE(made->readyAtAwake);
  EXPECT_EQ(made->serviceIdAtAwake, 1);

  // Built in one construction scope, the probe even before the context and its bindings.
  Probe* built = world.Build([&] {
    Probe* p = MakeProbe();
    world.CreateObject("Filler");
    return p;
  });
  EXPECT_TRUE(built->readyAtAwake);

  // The first world already had a context, so a fresh one shows that bindings made later in the
  // same scope are found. Awake has to wait until the function given to Build has made them.
  engine::World other;
  Probe* sameScope = other.Build([&] {
    Probe* p = other.CreateObject("ProbeObject")->AddComponent<Probe>();
    Hub* hub = other.CreateObject("Hub")->AddComponent<Hub>();
    other.CreateObject("SceneContext")->AddComponent<SceneContext>()->Install<Bindings>(2, hub);
    return p;
  });
  EXPECT_TRUE(sameScope->readyAtAwake);
  EXPECT_EQ(sameScope->serviceIdAtAwake, 2);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(InjectionTest, ObjectsMadeLaterAndUnderPersistentObjectsAreInjected) {
  MakeContext(1);
  SceneObject* keeper = world.CreateObject("Keeper");
  world.DontDestroyOnLoad(keeper);
  Step(3);
  Probe* later = MakeProbe();
  Probe* underKeeper = MakeProbe(keeper);
  engine::Templates::Register("InjectionTest.Probe", [](engine::World& w, SceneObject* parent, const auto&) {
    SceneObject* root = w.CreateObject("Templated", parent);
    w.CreateObject("Child", root)->AddComponent<Probe>();
    return root;
  });
  SceneObject* templated = engine::Templates::Instantiate(world, "InjectionTest.Probe");
  EXPECT_TRUE(later->readyAtAwake);
  // The probe sits on the child, so injection must reach below the template's root.
  EXPECT_TRUE(templated->transform().GetChild(0)->gameObject().GetComponent<Probe>()->readyAtAwake);
  EXPECT_TRUE(underKeeper->readyAtAwake) << "the persistent scene has no context: the active scene's serves";
  // An inactive object wakes, and is injected, when first switched on.
  SceneObject* sleeping = world.CreateObject("Sleeping");
  sleeping->SetActive(false);
  Probe* late = sleeping->AddComponent<Probe>();
  EXPECT_EQ(late->service, nullptr);
  sleeping->SetActive(true);
  EXPECT_TRUE(late->readyAtAwake);
}

TEST_F(InjectionTest, EachSceneLoadUsesItsOwnContext) {
  int loads = 0;
  world.RegisterScene(2, "Game", [&](engine::World& w, engine::Scene&) {
    // Counted first, so the first load installs service 1 and the second service 2; an id of 1
    // after the reload would mean the old bindings were used.
    ++loads;
    w.CreateObject("ProbeObject")->AddComponent<Probe>();
    Hub* hub = w.CreateObject("Hub")->AddComponent<Hub>();
    w.CreateObject("SceneContext")->AddComponent<SceneContext>()->Install<Bindings>(loads, hub);
  });
  world.LoadSceneNow(2);
  EXPECT_EQ(world.FindObjectOfType<Probe>()->serviceIdAtAwake, 1);
  world.LoadScene(2);
  Step();
  // Look the probe up again: the one from the first load went with its scene.
  Probe* reloaded = world.FindObjectOfType<Probe>();
  EXPECT_EQ(reloaded->serviceIdAtAwake, 2);
  EXPECT_TRUE(reloaded->readyAtAwake);
}

TEST_F(InjectionTest, MissingBindingsAreReportedByTypeAndObject) {
  auto* ctx = world.CreateObject("SceneContext")->AddComponent<SceneContext>();
  Service service{5};
  // Only the service is bound, so hub is the one required field that fails.
  ctx->container().Bind(&service);
  Probe* p = MakeProbe();
  EXPECT_EQ(p->service, &service);
  EXPECT_FALSE(p->hub);
  ASSERT_EQ(log.lines().size(), 1u) << "the optional field stays quiet";
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log.lines()[0].text,
            "Unable to resolve 'di_test.injection.Hub' while injecting 'di_test.injection.Probe' on "
            "'ProbeObject'.");
}

TEST_F(InjectionTest, OnceTheContextIsGoneRequiredFieldsAreReported) {
  SceneContext* ctx = MakeContext(1);
  world.Destroy(&ctx->gameObject());
  Step();
  Probe* p = MakeProbe();
  EXPECT_FALSE(p->readyAtAwake);
  // One error each for service and hub; the optional field adds none.
  EXPECT_EQ(log.Count("Unable to resolve"), 2);
}

// Unlike a world whose context was destroyed, one that never had a context leaves the fields alone
// and logs nothing.
TEST(InjectionUnused, AWorldWithoutContextsInjectsNothing) {
  engine::LogCapture log;
  engine::World world;
  Probe* p = world.CreateObject("ProbeObject")->AddComponent<Probe>();
  EXPECT_EQ(p->service, nullptr);
  EXPECT_TRUE(log.lines().empty());
}

// The shape of a signal listener: bus injected, subscribe on creation, unsubscribe when destroyed.
struct Entered {};
class Counter : public engine::Component, public engine::di::Injectable {
 public:
  engine::di::SignalBus* signalBus = nullptr;
  int count = 0;
  void Inject(engine::di::Injector& in) override { in.Field(signalBus); }
  void Awake() override {
    // Uses the bus at once, so injection must have come first and Entered must already be
    // declared.
    token_ = signalBus->Subscribe<Entered>([this] { ++count; });
  }
  // The handler captures this, so the subscription must end here; otherwise a later Fire would
  // call into a destroyed component.
  void OnDestroy() override { signalBus->Unsubscribe(token_); }

 private:
  engine::di::SignalBus::Token token_ = 0;
};

TEST_F(InjectionTest, InjectedSignalBusReachesListeners) {
  auto* ctx = world.CreateObject("SceneContext")->AddComponent<SceneContext>();
  engine::di::SignalBus& bus = engine::di::SignalBusInstaller::Install(ctx->container());
  // Must precede the counter, whose Awake subscribes; subscribing to an undeclared signal logs an
  // error.
  bus.DeclareSignal<Entered>();
  Counter* counter = world.CreateObject("Counter")->AddComponent<Counter>();
  bus.Fire<Entered>();
  EXPECT_EQ(counter->count, 1);
  world.Destroy(&counter->gameObject());
  Step();
  bus.Fire<Entered>();
  EXPECT_EQ(bus.SubscriberCount<Entered>(), 0u);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace di_test::injection
