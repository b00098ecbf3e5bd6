#pragma once
// The shipped IAPConfig block with every bundle offer switched off: for runs that meet the
// other offers and must not find a bundle pop-up over the screen they click.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace testing_support {

inline nlohmann::json IAPConfigWithoutBundleOffers() {
  std::ifstream in(std::string(TARNWICK_SOURCE_DIR) + "/assets/remote/IAPConfig.json");
  nlohmann::json block = nlohmann::json::parse(in);
  for (auto& [key, value] : block.items())
    if (key.size() > 14 && key.compare(key.size() - 14, 14, "OfferIsEnabled") == 0) value = false;
  return block;
}

// Writes a remote-config.json holding that block into the data folder (made when missing).
inline void ServeNoBundleOffers(const std::string& dataDir) {
  std::filesystem::create_directories(dataDir);
  std::ofstream(dataDir + "/remote-config.json") << nlohmann::json{{"IAPConfig", IAPConfigWithoutBundleOffers()}}.dump();
}

}  // namespace testing_support
