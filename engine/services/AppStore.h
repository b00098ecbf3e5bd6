#pragma once
// The platform's in-app store, as our stand-in: products by id, an initialisation that
// succeeds or fails, and purchases answered Success, Cancelled, Failed or AlreadyOwned.
//
// Guarantees:
// - answers come later, never inside the call, on the main thread from the world's input
//   phase; each purchase gets at most one answer, carrying its request id;
// - only a Success is a sale: the game grants on it and on nothing else;
// - a consumable can be bought again and again; a non-consumable once: after a Success, or
//   while the bool under its `ownedKey` in the default keyed store is true (the game's own
//   taken flag, mirrored so a later launch knows what is owned), it answers AlreadyOwned;
// - one purchase at a time: a second one asked while the first waits answers Failed, as do
//   purchases before a successful initialisation or of unknown products;
// - what the listeners of an answer save is one commit of the default store (a grant that
//   changes several values is kept whole or not at all after a kill);
// - with "result=never" a purchase gets no answer at all (the store forgets it after
//   `seconds`), so callers must not wait for one forever.
//
// In the window the player answers a purchase on a confirmation card (the renderer draws
// it; the front end turns presses on its buttons into ConfirmPurchase / CancelPurchase);
// headless, and in scripted window runs, the settings answer. Every request and answer is
// recorded in the event log with service "store".
//
// One store per world (World::Service), created with DefaultSettings().
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace engine::services {

enum class ProductType { Consumable = 0, NonConsumable = 1 };
enum class PurchaseResult { Success = 0, Cancelled = 1, Failed = 2, AlreadyOwned = 3 };
const char* PurchaseResultName(PurchaseResult result);

struct Product {
  std::string id;
  ProductType type = ProductType::Consumable;
  std::string title;      // what the confirmation card names
  double price = 0;       // in dollars, as the card shows it
  std::string ownedKey;   // non-consumables: the keyed-store bool that says it is owned
};

struct AppStoreSettings {
  bool initializes = true;                         // "init=ok|fail"
  PurchaseResult result = PurchaseResult::Success;  // "result=success|cancelled|failed|owned"
  bool resultLost = false;                         // "result=never"
  bool resultSet = false;                          // given by "result=" (the window asks the player otherwise)
  float seconds = 0;                               // "seconds=": real seconds until an answer
  bool askOnCard = false;                          // the window: the player answers on the card

  // "key=value" pairs separated by commas; nullopt (with `error` set) on anything else.
  static std::optional<AppStoreSettings> Parse(std::string_view input, std::string& error);
};

class AppStore {
 public:
  static constexpr const char* kService = "store";
  using RequestId = std::uint64_t;
  // The card's buttons in normalised screen coordinates (0..1, origin top left).
  struct CardRect {
    float x0, y0, x1, y1;
    bool Contains(Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
  };
  static constexpr CardRect kBuyButton{0.14f, 0.62f, 0.86f, 0.69f};
  static constexpr CardRect kCancelButton{0.14f, 0.71f, 0.86f, 0.76f};

  explicit AppStore(World& world);
  ~AppStore();
  AppStore(const AppStore&) = delete;
  AppStore& operator=(const AppStore&) = delete;

  static AppStoreSettings& DefaultSettings();
  const AppStoreSettings& settings() const { return settings_; }
  void Configure(const AppStoreSettings& settings) { settings_ = settings; }

  // Registers the products; the answer reaches onInitialized at the next frame. Products
  // given again replace those of the same id.
  void Initialize(const std::vector<Product>& products);
  bool isInitialized() const { return initialized_; }
  const Product* FindProduct(std::string_view id) const;
  bool IsOwned(std::string_view id) const;

  RequestId Purchase(const std::string& productId);
  bool isPurchasePending() const { return pending_.has_value(); }

  // The confirmation card (window only).
  bool isAsking() const { return pending_ && pending_->asking; }
  const Product* productAsked() const;
  void ConfirmPurchase();
  void CancelPurchase();
  // A press at a normalised screen point while the card is up: buy, cancel or nothing.
  // True when the card took it (every press does while it is up).
  bool PressCard(Vec2 normalised);

  Event<bool> onInitialized;
  Event<PurchaseResult, RequestId, const std::string&> onPurchaseResult;

 private:
  struct Pending {
    RequestId request;
    std::string productId;
    bool asking = false;
  };
  struct Later {
    double at;
    RequestId request;
    std::string productId;
    std::optional<PurchaseResult> result;  // none: the answer is lost
    bool initialisation = false;
  };
  void Tick();
  double Now() const;
  void Record(const std::string& event, std::vector<std::pair<std::string, std::string>> params = {});
  void AnswerLater(double seconds, RequestId request, const std::string& productId,
                   std::optional<PurchaseResult> result);
  void Answer(const Later& answer);
  void AnswerFromSettings();

  World& world_;
  Event<>::Id hook_ = 0;
  AppStoreSettings settings_;
  std::vector<Product> products_;
  std::set<std::string, std::less<>> owned_;
  std::vector<Later> later_;
  std::optional<Pending> pending_;
  bool initialized_ = false;
  RequestId lastRequest_ = 0;
};

}  // namespace engine::services
