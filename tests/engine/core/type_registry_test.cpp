#include <gtest/gtest.h>

#include <vector>

#include "WorldFixture.h"
#include "engine/core/SceneObject.h"

namespace {

struct Shape : engine::Component {};
struct Box : Shape {};
struct Ball : Shape {};
struct Unrelated : engine::Component {};
struct Tagged {  // an interface a component may also be
  virtual ~Tagged() = default;
};
struct TaggedBall : Ball, Tagged {};

class TypeRegistryTest : public testing_support::WorldTest {
 protected:
  template <class T>
  T* Add(const char* name) {
    return world.CreateObject(name)->AddComponent<T>();
  }
};

TEST_F(TypeRegistryTest, ABaseFindsItsDerivedTypesInTheOrderTheyWereAdded) {
  EXPECT_EQ(world.FindObjectOfType<Shape>(), nullptr);  // cached while empty
  auto* ball = Add<Ball>("ball");
  auto* box = Add<Box>("box");
  auto* ball2 = Add<Ball>("ball2");
  Add<Unrelated>("other");
  EXPECT_EQ(world.FindObjectOfType<Shape>(), ball);
  EXPECT_EQ(world.FindObjectsOfType<Shape>(), (std::vector<Shape*>{ball, box, ball2}));
  EXPECT_EQ(world.FindObjectsOfType<Box>(), (std::vector<Box*>{box}));

  auto* tagged = Add<TaggedBall>("tagged");  // a new concrete type after the queries were cached
  EXPECT_EQ(world.FindObjectsOfType<Ball>(), (std::vector<Ball*>{ball, ball2, tagged}));
  EXPECT_EQ(world.FindObjectOfType<Tagged>(), static_cast<Tagged*>(tagged));
}

TEST_F(TypeRegistryTest, InactiveDestroyingAndReturningTypesAreHandled) {
  auto* box = Add<Box>("box");
  auto* ball = Add<Ball>("ball");
  box->gameObject().SetActive(false);
  EXPECT_EQ(world.FindObjectOfType<Shape>(), ball);
  EXPECT_EQ(world.FindObjectOfType<Shape>(true), box);

  world.Destroy(&ball->gameObject());
  EXPECT_EQ(world.FindObjectOfType<Shape>(), nullptr);  // on its way out: not found
  EXPECT_EQ(world.FindObjectsOfType<Shape>(true), (std::vector<Shape*>{box}));
  world.Destroy(box);
  Step();
  EXPECT_EQ(world.FindObjectOfType<Shape>(true), nullptr);

  // A type whose every instance went, found again when it comes back, after the others.
  auto* box2 = Add<Box>("box2");
  auto* ball2 = Add<Ball>("ball2");
  EXPECT_EQ(world.FindObjectsOfType<Shape>(), (std::vector<Shape*>{box2, ball2}));
  EXPECT_EQ(world.componentCount(), 2u);
}

}  // namespace

namespace {
TEST_F(TypeRegistryTest, LookupsKeepTheirOrderWhileTheListsHoldGaps) {
  std::vector<Box*> boxes;
  for (int i = 0; i < 10; ++i) boxes.push_back(Add<Box>("box"));
  // A few go (the lists keep their gaps), then most of the rest (the lists close up).
  for (int gone : {2, 5, 7}) world.Destroy(&boxes[gone]->gameObject());
  Step();
  auto* late = Add<Box>("late");
  std::vector<Shape*> expected{boxes[0], boxes[1], boxes[3], boxes[4], boxes[6], boxes[8], boxes[9], late};
  EXPECT_EQ(world.FindObjectsOfType<Shape>(), expected);
  EXPECT_EQ(world.componentCount(), 8u);
  for (int gone : {0, 1, 3, 4, 6}) world.Destroy(boxes[gone]);
  Step();
  EXPECT_EQ(world.FindObjectOfType<Box>(), boxes[8]);
  EXPECT_EQ(world.FindObjectsOfType<Shape>(), (std::vector<Shape*>{boxes[8], boxes[9], late}));
  EXPECT_EQ(world.componentCount(), 3u);
}
}  // namespace
