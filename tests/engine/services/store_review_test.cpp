/*
 * Drives a StoreReviewClient through the world's frame steps and checks both its answers and the
 * events it logs. A call returns a pending result at once; a later Step() completes it, and the
 * token from a finished request is what a launch must present. The event log is one shared object,
 * so the fixture empties it around each test to keep the exact event counts true.
 */
#include <gtest/gtest.h>

#include <string>

#include "WorldFixture.h"
#include "engine/services/EventLog.h"
#include "engine/services/StoreReview.h"

namespace {

using engine::services::EventLog;
using engine::services::LoggedEvent;
using engine::services::StoreReview;
using engine::services::StoreReviewClient;

class StoreReviewTest : public testing_support::WorldTest {
 protected:
  StoreReview store;
  void SetUp() override { EventLog::Default().ClearMemory(); }
  void TearDown() override { EventLog::Default().ClearMemory(); }
  // An absent key gives "<missing>", which fails the comparison readably; a parameter that holds
  // another type makes std::get throw.
  static std::string Param(const LoggedEvent& e, const std::string& key) {
    for (auto& p : e.params)
      if (p.key == key) return std::get<std::string>(p.value);
    return "<missing>";
  }
};

TEST_F(StoreReviewTest, RequestThenLaunchWithTheTokenAnswerAfterTheFrame) {
  StoreReviewClient client(world, store);
  auto request = client.RequestReviewFlow();
  EXPECT_FALSE(request->isDone);
  Step();
  ASSERT_TRUE(request->isDone);
  ASSERT_FALSE(request->hasError());
  EXPECT_FALSE(request->token.empty());

  auto launch = client.LaunchReviewFlow(request->token);
  EXPECT_FALSE(launch->isDone);
  Step();
  ASSERT_TRUE(launch->isDone);
  EXPECT_FALSE(launch->hasError());

  auto requests = EventLog::Default().Events("store_review", "request_review_flow");
  auto launches = EventLog::Default().Events("store_review", "launch_review_flow");
  ASSERT_EQ(requests.size(), 1u);
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(Param(requests[0], "result"), "ok");
  EXPECT_EQ(Param(launches[0], "token"), request->token);
}

TEST_F(StoreReviewTest, AFailingStoreAnswersTheRequestWithAnErrorAndUnknownTokensAreRefused) {
  store.failRequests = true;
  StoreReviewClient client(world, store);
  auto request = client.RequestReviewFlow();
  // Made before any Step(), so one frame has to answer both calls.
  auto launch = client.LaunchReviewFlow("never-issued");
  Step();
  EXPECT_TRUE(request->hasError());
  EXPECT_TRUE(request->token.empty());
  EXPECT_TRUE(launch->hasError());
  auto requests = EventLog::Default().Events("store_review", "request_review_flow");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(Param(requests[0], "result"), "error");
  // Nothing more is answered later.
  Step(3);
  // One request event plus one launch event; a repeated answer would raise the count above 2.
  EXPECT_EQ(EventLog::Default().Events().size(), 2u);
}

}  // namespace
