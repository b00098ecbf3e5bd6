// The index rules of the data assets.
#include <algorithm>
#include <limits>

#include "game/data/ClothesConfig.h"
#include "game/data/CourseAssets.h"
#include "game/data/OfferSpriteConfig.h"
#include "game/data/SwordAssets.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/foundation/SaveManager.h"

namespace {

// A level past the end reads the last entry; a negative one the first. Null for an empty list.
template <class T>
const T* Clamped(const std::vector<T>& list, int level) {
  // Must come first: an empty list would make last -1, and std::clamp is undefined when its upper
  // bound is below its lower one. With three entries, level 7 reads entry 2 and level -1 reads
  // entry 0.
  if (list.empty()) return nullptr;
  int last = static_cast<int>(list.size()) - 1;
  return &list[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

// Returns the field by value, or a value-initialised one (0, an empty name) for an empty list. The
// list[0] inside decltype is never evaluated, so it needs no entry to exist.
template <class T, class F>
auto ClampedField(const std::vector<T>& list, int level, F field) -> std::decay_t<decltype(field(list[0]))> {
  const T* entry = Clamped(list, level);
  return entry ? field(*entry) : std::decay_t<decltype(field(list[0]))>{};
}

}  // namespace

TemplateName BambooConfig::GetBambooPart(int level) const {
  return ClampedField(bambooConfigs, level, [](const BambooStruct& b) { return b.bambooPart; });
}
TemplateName BambooConfig::GetBambooLastPart(int level) const {
  return ClampedField(bambooConfigs, level, [](const BambooStruct& b) { return b.bambooLastPart; });
}
int BambooConfig::GetBambooIncreaseAmount(int level) const {
  return ClampedField(bambooConfigs, level, [](const BambooStruct& b) { return b.gateIncreaseAmount; });
}

int IncrementalGateConfig::GetMaxValue(int level) const {
  return ClampedField(gateStructs, level, [](const GateStruct& g) { return g.maxValue; });
}
engine::Color IncrementalGateConfig::GetGateColor(int level) const {
  return ClampedField(gateStructs, level, [](const GateStruct& g) { return g.gateColor; });
}
engine::Color IncrementalGateConfig::GetAreaGateColor(int level) const {
  return ClampedField(gateStructs, level, [](const GateStruct& g) { return g.areaColor; });
}

// Unlike the level lookups, an index outside the list is not clamped but gives nullptr, so callers
// must test the result.
const LevelEndSwordConfig* LevelEndSwordAreaData::GetLevelEndSwordConfig(int configIndex) const {
  if (configIndex < 0 || configIndex >= static_cast<int>(levelEndSwordConfigs.size())) return nullptr;
  return &levelEndSwordConfigs[static_cast<std::size_t>(configIndex)];
}

const Material* MaterialContainerSO::GetMaterialWithEnum(ChestColor chestColor) const {
  if (chestMaterials.empty()) return nullptr;
  auto i = static_cast<int>(chestColor);
  // Falls back to the first entry, not the nearest: with three materials, Purple (4) reads entry
  // 0, where Clamped would read entry 2.
  if (i < 0 || i >= static_cast<int>(chestMaterials.size())) i = 0;
  return &chestMaterials[static_cast<std::size_t>(i)];
}

float ClothesConfig::GetExp() const {
  RemoteConfigData* remote = RemoteConfigData::Find();
  // Points into the remote store's own list, without copying it; a missing store is then handled
  // like an empty list.
  const std::vector<float>* exp = remote ? &remote->stickmanEvolveConfig.value.exp : nullptr;
  if (!exp || exp->empty()) return std::numeric_limits<float>::max();
  // Clamped cannot return null here, since the empty list has already left the method.
  return *Clamped(*exp, clothLevel);
}

namespace {
// Null when there is no remote store or the lookup yields no record; GetHealth and GetExp then use
// the asset's own field.
const BreakableBlockRemoteData* RemoteFloor(ParticleType type) {
  RemoteConfigData* remote = RemoteConfigData::Find();
  return remote ? remote->breakableBlockConfig.value.GetDataByParticleType(type) : nullptr;
}
}  // namespace

int TowerFloorData::GetHealth() const {
  const BreakableBlockRemoteData* remote = RemoteFloor(particleType);
  return remote ? remote->health : health;
}

float TowerFloorData::GetExp() const {
  const BreakableBlockRemoteData* remote = RemoteFloor(particleType);
  return remote ? remote->exp : expValue;
}

int OfferSpriteConfig::CurrentIndex(const std::string& key) const {
  // Read from the save at each call, so a changed level shows in the next sprite, name or text
  // asked for.
  int level = SaveManager::LoadValue<int>(key, 0);
  // The inner max keeps the upper bound at 0 for an empty list, where size - 1 is -1. Index 0 then
  // names no entry, and Entry answers nullptr.
  return std::clamp(level, 0, std::max(0, static_cast<int>(offer.size()) - 1));
}

int OfferSpriteConfig::NextIndex(const std::string& key) const {
  int level = SaveManager::LoadValue<int>(key, 0);
  // Adding 1 to the largest int would overflow, so that level stays as it is and the clamp below
  // brings it to the last entry.
  int next = level == std::numeric_limits<int>::max() ? level : level + 1;
  // With four offers, a saved 2 gives 3, and a saved 3 gives 4, clamped back to 3: at the last
  // offer, next and current are the same.
  return std::clamp(next, 0, std::max(0, static_cast<int>(offer.size()) - 1));
}

const OfferStruct* OfferSpriteConfig::Entry(int index) const { return Clamped(offer, index); }

namespace {
// Carries the null of an empty offer list through to the getters below as an empty string or a
// zero amount.
template <class F>
auto Of(const OfferStruct* e, F f) -> std::decay_t<decltype(f(*e))> {
  return e ? f(*e) : std::decay_t<decltype(f(*e))>{};
}
}  // namespace

SpriteName OfferSpriteConfig::GetCurrentSprite(const std::string& key) const {
  return Of(Entry(CurrentIndex(key)), [](const OfferStruct& e) { return e.offerSprite; });
}
SpriteName OfferSpriteConfig::GetNextSprite(const std::string& key) const {
  return Of(Entry(NextIndex(key)), [](const OfferStruct& e) { return e.offerSprite; });
}
std::string OfferSpriteConfig::GetCurrentOfferName(const std::string& key) const {
  return Of(Entry(CurrentIndex(key)), [](const OfferStruct& e) { return e.name; });
}
std::string OfferSpriteConfig::GetNewOfferName(const std::string& key) const {
  return Of(Entry(NextIndex(key)), [](const OfferStruct& e) { return e.name; });
}
// Shown counting from 1 and after clamping: with four offers, a saved 9 reads "Level 4". An empty
// list still reads "Level 1".
std::string OfferSpriteConfig::CurrentLevelText(const std::string& key) const {
  return "Level " + std::to_string(CurrentIndex(key) + 1);
}
std::string OfferSpriteConfig::NextLevelText(const std::string& key) const {
  return "Level " + std::to_string(NextIndex(key) + 1);
}
std::string OfferSpriteConfig::CurrentOfferValueText(const std::string& key) const {
  return std::to_string(Of(Entry(CurrentIndex(key)), [](const OfferStruct& e) { return e.offerAmount; }));
}
std::string OfferSpriteConfig::NewOfferValueText(const std::string& key) const {
  return std::to_string(Of(Entry(NextIndex(key)), [](const OfferStruct& e) { return e.offerAmount; }));
}
