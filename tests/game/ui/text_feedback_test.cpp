/*
 * Runs floating feedback texts from launch to destruction and checks place, size, colour and
 * timing on the way. One template holds a world text and a canvas text; each ApplyFeedback call
 * fills one of them and hides the other side. The feedback object destroys itself at the end of
 * its course, so the tests watch it through a Handle and touch the text pointers only while it
 * lives.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/ui/Text.h"
#include "game/ui/TextFeedback.h"
#include "support/UiFixture.h"

namespace {
using engine::Vec2;
using engine::Vec3;
using engine::ui::Text;
using testing_support::ExpectNear;

class TextFeedbackTest : public testing_support::UiTest {
 protected:
  engine::camera::Camera* MakeMainCamera(Vec3 position) {
    auto* obj = world.CreateObject("Main Camera");
    obj->SetTag(engine::camera::kMainCameraTag);
    obj->transform().SetPosition(position);
    return obj->AddComponent<engine::camera::Camera>();
  }

  // The template: a world text under a world-space canvas and a canvas text under an overlay canvas.
  TextFeedback* MakeFeedback() {
    // The durations are 1 s, so elapsed times in the tests read directly as fractions of the
    // course. The canvas is made on its own and then moved under the root, which makes both texts
    // part of one object tree.
    return world.Build([&] {
      auto* root = world.CreateObject("TextFeedback");
      auto* feedback = root->AddComponent<TextFeedback>();
      auto* worldCanvas = engine::ui::CreateUIObject(world, "WorldCanvas", root);
      worldCanvas->AddComponent<engine::ui::Canvas>()->SetRenderMode(engine::ui::RenderMode::WorldSpace);
      feedback->worldText = engine::ui::CreateUIObject(world, "WorldText", worldCanvas)->AddComponent<Text>();
      auto* canvasPart = Obj(MakeCanvas("FeedbackCanvas"));
      canvasPart->SetParent(root);
      feedback->canvasText = MakeRect("CanvasText", canvasPart)->AddComponent<Text>();
      feedback->duration = 1;
      feedback->startSize = 1;
      feedback->maxSize = 2;
      feedback->startOffset = {0, 1, 0};
      feedback->canvasDuration = 1;
      return feedback;
    });
  }
};

TEST_F(TextFeedbackTest, WorldTextFacesTheCameraRisesAndIsBiggestHalfway) {
  MakeMainCamera({0, 0, -10});
  TextFeedback* feedback = MakeFeedback();
  engine::Handle<TextFeedback> alive(feedback);
  Text* text = feedback->worldText.get();
  feedback->ApplyFeedbackFromWordSpace("LEVEL UP!", {0, 0, 0}, engine::Color::Green());

  EXPECT_EQ(text->text(), "LEVEL UP!");
  EXPECT_EQ(text->color(), engine::Color::Green());
  EXPECT_TRUE(text->enableAutoSizing());
  EXPECT_EQ(text->fontSizeMin(), 1);
  EXPECT_EQ(text->fontSizeMax(), 5);
  EXPECT_EQ(text->alignment(), engine::ui::TextAnchor::MiddleCenter);
  ExpectNear(Rt(text)->sizeDelta(), Vec2(5, 2));
  // The world variant switches off the whole overlay canvas, whereas the canvas variant switches
  // off the world text itself.
  EXPECT_FALSE(feedback->canvasText->gameObject().parent()->activeSelf());
  // The text sits at the origin and the camera at z = -10, so facing it means looking along -z.
  ExpectNear(feedback->transform().forward(), {0, 0, -1});
  ExpectNear(text->transform().position(), {0, 1, 0});

  float biggest = 0, biggestAt = 0, lastY = 0;
  // Stops just short of the one-second end while recording the largest scale and its time; alive
  // is tested again after the Step because the object may vanish in that very frame.
  while (alive && world.clock().time < 0.99) {
    Step();
    if (!alive) break;  // the text went with its feedback object
    const float s = text->transform().localScale().x;
    if (s > biggest) biggest = s, biggestAt = static_cast<float>(world.clock().time);
    lastY = text->transform().position().y;
  }
  EXPECT_NEAR(biggest, 2, 1e-3f);
  EXPECT_NEAR(biggestAt, 0.5f, 1.5f * kDt);
  // It started at y = 1, so it climbs by nearly 3 units.
  EXPECT_GT(lastY, 3.9f);
  StepSeconds(0.05f);
  EXPECT_FALSE(alive);
}

// The fade waits real seconds; the growth and the rise go by game time.
TEST_F(TextFeedbackTest, WorldTextFadesOnRealTimeAndEndsOnGameTime) {
  for (float timeScale : {1.0f, 0.5f}) {
    SCOPED_TRACE(timeScale);
    world.clock().timeScale = timeScale;
    TextFeedback* feedback = MakeFeedback();
    engine::Handle<TextFeedback> alive(feedback);
    Text* text = feedback->worldText.get();
    feedback->ApplyFeedbackFromWordSpace("- POWER", {0, 0, 0}, engine::Color::Red());

    StepSeconds(0.49f);
    EXPECT_EQ(text->alpha(), 1);
    StepSeconds(0.05f);
    EXPECT_LT(text->alpha(), 1);
    const float gameEnd = 1.0f / timeScale;  // real seconds until one game second has passed
    // At time scale 0.5 the course lasts 2 real seconds: 0.54 have passed, 1.41 more give 1.95 and
    // it still lives, and the last 0.1 gives 2.05. At scale 1 the same checks fall at 0.95 and
    // 1.05.
    StepSeconds(gameEnd - 0.54f - 0.05f);
    EXPECT_TRUE(alive);
    StepSeconds(0.1f);
    EXPECT_FALSE(alive);
  }
}

TEST_F(TextFeedbackTest, WorldTextWithoutACameraStillRunsItsCourse) {
  TextFeedback* feedback = MakeFeedback();
  engine::Handle<TextFeedback> alive(feedback);
  feedback->ApplyFeedbackFromWordSpace("LEVEL UP!", {2, 0, 0}, engine::Color::White());
  // With no camera to face, the rotation stays at zero, and the place is still the given point
  // plus startOffset.
  ExpectNear(feedback->transform().eulerAngles(), {0, 0, 0});
  ExpectNear(feedback->worldText->transform().position(), {2, 1, 0});
  StepSeconds(1.05f);
  EXPECT_FALSE(alive);
}

TEST_F(TextFeedbackTest, CanvasTextSpawnsAtTheClampPointPunchesRisesAndShrinksAway) {
  auto* cam = MakeMainCamera({0, 0, -10});
  // The runner's swerve controller, as the scene binds it.
  struct Clamp : ISwerveClampPoint {
    Vec3 CurrentMaxClampPosition() const override { return {1, 2, 3}; }
  } clamp;
  TextFeedback* feedback = MakeFeedback();
  feedback->swerveClampPoint = &clamp;
  engine::Handle<TextFeedback> alive(feedback);
  Text* text = feedback->canvasText.get();
  const Vec3 spawnSize{2, 2, 2};
  feedback->ApplyFeedbackFromCanvas("x5", engine::Color::Yellow(), spawnSize, 0.5f, {0, 1, 0});

  EXPECT_FALSE(feedback->worldText->gameObject().activeSelf());
  EXPECT_EQ(text->text(), "x5");
  EXPECT_EQ(text->fontSizeMin(), 18);
  EXPECT_EQ(text->fontSizeMax(), 72);
  ExpectNear(Rt(text)->sizeDelta(), Vec2(300, 300));
  // The clamp point {1, 2, 3} plus the offset {0, 1, 0} passed above.
  const Vec3 screen = cam->WorldToScreenPoint({1, 3, 3});
  // Depth is dropped, as only the place on the screen matters.
  ExpectNear(Vec2(text->transform().position()), Vec2(screen), 1e-2f);
  ExpectNear(text->transform().localScale(), spawnSize);
  const float startY = Rt(text)->anchoredPosition().y;

  StepSeconds(0.1f);
  EXPECT_GT(text->transform().localScale().x, 2);  // punched out by up to 2 * 0.5
  StepSeconds(0.2f);
  // The punch is over by 0.3 s, back at the spawn size and not at 1.
  ExpectNear(text->transform().localScale(), spawnSize);
  StepSeconds(0.2f);
  // Half of the 150 unit rise at 0.5 s, half of canvasDuration.
  EXPECT_NEAR(Rt(text)->anchoredPosition().y, startY + 75, 1e-2f);
  StepSeconds(0.5f);
  EXPECT_NEAR(Rt(text)->anchoredPosition().y, startY + 150, 1e-3f);
  // The checks at 1.19 and 1.22 s bracket the end: after the 1 s rise the text takes about 0.2 s
  // more to shrink away.
  StepSeconds(0.19f);
  EXPECT_TRUE(alive);
  StepSeconds(0.03f);
  EXPECT_FALSE(alive);
}

}  // namespace
