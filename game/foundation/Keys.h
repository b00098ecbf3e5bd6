#pragma once
// Names the game shares: animator parameters, tags, layers and save keys. Saved keys
// must never change: a renamed key loses the players' progress (misspellings included).
// Int keys default to 0 and bool keys to false unless noted.

struct Keys {
  // Animator parameters, resource path, tags and layers.
  static constexpr const char* ANIM_RUN = "Run";
  static constexpr const char* ANIM_IDLE = "Idle";
  static constexpr const char* ANIM_MODE = "AnimMode";
  static constexpr const char* RESOURCES_PATH_OBJECT_NAME = "";
  static constexpr const char* TAG_UNTAGGED = "Untagged";
  static constexpr const char* TAG_PLAYER = "Player";
  static constexpr const char* TAG_FINISH = "Finish";
  static constexpr const char* TAG_RESPAWN = "Respawn";
  static constexpr const char* TAG_EDITOR_ONLY = "EditorOnly";
  static constexpr const char* TAG_MAIN_CAMERA = "MainCamera";
  static constexpr const char* LAYER_DEFAULT = "Default";
  static constexpr const char* LAYER_TRANSPARENT_FX = "TransparentFX";
  static constexpr const char* LAYER_IGNORE_RAYCAST = "Ignore Raycast";
  static constexpr const char* LAYER_WATER = "Water";
  static constexpr const char* LAYER_UI = "UI";
  static constexpr const char* EDITOR = "Editor";
  static constexpr const char* DEFAULT = "Default";

  // Level and runner progress.
  static constexpr const char* CURRENT_MONEY = "currentMoney";
  static constexpr const char* PLAYED_LEVEL_COUNT = "playedLevelCount";  // int, the level counter
  static constexpr const char* CURRENT_LEVEL = "currentLevel";           // int, the level index
  static constexpr const char* SWORD_LEVEL = "swordLevel";
  static constexpr const char* SWORDMAN_LEVEL = "swordmanLevel";
  static constexpr const char* EXP_POINT = "expPoint";  // float
  static constexpr const char* LAST_SAVED_INCLUDED_IN_PROGRESS_CLOTH_LEVEL =
      "lastSavedIncludedInProgressClothLevel";
  static constexpr const char* LENGHT_UPGRADE_LEVEL = "lenghtUpgradeLevel";
  static constexpr const char* HIGH_SCORE = "lastSavedBestScore";  // int, default 1
  static constexpr const char* BEST_DAMAGE = "bestDamage";
  static constexpr const char* BAMBOO_LEVEL = "bambooLevel";
  static constexpr const char* COLLECTABLE_SWORD_LEVEL = "collectableSwordLevel";
  static constexpr const char* GATE_CAPACITY = "gateCapacity";
  static constexpr const char* BLOCK_LEVEL = "blockLevel";
  static constexpr const char* DOUBLE_SWORD_PURCHASED = "doubleSwordPurchased";
  static constexpr const char* LAST_CLAIMED_LEVEL_END_SWORD_LEVEL =
      "lastClaimedLevelEndSwordLevel";  // int, default -1
  static constexpr const char* LEVEL_END_SWORD_INDEX = "levelEndSwordIndex";
  static constexpr const char* IS_STICKMAN_UPGRADE_OFFER_CLAIMED_LEVEL =
      "isStickmanUpgradeOfferClaimedLevel";  // prefix: + level number
  static constexpr const char* IS_BAMBOO_OFFER_CLAIMED_LEVEL =
      "isBambooOfferClaimedLevel";  // prefix: + level number
  static constexpr const char* IS_COLLECTABLE_SWORD_OFFER_CLAIMED_LEVEL =
      "isCollectableSwordOfferClaimedLevel";  // prefix: + level number
  static constexpr const char* IS_GATE_CAPACITY_OFFER_CLAIMED_LEVEL =
      "isGateCapacityOfferClaimedLevel";  // prefix: + level number
  static constexpr const char* IS_BLOCK_OFFER_CLAIMED_LEVEL =
      "isBlockOfferClaimedLevel";  // prefix: + level number
  static constexpr const char* IS_ARENA_POPUP_SHOWED_FROM_HEX = "isArenaPopUpShowed";
  static constexpr const char* PORTAL_GENERATED_AFTER_FIRST_LEVEL_END_SWORD =
      "_portalGeneratedAfterFirstLevelEndSword";

  // Arena and hub.
  static constexpr const char* ARENA_SWORD_LEVEL = "arenaSwordLevel";
  static constexpr const char* ARENA_SWORD_UPG_LEVEL = "_arenaSwordUpgLevel";  // suffix: arena sword id +
  static constexpr const char* ARENA_SWORD_IS_LOCKED = "_arenaSwordIsLocked";  // suffix: arena sword id +
  static constexpr const char* ARENA_SWORD_IS_CLAIMED_BEFORE =
      "_arenaSwordIsClaimedBefore";                                     // suffix: arena sword id +
  static constexpr const char* ARENA_BOSS_IS_DEAD = "arenaBossIsDead";  // suffix: battlefield title +
  static constexpr const char* ENTERED_ARENA_COUNT = "enteredArenaCount";
  static constexpr const char* ENTERED_RUNNER_WITHOUT_ARENA_COUNT = "enteredRunnerWithoutArenaCount";
  static constexpr const char* ENTERED_HUB_COUNT = "enteredHubCount";
  static constexpr const char* KILLED_ARENA_ENEMY_COUNT = "killedArenaEnemyCount";
  static constexpr const char* ARENA_MAP_ENTER_COUNT_LIST = "arenaMapEnterCountList";  // list of records
  static constexpr const char* ARENA_BEST_COMPLETE_TIME = "arenaBestCompleteTime";
  static constexpr const char* IS_BLACK_SMITH_PANEL_AUTO_SCROLLED_ONCE = "isBlackSmithPanelAutoScrolledOnce";

  // Ads, offers and settings.
  static constexpr const char* INTER_LEVEL_NO = "interLevelNo";
  static constexpr const char* IS_VERY_FIRST_INTER_SHOWN = "isVeryFirstInterShown";
  static constexpr const char* IS_NO_ADS_IAP_BUNDLE_OFFER_SHOWN = "isNoAdsIAPBundleOfferShown";
  static constexpr const char* WATCHED_REWARDED_COUNT_SAVE_KEY = "watchedRewardedCountSaveKey";
  static constexpr const char* WATCHED_INTER_COUNT_SAVE_KEY = "watchedInterCountSaveKey";
  static constexpr const char* TIME_SPENT_EVENT_SAVE_KEY = "timeSpentEvent";
  static constexpr const char* LIFE_TIME_ELAPSED_TIME_SAVE_KEY = "lifeTimeElapsedTimeSaveKey";
  static constexpr const char* IS_IAP_OFFER_SHOWN_BEFORE =
      "_isIapOfferShownBefore";  // suffix: offer item type name +
  static constexpr const char* NO_ADS_PURCHASED = "noAdsPurchaseSaveKey";
  static constexpr const char* IS_LIMITLESS_SKIP_IT_PURCHASED = "isLimitlessSkipItPurchased";
  static constexpr const char* TOTAL_REVENUE = "totalRevenue";  // float
  static constexpr const char* REVENUE_TRACKED_BEFORE_WITH_TOKEN =
      "RevenueTrackedBeforeWithToken_";                                  // prefix: + milestone token
  static constexpr const char* SOUNDS_ENABLED = "SoundsEnabled";         // bool, default true
  static constexpr const char* VIBRATION_ENABLED = "VibrationsEnabled";  // bool, default true
  static constexpr const char* IS_VERY_FIRST_SESSION = "isVeryFirstSessionBegan";

  // Merge panel.
  static constexpr const char* CHARACTER_CELL_LIST = "characterCellList";  // list of cell records
  static constexpr const char* INVENTORY_CELL_LIST = "inventoryCellList";  // list of cell records
  static constexpr const char* CAPACITY_BUY_PROGRESS = "capacityBuyProgress";
  static constexpr const char* SWORD_BUY_PROGRESS = "swordBuyProgress";
  static constexpr const char* MERGE_SWORD_BUY_TUTORIAL_DONE = "mergeSwordBuyTutorialDone";
  static constexpr const char* MERGE_CAPACITY_BUY_TUTORIAL_DONE = "mergeCapacityBuyTutorialDone";
  static constexpr const char* LAST_SWORD_BUY_LEVEL = "lastSwordBuyLevel";
  static constexpr const char* LAST_CAPACITY_BUY_LEVEL = "lastCapacityBuyLevel";
  static constexpr const char* CAPACITY_BUY_HARD_CAP_PROGRESS = "capacityBuyHardCapProgress";
  static constexpr const char* SWORD_BUY_HARD_CAP_PROGRESS = "swordBuyHardCapProgress";
};
