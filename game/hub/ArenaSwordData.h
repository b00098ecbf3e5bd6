#pragma once
// An arena sword as data: its base stats, unlock price, looks, model and upgrade table, and
// the arithmetic of its upgrades over the stored upgrade index i (the number bought):
// the current boost of a stat is the sum of upgrades 0..i-1, the next one is upgrade i (the
// last upgrade once maxed out, i >= n), and so is the price.
//
// The blacksmith rows say which swords the panel lists, in order; that order is part of the
// save format (the stored "arenaSwordLevel" is an index into it).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/AssetTypes.h"
#include "game/foundation/IAPItemType.h"

struct ArenaSwordIncrementalUpgradeData {
  int arenaSwordUpgPrice = 0;  // coins
  int upgSkipItPrice = 0;      // tickets
  int arenaSwordDamage = 0;
  float arenaSwordRotateSpeed = 0;
  float arenaSwordLenght = 0;
};

struct ArenaSwordData {
  std::string arenaSwordId;
  int initialDamage = 0;
  float initialLenght = 0;
  float lengthMultiplier = 0;
  float initialRotateSpeed = 0;
  int unlockPrice = 200;
  SpriteName arenaSwordSprite;
  SpriteName arenaSwordSpriteSilhouette;
  TemplateName swordPrefab;
  std::vector<ArenaSwordIncrementalUpgradeData> arenaSwordUpgradeDataList;
  // How the sword is drawn without art: its blade and its hilt.
  engine::Color bladeColor{0.8f, 0.82f, 0.86f, 1};
  engine::Color hiltColor{0.45f, 0.28f, 0.12f, 1};

  int SavedUpgIndex() const;
  bool IsMaxedOut() const;
  int GetCurrentUpgPrice() const;
  int GetCurrentUpgSkipItPrice() const;
  int GetCurrentDmgUpgradeBoost() const;
  float GetCurrentRotSpeedUpgradeBoost() const;
  float GetCurrentLengthUpgradeBoost() const;
  int GetNextDmgUpgradeBoost() const;
  float GetNextRotSpeedUpgradeBoost() const;
  float GetNextLengthUpgradeBoost() const;

  std::string UpgLevelKey() const;
  std::string IsLockedKey() const;
  std::string IsClaimedBeforeKey() const;

 private:
  // Upgrade i, the last one past the end; none for an empty table.
  const ArenaSwordIncrementalUpgradeData* UpgradeAt(int i) const;
};

// One row of the blacksmith panel.
struct BlackSmithRowData {
  std::string arenaSwordId;
  bool isLockedButton = true;         // bought with coins; false: open from the start
  bool isLevelEndSwordButton = false;  // claimed once the runner has reached it
  int levelEndSwordIndex = 0;          // level-end swords to reach before this one
  bool markAsClaimedBefore = false;
  // A button that opens a bundle holding this sword (both item types empty: none).
  std::optional<IAPItemType> redirectIapItemType;
  std::optional<IAPItemType> redirectIapItemTypeWithNoAds;
  std::string redirectOverrideString;
};

struct BlackSmithContent {
  std::vector<ArenaSwordData> swords;
  std::vector<BlackSmithRowData> rows;

  const ArenaSwordData* FindSword(const std::string& id) const;
  // The shipped assets (assets/data/ArenaSwordData.json and BlackSmithRows.json), read once;
  // a malformed file throws AssetError.
  static const BlackSmithContent& Shipped();
  // Reads the two JSON texts; a row naming no sword, or a sword id twice, throws AssetError.
  static BlackSmithContent Parse(const std::string& swordsJson, const std::string& rowsJson);
};
