/*
 * Works out the ticket price for one kind of reward button and pushes it to a list of buttons when
 * its object wakes. Place creates the object inactive, fills in the type and buttons, and
 * activates it once a level has loaded, or at once if there is no level manager. Awake then reads
 * the remote config, so the price comes from the data present at that moment.
 */
#include "game/monetisation/RemoteSkipItPriceTransmitter.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/flow/LevelManager.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/monetisation/RewardedAdButtonBase.h"

namespace AdIntegration {

namespace {
// Used for types without a remote field and in place of any price that is zero or negative.
constexpr int kPriceWithoutRemote = 2;
}

int RemoteSkipItPriceTransmitter::PriceOf(SkipItRemoteType type, const SkipItConfigArenaUpdate& p) {
  int price = kPriceWithoutRemote;
  switch (type) {
    case SkipItRemoteType::RunnerMultiplierTicketCount: price = p.runnerMultiplierTicketCount; break;
    case SkipItRemoteType::IncrementalUpgradeTicketCount: price = p.incrementalUpgradeTicketCount; break;
    case SkipItRemoteType::RunnerSwordUpgradeOfferTicketCount: price = p.runnerSwordUpgradeOfferTicketCount; break;
    case SkipItRemoteType::RunnerCharacterOfferTicketCount: price = p.runnerCharacterOfferTicketCount; break;
    case SkipItRemoteType::RunnerDoubleSwordOfferTicketCount: price = p.runnerDoubleSwordOfferTicketCount; break;
    case SkipItRemoteType::RunnerBlockUpgradeOfferTicketCount: price = p.runnerBlockUpgradeOfferTicketCount; break;
    case SkipItRemoteType::RunnerShortSwordUpgradeOfferTicketCount:
      price = p.runnerShortSwordUpgradeOfferTicketCount;
      break;
    case SkipItRemoteType::RunnerGateUpgradeOfferTicketCount: price = p.runnerGateUpgradeOfferTicketCount; break;
    case SkipItRemoteType::RunnerBambooUpgradeOfferTicketCount: price = p.runnerBambooUPgradeOfferTicketCount; break;
    case SkipItRemoteType::ArenaReviveTicketCount: price = p.arenaReviveTicketCount; break;
    case SkipItRemoteType::ArenaLevelStartBoosterTicketCount: price = p.arenaLevelStartBoosterTicketCount; break;
    case SkipItRemoteType::ArenaSkillReshuffleTicketCount: price = p.arenaSkillReshuffleTicketCount; break;
    case SkipItRemoteType::ArenaMultiplierTicketCount: price = p.arenaMultiplierTicketCount; break;
    // These types have no field to read and keep the starting price of 2. They are listed so that
    // they do not reach the default case, which throws.
    case SkipItRemoteType::DamageAuraTicketCount:
    case SkipItRemoteType::RotateSpeedAuraTicketCount:
    case SkipItRemoteType::LengthAuraTicketCount:
    case SkipItRemoteType::OrbitalOrbTicketCount:
      break;
    default:
      // A new type needs its own case above, or the transmitter carrying it throws as it wakes.
      throw std::out_of_range("skipItRemoteType");
  }
  // A configured 3 stays 3, while 0 or -1 becomes 2, so a ticket price is never below 1.
  return price > 0 ? price : kPriceWithoutRemote;
}

void RemoteSkipItPriceTransmitter::Awake() {
  const RemoteConfigData* remote = RemoteConfigData::I();
  // Without remote data a default-constructed config stands in, and PriceOf still replaces any
  // non-positive field.
  const int price = PriceOf(skipItRemoteType, remote ? remote->skipItConfigArenaUpdate.value : SkipItConfigArenaUpdate{});
  for (const auto& handle : rwButtonsToSet)
    if (RewardedAdButtonBase* b = handle.get()) b->UpdateRwSkipItPrice(price);
}

// Replaces the list with the reward buttons in this object's own subtree; Place fills the list
// from its argument instead.
void RemoteSkipItPriceTransmitter::GetButtonsFromChildren() {
  rwButtonsToSet.clear();
  for (RewardedAdButtonBase* b : gameObject().GetComponentsInChildren<RewardedAdButtonBase>(true))
    rwButtonsToSet.emplace_back(b);
}

RemoteSkipItPriceTransmitter* RemoteSkipItPriceTransmitter::Place(engine::World& world, const std::string& name,
                                                                 SkipItRemoteType type,
                                                                 const std::vector<RewardedAdButtonBase*>& buttons) {
  auto* obj = world.CreateObject(name, world.Find("Monetisation"));
  // The object is switched off before the component is added so that Awake waits until the type
  // and the button list are set.
  obj->SetActive(false);
  auto* transmitter = obj->AddComponent<RemoteSkipItPriceTransmitter>();
  transmitter->skipItRemoteType = type;
  for (RewardedAdButtonBase* b : buttons) {
    if (!b) continue;
    // A button not shown yet has not taken its price label: it takes it now, so the price
    // it shows is the one it charges.
    if (b->skipItInteractType != SkipItButtonInteractType::OnlyAd) b->AssignSkipItPriceText();
    transmitter->rwButtonsToSet.emplace_back(b);
  }
  Managers::LevelManager* levels = Managers::LevelManager::Find();
  if (!levels) {
    obj->SetActive(true);
    return transmitter;
  }
  // Later loads find it active already: it is created once.
  engine::Handle<engine::SceneObject> pending(obj);
  levels->OnLevelLoaded.Add([pending] {
    if (auto* o = pending.get()) o->SetActive(true);
  });
  return transmitter;
}

}  // namespace AdIntegration
