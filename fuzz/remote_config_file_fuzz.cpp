// Arbitrary bytes as remote-config.json: the publisher's service reads them, then both fetch
// batches run against whatever it holds, as the store does at start-up and at the first level.
// Must never crash, hang or trip a sanitizer.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/services/PublisherRemoteConfig.h"
#include "game/foundation/RemoteConfigData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetStderrEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& service = engine::services::PublisherRemoteConfig::Default();
  service.LoadText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz input");
  RemoteConfigBlockSet blocks;
  for (RemoteConfigSlot* slot : blocks.FirstBatch()) slot->GetRemoteValue();
  for (RemoteConfigSlot* slot : blocks.SecondBatch()) slot->GetRemoteValue();
  volatile float sink = service.GetFloatValue("qualityConfig", 0) + service.GetIntValue("qualityConfig", 0) +
                        service.GetBoolValue("qualityConfig", false);
  (void)sink;
  return 0;
}
