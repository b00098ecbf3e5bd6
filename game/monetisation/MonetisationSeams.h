#pragma once
// What the ads, shop and offers read from parts of the game built elsewhere, at the moment
// they need it. Seam: the level manager, the game manager, the interface state manager and
// the currency manager set these when they come up. Until then the level counter reads 0,
// the play scene Runner, the interface state Init, and the player holds no SkipIt tickets.
#include <functional>

#include "game/flow/PlaySceneType.h"

struct MonetisationSeams {
  inline static std::function<int()> levelCounter;
  inline static std::function<PlaySceneType()> playSceneType;
  // The interface state manager: is the state Init; switch to OfferView; the game panel's no-ads button.
  inline static std::function<bool()> isUIStateInit;
  inline static std::function<void()> setUIStateOfferView;
  inline static std::function<void(bool)> gamePanelNoAdsButtonToggle;
  // The currency manager's SkipIt tickets (-1 is unlimited).
  inline static std::function<bool(int skipItPrice)> haveSkipIt;
  inline static std::function<float()> skipItAmount;
  inline static std::function<void(int amount)> decreaseSkipIt;

  static int LevelCounter() { return levelCounter ? levelCounter() : 0; }
  static PlaySceneType CurrentPlaySceneType() {
    return playSceneType ? playSceneType() : PlaySceneType::Runner;
  }
  static bool IsUIStateInit() { return isUIStateInit ? isUIStateInit() : true; }
  static void SetUIStateOfferView() {
    if (setUIStateOfferView) setUIStateOfferView();
  }
  static void GamePanelNoAdsButtonToggle(bool status) {
    if (gamePanelNoAdsButtonToggle) gamePanelNoAdsButtonToggle(status);
  }
  static bool HaveSkipIt(int skipItPrice) { return haveSkipIt && haveSkipIt(skipItPrice); }
  static float SkipItAmount() { return skipItAmount ? skipItAmount() : 0.0f; }
  static void DecreaseSkipIt(int amount) {
    if (decreaseSkipIt) decreaseSkipIt(amount);
  }

  // Back to the defaults above (tests).
  static void Reset() {
    levelCounter = nullptr;
    playSceneType = nullptr;
    isUIStateInit = nullptr;
    setUIStateOfferView = nullptr;
    gamePanelNoAdsButtonToggle = nullptr;
    haveSkipIt = nullptr;
    skipItAmount = nullptr;
    decreaseSkipIt = nullptr;
  }
};
