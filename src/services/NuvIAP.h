#pragma once
// The purchase service: asks the store for a paid product, and turns a paid transaction into game state
// exactly once (credits, package and pass records, mission count, the OnSyncShop broadcast, one save),
// finishing it with the store only after that save.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/tables/containers/cReward_DataTable.h"
#include "framework/gamemanager/SingletonManager.h"
#include "sdk/Store.h"

class NuvIAP : public SingletonManager<NuvIAP> {
  public:
    // Per-player entry: the JSON array of transaction ids already granted.
    static constexpr const char* kTransactionsKey = "IapTransactions";
    // Unscaled seconds the screen stays locked waiting for the store's answer.
    static constexpr double kAnswerWaitSeconds = 10.0;

    void InitManager() override;

    // Buys the product of the IapList row for the build's market; the screen stays locked until the store
    // answers. Refused with a log line when the row or its price is missing.
    void Purchase(int32_t iapIdx);
    // The price label of the row's product; nullopt when the row or its price is missing.
    std::optional<std::string> GetPriceText(int32_t iapIdx) const;
    // The row's product id for the build's market; empty when there is no row.
    static std::string ProductIdOf(int32_t iapIdx);

    // The shop index of the first shop table holding the IapIdx (diamond GoodsIdx, package or pass
    // IapIdx; -1 for none) and its rewards. A first diamond purchase writes its bonus record at once.
    int32_t GetIAPData(int32_t iapIdx, std::vector<DLL_Datatables::cRandomFixReward>& list);
    void OnUpdateNormalCashPackage(int32_t iapIdx);
    void OnUpdatePassCashPackage(int32_t iapIdx);

    // Handles a store answer: Purchased grants (once per transaction id), Cancelled and Failed log only.
    void OnStoreAnswer(const sdk::StoreAnswer& answer);
    // Grants the store's paid but unfinished purchases; runs once per launch (at the first lobby entry).
    void ProcessPendingPurchases();
    // A reload of the whole state counts as a new launch for pending purchases.
    void ResetLaunch();
    bool IsPurchasing() const { return purchasing_; }
    // Grants one paid transaction in one save (an id already granted is not credited again); true when
    // it may be finished with the store.
    bool GrantTransaction(const sdk::StoreTransaction& transaction);

  private:
    engine::Routine WaitAnswer();
    void EndPurchaseWait();
    // The granted ids from the entry; nullopt when the entry does not parse.
    std::optional<std::set<std::string>> LoadGrantedIds() const;
    void StoreGrantedIds(const std::set<std::string>& ids) const;

    bool purchasing_ = false;
    engine::RoutineHandle waitRoutine_;
    bool pendingDone_ = false;
    // Transactions of products without a row, left unfinished this launch so they are not offered again until
    // the next.
    std::set<std::string> unknownThisLaunch_;
};
