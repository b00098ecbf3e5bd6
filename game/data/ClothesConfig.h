#pragma once
// One outfit level of the swordman.
#include <string>

#include "game/data/AssetTypes.h"

struct ClothesConfig {
  std::string name;
  std::string clothName;
  int clothLevel = 0;
  int year = 0;
  int initialDamage = 0;
  int auraDamage = 0;
  float initialRotateSpeed = 0;
  float lenght = 0;
  float stamina = 25;
  SpriteName stickmanSprite;
  SpriteName stickmanSpriteSilhouette;
  SpriteName stickmanFullLenghtSprite;
  SpriteName stickmanFullSpriteWithoutStand;
  bool isOnlySkinEffective = false;

  // Experience at which this outfit is reached: entry clothLevel of the remote
  // stickmanEvolveConfig.exp, its last entry past the end (read at each call). With an
  // empty list no outfit can be reached, so the result is the largest float.
  float GetExp() const;
};
