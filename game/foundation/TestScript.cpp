/*
 * Start launches a routine that waits, then puts one query to the publisher's offer service.
 */
#include "game/foundation/TestScript.h"

#include "engine/services/PublisherAnalytics.h"

void TestScript::Start() { StartRoutine(AskAfterDelay()); }

engine::Routine TestScript::AskAfterDelay() {
  co_await engine::WaitForSeconds{2};
  using engine::services::PublisherAnalytics;
  [[maybe_unused]] const bool allowed = PublisherAnalytics::CanShowOffer({"app_opened", 100});
}
