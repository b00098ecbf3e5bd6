// The merge panel's data assets and the check of its buy-progress block.
#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/data/AssetLibrary.h"
#include "game/foundation/LogHelper.h"
#include "game/foundation/RemoteConfigData.h"
#include "game/merge/BuyProgressSo.h"
#include "game/merge/ItemContainerSo.h"

using nlohmann::json;

namespace {

// Parsing runs without exceptions, so a missing file and broken JSON both come back as a discarded
// value and end in the same AssetError with the path. A root that is not an object is refused too,
// since callers look fields up by name.
json ReadShipped(const std::string& name) {
  const std::string path = AssetLibrary::Shipped().PathOf(name);
  std::ifstream in(path);
  json j = json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw AssetError(path, "", "not a JSON object");
  return j;
}

// Three channels give an opaque colour: [1, 0.5, 0] gets alpha 1. Fewer throw instead of reading
// past the array.
engine::Color ColorOf(const json& j) {
  const auto c = j.get<std::vector<float>>();
  if (c.size() < 3) throw std::invalid_argument("a colour needs three channels");
  return {c[0], c[1], c[2], c.size() > 3 ? c[3] : 1.0f};
}

ProgressClass ProgressOf(const json& j) {
  // A missing key throws here, so an incomplete entry stops the load instead of passing as a
  // default.
  return {j.at("stepAmount").get<int>(), j.at("stepCostList").get<std::vector<int>>()};
}

std::vector<ProgressClass> ProgressListOf(const json& j) {
  std::vector<ProgressClass> out;
  for (const auto& e : j) out.push_back(ProgressOf(e));
  return out;
}

// Three steps with two prices report stepCostList, while extra prices are accepted. The step count
// is tested first, so an entry with 0 steps is reported as stepAmount whatever its prices.
std::optional<std::string> ProgressProblem(const ProgressClass& p, const std::string& field) {
  if (p.stepAmount < 1) return field + ".stepAmount";
  if (static_cast<int>(p.stepCostList.size()) < p.stepAmount) return field + ".stepCostList";
  return std::nullopt;
}

// An empty list is usable: every purchase level is then the past-the-list entry.
std::optional<std::string> ListProblem(const std::vector<ProgressClass>& list, const std::string& field) {
  // The first bad entry ends the search and its index goes into the name: a second entry without
  // steps gives "itemProgressList[1].stepAmount".
  for (std::size_t i = 0; i < list.size(); ++i)
    if (auto p = ProgressProblem(list[i], fmt::format("{}[{}]", field, i))) return p;
  return std::nullopt;
}

}  // namespace

const ItemContainerSo& ItemContainerSo::Shipped() {
  // The static is built on the first call and shared afterwards. If the load throws, it stays
  // unbuilt and the next call tries again.
  static const ItemContainerSo container = [] {
    const json j = ReadShipped("ItemContainerSo");
    ItemContainerSo c;
    for (const auto& e : j.at("swordList"))
      c.swordList.push_back({e.at("name").get<std::string>(), ColorOf(e.at("icon")), e.at("level").get<int>(),
                             ColorOf(e.at("background"))});
    // This key is optional; without it the struct's order 0 to 7 stays.
    if (j.contains("swordOrderIndex")) c.swordOrderIndex = j.at("swordOrderIndex").get<std::vector<int>>();
    return c;
  }();
  return container;
}

const BuyProgressSo& BuyProgressSo::Shipped() {
  static const BuyProgressSo so = [] {
    const json j = ReadShipped("BuyProgressSo");
    BuyProgressSo b;
    b.itemProgressList = ProgressListOf(j.at("itemProgressList"));
    b.itemInfiniteProgress = ProgressOf(j.at("itemInfiniteProgress"));
    b.capacityProgressList = ProgressListOf(j.at("capacityProgressList"));
    b.capacityInfiniteProgress = ProgressOf(j.at("capacityInfiniteProgress"));
    b.capacityBuyHardCap = j.at("capacityBuyHardCap").get<int>();
    b.swordBuyHardCap = j.at("swordBuyHardCap").get<int>();
    // The built-in block must pass the same check as the remote one, because CurrentBuyProgress
    // returns it unchecked as the fallback.
    if (auto problem = BuyProgressProblem(b))
      throw AssetError(AssetLibrary::Shipped().PathOf("BuyProgressSo"), *problem, "unusable purchase level");
    return b;
  }();
  return so;
}

std::optional<std::string> BuyProgressProblem(const MergeSystemBuyProgressConfig& block) {
  if (auto p = ListProblem(block.itemProgressList, "itemProgressList")) return p;
  if (auto p = ProgressProblem(block.itemInfiniteProgress, "itemInfiniteProgress")) return p;
  if (auto p = ListProblem(block.capacityProgressList, "capacityProgressList")) return p;
  return ProgressProblem(block.capacityInfiniteProgress, "capacityInfiniteProgress");
}

BuyProgressSo CurrentBuyProgress(const BuyProgressSo& builtIn) {
  auto* remote = RemoteConfigData::Peek();
  if (!remote) return builtIn;
  const MergeSystemBuyProgressConfig& block = remote->mergeSystemBuyProgressConfig.value;
  // Both buy controllers share this text. A repeat of the same bad field stays silent, while a
  // different field is logged again.
  static std::string lastLogged;  // one error per bad block, not one per read
  if (auto problem = BuyProgressProblem(block)) {
    if (*problem == lastLogged) return builtIn;
    lastLogged = *problem;
    LogHelper::Error("mergeSystemBuyProgressConfig." + *problem + " is unusable: the built-in block is kept",
                     engine::Color{1, 0, 0, 1});
    return builtIn;
  }
  // A usable block clears the memory, so the same problem is logged again if it returns later.
  lastLogged.clear();
  BuyProgressSo so;
  // Only the config base is assigned, as BuyProgressSo adds no fields of its own. The caller gets
  // a copy that does not change with the remote block.
  static_cast<MergeSystemBuyProgressConfig&>(so) = block;
  return so;
}
