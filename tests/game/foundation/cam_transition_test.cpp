/*
 * Checks how the handler moves the view between cameras, by switching virtual cameras on and off
 * for the brain to blend, or by tweening a standard camera to a marker. The fixture builds a
 * tagged main camera with a brain and a set of listed cameras at distinct places. Tests request a
 * camera by id, step the world, then compare the handler's current camera, the brain's live camera
 * and the main camera's position. Lists and references are filled inside world.Build, because the
 * handler acts on them when it is created.
 */
#include "game/foundation/CamTransitionHandler.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/foundation/CamTransitionTrigger.h"
#include "support/WorldFixture.h"

namespace {

using engine::Vec3;
using engine::camera::BlendStyle;
using engine::camera::CameraBrain;
using engine::camera::VirtualCamera;

// A main camera with a brain, and one virtual camera per game camera id, each keeping
// its own pose at its own place, listed in the handler.
class CamTransitionTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine::SceneObject* main = world.CreateObject("Main Camera");
    main->SetTag(engine::camera::kMainCameraTag);
    main->AddComponent<engine::camera::Camera>();
    brain = main->AddComponent<CameraBrain>();
  }

  // Keeping position and rotation makes the camera's pose equal its transform, so a test can
  // compare the main camera with the target's transform directly.
  VirtualCamera* MakeCam(const std::string& name, Vec3 position) {
    engine::SceneObject* obj = world.CreateObject(name);
    obj->transform().SetPosition(position);
    auto* cam = obj->AddComponent<VirtualCamera>();
    cam->body = VirtualCamera::Body::KeepPosition;
    cam->aim = VirtualCamera::Aim::KeepRotation;
    return cam;
  }

  // Joins the ids of two tables: the game transitions, which carry their own blend, and the
  // onboarding cameras, which are bare ids.
  std::vector<std::string> AllIds() const {
    std::vector<std::string> ids;
    for (const auto& t : CameraIds::GameTransitions) ids.push_back(t.camId);
    for (const char* id : CameraIds::OnboardingCams) ids.push_back(id);
    return ids;
  }

  // Handler built the way the scene wires it: lists set before creation.
  CamTransitionHandler* MakeHandler(bool wireBrain = true) {
    return world.Build([&] {
      float x = 0;
      // Cameras stand 10 units apart along x, starting at 10, so a position tells which camera is
      // being shown.
      for (const std::string& id : AllIds()) cams[id] = MakeCam(id, {x += 10, 0, 0});
      auto* h = world.CreateObject("CamTransitionHandler")->AddComponent<CamTransitionHandler>();
      for (const std::string& id : AllIds()) h->allVirtualCameras.push_back({id, cams[id]});
      // Left unwired, the handler has to find the brain by itself.
      if (wireBrain) h->cameraBrain = brain;
      return h;
    });
  }

  // Counts listed cameras whose own object is switched on. Each entry must hold a camera, since it
  // is dereferenced unchecked.
  int ActiveListedCount(const CamTransitionHandler& h) const {
    int n = 0;
    for (const auto& info : h.allVirtualCameras) n += info.virtualCamera->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
  Vec3 MainPosition() const { return brain->transform().position(); }

  CameraBrain* brain = nullptr;
  std::map<std::string, VirtualCamera*> cams;
  engine::LogCapture log;
};

// Compares by component with a small tolerance, because blended and tweened positions are computed
// in floating point.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(CamTransitionTest, CreationSwitchesEveryListedCameraOff) {
  CamTransitionHandler* h = MakeHandler();
  EXPECT_EQ(ActiveListedCount(*h), 0);
  // No default camera is wired here, so nothing becomes current until the first request.
  EXPECT_EQ(h->currentVirtualCam.get(), nullptr);
  EXPECT_TRUE(brain->gameObject().activeSelf());
  EXPECT_FALSE(log.Contains("There is no CameraBrain on scene!"));
}

TEST_F(CamTransitionTest, EveryGameCameraIdGoesLiveWithItsCallersBlend) {
  CamTransitionHandler* h = MakeHandler();
  // Onboarding ids have no blend of their own, so they are given 1.5 s and the shared onboarding
  // style, which lets one loop cover both tables.
  std::vector<CamTransitionBlend> transitions(CameraIds::GameTransitions.begin(),
                                              CameraIds::GameTransitions.end());
  for (const char* id : CameraIds::OnboardingCams)
    transitions.push_back({id, 1.5f, CameraIds::OnboardingBlendStyle});
  // Start from a live camera so that every switch has something to blend from.
  h->CamTransitionVirtual("OnboardingForestArenaCam", 0, BlendStyle::Cut);
  Step();

  for (const CamTransitionBlend& t : transitions) {
    SCOPED_TRACE(t.camId);
    VirtualCamera* target = cams.at(t.camId);
    // The position must be read before the request, as it is the pose that the blend's first frame
    // is compared with.
    Vec3 before = MainPosition();
    h->CamTransitionVirtual(t);
    Step();

    EXPECT_EQ(h->currentVirtualCam.get(), target);
    EXPECT_EQ(h->GetActiveVirtualCamera(), target);
    // Exactly one listed camera stays on, so the handler has to switch the outgoing one off as
    // well as the target on.
    EXPECT_EQ(ActiveListedCount(*h), 1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), target);
    // Each request writes its style and time into the brain's default blend, so the last request's
    // values remain there.
    EXPECT_EQ(brain->defaultBlend.style, t.blendStyle);
    EXPECT_FLOAT_EQ(brain->defaultBlend.time, t.transitionTime);
    // A zero time and a cut both mean an immediate switch, so the target's pose is expected after
    // a single step.
    if (t.transitionTime <= 0 || t.blendStyle == BlendStyle::Cut) {
      EXPECT_FALSE(brain->IsBlending());
      ExpectNear(MainPosition(), target->transform().position());
    } else {
      EXPECT_TRUE(brain->IsBlending());
      ExpectNear(MainPosition(), before);  // a blend's first frame shows the outgoing pose
      // Waiting out the blend, with two spare frames, also makes the next turn of the loop start
      // from a settled camera.
      StepSeconds(t.transitionTime + 2 * kDt);
      EXPECT_FALSE(brain->IsBlending());
      ExpectNear(MainPosition(), target->transform().position());
    }
  }
}

TEST_F(CamTransitionTest, MissingIdWarnsAndKeepsTheLiveCamera) {
  CamTransitionHandler* h = MakeHandler();
  h->CamTransitionVirtual(CameraIds::HubCam);
  Step();
  h->CamTransitionVirtual("hubcam", 1, BlendStyle::Linear);  // ids match case and all
  Step();
  EXPECT_TRUE(log.Contains("There is no virtual camera assign for => 'hubcam'"));
  // The lookup fails before anything is switched, so HubCam stays live.
  EXPECT_EQ(brain->ActiveVirtualCamera(), cams.at("HubCam"));
  EXPECT_EQ(brain->defaultBlend.style, BlendStyle::EaseIn);  // untouched by the failed request
}

TEST_F(CamTransitionTest, LaterEntryWinsWhenTwoShareAnId) {
  CamTransitionHandler* h = MakeHandler();
  VirtualCamera* second = world.Build([&] { return MakeCam("second startCam", {0, 50, 0}); });
  // The entry is added after creation, which works because the ids are looked up in the list at
  // the time of the call.
  h->allVirtualCameras.push_back({"startCam", second});
  EXPECT_EQ(h->GetVirtualCameraById("startCam"), second);
  h->CamTransitionVirtual(CameraIds::StartCam);
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), second);
  // Only the winning entry is switched on; the earlier camera with the same id stays off.
  EXPECT_FALSE(cams.at("startCam")->gameObject().activeSelf());
  EXPECT_EQ(h->GetVirtualCameraById("nothing"), nullptr);
}

TEST_F(CamTransitionTest, UnlistedDefaultCameraStaysOnBesideEveryTarget) {
  VirtualCamera* fallback = world.Build([&] { return MakeCam("Default", {0, 0, -30}); });
  // The fallback is not in the list, so requests leave it on. Its lower priority is what lets a
  // listed camera win while both are active.
  fallback->priority = 5;  // below the listed cameras
  CamTransitionHandler* h = world.Build([&] {
    float x = 0;
    for (const char* id : {"startCam", "defaultCam", "levelEndCam"}) cams[id] = MakeCam(id, {x += 10, 0, 0});
    auto* handler = world.CreateObject("Handler")->AddComponent<CamTransitionHandler>();
    for (const char* id : {"startCam", "defaultCam", "levelEndCam"})
      handler->allVirtualCameras.push_back({id, cams[id]});
    handler->cameraBrain = brain;
    handler->defaultVirtualCam = fallback;
    return handler;
  });
  Step();
  // With a default camera wired, creation makes it current without any request.
  EXPECT_EQ(h->currentVirtualCam.get(), fallback);
  EXPECT_EQ(brain->ActiveVirtualCamera(), fallback);

  for (const CamTransitionBlend& t : {CameraIds::StartCam, CameraIds::DefaultCam, CameraIds::LevelEndCam}) {
    h->CamTransitionVirtual(t);
    Step();
    // Had the fallback been switched off with the outgoing cameras, nothing would be left to fall
    // back to.
    EXPECT_TRUE(fallback->gameObject().activeSelf()) << t.camId;
    EXPECT_EQ(brain->ActiveVirtualCamera(), cams.at(t.camId));
  }
}

TEST_F(CamTransitionTest, BrainIsFoundWhenNotWiredAfterTheModeCheckWarned) {
  CamTransitionHandler* h = MakeHandler(false);
  // The missing brain is reported while the handler is being created, yet by the end of creation
  // the reference is filled in.
  EXPECT_TRUE(log.Contains("There is no CameraBrain on scene! Please assign a new CameraBrain"));
  EXPECT_EQ(h->cameraBrain.get(), brain);
  // The earlier warning has to be cleared, or the check after the request would find that one.
  log.Clear();
  h->CamTransitionVirtual(CameraIds::DefaultCam);
  EXPECT_FALSE(log.Contains("There is no CameraBrain on scene!"));
}

TEST_F(CamTransitionTest, VirtualModeSwitchesTheStandardCameraOffAndTheBrainOn) {
  engine::SceneObject* standardObj = world.CreateObject("Standard Camera");
  auto* standard = standardObj->AddComponent<engine::camera::Camera>();
  // The brain starts off, so finding it on afterwards proves that the handler switched it.
  brain->gameObject().SetActive(false);
  CamTransitionHandler* h = world.Build([&] {
    auto* handler = world.CreateObject("Handler")->AddComponent<CamTransitionHandler>();
    handler->standardMainCamera = standard;
    handler->cameraBrain = brain;
    return handler;
  });
  EXPECT_FALSE(standardObj->activeSelf());
  EXPECT_TRUE(brain->gameObject().activeSelf());

  h->cameraMode = CameraMode::Standard;
  // SetMainCamera applies the newly assigned mode: it swaps which of the two camera objects is
  // active.
  h->SetMainCamera();
  EXPECT_TRUE(standardObj->activeSelf());
  EXPECT_FALSE(brain->gameObject().activeSelf());

  // Standard mode needs a standard camera; without one the call logs a warning.
  h->standardMainCamera = nullptr;
  h->SetMainCamera();
  EXPECT_TRUE(log.Contains("There is no standard main camera! Please assign a new standard Main Camera."));
}

TEST_F(CamTransitionTest, StandardModeMovesTheMainCameraToTheLastMarkerOfTheId) {
  engine::SceneObject* standardObj = world.CreateObject("Standard Camera");
  auto* standard = standardObj->AddComponent<engine::camera::Camera>();
  // A marker is an object with a camera whose position and rotation serve as the destination.
  auto marker = [&](const char* name, Vec3 position, Vec3 euler) {
    engine::SceneObject* obj = world.CreateObject(name);
    obj->transform().SetPosition(position);
    obj->transform().SetLocalEulerAngles(euler);
    return obj->AddComponent<engine::camera::Camera>();
  };
  CamTransitionHandler* h = world.Build([&] {
    auto* handler = world.CreateObject("Handler")->AddComponent<CamTransitionHandler>();
    handler->cameraMode = CameraMode::Standard;
    handler->standardMainCamera = standard;
    handler->cameraBrain = brain;
    // Both entries share the id, and the last one wins, so the camera must head for Top B at
    // height 20 and not Top A at 10.
    handler->allStandardCameras = {{"top", marker("Top A", {0, 10, 0}, {90, 0, 0})},
                                   {"top", marker("Top B", {0, 20, -5}, {60, 30, 0})}};
    return handler;
  });
  EXPECT_FALSE(brain->gameObject().activeSelf());

  h->CamTransitionStandard("top", 1, engine::tween::Ease::Linear);
  StepSeconds(0.5f);
  // Halfway through a linear move from height 0 to 20 gives 10. The tolerance allows for the
  // distance covered in a frame or so.
  EXPECT_NEAR(standardObj->transform().position().y, 10, 0.5f);
  h->CamTransitionStandard("top", 1, engine::tween::Ease::Linear);  // restarts from where it is
  // The repeated request begins a new one-second move from height 10, so a full second is needed
  // again, plus a frame to finish.
  StepSeconds(1 + kDt);
  ExpectNear(standardObj->transform().position(), {0, 20, -5});
  ExpectNear(standardObj->transform().eulerAngles(), {60, 30, 0});

  h->CamTransitionStandard("side", 1, engine::tween::Ease::Linear);
  // An unknown id is reported here too, with wording of its own for standard cameras.
  EXPECT_TRUE(log.Contains("There is no standard camera assign for => 'side'"));
}

TEST_F(CamTransitionTest, ATriggerEnteredByAnyColliderSwitchesTheCamera) {
  CamTransitionHandler* h = MakeHandler();
  auto* trigger = world.CreateObject("Trigger")->AddComponent<CamTransitionTrigger>();
  trigger->camID = "levelEndCam";
  trigger->transitionTime = 0.5f;
  trigger->virtualBlendStyle = BlendStyle::Linear;
  // The stone has no special tag or component, which shows that the trigger does not filter what
  // enters it.
  auto* stone = world.CreateObject("Stone")->AddComponent<engine::BoxCollider>();

  // The callback is called directly, without a physics step. The trigger was given no reference to
  // the handler and has to reach it by itself.
  trigger->OnTriggerEnter(*stone);
  Step();
  EXPECT_EQ(h->currentVirtualCam.get(), cams.at("levelEndCam"));
  EXPECT_EQ(brain->ActiveVirtualCamera(), cams.at("levelEndCam"));
  // The trigger's own transition time is passed through to the brain.
  EXPECT_FLOAT_EQ(brain->defaultBlend.time, 0.5f);
}

}  // namespace
