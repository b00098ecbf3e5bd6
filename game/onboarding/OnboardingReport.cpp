/*
 * Gathers the tour's current step, stored progress, visible caption and live camera into one JSON
 * object, leaving null where there is nothing to tell.
 */
#include "game/onboarding/OnboardingReport.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/CamTransitionHandler.h"
#include "game/foundation/SaveManager.h"
#include "game/hub/HubManager.h"
#include "game/onboarding/OnboardingManager.h"

void FillOnboardingReport(engine::World& world, nlohmann::json& report) {
  // Written first so that the key is there, as null, even when no tour is found.
  report["onboarding"] = nullptr;
  OnboardingManager* om = world.FindObjectOfType<OnboardingManager>(true);
  if (!om) return;
  nlohmann::json o = nlohmann::json::object();
  BaseState* step = om->CurrentStep();
  o["step"] = step ? nlohmann::json(step->Name()) : nlohmann::json(nullptr);
  o["steps"] = nlohmann::json::object();
  for (const char* name : kStoredOnboardingSteps) {
    const std::string key = std::string("OnboardingManager_") + name;
    // A key that was never saved loads as 0, which is Init; only 1 is reported as Completed.
    const bool done = SaveManager::LoadValue<int>(key, 0) == static_cast<int>(StateStatus::Completed);
    o["steps"][key] = done ? "Completed" : "Init";
  }
  o["caption"] = nullptr;
  const auto* group =
      om->onboardingTextParent ? om->onboardingTextParent->GetComponent<engine::ui::CanvasGroup>() : nullptr;
  // The text stays set after a caption has faded out, so the alpha decides: at exactly 0.5 it
  // still counts as hidden.
  if (group && om->onboardingText && group->alpha() > 0.5f) o["caption"] = om->onboardingText->text();
  o["camera"] = nullptr;
  CamTransitionHandler* cams = om->hubManager ? om->hubManager->camTransitionHandler.get() : nullptr;
  if (engine::camera::VirtualCamera* live = cams ? cams->currentVirtualCam.get() : nullptr)
    o["camera"] = live->gameObject().name();
  report["onboarding"] = o;
}
