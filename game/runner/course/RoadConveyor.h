#pragma once
// The road laid from identical segments (with empty places and widening), the belt beside
// it laid the same way when the road asks, speed strips, and the sword conveyor: a
// transportable sword touched by the player's body or caught by a sword collector jumps
// onto the belt once, rides it, and at the end machine is filed into the sword rack.
// A sword worth nothing shrinks away instead of riding.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneEvent.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Ease.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/WideRoadLevelHelper.h"
#include "game/runner/contracts/PickupContracts.h"
#include "game/runner/player/RunnerSeams.h"

class ConveyorGenerator;
class SwordArea;

class RoadGenerator : public engine::Component, public IWiderRoad {
 public:
  bool generateOnStart = true;
  std::string roadPrefab;
  engine::Handle<engine::SceneObject> roadStartPointTr;
  int roadCount = 0;
  float dstBetweenRoadParts = 60;
  bool useWiderRoads = false;
  float widthOffSet = 0;
  std::vector<engine::Handle<engine::SceneObject>> generatedRoads;
  bool useEmptySegments = false;
  std::vector<int> emptyRoadIndexes;
  engine::Handle<engine::SceneObject> endObjTr;
  float levelEndOffSet = 37.5f;
  engine::Vec3 lastSpawnedPos{0};

  void GenerateRoads();
  void ClearGeneratedRoads();
  void SetConveyorOnRoadGenerated();
  float GetRoadWidthOffSet() const override { return widthOffSet; }
  bool UsesWiderRoads() const override { return useWiderRoads; }

  void OnEnable() override;

 private:
  ConveyorGenerator* FindConveyorGenerator() const;
  std::vector<int> generatedPlaces_;  // the place of each entry of generatedRoads
};

class ConveyorGenerator : public engine::Component {
 public:
  std::string roadPrefab;
  engine::Handle<engine::SceneObject> roadStartPointTr;
  int roadCount = 0;
  float dstBetweenRoadParts = 60;
  std::vector<engine::Handle<engine::SceneObject>> generatedRoads;
  bool useEmptySegments = false;
  std::vector<int> emptyRoadIndexes;
  engine::Handle<engine::SceneObject> endObjTr;
  float endObjOffSet = 37.5f;
  engine::Vec3 lastSpawnedPos{0};
  engine::Handle<RoadGenerator> connectedRoadGenerator;
  float cachedCenterPosX = 0;
  bool isCenterPosCached = false;

  void GenerateRoads();
  void ClearGeneratedRoads();
  void CacheCenterPos();
  void SetRoadGenerator(RoadGenerator& roadGenerator) { connectedRoadGenerator = &roadGenerator; }

 private:
  void AlignForWideRoads();
  std::vector<int> generatedPlaces_;
};

class SpeedChangerRoad : public engine::Component {
 public:
  int addSpeedAmount = 0;
  engine::Vec3 speedUpRot{0, 0, 0};
  engine::Vec3 speedDownRot{0, 180, 0};

  // Faces the strip's arrow with its sign; also after its settings are edited.
  void OnValidate();
  void Awake() override { OnValidate(); }
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

// The belt's material: float-array properties by name (the scroll speed drives the drawing).
struct ConveyorMaterial {
  std::unordered_map<std::string, std::vector<float>> floatArrays;
  void SetFloatArray(const std::string& property, std::vector<float> values) {
    floatArrays[property] = std::move(values);
  }
};

class Conveyor : public Singleton<Conveyor> {
 public:
  static constexpr const char* kScrollSpeedProperty = "Vector1_75441671a1b44d65af2b71aca261114d";
  float conveyorSpeed = 10;
  ConveyorMaterial conveyorMat;
  std::vector<engine::Handle<engine::SceneObject>> conveyorElements;
  engine::Handle<engine::SceneObject> conveyorCenterRefTr;
  float textureShiftSpeedNormalizer = 5;

  void AddElementToConveyor(engine::SceneObject& conveyorElement);
  void RemoveElementFromConveyor(engine::SceneObject& conveyorElement);
  engine::SceneObject* GetConveyorCenterRefTr() const { return conveyorCenterRefTr.get(); }

  void Update() override;
};

class ConveyorMachine : public engine::Component {
 public:
  engine::Handle<SwordArea> swordArea;
  engine::Event<engine::SceneObject&> onTransportableElementTriggered;

  void OnTriggerEnter(engine::Collider& other) override;
};

class TransportableElement : public engine::Component, public ITransportable {
 public:
  int numJumps = 1;
  float jumpPower = 4;
  float jumpDuration = 1;
  float yOffSetOnConveyor = 0;
  float zOffSetOnConveyor = 5;
  bool useSelfRotOnConveyor = true;
  engine::Vec3 customRotOnConveyor{0};
  engine::SceneEvent<> onTransportationStart, onTransportationFinished;
  bool isTransportationStarted = false;
  float destroyDuration = 0.3f;
  engine::tween::Ease destroyEase = engine::tween::Ease::InBack;

  void MoveToConveyor() override;
  void OnTransportationFinished() override { onTransportationFinished.Invoke(); }
  void CanCollect() override;
  void SelfDestroy();

 private:
  bool IsWorthless() const;
};

class SwordCollector : public engine::Component, public ISwordCollector {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};
