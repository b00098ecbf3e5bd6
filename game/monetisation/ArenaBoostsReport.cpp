/*
 * Counts the battlefield's boost pickups and crates, reads whether the two offer panels are open,
 * and writes the result into the report's arena object as `boosts`.
 */
#include "game/monetisation/ArenaBoostsReport.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "game/monetisation/ArenaBoosts.h"

void FillArenaBoostsReport(engine::World& world, nlohmann::json& arena) {
  // Indexing a null JSON value by key would turn it into an object, so a null arena has to be left
  // before the write below.
  if (!arena.is_object()) return;
  // A pickup or crate is switched off at the hero's first touch and stays so for the visit.
  int left = 0, taken = 0, crates = 0;
  // The true argument brings in switched-off objects, without which taken would stay 0. Five
  // pickups with two touched give left 3 and taken 2.
  for (auto* p : world.FindObjectsOfType<PickAbleItemController>(true)) ++(p->gameObject().activeSelf() ? left : taken);
  for (auto* c : world.FindObjectsOfType<BoostOfferCrateManager>(true))
    if (c->gameObject().activeSelf()) ++crates;
  auto* crateOffer = world.FindObjectOfType<PickAbleBoostOfferUIManager>(true);
  auto* startOffer = world.FindObjectOfType<StartOfferManager>(true);
  // A panel that the world does not have reads "closed", like one that is merely shut.
  arena["boosts"] = {{"pickupsLeft", left},
                               {"pickupsTaken", taken},
                               {"cratesLeft", crates},
                               {"crateOffer", crateOffer && crateOffer->IsOpen() ? "open" : "closed"},
                               {"startOffer", startOffer && startOffer->IsOpen() ? "open" : "closed"}};
}
