/*
 * Builds the hub part of the headless report from live scene objects. It looks up the game manager
 * and the hub, then reads position, pads, money, sword and stat levels through the hub's own
 * fields. A part that is absent leaves a null or a missing key instead of stopping the rest.
 */
#include "game/hub/HubReport.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/hub/HubAreaHighlighter.h"
#include "game/hub/HubCharacterController.h"
#include "game/hub/HubInteractionAreas.h"
#include "game/hub/HubManager.h"

namespace {
// Widens to double before rounding, so 1.23456f gives 1.235 without float noise in the JSON.
double Round3(float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; }
}  // namespace

void FillHubReport(engine::World& world, nlohmann::json& report) {
  // Set first, so the early return leaves an explicit null.
  report["hub"] = nullptr;
  Managers::GameManager* gm = Managers::GameManager::Peek();
  HubManager* hub = world.FindObjectOfType<HubManager>(true);
  if (!gm || !hub || !gm->IsOnPlayScene(PlaySceneType::Hub)) return;
  nlohmann::json h = nlohmann::json::object();
  h["position"] = nullptr;
  h["area"] = nullptr;
  if (HubCharacterController* character = hub->hubCharacterController.get()) {
    const engine::Vec3 p = character->transform().position();
    h["position"] = {Round3(p.x), Round3(p.y), Round3(p.z)};
    if (engine::SceneObject* touched = character->colDetector ? character->colDetector->CollidedObject.get() : nullptr)
    {
      // The touched object may be a child of the area, so the parents are searched and the area's
      // own object gives the name.
      if (auto* area = touched->GetComponentInParent<HubInteractionAreaBase>(true))
        h["area"] = area->gameObject().name();
      else if (touched->GetComponent<WaitForActionHubArea>())
        h["area"] = touched->name();
    }
  }
  h["pads"] = nlohmann::json::object();
  for (auto* pad : world.FindObjectsOfType<WaitForActionHubArea>(true)) {
    // A pad that serves a gate goes by the gate's name. Pads sharing a name overwrite each other,
    // and the last one found stays.
    const std::string name = pad->arenaGateBase ? pad->arenaGateBase->gameObject().name() : pad->gameObject().name();
    h["pads"][name] = Round3(pad->fill());
  }
  if (CurrencySystem::CurrencyManager* cm = hub->currencyManager.get()) {
    h["coins"] = cm->GetCurrentCoinAmount();
    h["spoilsOfWar"] = cm->GetCurrentSpoilsOfWarAmount();
    h["diamonds"] = cm->GetCurrentDiamondAmount();
  }
  // Both arms must be json, since a conditional needs one common type.
  h["equippedArenaSword"] = hub->arenaSwordState ? nlohmann::json(hub->arenaSwordState->GetCurrentArenaSwordID())
                                                 : nlohmann::json(nullptr);
  h["heroStatLevels"] = nullptr;
  if (hub->heroStats) {
    h["heroStatLevels"] = nlohmann::json::object();
    for (const auto& [id, level] : hub->heroStats->StatLevels()) h["heroStatLevels"][id] = level;
  }
  report["hub"] = h;
}
