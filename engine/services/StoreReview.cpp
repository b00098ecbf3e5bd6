/*
 * Plays the two review steps against a process-wide set of issued tokens: a request adds a token,
 * a launch looks it up. Both return an unfinished operation at once and leave the work to a
 * one-time callback on the world's after-update hook, so the caller polls isDone. The client holds
 * references, so the world and the store must outlive its use.
 */
#include "engine/services/StoreReview.h"

#include <mutex>
#include <set>

#include "engine/core/World.h"
#include "engine/services/EventLog.h"

namespace engine::services {
namespace {

// Shared by all clients. A launch does not take its token out, so the same token can be launched
// again.
struct IssuedTokens {
  std::mutex mutex;
  std::set<std::string> tokens;
  int next = 1;
};

IssuedTokens& Issued() {
  static IssuedTokens issued;
  return issued;
}

void Record(const char* event, const ReviewOperation& op) {
  std::vector<EventParam> params;
  if (op.hasError()) {
    params = {{"result", std::string("error")}, {"error", op.error}};
  } else {
    params = {{"result", std::string("ok")}, {"token", op.token}};
  }
  EventLog::Default().Append(StoreReview::kService, event, std::nullopt, std::move(params));
}

void AnswerRequest(ReviewOperation& op, StoreReview& store) {
  if (store.failRequests) {
    op.error = "the store could not start a review flow";
  } else {
    auto& issued = Issued();
    // Number and insertion share one lock, so two requests cannot both get "review-1".
    std::lock_guard lock(issued.mutex);
    op.token = "review-" + std::to_string(issued.next++);
    issued.tokens.insert(op.token);
  }
  Record("request_review_flow", op);
}

bool WasIssued(const std::string& token) {
  auto& issued = Issued();
  std::lock_guard lock(issued.mutex);
  return issued.tokens.count(token) > 0;
}

}  // namespace

StoreReview& StoreReview::Default() {
  static StoreReview store;
  return store;
}

StoreReviewClient::StoreReviewClient(World& world, StoreReview& store) : world_(world), store_(store) {}

std::shared_ptr<ReviewOperation> StoreReviewClient::AnswerLater(Answer answer) {
  auto op = std::make_shared<ReviewOperation>();
  // The callback needs its own id to remove itself, but Add returns that id only afterwards; the
  // shared cell carries it in.
  auto subscription = std::make_shared<Event<>::Id>(0);
  Event<>& hook = world_.afterUpdateHook;
  // The hook of this frame (or, when asked from the hook itself, of the next one) answers.
  *subscription = hook.Add([op, subscription, &hook, store = &store_, answer = std::move(answer)] {
    answer(*op, *store);
    op->isDone = true;
    hook.Remove(*subscription);
  });
  return op;
}

std::shared_ptr<ReviewOperation> StoreReviewClient::RequestReviewFlow() { return AnswerLater(AnswerRequest); }

std::shared_ptr<ReviewOperation> StoreReviewClient::LaunchReviewFlow(const std::string& token) {
  // The token is captured by value, since the caller's string may be gone when the hook runs.
  return AnswerLater([token](ReviewOperation& op, StoreReview&) {
    op.token = token;
    if (!WasIssued(token)) op.error = "unknown review token";
    Record("launch_review_flow", op);
  });
}

}  // namespace engine::services
