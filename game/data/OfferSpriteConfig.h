#pragma once
// Pictures, names and amounts of a level-upgrade offer, one entry per offer level.
// The caller names the save key holding the current offer level (an int, default 0);
// the current entry is that level and the next one level + 1, both clamped to the
// last entry.
#include <string>
#include <vector>

#include "game/data/AssetTypes.h"

struct OfferStruct {
  SpriteName offerSprite;
  int offerAmount = 0;
  std::string name;
};

struct OfferSpriteConfig {
  std::string name;
  std::vector<OfferStruct> offer;

  SpriteName GetCurrentSprite(const std::string& key) const;
  SpriteName GetNextSprite(const std::string& key) const;
  std::string GetCurrentOfferName(const std::string& key) const;
  std::string GetNewOfferName(const std::string& key) const;
  // "Level " followed by the clamped entry index + 1.
  std::string CurrentLevelText(const std::string& key) const;
  std::string NextLevelText(const std::string& key) const;
  // The entry's offerAmount as a whole number.
  std::string CurrentOfferValueText(const std::string& key) const;
  std::string NewOfferValueText(const std::string& key) const;

  // Writers into a text element (anything with SetText(std::string)).
  template <class TextT>
  void SetCurrentLevelText(const std::string& key, TextT& text) const {
    text.SetText(CurrentLevelText(key));
  }
  template <class TextT>
  void SetNextLevelText(const std::string& key, TextT& text) const {
    text.SetText(NextLevelText(key));
  }
  template <class TextT>
  void SetCurrentOfferValueText(const std::string& key, TextT& text) const {
    text.SetText(CurrentOfferValueText(key));
  }
  template <class TextT>
  void SetNewOfferValueText(const std::string& key, TextT& text) const {
    text.SetText(NewOfferValueText(key));
  }

 private:
  int CurrentIndex(const std::string& key) const;
  int NextIndex(const std::string& key) const;
  const OfferStruct* Entry(int index) const;
};
