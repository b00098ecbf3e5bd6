/*
 * Turns store requests into timed answers: Initialize and Purchase put entries in later_, and
 * Tick, hooked to the world's input event, hands those that are due to Answer, which updates the
 * state and then calls the listeners. An accepted purchase also sets pending_, which blocks
 * further purchases until its own answer is delivered. That answer is chosen from settings_ at
 * once, or when the player confirms or cancels on the card. Ownership combines owned_, filled by
 * successes in this object, with a bool in the default KeyedStore.
 */
#include "engine/services/AppStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/World.h"
#include "engine/services/EventLog.h"
#include "engine/services/SettingList.h"
#include "engine/store/KeyedStore.h"

namespace engine::services {

const char* PurchaseResultName(PurchaseResult result) {
  switch (result) {
    case PurchaseResult::Success:
      return "Success";
    case PurchaseResult::Cancelled:
      return "Cancelled";
    case PurchaseResult::Failed:
      return "Failed";
    case PurchaseResult::AlreadyOwned:
      return "AlreadyOwned";
  }
  return "Failed";
}

namespace {

bool ApplyPair(AppStoreSettings& s, std::string_view key, std::string_view value, std::string& error) {
  auto bad = [&](const char* expected) {
    error = "store: " + std::string(key) + " takes " + expected + ", not '" + std::string(value) + "'";
    return false;
  };
  if (key == "init") {
    if (value != "ok" && value != "fail") return bad("ok or fail");
    s.initializes = value == "ok";
    return true;
  }
  if (key == "result") {
    s.resultSet = true;
    // For "never" the Success stored below goes unused, because AnswerFromSettings checks
    // resultLost first.
    s.resultLost = value == "never";
    if (value == "never" || value == "success") s.result = PurchaseResult::Success;
    else if (value == "cancelled") s.result = PurchaseResult::Cancelled;
    else if (value == "failed") s.result = PurchaseResult::Failed;
    else if (value == "owned") s.result = PurchaseResult::AlreadyOwned;
    else return bad("success, cancelled, failed, owned or never");
    return true;
  }
  if (key == "seconds") {
    double number = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "3s". It does accept "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(number) || number < 0)
      return bad("a number of 0 or more");
    s.seconds = static_cast<float>(number);
    return true;
  }
  error = "store: unknown setting '" + std::string(key) + "' (init, result, seconds)";
  return false;
}

}  // namespace

std::optional<AppStoreSettings> AppStoreSettings::Parse(std::string_view input, std::string& error) {
  AppStoreSettings settings;
  const bool ok = ForEachSetting(input, "store", error, [&](std::string_view key, std::string_view value) {
    return ApplyPair(settings, key, value, error);
  });
  if (!ok) return std::nullopt;
  return settings;
}

AppStoreSettings& AppStore::DefaultSettings() {
  static AppStoreSettings settings;
  return settings;
}

// settings_ is a copy, so later changes to DefaultSettings() do not reach an existing store;
// Configure does. The hook captures this, so the destructor has to remove it and the world must
// outlive the store.
AppStore::AppStore(World& world) : world_(world), settings_(DefaultSettings()) {
  hook_ = world_.inputHook.Add([this] { Tick(); });
}

AppStore::~AppStore() { world_.inputHook.Remove(hook_); }

double AppStore::Now() const { return world_.clock().unscaledTime; }

void AppStore::Record(const std::string& event, std::vector<std::pair<std::string, std::string>> params) {
  std::vector<EventParam> out;
  for (auto& [key, value] : params) out.push_back({key, value});
  EventLog::Default().Append(kService, event, std::nullopt, std::move(out));
}

void AppStore::Initialize(const std::vector<Product>& products) {
  for (const Product& p : products) {
    auto same = std::find_if(products_.begin(), products_.end(), [&](const Product& q) { return q.id == p.id; });
    if (same != products_.end())
      *same = p;
    else
      products_.push_back(p);
  }
  Record("initialize", {{"products", std::to_string(products_.size())}});
  // Due at once, so the next Tick delivers it. Success or failure is read from settings_ at that
  // point, so a Configure in between still counts. Request 0 cannot clash with a purchase, whose
  // ids start at 1.
  later_.push_back({Now(), 0, {}, std::nullopt, true});
}

// The pointer leads into products_, which may reallocate when Initialize adds a product, so don't
// keep it across that call.
const Product* AppStore::FindProduct(std::string_view id) const {
  for (const Product& p : products_)
    if (p.id == id) return &p;
  return nullptr;
}

bool AppStore::IsOwned(std::string_view id) const {
  const Product* product = FindProduct(id);
  if (!product || product->type != ProductType::NonConsumable) return false;
  // Checked before the saved flag, so a product just bought counts as owned even if no listener
  // has saved anything.
  if (owned_.count(id)) return true;
  KeyedStore* store = KeyedStore::Default();
  return store && !product->ownedKey.empty() && store->LoadBool(product->ownedKey, false);
}

const Product* AppStore::productAsked() const { return pending_ ? FindProduct(pending_->productId) : nullptr; }

AppStore::RequestId AppStore::Purchase(const std::string& productId) {
  const RequestId request = ++lastRequest_;
  Record("purchase", {{"product_id", productId}});
  const Product* product = FindProduct(productId);
  const char* refusal = !initialized_ ? "not initialized"
                        : !product    ? "unknown product"
                        : pending_    ? "another purchase is in progress"
                                      : nullptr;
  // A refused request still uses up an id and is answered through the queue, but leaves pending_
  // alone, so the purchase in progress is not disturbed.
  if (refusal) {
    Record("purchase_refused", {{"product_id", productId}, {"reason", refusal}});
    AnswerLater(0, request, productId, PurchaseResult::Failed);
    return request;
  }
  if (IsOwned(productId)) {
    AnswerLater(0, request, productId, PurchaseResult::AlreadyOwned);
    return request;
  }
  // A result given in the settings overrides the card, so scripted runs don't wait for a press.
  pending_ = Pending{request, productId, settings_.askOnCard && !settings_.resultSet};
  if (!pending_->asking) AnswerFromSettings();
  return request;
}

void AppStore::AnswerFromSettings() {
  std::optional<PurchaseResult> result;
  if (!settings_.resultLost) result = settings_.result;
  AnswerLater(settings_.seconds, pending_->request, pending_->productId, result);
}

void AppStore::ConfirmPurchase() {
  if (!isAsking()) return;
  // Cleared first so that a second press cannot queue a second answer; pending_ itself stays until
  // Answer runs.
  pending_->asking = false;
  Record("purchase_confirmed", {{"product_id", pending_->productId}});
  AnswerFromSettings();
}

void AppStore::CancelPurchase() {
  if (!isAsking()) return;
  pending_->asking = false;
  AnswerLater(0, pending_->request, pending_->productId, PurchaseResult::Cancelled);
}

bool AppStore::PressCard(Vec2 normalised) {
  if (!isAsking()) return false;
  // A press at (0.5, 0.70) falls in the gap between the buttons, which end at 0.69 and start at
  // 0.71: it is taken but does nothing.
  if (kBuyButton.Contains(normalised)) ConfirmPurchase();
  else if (kCancelButton.Contains(normalised)) CancelPurchase();
  return true;
}

void AppStore::AnswerLater(double seconds, RequestId request, const std::string& productId,
                           std::optional<PurchaseResult> result) {
  later_.push_back({Now() + seconds, request, productId, result, false});
}

void AppStore::Tick() {
  const double now = Now();
  std::vector<Later> due;
  // Due entries move to the front in the order they were queued, not by time: with 5.0 queued
  // before 3.0, a Tick at 6.0 answers 5.0 first.
  auto notDue = std::stable_partition(later_.begin(), later_.end(), [now](const Later& l) { return l.at <= now; });
  std::move(later_.begin(), notDue, std::back_inserter(due));
  // Removed before any listener runs, since a listener may call Purchase and grow later_.
  later_.erase(later_.begin(), notDue);
  for (const Later& answer : due) Answer(answer);  // requests made from here are answered next frame
}

void AppStore::Answer(const Later& answer) {
  if (answer.initialisation) {
    initialized_ = settings_.initializes;
    Record(initialized_ ? "initialized" : "initialize_failed");
    onInitialized.Invoke(initialized_);
    return;
  }
  // Matched by id because a refusal can be answered while another purchase waits: the answer to 8
  // must not clear 7. Resetting before the listeners run lets them start the next purchase.
  if (pending_ && pending_->request == answer.request) pending_.reset();
  if (!answer.result) {
    Record("purchase_result_lost", {{"product_id", answer.productId}});
    return;
  }
  const PurchaseResult result = *answer.result;
  // Recorded before the listeners are called, so IsOwned is already true inside them.
  if (result == PurchaseResult::Success)
    if (const Product* p = FindProduct(answer.productId); p && p->type == ProductType::NonConsumable)
      owned_.insert(answer.productId);
  Record("purchase_result", {{"product_id", answer.productId}, {"result", PurchaseResultName(result)}});
  // A sale is one player action: whatever it grants is one commit.
  KeyedStore::Batch grant(KeyedStore::Default());
  onPurchaseResult.Invoke(result, answer.request, answer.productId);
}

}  // namespace engine::services
