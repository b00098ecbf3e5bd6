#pragma once
// Builds the offers' part of the runner canvas: the six upgrade offer pop-ups, the four
// power-up offer pop-ups, the start screen's power-up and double-sword buttons with their
// reward buttons and ticket prices, and the level caps of the upgrade offers; registers every
// view with the view manager and hands the offer manager its pop-ups. Clickable names:
// "<Offer>ClaimButton" and "<Offer>NoThanksButton" per pop-up, "<PowerUp>RewardedButton" per
// start-screen button (README, "Offers").
#include "game/foundation/GamePart.h"

class OfferManager;

void InstallOfferPopups(GamePart& scene, OfferManager& offers);
