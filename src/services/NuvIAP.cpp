/*
 * Sells shop goods through the store and delivers each paid transaction once. Purchase locks the
 * screen and asks the store; the answer comes to OnStoreAnswer, while purchases left over from
 * earlier come through ProcessPendingPurchases. Both end in GrantTransaction, which credits the
 * goods, notes the transaction id in a stored list and tells the caller whether the store may
 * finish it. A transaction that is not finished stays with the store and can be delivered later,
 * and the list of granted ids keeps such a repeat from being credited twice.
 */
#include "services/NuvIAP.h"

#include <nlohmann/json.hpp>

#include "content/BuyShopInfo.h"
#include "content/MissionData.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Prefs.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/gamemanager/RewardTakePlace.h"
#include "framework/popups/PopupCommon.h"
#include "framework/startup/ApplicationData.h"
#include "services/NuvAuth.h"

using namespace DLL_Datatables;

namespace {

// Returns a pointer into the table, not a copy; null means that the tables are missing or no row
// has this index.
const cIapList* IapRow(int32_t iapIdx) {
    const TableManager* t = TableManager::Instance();
    if (!t) return nullptr;
    for (const auto& row : t->IAPList_DataTable.IapList)
        if (row.IapIdx == iapIdx) return &row;
    return nullptr;
}

const std::string& MarketId(const cIapList& row) {
    switch (ApplicationData::MarketType) {
        case ::MarketType::IOS:
            return row.IOS;
        case ::MarketType::OneStore:
            return row.One;
        // Every market without its own case, the small market included, uses the Google id.
        default:
            return row.Google;
    }
}

const cIapList* IapRowOfProduct(const std::string& productId) {
    const TableManager* t = TableManager::Instance();
    // An empty product id is turned away first, since it would otherwise match any row that has no
    // id for this market.
    if (!t || productId.empty()) return nullptr;
    for (const auto& row : t->IAPList_DataTable.IapList)
        if (MarketId(row) == productId) return &row;
    return nullptr;
}

// Which shop sheet owns an IapIdx, in the order the grant looks them up.
enum class ShopSheet { None, Dia, Package, Pass };

// The first sheet that holds the index wins. The order must stay the same as in GetIAPData, or the
// rewards and the effects of a grant could come from different sheets.
ShopSheet SheetOf(int32_t iapIdx) {
    const TableManager* t = TableManager::Instance();
    if (!t) return ShopSheet::None;
    for (const auto& r : t->Shop_DataTable.Dia_Shop)
        if (r.IapIdx == iapIdx) return ShopSheet::Dia;
    for (const auto& r : t->Shop_DataTable.NormalCashPackage_Shop)
        if (r.IapIdx == iapIdx) return ShopSheet::Package;
    for (const auto& r : t->Shop_DataTable.Pass_Shop)
        if (r.IapIdx == iapIdx) return ShopSheet::Pass;
    return ShopSheet::None;
}

const cNormalCashPackage_Shop* PackageRow(int32_t iapIdx) {
    const TableManager* t = TableManager::Instance();
    if (!t) return nullptr;
    for (const auto& r : t->Shop_DataTable.NormalCashPackage_Shop)
        if (r.IapIdx == iapIdx) return &r;
    return nullptr;
}

// Creates the purchase records on first use, so null means only that there is no save document.
// The pointer leads into that document and must not be kept beyond it.
BuyShopInfo* Records() {
    GameManager* gm = GameManager::Instance();
    if (!gm->enterLobby) return nullptr;
    if (!gm->enterLobby->buyShopInfo) gm->enterLobby->buyShopInfo.emplace();
    return &*gm->enterLobby->buyShopInfo;
}

// The part of the Google id after its last dot ("starhold.iap.201" -> "201").
std::string IdTail(const std::string& id) {
    // An id without a dot is returned whole.
    const size_t dot = id.rfind('.');
    return dot == std::string::npos ? id : id.substr(dot + 1);
}

void ShowUnknownProductBox() {
    // The same action is passed for both delegates, so either one restarts the game.
    const voidDelegate restart = [] { GameManager::Instance()->RestartGame(); };
    PopupCommon::Show(PopupCommon::Type::OneBtn, NuvLocalization::Format("UI_Lobby", 224),
                      NuvLocalization::Format("UI_Lobby", 224), restart, restart);
}

}  // namespace

void NuvIAP::InitManager() {
    engine::Ref<NuvIAP> self(this);
    sdk::Store::SetListener([self](const sdk::StoreAnswer& answer) {
        // The listener can outlive this manager; an answer that arrives then is dropped here and
        // the transaction is not finished.
        if (NuvIAP* iap = self.Get()) iap->OnStoreAnswer(answer);
    });
}

std::string NuvIAP::ProductIdOf(int32_t iapIdx) {
    const cIapList* row = IapRow(iapIdx);
    // An empty text stands for an unknown index as well as for a row without an id in this market;
    // callers test for both at once.
    return row ? MarketId(*row) : std::string();
}

std::optional<std::string> NuvIAP::GetPriceText(int32_t iapIdx) const {
    const std::string id = ProductIdOf(iapIdx);
    if (id.empty()) return std::nullopt;
    // The store's product list is the only source of the price, so a product it does not list has
    // none and cannot be bought.
    const auto& products = sdk::Store::Products();
    const auto it = products.find(id);
    if (it == products.end()) return std::nullopt;
    return it->second;
}

void NuvIAP::Purchase(int32_t iapIdx) {
    const std::string id = ProductIdOf(iapIdx);
    if (id.empty()) {
        engine::Debug::LogWarning("NuvIAP: no IapList row for IapIdx " + std::to_string(iapIdx) +
                                  "; purchase refused");
        return;
    }
    if (!GetPriceText(iapIdx)) {
        engine::Debug::LogWarning("NuvIAP: no price for \"" + id + "\"; purchase refused");
        return;
    }
    // One purchase at a time: purchasing_ and the screen lock belong together, and a second
    // request would share them with the first.
    if (purchasing_) {
        engine::Debug::LogWarning("NuvIAP: a purchase is already waiting for the store");
        return;
    }
    // Flag and lock are set before the store is called. If the answer came during that call,
    // EndPurchaseWait would find the flag and lift the lock, and the wait started afterwards would
    // end at once.
    purchasing_ = true;
    GameManager::Instance()->ActiveScreenLock(true);
    sdk::Store::Purchase(id);
    if (gameObject()->ActiveInHierarchy()) waitRoutine_ = StartCoroutine(WaitAnswer());
}

engine::Routine NuvIAP::WaitAnswer() {
    // A deferred payment is never answered in this launch: the screen must not stay locked.
    double waited = 0.0;
    while (purchasing_) {
        // Unscaled time goes on while the game is paused or slowed down, so the limit holds in
        // real seconds.
        waited += engine::Time::unscaledDeltaTime();
        if (waited > kAnswerWaitSeconds) {
            engine::Debug::Log("NuvIAP: no answer from the store yet; it is delivered at the next launch");
            // Giving up only frees the screen; the purchase itself is not cancelled. A late answer
            // still reaches OnStoreAnswer and is granted there.
            EndPurchaseWait();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void NuvIAP::EndPurchaseWait() {
    // The flag makes sure that the lock is lifted once per purchase. Without the test, a late
    // answer would lift a screen lock that something else holds by then.
    if (!purchasing_) return;
    purchasing_ = false;
    GameManager::Instance()->ActiveScreenLock(false);
}

// Fills list with the goods for an index and returns the number the shop notification uses:
// GoodsIdx for diamonds, IapIdx for packages and passes, -1 if nothing matches. It is more than a
// lookup: a first diamond purchase is written to the records here, so call it only for a real
// grant.
int32_t NuvIAP::GetIAPData(int32_t iapIdx, std::vector<cRandomFixReward>& list) {
    list.clear();
    const TableManager* t = TableManager::Instance();
    if (!t) return -1;
    for (const auto& dia : t->Shop_DataTable.Dia_Shop) {
        if (dia.IapIdx != iapIdx) continue;
        cRandomFixReward reward;
        reward.ItemType = eItemType::IT_Dia;
        reward.ItemValue = static_cast<float>(dia.Dia);
        BuyShopInfo* records = Records();
        // FirstPurchaseBonusValue only switches the bonus on; the amount comes from
        // FirstPurchaseBonusDia. With Dia 100 and a bonus of 50, the first purchase gives 150 and
        // later ones 100. Without records the base amount alone is given.
        if (dia.FirstPurchaseBonusValue > 0.0f && records && !records->IsBuy(ShopType::Dia, dia.GoodsIdx)) {
            // Written before anything is credited, so the bonus is paid once even if the grant is cut.
            records->OnUpdateBuyData(ShopType::Dia, dia.GoodsIdx, eBuyType::BT_Infinity,
                                     eActiveFunctionType::AFT_None);
            reward.ItemValue += static_cast<float>(dia.FirstPurchaseBonusDia);
        }
        list.push_back(reward);
        return dia.GoodsIdx;
    }
    for (const auto& pkg : t->Shop_DataTable.NormalCashPackage_Shop) {
        if (pkg.IapIdx != iapIdx) continue;
        // Several reward rows may share one index and all of them are collected: three rows with
        // the package's RewardIdx give three rewards.
        for (const auto& fix : t->Reward_DataTable.FixReward) {
            if (fix.FixRewardIDX != pkg.RewardIdx) continue;
            cRandomFixReward reward;
            reward.ItemType = fix.ItemType;
            reward.ItemValue = fix.ItemValue;
            list.push_back(reward);
        }
        return pkg.IapIdx;
    }
    // A pass has no immediate goods, so the list stays empty; its effect comes from
    // OnUpdatePassCashPackage.
    for (const auto& pass : t->Shop_DataTable.Pass_Shop)
        if (pass.IapIdx == iapIdx) return pass.IapIdx;
    return -1;
}

void NuvIAP::OnUpdateNormalCashPackage(int32_t iapIdx) {
    const cNormalCashPackage_Shop* row = PackageRow(iapIdx);
    BuyShopInfo* records = Records();
    if (!row || !records) return;
    // Only packages with a lasting effect leave a record. For the other function types the goods
    // from GetIAPData are the whole delivery.
    switch (row->ActiveFunctionType) {
        case eActiveFunctionType::AFT_SequentialGold:
            // The sequential gold pack is stopped first and then falls through, so it is recorded
            // like the other lasting effects.
            GameManager::Instance()->StopGoldPack();
            [[fallthrough]];
        case eActiveFunctionType::AFT_NoAds:
        case eActiveFunctionType::AFT_NoAds2:
        case eActiveFunctionType::AFT_Goldx2:
        case eActiveFunctionType::AFT_SpecialGoldx2:
            records->OnUpdateBuyData(ShopType::NormalCashPackage, row->ProductID, eBuyType::BT_Infinity,
                                     row->ActiveFunctionType);
            break;
        default:
            break;
    }
}

void NuvIAP::OnUpdatePassCashPackage(int32_t iapIdx) {
    const TableManager* t = TableManager::Instance();
    BuyShopInfo* records = Records();
    if (!t || !records) return;
    for (const auto& pass : t->Shop_DataTable.Pass_Shop) {
        if (pass.IapIdx != iapIdx) continue;
        // A chapter pass is recorded without an end, a mission pass under the mission type; other
        // pass types leave no record. The first row with this index ends the search.
        if (pass.SpacePassType == eSpacePassType::SPT_ChapterPass)
            records->OnUpdateBuyData(ShopType::SpacePass, pass.GoodsIDX, eBuyType::BT_Infinity,
                                     eActiveFunctionType::AFT_None);
        else if (pass.SpacePassType == eSpacePassType::SPT_MissionPass)
            records->OnUpdateBuyData(ShopType::SpacePass, pass.GoodsIDX, eBuyType::BT_Mission,
                                     eActiveFunctionType::AFT_None);
        return;
    }
}

void NuvIAP::OnStoreAnswer(const sdk::StoreAnswer& answer) {
    // Comes first for every result, so the screen is freed after a cancelled or failed purchase
    // too.
    EndPurchaseWait();
    switch (answer.result) {
        case sdk::StorePurchaseResult::Cancelled:
            engine::Debug::Log("NuvIAP: purchase cancelled");
            return;
        case sdk::StorePurchaseResult::Failed:
            engine::Debug::Log("NuvIAP: purchase failed (code " + std::to_string(answer.code) + ")");
            return;
        case sdk::StorePurchaseResult::Purchased:
            break;
    }
    // Finishing tells the store that the goods are delivered. It must wait for a true result,
    // because an unfinished transaction is what allows another delivery.
    if (GrantTransaction(answer.transaction)) sdk::Store::Finish(answer.transaction.transactionId);
}

void NuvIAP::ProcessPendingPurchases() {
    // Runs once until ResetLaunch. The flag is set before the other exits, so an empty or
    // unreadable state is not tried again in the same launch.
    if (pendingDone_) return;
    pendingDone_ = true;
    // The loop works on its own copy of the list, so finishing a transaction inside it cannot
    // disturb the iteration.
    const std::vector<sdk::StoreTransaction> pending = sdk::Store::PendingPurchases();
    if (pending.empty()) return;
    // Tested once up front, so a broken entry gives one error and not one for each pending
    // transaction.
    if (!LoadGrantedIds()) {
        engine::Debug::LogError(std::string("NuvIAP: the entry \"") + kTransactionsKey +
                                "\" does not parse; no pending purchase is delivered in this run");
        return;
    }
    for (const sdk::StoreTransaction& t : pending) {
        // Products without a shop row have already shown their box in this launch; skipping them
        // avoids showing it again.
        if (unknownThisLaunch_.count(t.transactionId)) continue;
        if (GrantTransaction(t)) sdk::Store::Finish(t.transactionId);
    }
}

void NuvIAP::ResetLaunch() {
    // Both are reset together: pending purchases are looked at again, and products unknown so far
    // get another try.
    pendingDone_ = false;
    unknownThisLaunch_.clear();
}

// Credits one paid transaction. True means that the store may finish it, either because it was
// granted now or because it had been before; false leaves it with the store. The checks that
// refuse come before anything is credited.
bool NuvIAP::GrantTransaction(const sdk::StoreTransaction& transaction) {
    GameManager* gm = GameManager::Instance();
    if (!gm->enterLobby || !gm->player) {
        engine::Debug::LogWarning("NuvIAP: no save document; transaction " + transaction.transactionId +
                                  " waits for the next launch");
        return false;
    }
    std::optional<std::set<std::string>> granted = LoadGrantedIds();
    if (!granted) {
        engine::Debug::LogError(std::string("NuvIAP: the entry \"") + kTransactionsKey +
                                "\" does not parse; transaction " + transaction.transactionId +
                                " is left with the store");
        return false;
    }
    // This happens when the grant was stored but the game ended before Finish: the store offers
    // the transaction again, and the id found here lets it be finished without giving the goods
    // twice.
    if (granted->count(transaction.transactionId)) {
        engine::Debug::Log("NuvIAP: transaction " + transaction.transactionId +
                           " was already granted; finished without a second credit");
        return true;
    }
    const cIapList* iapRow = IapRowOfProduct(transaction.productId);
    const int32_t iapIdx = iapRow ? iapRow->IapIdx : -1;
    const ShopSheet sheet = iapRow ? SheetOf(iapIdx) : ShopSheet::None;
    if (sheet == ShopSheet::None) {
        // Paid, but nothing to give: left with the store for the next launch, never re-asked in this one.
        engine::Debug::LogError("NuvIAP: no shop row for product \"" + transaction.productId +
                                "\"; transaction " + transaction.transactionId + " left unfinished");
        unknownThisLaunch_.insert(transaction.transactionId);
        ShowUnknownProductBox();
        return false;
    }

    std::string googleId;
    {
        // Records, rewards and the transaction id are all written inside this block, and the scope
        // closes before the check for pending changes below.
        GameManager::SaveScope scope;
        std::vector<cRandomFixReward> rewards;
        const int32_t shopIdx = GetIAPData(iapIdx, rewards);
        MissionData* mission = gm->enterLobby->mission ? &*gm->enterLobby->mission : nullptr;
        // Read before the counter goes up: at 0 this is the first purchase and the event is sent,
        // while after AddMissionCount it would already read 1. Without mission data the event is
        // sent each time.
        if (!mission || mission->GetRecordCount(eUserActionType::UAT_IapPurchase) <= 0)
            gm->SetAttributionLogEvent("Unique_pu", {});
        if (mission) mission->AddMissionCount(eUserActionType::UAT_IapPurchase, 1, 0, true);
        // The list is empty for a pass or for a package without reward rows; then there is nothing
        // to credit.
        if (!rewards.empty()) gm->OnSyncReward(false, RewardTakePlace::IAP, rewards);
        // Only the sheet the row came from: a diamond GoodsIdx equal to a package's IapIdx gives no effect.
        int32_t syncIdx = shopIdx;
        if (sheet == ShopSheet::Package) {
            OnUpdateNormalCashPackage(iapIdx);
            // Packages are announced by ProductID, which replaces the IapIdx that GetIAPData
            // returned; diamonds and passes keep the returned number.
            if (const cNormalCashPackage_Shop* pkg = PackageRow(iapIdx)) syncIdx = pkg->ProductID;
        } else if (sheet == ShopSheet::Pass) {
            OnUpdatePassCashPackage(iapIdx);
        }
        // The id is stored together with the goods. Storing it later would leave a gap in which a
        // kill keeps the goods but forgets the id, and the next delivery would credit them again.
        granted->insert(transaction.transactionId);
        StoreGrantedIds(*granted);
        gm->Notify_OnSyncShop(syncIdx);
        gm->SaveEnterLobby();
        googleId = iapRow->Google;
    }
    if (engine::Prefs::HasPendingChanges()) {
        // The grant is not on disk: finishing now could lose the payment at a kill.
        engine::Debug::LogWarning("NuvIAP: the grant of transaction " + transaction.transactionId +
                                  " is not stored yet; it stays with the store");
        // The transaction stays open. If the changes reach the disk later, the next delivery finds
        // the id and only finishes; if they are lost, goods and id are lost together and the grant
        // is repeated.
        return false;
    }
    // The cloud copy is requested only after the local store holds the grant. SaveData makes its
    // own checks, and its outcome does not affect the result here.
    if (ApplicationData::MarketType != ::MarketType::OneStore) {
        if (NuvAuth* auth = NuvAuth::Instance()) auth->SaveData(GameManager::EnterLobbyKey);
        if (ApplicationData::MarketType == ::MarketType::GooglePlay ||
            ApplicationData::MarketType == ::MarketType::IOS)
            gm->SetAttributionLogEvent("IAP_" + IdTail(googleId), {});
    }
    return true;
}

// Tells an empty list from an unreadable one: no text gives an empty set, anything but an array of
// strings gives nullopt. Callers must refuse to grant on nullopt, since taking it for an empty set
// would credit old transactions again.
std::optional<std::set<std::string>> NuvIAP::LoadGrantedIds() const {
    const std::string text = GameManager::Instance()->LoadString(kTransactionsKey, "", true);
    std::set<std::string> ids;
    if (text.empty()) return ids;
    // With exceptions switched off, a text that does not parse comes back as a discarded value,
    // which the next line tests.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) return std::nullopt;
    for (const auto& id : doc) {
        // One entry of another type rejects the whole list, because a skipped id could later be
        // granted a second time.
        if (!id.is_string()) return std::nullopt;
        ids.insert(id.get<std::string>());
    }
    return ids;
}

// Writes the whole list anew, so ids must be the loaded set plus the new id; passing only the new
// one would forget all earlier grants. The ids "a" and "b" are stored as ["a","b"], the form
// LoadGrantedIds expects.
void NuvIAP::StoreGrantedIds(const std::set<std::string>& ids) const {
    nlohmann::json doc = nlohmann::json::array();
    for (const std::string& id : ids) doc.push_back(id);
    GameManager::Instance()->SaveString(kTransactionsKey, doc.dump(), true);
}
