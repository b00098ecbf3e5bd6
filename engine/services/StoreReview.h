#pragma once
// Stand-in for the store's in-app review flow: a request step that answers with a review
// token (or an error), then a launch step that takes the token. The store answers
// asynchronously: an answer arrives after the updates of the world the client was made for,
// so a routine that asked sees it on a later frame.
// Every answer is recorded in the event log with the service "store_review":
//   "request_review_flow"  params {"result": "ok", "token": t} or {"result": "error", "error": text}
//   "launch_review_flow"   params {"result": "ok", "token": t} or {"result": "error", ...}
// Whether a dialog would be shown is the store's business: the stand-in shows none.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class World;
}

namespace engine::services {

// One asynchronous step of the review flow.
struct ReviewOperation {
  bool isDone = false;
  std::string error;  // empty on success
  std::string token;  // the review token a successful request returns
  bool hasError() const { return !error.empty(); }
};

// Settings of the store the game talks to (tests, command line).
class StoreReview {
 public:
  static constexpr const char* kService = "store_review";
  static StoreReview& Default();

  // Makes every review-flow request answer with an error.
  bool failRequests = false;
};

class StoreReviewClient {
 public:
  explicit StoreReviewClient(World& world, StoreReview& store = StoreReview::Default());

  std::shared_ptr<ReviewOperation> RequestReviewFlow();
  // A token this store never issued answers with an error.
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const std::string& token);

 private:
  using Answer = std::function<void(ReviewOperation&, StoreReview&)>;
  std::shared_ptr<ReviewOperation> AnswerLater(Answer answer);

  World& world_;
  StoreReview& store_;
};

}  // namespace engine::services
