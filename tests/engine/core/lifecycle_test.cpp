/*
 * Pins down the order in which the world calls component methods, and what creation, activation,
 * destruction, scene loads, timed calls and exceptions do to that order. Tracer components write
 * their calls into the fixture's list through gTrace, and the tests compare that list after
 * stepping frames. Destruction and LoadScene take effect at the end of a frame, so a Step stands
 * between such a request and the check of its result. Short tests of rotation, rounding and random
 * helpers are included too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {
using testing_support::WorldTest;

std::vector<std::string>* gTrace = nullptr;

// Appends its id and the callback name to the trace for the lifecycle methods it overrides.
struct Tracer : engine::Component {
  std::string id;
  explicit Tracer(std::string i) : id(std::move(i)) {}
  void Rec(const char* what) {
    // The fixture's list is destroyed before the base class's world, so callbacks that come after
    // TearDown must find a null pointer and record nothing.
    if (gTrace) gTrace->push_back(id + "." + what);
  }
  void Awake() override { Rec("Awake"); }
  void OnEnable() override { Rec("OnEnable"); }
  void Start() override { Rec("Start"); }
  void FixedUpdate() override { Rec("FixedUpdate"); }
  void Update() override { Rec("Update"); }
  void LateUpdate() override { Rec("LateUpdate"); }
  void OnDisable() override { Rec("OnDisable"); }
  void OnDestroy() override { Rec("OnDestroy"); }
};

class LifecycleTest : public WorldTest {
 protected:
  std::vector<std::string> trace;
  void SetUp() override { gTrace = &trace; }
  void TearDown() override { gTrace = nullptr; }
};

TEST_F(LifecycleTest, FirstFrameOrderAndStartsInCreationOrder) {
  // Makes a fixed step as long as a frame, so that the expected list holds one FixedUpdate per
  // component.
  world.clock().fixedDeltaTime = 1.0f / 60.0f;
  auto* a = world.CreateObject("a");
  a->AddComponent<Tracer>("a");
  auto* b = world.CreateObject("b");
  b->AddComponent<Tracer>("b");
  // Awake and OnEnable run inside AddComponent, while Start waits for the first frame. The frame
  // then completes each phase for both objects before the next phase begins.
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  trace.clear();
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update",
                                             "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ConstructionScopeDefersAwakeUntilFieldsAreSet) {
  int seenInAwake = -1;
  struct Configured : engine::Component {
    int value = 0;
    int* seen = nullptr;
    void Awake() override { *seen = value; }
  };
  // Outside Build, Awake would run within AddComponent and write through seen while it is still
  // null.
  world.Build([&] {
    auto* c = world.CreateObject("c")->AddComponent<Configured>();
    c->seen = &seenInAwake;
    c->value = 7;
  });
  EXPECT_EQ(seenInAwake, 7);
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivationOnly) {
  auto* o = world.CreateObject("o");
  o->SetActive(false);
  o->AddComponent<Tracer>("o");
  // Not even Awake runs while the object is inactive, although a whole frame passes.
  Step();
  EXPECT_TRUE(trace.empty());
  o->SetActive(true);
  o->SetActive(false);
  o->SetActive(true);
  // Awake appears once although the object is switched on twice. Start is missing because no frame
  // runs between the switches.
  EXPECT_EQ(trace, (std::vector<std::string>{"o.Awake", "o.OnEnable", "o.OnDisable", "o.OnEnable"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildren) {
  auto* parent = world.CreateObject("p");
  auto* child = world.CreateObject("c", parent);
  child->AddComponent<Tracer>("c");
  Step();
  trace.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag is untouched; it is inactive because of its parent.
  EXPECT_TRUE(child->activeSelf());
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredAndHandlesReadNullAfterwards) {
  auto* o = world.CreateObject("o");
  auto* t = o->AddComponent<Tracer>("o");
  auto* child = world.CreateObject("child", o);
  child->AddComponent<Tracer>("child");
  // Handles test false once their object is gone, which a raw pointer could not show.
  engine::Handle<engine::SceneObject> ho(o);
  engine::Handle<Tracer> ht(t);
  engine::Handle<engine::SceneObject> hc(child);
  Step();
  trace.clear();
  world.Destroy(o);
  EXPECT_TRUE(ho);  // still there until the frame ends
  EXPECT_TRUE(o->IsBeingDestroyed());
  EXPECT_TRUE(child->IsBeingDestroyed());
  Step();
  EXPECT_FALSE(ho);
  EXPECT_FALSE(ht);
  EXPECT_FALSE(hc);
  // It still updates in the frame it was destroyed in, then goes.
  std::vector<std::string> tail(trace.end() - 4, trace.end());
  // All OnDisable calls come before the first OnDestroy, and the parent comes before its child in
  // both.
  EXPECT_EQ(tail, (std::vector<std::string>{"o.OnDisable", "child.OnDisable", "o.OnDestroy", "child.OnDestroy"}));
}

TEST_F(LifecycleTest, TimedDestroyAndComponentDestroy) {
  auto* o = world.CreateObject("o");
  engine::Handle<engine::SceneObject> h(o);
  auto* t = o->AddComponent<Tracer>("t");
  engine::Handle<Tracer> ht(t);
  world.Destroy(t);
  Step();
  EXPECT_FALSE(ht);
  // Destroying a component leaves its object in place.
  EXPECT_TRUE(h);
  world.Destroy(o, 0.5f);
  // The delay is 0.5 s: after 0.4 s the object is still there, after 0.6 s in total it is gone.
  StepSeconds(0.4f);
  EXPECT_TRUE(h);
  StepSeconds(0.2f);
  EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrameBeforeItsUpdate) {
  struct Spawner : engine::Component {
    bool done = false;
    void Update() override {
      // Spawns once; otherwise a further Tracer would be added every frame.
      if (done) return;
      done = true;
      gameObject().AddComponent<Tracer>("late");
    }
  };
  world.CreateObject("s")->AddComponent<Spawner>();
  Step();
  // Added in the middle of Update, the component gets Start and LateUpdate in the same frame but
  // misses that frame's Update. Its first FixedUpdate and Update come in the next frame.
  EXPECT_EQ(trace, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.LateUpdate"}));
  trace.clear();
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, FixedStepsFollowTheAccumulator) {
  struct Counter : engine::Component {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
  };
  world.clock().fixedDeltaTime = 0.02f;
  auto* c = world.CreateObject("c")->AddComponent<Counter>();
  Step(10, 0.01f);  // 0.1 s
  // 0.1 s of frame time holds five steps of 0.02 s, one for every two frames.
  EXPECT_EQ(c->fixed, 5);
  // At scale 0 no time builds up, so ten more frames add no fixed step.
  world.clock().timeScale = 0;
  Step(10, 0.01f);
  EXPECT_EQ(c->fixed, 5);
}

TEST_F(LifecycleTest, ScenesUnloadButPersistentObjectsSurvive) {
  int built = 0;
  world.RegisterScene(1, "One", [&](engine::World& w, engine::Scene&) {
    ++built;
    w.CreateObject("scene-object");
  });
  world.RegisterScene(2, "Two", [&](engine::World& w, engine::Scene&) { w.CreateObject("two"); });
  world.LoadSceneNow(1);
  auto* keep = world.CreateObject("keep");
  // Takes the object out of the fate of scene 1, which would otherwise take it along when it
  // unloads.
  world.DontDestroyOnLoad(keep);
  engine::Handle<engine::SceneObject> hk(keep);
  engine::Handle<engine::SceneObject> hs(world.Find("scene-object"));
  ASSERT_TRUE(hs);
  world.LoadScene(2);
  EXPECT_EQ(world.activeScene().buildIndex(), 1);  // deferred to the end of the frame
  Step();
  EXPECT_EQ(world.activeScene().buildIndex(), 2);
  EXPECT_TRUE(hk);
  EXPECT_FALSE(hs);
  EXPECT_NE(world.Find("two"), nullptr);
  // Scene 1 was built by its own load alone; loading scene 2 did not run its builder again.
  EXPECT_EQ(built, 1);
}

TEST_F(LifecycleTest, FindObjectOfTypeSkipsInactiveUnlessAsked) {
  struct Marker : engine::Component {};
  auto* a = world.CreateObject("a");
  a->AddComponent<Marker>();
  a->SetActive(false);
  auto* b = world.CreateObject("b");
  auto* mb = b->AddComponent<Marker>();
  EXPECT_EQ(world.FindObjectOfType<Marker>(), mb);
  // With inactive objects included, the one created first is returned.
  EXPECT_EQ(world.FindObjectOfType<Marker>(true), a->GetComponent<Marker>());
  EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), 1u);
}

TEST_F(LifecycleTest, InvokeRunsOnScaledTimeAndCanBeCancelled) {
  struct Caller : engine::Component {
    int calls = 0;
    // Invoke finds a method by name, so the name has to be registered before it is used.
    void Awake() override { RegisterMethod("Ping", [this] { ++calls; }); }
  };
  auto* c = world.CreateObject("c")->AddComponent<Caller>();
  c->Invoke("Ping", 0.5f);
  EXPECT_TRUE(c->IsInvoking("Ping"));
  StepSeconds(0.45f);
  EXPECT_EQ(c->calls, 0);
  // 0.55 s have passed now, beyond the 0.5 s delay. The call runs once and is no longer pending.
  StepSeconds(0.1f);
  EXPECT_EQ(c->calls, 1);
  EXPECT_FALSE(c->IsInvoking("Ping"));
  c->Invoke("Ping", 0.1f);
  c->CancelInvoke("Ping");
  StepSeconds(0.5f);
  EXPECT_EQ(c->calls, 1);
  // Delays use scaled time, so a whole second of frames at scale 0 does not use up the 0.1 s.
  world.clock().timeScale = 0;
  c->Invoke("Ping", 0.1f);
  StepSeconds(1);
  EXPECT_EQ(c->calls, 1);
  engine::LogCapture log;
  // An unknown name is reported in the log and does not throw.
  c->Invoke("Missing", 0);
  EXPECT_TRUE(log.Contains("Missing"));
}

TEST_F(LifecycleTest, ReparentKeepsWorldPose) {
  auto* p = world.CreateObject("p");
  p->transform().SetLocalPosition({1, 2, 3});
  p->transform().SetLocalRotation(engine::Euler(0, 90, 0));
  auto* c = world.CreateObject("c");
  c->transform().SetPosition({1, 2, 5});
  c->SetParent(p);
  EXPECT_NEAR(c->transform().position().z, 5, 1e-4);
  // The world offset from parent to child is (0, 0, 2). The parent's local X axis points along
  // world -Z after the yaw, so the offset reads -2 on it.
  EXPECT_NEAR(c->transform().localPosition().x, -2, 1e-4);  // +Z of the world is -X of a parent yawed 90
  engine::Vec3 yawed = engine::Euler(0, 90, 0) * engine::vec::forward;
  EXPECT_NEAR(yawed.x, 1, 1e-5);
  EXPECT_NEAR(yawed.z, 0, 1e-5);
}

}  // namespace

namespace {
TEST(MathTest, EulerRoundTripsInZXYOrder) {
  engine::Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {45, 270, 5}, {350, 1, 179}};
  for (auto e : cases) {
    engine::Quat q = engine::Euler(e);
    engine::Quat back = engine::Euler(engine::EulerAngles(q));
    // Compares rotations instead of angles, since 350 may come back as -10. The absolute value is
    // needed because q and -q are the same rotation.
    EXPECT_NEAR(std::fabs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
  }
  // Halves round to the even neighbour: 2.5 goes to 2 and 3.5 to 4.
  EXPECT_EQ(engine::RoundToInt(2.5f), 2);
  EXPECT_EQ(engine::RoundToInt(3.5f), 4);
  EXPECT_EQ(engine::RoundToInt(-2.5f), -2);
}

TEST(RandomTest, SeededSequenceRepeatsAndRangesHold) {
  engine::Random::Seed(42);
  float a = engine::Random::value();
  int b = engine::Random::Range(0, 10);
  // Seeding again restarts the sequence, so the same calls in the same order give the same values.
  engine::Random::Seed(42);
  EXPECT_EQ(engine::Random::value(), a);
  EXPECT_EQ(engine::Random::Range(0, 10), b);
  for (int i = 0; i < 1000; ++i) {
    int r = engine::Random::Range(3, 6);
    // The integer range leaves out its upper bound, so 3, 4 and 5 can come up; the float range may
    // include its own.
    EXPECT_TRUE(r >= 3 && r < 6);
    float f = engine::Random::Range(-1.0f, 1.0f);
    EXPECT_TRUE(f >= -1.0f && f <= 1.0f);
  }
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  EXPECT_EQ(engine::Random::Range(2.0f, 1.0f), 2.0f);
}
}  // namespace

namespace {
// Faulty throws in both frames and is not switched off for it. The component created after it
// still gets its two updates, and the log gets one entry per throw, starting with the callback's
// name.
TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
  struct Faulty : engine::Component {
    void Update() override { throw std::out_of_range("no such currencyType"); }
  };
  struct Counter : engine::Component {
    int updates = 0;
    void Update() override { ++updates; }
  };
  engine::LogCapture log;
  world.CreateObject("f")->AddComponent<Faulty>();
  auto* c = world.CreateObject("c")->AddComponent<Counter>();
  Step(2);
  EXPECT_EQ(c->updates, 2);
  EXPECT_EQ(log.Count("Update: no such currencyType"), 2);
}
}  // namespace

namespace {
// The listener and the probe reach into the bus from their own OnDestroy, so all three OnDestroy
// calls must finish before any of the objects is freed.
TEST_F(LifecycleTest, ObjectsDestroyedTogetherAreStillThereForEachOthersOnDestroy) {
  struct Bus : engine::Component {
    int unsubscribed = 0;
  };
  struct Listener : engine::Component {
    Bus* bus = nullptr;  // owned by another object of the same scene
    void OnDestroy() override { bus->unsubscribed += 1; }
  };
  struct Probe : engine::Component {
    int* seen;
    Bus* bus;
    void OnDestroy() override { *seen = bus->unsubscribed; }
  };
  auto* bus = world.CreateObject("bus")->AddComponent<Bus>();
  auto* listener = world.CreateObject("listener")->AddComponent<Listener>();
  listener->bus = bus;
  int seen = -1;
  auto* probe = world.CreateObject("probe")->AddComponent<Probe>();
  probe->seen = &seen;
  probe->bus = bus;
  // The bus goes first on purpose, as freeing objects one by one would leave the other two with a
  // dangling pointer.
  world.Destroy(&bus->gameObject());
  world.Destroy(&listener->gameObject());
  world.Destroy(&probe->gameObject());
  Step();  // under AddressSanitizer a use after free would stop here
  // The listener was destroyed before the probe, so its increment from 0 to 1 is already there
  // when the probe reads the count.
  EXPECT_EQ(seen, 1);
}
}  // namespace
