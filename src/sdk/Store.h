#pragma once
// The app store, offline: a price list, purchases answered a few frames later as sdk.json scripts
// them, and the purchases paid but not yet finished, kept in "store.json" in the data folder so a
// purchase survives a kill between its payment and its delivery. Nothing is charged anywhere.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/values/Enum.h"

namespace sdk {

#define StorePurchaseResult_LIST(X) X(Purchased, 0) X(Cancelled, 1) X(Failed, 2)
STARHOLD_ENUM(StorePurchaseResult, StorePurchaseResult_LIST)

struct StoreTransaction {
    std::string transactionId;
    std::string productId;
};

struct StoreAnswer {
    StorePurchaseResult result = StorePurchaseResult::Failed;
    // Set on Purchased.
    StoreTransaction transaction;
    // Set on Failed: kFailedScripted, kFailedUnknownProduct.
    int32_t code = 0;
};

class Store {
  public:
    static constexpr const char* kFileName = "store.json";
    static constexpr const char* kBadFileName = "store.json.bad";
    // Frames between a purchase and its answer.
    static constexpr int kAnswerFrames = 3;
    static constexpr int32_t kFailedScripted = 1;
    static constexpr int32_t kFailedUnknownProduct = 2;

    // The price list: a TSV file with the header "ProductId\tPrice" (the game points here at start-up).
    // A bad line is logged and skipped.
    static void LoadProducts(const std::filesystem::path& file);
    static void SetProducts(std::map<std::string, std::string> products);
    // Product id -> price text.
    static const std::map<std::string, std::string>& Products();

    // Where answers go (one listener, the game's purchase service).
    static void SetListener(std::function<void(const StoreAnswer&)> listener);
    // Asks to buy; the answer comes kAnswerFrames frames later on the main thread. A product without a
    // price answers Failed.
    static void Purchase(const std::string& productId);
    // The game has delivered the goods: the transaction leaves the pending list (and the file).
    static void Finish(const std::string& transactionId);
    // Paid and not finished, in payment order; a purchase deferred in this launch shows from the next.
    static std::vector<StoreTransaction> PendingPurchases();
    // Every transaction paid (finished or not), in payment order; kept in the file with the payment, so
    // it survives a kill. A file from before the history was kept lists none.
    static std::vector<StoreTransaction> Issued();

    // Purchases asked for since the last reset.
    static int PurchaseCount();
    // The word every later purchase gets, in place of sdk.json's words (until a reset); an empty word
    // goes back to sdk.json. A harness scripts each purchase this way.
    static void SetScriptedWord(const std::string& word);
    static void Reset();
    // Delivers the answers whose frames have passed (a frame phase handler).
    static void Poll();
};

}  // namespace sdk
