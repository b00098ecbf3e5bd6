#pragma once
// Asks the advertising service to start when it is created.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/services/Ads.h"

namespace AdIntegration {

class InitializeBrenxoAdsSDK : public engine::Component {
 public:
  std::string appKey;  // not passed to the service

  void Awake() override { world().Service<engine::services::AdNetwork>().Initialize(); }
};

}  // namespace AdIntegration
