/*
 * Checks that switching a parent on reaches all its children even when some of them leave it from
 * inside OnEnable. Pieces are created under an inactive course, some with a new parent to move to,
 * and the course is then activated. They report through a global pointer to the fixture's list,
 * which is valid between SetUp and TearDown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/SceneObject.h"

namespace {

std::vector<std::string>* gEnabled = nullptr;

// Records its name when enabled, then moves if it was given a new parent. OnEnable does not check
// gEnabled, so a piece must not be enabled outside a running test.
struct Piece : engine::Component {
  engine::SceneObject* moveTo = nullptr;  // re-parented there when first enabled
  void OnEnable() override {
    gEnabled->push_back(name());
    // Clears moveTo before re-parenting, so a further OnEnable cannot move the piece again.
    if (auto* to = std::exchange(moveTo, nullptr)) gameObject().SetParent(to);
  }
};

class ActivationTest : public testing_support::WorldTest {
 protected:
  std::vector<std::string> enabled;
  engine::SceneObject* course = world.CreateObject("course");
  engine::SceneObject* level = world.CreateObject("level");
  void SetUp() override { gEnabled = &enabled; }
  void TearDown() override { gEnabled = nullptr; }
  Piece* AddPiece(const char* name) { return world.CreateObject(name, course)->AddComponent<Piece>(); }
};

// Loose course pieces move under the level when they come alive; their siblings must still
// be activated, whichever of them moves.
TEST_F(ActivationTest, ChildrenThatReparentInOnEnableDoNotHideTheirSiblings) {
  struct Case {
    const char* name;
    // One flag per piece: true sends that piece to level.
    std::vector<bool> moves;
  };
  const Case cases[] = {{"first moves", {true, false, false}},
                        {"every one moves", {true, true, true}},
                        {"middle moves", {false, true, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The course goes off first, so that the pieces are not enabled as they are created and moveTo
    // can still be set.
    course->SetActive(false);
    std::vector<Piece*> pieces;
    for (std::size_t i = 0; i < c.moves.size(); ++i) {
      pieces.push_back(AddPiece(("p" + std::to_string(i)).c_str()));
      if (c.moves[i]) pieces.back()->moveTo = level;
    }
    enabled.clear();
    // Walking the live child list by index would fail here: once p0 leaves, p1 slides into slot 0
    // and is skipped.
    course->SetActive(true);
    EXPECT_EQ(enabled, (std::vector<std::string>{"p0", "p1", "p2"}));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_TRUE(pieces[i]->gameObject().activeInHierarchy()) << i;
      EXPECT_EQ(pieces[i]->gameObject().parent(), c.moves[i] ? level : course) << i;
      world.Destroy(&pieces[i]->gameObject());
    }
    // Ends the frame, so the destroyed pieces are gone before the next case switches the course
    // again.
    Step();
  }
}

}  // namespace
