#pragma once
// Sets the ticket price of a group of rewarded buttons from one placement of the remote
// ticket-price block "skipItConfigArenaUpdate"; the power-up placements without a remote
// field, and any price of 0 or less (an unset remote value), cost 2.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

struct SkipItConfigArenaUpdate;
namespace engine {
class World;
}

namespace AdIntegration {

class RewardedAdButtonBase;

enum class SkipItRemoteType {
  RunnerMultiplierTicketCount = 0,
  IncrementalUpgradeTicketCount = 1,
  RunnerSwordUpgradeOfferTicketCount = 2,
  RunnerCharacterOfferTicketCount = 3,
  RunnerDoubleSwordOfferTicketCount = 4,
  RunnerBlockUpgradeOfferTicketCount = 5,
  RunnerShortSwordUpgradeOfferTicketCount = 6,
  RunnerGateUpgradeOfferTicketCount = 7,
  RunnerBambooUpgradeOfferTicketCount = 8,
  ArenaReviveTicketCount = 9,
  ArenaLevelStartBoosterTicketCount = 10,
  ArenaSkillReshuffleTicketCount = 11,
  ArenaMultiplierTicketCount = 12,
  DamageAuraTicketCount = 13,
  RotateSpeedAuraTicketCount = 14,
  LengthAuraTicketCount = 15,
  OrbitalOrbTicketCount = 16,
};

class RemoteSkipItPriceTransmitter : public engine::Component {
 public:
  SkipItRemoteType skipItRemoteType = SkipItRemoteType::RunnerMultiplierTicketCount;
  std::vector<engine::Handle<RewardedAdButtonBase>> rwButtonsToSet;

  // The price of a placement in a ticket-price block; an undefined placement throws
  // std::out_of_range.
  static int PriceOf(SkipItRemoteType type, const SkipItConfigArenaUpdate& prices);
  // Fills the list with every rewarded button under this object, inactive ones included.
  void GetButtonsFromChildren();
  // A transmitter for these buttons under the monetisation object. The prices come with the
  // remote blocks fetched at the first level load, so it is created then (at once when the
  // scene has no level manager).
  static RemoteSkipItPriceTransmitter* Place(engine::World& world, const std::string& name, SkipItRemoteType type,
                                             const std::vector<RewardedAdButtonBase*>& buttons);

  void Awake() override;
};

}  // namespace AdIntegration
