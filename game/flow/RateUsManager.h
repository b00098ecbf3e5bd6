#pragma once
// Asks for a store review once per install: after the level load at which the level counter
// equals the remote popupOptions.rateUsPopupLevel. The flag is stored before the request
// goes out, so a failed or refused review is never asked again.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/services/StoreReview.h"
#include "game/foundation/Singleton.h"

namespace Managers {
class LevelManager;
}

class RateUsManager : public Singleton<RateUsManager> {
 public:
  static constexpr const char* kRateUsAsked = "rate_us_asked";

  engine::Handle<Managers::LevelManager> levelManager;
  std::unique_ptr<engine::services::StoreReviewClient> reviewClient;  // made when the review starts
  std::optional<std::string> reviewToken;                             // held while the flow runs

  void RateUsPopup();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine RequestReview();

  engine::Connection afterLevelLoadedSubscription_;
};
