/*
 * Reads a snapshot of the run through the current player into one JSON object. Wherever a pointer
 * on the way is checked and found null, a null, a zero or an empty array stands in, so the set of
 * keys stays the same as long as a player exists.
 */
#include "game/runner/RunnerReport.h"

#include <nlohmann/json.hpp>

#include "game/combat/ComboTexts.h"
#include "game/runner/levelend/LevelEndReport.h"
#include "game/runner/player/ComboManager.h"
#include "game/runner/player/MovementController.h"
#include "game/runner/player/PlayerController.h"
#include "game/runner/player/PlayerSword.h"
#include "game/runner/player/SwordController.h"

void FillRunnerReport(nlohmann::json& report) {
  PlayerController* player = PlayerController::Peek();
  if (!player) {
    report["runner"] = nullptr;
    return;
  }
  nlohmann::json r = nlohmann::json::object();
  r["playerState"] = PlayerStateName(player->GetState());
  MovementController* mover = MovementController::Peek();
  r["distance"] = mover ? mover->transform().position().z : 0.0f;
  // These three get their empty values first and are overwritten only as far as the chain of sword
  // controller, hand and main sword holds, so a player without a main sword still reports
  // mainSwordDamage as null.
  r["heldSwordDamages"] = nlohmann::json::array();
  r["capacityText"] = nullptr;
  r["mainSwordDamage"] = nullptr;
  if (SwordController* swords = player->GetSwordController()) {
    r["heldSwordDamages"] = swords->HeldDamages();
    r["capacityText"] = swords->CapacityText();
    if (PlayerSword* hand = swords->GetPlayerSword())
      if (MainSword* main = hand->mainSword.get()) r["mainSwordDamage"] = main->GetDamage();
  }
  ComboManager* combo = player->GetComboManager();
  r["totalDamage"] = combo ? combo->totalDamage : 0;
  combat::ComboTexts* texts = player->gameObject().GetComponent<combat::ComboTexts>();
  r["comboCount"] = texts ? texts->hitCount : 0;
  r["levelEnd"] = LevelEndReport();
  report["runner"] = r;
}
