/*
 * Spawns reward icons through SpawnItem and follows them in stepped time on a test canvas. The
 * fixture supplies what a spawn works with: an icon template, a tagged main camera, and a counter
 * for the icon to fly to. One test traces a whole flight with the time scale at 0; the other
 * covers a type without a template and an undefined type.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "game/ui/CurrencyTextPointers.h"
#include "game/ui/UIFeedbackManager.h"
#include "support/UiFixture.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using UIFeedbackSystem::ItemType;
using UIFeedbackSystem::UIFeedbackManager;

class UIFeedbackManagerTest : public testing_support::UiTest {
 protected:
  UIFeedbackManager* feedback = nullptr;
  SceneObject* diamondCounter = nullptr;

  void SetUp() override {
    UiTest::SetUp();
    engine::Templates::Register("DiamondFlyIcon",
                                [](engine::World& w, SceneObject* parent, const nlohmann::json&) {
                                  SceneObject* icon = engine::ui::CreateUIObject(w, "DiamondFlyIcon", parent);
                                  icon->AddComponent<engine::ui::Image>()->SetSprite("Diamond");
                                  return icon;
                                });
    SceneObject* cam = world.CreateObject("Main Camera");
    cam->SetTag(engine::camera::kMainCameraTag);
    cam->AddComponent<engine::camera::Camera>();

    engine::ui::Canvas* canvas = MakeCanvas();
    diamondCounter = MakeRect("DiamondCounter", Obj(canvas), {{-300, 800}});
    SceneObject* holder = MakeRect("Feedback", Obj(canvas));
    feedback = holder->AddComponent<UIFeedbackManager>();
    feedback->diamondTextPointer = diamondCounter->AddComponent<DiamondTextPointer>();
    feedback->itemList = {{ItemType::Diamond, {"DiamondFlyIcon"}}};
  }
  // The time scale is set through a static call, not on the fixture's world, so the 0 of the
  // flight test is put back to 1 for whatever runs next.
  void TearDown() override { engine::Time::SetTimeScale(1); }
};

TEST_F(UIFeedbackManagerTest, OneIconFliesIntoItsCounterAndIsGoneAfterSevenTenthsAlsoWhilePaused) {
  engine::Time::SetTimeScale(0);
  feedback->SpawnItem({0, 0, 10}, ItemType::Diamond);  // straight ahead: the screen's centre
  SceneObject* icon = world.Find("DiamondFlyIcon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->parent(), diamondCounter);
  testing_support::ExpectNear(Vec3(ScreenRectOf(icon).center(), 0), Vec3(540, 960, 0), 1e-2f);
  EXPECT_EQ(icon->transform().localScale(), Vec3(0.5f));

  StepSeconds(0.3f);
  testing_support::ExpectNear(icon->transform().localScale(), Vec3(1), 1e-3f);
  StepSeconds(0.2f);
  // The icon is a child of the counter, so an anchored position of 0 means it has arrived, here
  // after 0.3 + 0.2 = 0.5 s. It must still exist at 0.65 s and be gone by 0.75 s.
  testing_support::ExpectNear(Rt(icon)->anchoredPosition(), Vec2(0), 1e-2f);
  StepSeconds(0.15f);
  EXPECT_NE(world.Find("DiamondFlyIcon"), nullptr);
  StepSeconds(0.1f);
  EXPECT_EQ(world.Find("DiamondFlyIcon"), nullptr);
}

TEST_F(UIFeedbackManagerTest, TypesWithoutATemplateShowNothingAndUndefinedTypesAreRefused) {
  feedback->currencyTextPointer = diamondCounter->AddComponent<CurrencyTextPointer>();
  std::size_t before = world.componentCount();
  // itemList holds only a Diamond entry, so this spawn must leave the component count unchanged.
  feedback->SpawnItem({0, 0, 10}, ItemType::Currency);
  EXPECT_EQ(world.componentCount(), before);
  try {
    feedback->SpawnItem({0, 0, 10}, static_cast<ItemType>(7));
    ADD_FAILURE() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "itemType");
  }
}

}  // namespace
