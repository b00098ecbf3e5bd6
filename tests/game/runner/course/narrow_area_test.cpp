// Narrow road stretches switch the drag clamps for the player only, once per detector; the
// runner camera stays put on levels without a wide-road helper.
#include "RunnerFixture.h"
#include "game/foundation/Keys.h"
#include "game/runner/course/NarrowArea.h"
#include "game/runner/player/RunnerCam.h"

namespace {

using testing_support::RunnerTest;

// Wires two trigger detectors to one narrow area, as entry and exit, and calls their trigger
// handlers directly with either the player's collider or a stranger's. The tests read the result
// from the swerve controller, whose current clamps should point to the area's own markers after
// the entry and to the initial ones after the exit. A detector's collider shows whether it can
// still act. The camera test stands apart and uses no detector.
class NarrowAreaTest : public RunnerTest {
 protected:
  NarrowArea* area = nullptr;
  NarrowAreaDetector* entry = nullptr;
  NarrowAreaDetector* exit = nullptr;
  void SetUp() override {
    RunnerTest::SetUp();
    auto* obj = world.CreateObject("NarrowArea");
    area = obj->AddComponent<NarrowArea>();
    area->minClampTr = world.CreateObject("NarrowMin", obj);
    area->maxClampTr = world.CreateObject("NarrowMax", obj);
    // The lambda captures this and reads entry only when it fires, since entry is not assigned
    // until Detector has returned.
    entry = Detector("Entry", [this] { area->NarrowAreaOnEnter(*entry); });
    exit = Detector("Exit", [this] { area->NarrowAreaOnExit(*exit); });
  }
  NarrowAreaDetector* Detector(const char* name, std::function<void()> wired) {
    auto* obj = world.CreateObject(name);
    obj->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* d = obj->AddComponent<NarrowAreaDetector>();
    d->onTriggerEnter.AddListener(std::move(wired));
    return d;
  }
  engine::Collider& Other(const char* tag) {
    auto* obj = world.CreateObject("Toucher");
    obj->SetTag(tag);
    return *obj->AddComponent<engine::BoxCollider>();
  }
};

TEST_F(NarrowAreaTest, OnlyThePlayerSwitchesTheClampsAndEachDetectorActsOnce) {
  SwerveTouchController& swerve = *runner.swerve;
  // A stranger must not use up the detector, or the player arriving later would keep the wide
  // clamps.
  entry->OnTriggerEnter(Other(Keys::TAG_UNTAGGED));
  EXPECT_EQ(swerve.currentMinClampTR.get(), swerve.initMinClampTR.get());
  EXPECT_TRUE(entry->GetComponent<engine::Collider>()->enabled());  // still armed

  entry->OnTriggerEnter(*player().playerCollider);
  EXPECT_EQ(swerve.currentMinClampTR.get(), area->minClampTr.get());
  EXPECT_EQ(swerve.currentMaxClampTR.get(), area->maxClampTr.get());
  EXPECT_FALSE(entry->GetComponent<engine::Collider>()->enabled());

  exit->OnTriggerEnter(*player().playerCollider);
  EXPECT_EQ(swerve.currentMinClampTR.get(), swerve.initMinClampTR.get());
  EXPECT_FALSE(exit->GetComponent<engine::Collider>()->enabled());
}

TEST_F(NarrowAreaTest, TheRunnerCameraStaysPutWithoutAWideRoadHelper) {
  auto* rig = world.CreateObject("Rig");
  rig->transform().SetLocalPosition({0, 1, 2});
  auto* cam = rig->AddComponent<RunnerCam>();
  cam->gameCamDefZoomTr = world.CreateObject("Def");
  cam->gameCamMaxZoomTr = world.CreateObject("Max");
  // Set well away from the rig's own place, so any zoom that did happen would show in the position
  // checked below.
  cam->gameCamMaxZoomTr->transform().SetLocalPosition({0, 5, -5});
  cam->SetCameraZoom();
  EXPECT_EQ(rig->transform().localPosition(), engine::Vec3(0, 1, 2));
}

}  // namespace
