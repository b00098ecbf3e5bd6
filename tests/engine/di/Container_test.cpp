/*
 * Checks how engine::di::Container keys, owns and reports bindings. Lookups go by type and
 * optional id; shared pointers are kept alive by the container, while components are held weakly
 * and read as null once destroyed. Failed Resolve calls and repeated bindings go to the log, which
 * LogCapture collects.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"

namespace di_test {
namespace {

using engine::di::Container;

struct IShop {
  virtual ~IShop() = default;
};
struct Shop : IShop {};
struct Config {
  int value = 0;
};
class Marker : public engine::Component {};

TEST(Container, ResolvesByTypeAndIdAsBound) {
  Container c;
  Shop shop;
  Config low{1}, high{2};
  // The explicit type makes IShop the key; Shop itself stays unbound.
  c.Bind<IShop>(&shop);
  c.Bind(&low, "low");
  c.Bind(&high, "high");
  EXPECT_EQ(c.Resolve<IShop>(), &shop);
  EXPECT_EQ(c.TryResolve<Shop>(), nullptr) << "bound as the interface only";
  EXPECT_EQ(c.Resolve<Config>("low")->value, 1);
  EXPECT_EQ(c.Resolve<Config>("high")->value, 2);
  EXPECT_EQ(c.TryResolve<Config>(), nullptr) << "an id binding is not the plain binding";
  // A container resolves itself without being bound.
  EXPECT_EQ(c.Resolve<Container>(), &c);
}

TEST(Container, OwnsSharedInstancesAndHoldsSceneObjectsWeakly) {
  std::weak_ptr<Config> watch;
  engine::World world;
  {
    Container c;
    auto config = std::make_shared<Config>(Config{7});
    watch = config;
    // Moving leaves the container with the only strong reference, so watch shows when it lets go.
    c.Bind(std::move(config));
    EXPECT_EQ(c.Resolve<Config>()->value, 7);

    auto* marker = world.CreateObject("Marker")->AddComponent<Marker>();
    c.Bind(marker);
    EXPECT_EQ(c.Resolve<Marker>(), marker);
    world.Destroy(&marker->gameObject());
    // Lets the destruction finish before the lookup.
    world.Step(1.0f / 60);
    EXPECT_EQ(c.TryResolve<Marker>(), nullptr) << "a destroyed component reads as missing";
    EXPECT_FALSE(watch.expired());
  }
  EXPECT_TRUE(watch.expired());
}

// The interface is not the first base, so its pointer differs from the component's.
struct IPass {
  virtual ~IPass() = default;
  virtual int Pass() = 0;
};
class Hub : public engine::Component, public IPass {
 public:
  int Pass() override { return 3; }
};

TEST(Container, BindsAComponentAsItsInterfaceWeakly) {
  engine::World world;
  Container c;
  auto* hub = world.CreateObject("Hub")->AddComponent<Hub>();
  c.BindAs<IPass>(hub);
  // The cast moves the pointer to the IPass part of hub, which is the address the container must
  // return.
  ASSERT_EQ(c.Resolve<IPass>(), static_cast<IPass*>(hub));
  EXPECT_EQ(c.Resolve<IPass>()->Pass(), 3);
  EXPECT_EQ(c.TryResolve<Hub>(), nullptr) << "bound as the interface only";
  world.Destroy(&hub->gameObject());
  world.Step(1.0f / 60);
  EXPECT_EQ(c.TryResolve<IPass>(), nullptr) << "a destroyed component reads as missing, not dangling";
}

TEST(Container, ErrorsNameTheTypeAndKeepTheFirstBinding) {
  engine::LogCapture log;
  Container c;
  Config first{1}, second{2};
  c.Bind(&first);
  // The second binding is refused and logged, so the value stays 1.
  c.Bind(&second);
  EXPECT_EQ(c.Resolve<Config>()->value, 1);
  EXPECT_TRUE(log.Contains("There is already a binding for 'di_test.(anonymous namespace).Config'"));

  // Nothing was bound for this type and id, so Resolve returns null and logs both names.
  EXPECT_EQ(c.Resolve<Shop>("main"), nullptr);
  EXPECT_TRUE(log.Contains("Unable to resolve 'di_test.(anonymous namespace).Shop' with id 'main'"));
}

}  // namespace
}  // namespace di_test
