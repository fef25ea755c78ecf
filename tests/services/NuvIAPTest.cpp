// Paid purchases are granted from the store's answer only, once per transaction, in one save that lands
// before the store is told; each shop sheet's record step runs only for its own rows.
#include "services/NuvIAP.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/BuyShopInfo.h"
#include "content/MissionData.h"
#include "data/save/EnterLobbyData.h"
#include "data/save/SaveJson.h"
#include "data/tables/AssetRoot.h"
#include "data/tables/TableManager.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Prefs.h"
#include "framework/gamemanager/GameNotification.h"
#include "framework/startup/GameStarter.h"
#include "sdk/Analytics.h"
#include "sdk/SdkScript.h"
#include "sdk/Store.h"
#include "testkit/Process.h"
#include "testkit/framework/PopupTestFixture.h"

using namespace DLL_Datatables;

namespace {

// Keeps every shop index the grant broadcasts.
class ShopListener : public GameNotification {
  public:
    // Appended in order of arrival with repeats kept, so comparing the whole vector checks the
    // order and the number of broadcasts.
    std::vector<int32_t> shops;
    void OnSyncShop(int32_t sIdx) override { shops.push_back(sIdx); }
};

// Dies at the broadcast, which comes after every credit and record but before the grant's save.
class KillAtBroadcast : public GameNotification {
  public:
    // SIGKILL cannot be caught, so no destructor or flush runs and the next launch sees just what
    // had already reached the disk.
    void OnSyncShop(int32_t) override { raise(SIGKILL); }
};

// Gives each test a fresh player, the product list from the asset folder and a listener for shop
// broadcasts. The static helpers go through the GameManager singleton on every call, so they
// follow the document when NewPlayer or Launch replaces it. Tests either go through the store with
// Buy or hand a transaction straight to GrantTransaction, which skips the store's part.
class NuvIAPTest : public PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        engine::Debug::SetEcho(false);
        // Some tests push rows straight into the shared tables; dropping the instance here and in
        // TearDown keeps those rows out of other tests.
        TableManager::ResetInstance();
        sdk::Store::LoadProducts(AssetRoot::Get() / "store" / "products.tsv");
        sdk::SdkScript::Set({});
        sdk::Analytics::Reset();
        NewPlayer();
        listener = engine::GameObject::Create("Listener")->AddComponent<ShopListener>();
    }
    void TearDown() override {
        TableManager::ResetInstance();
        engine::Debug::SetEcho(true);
        PopupFixture::TearDown();
    }

    // Replaces the save document but leaves the listener and the analytics log alone, so
    // broadcasts and events keep adding up across players within one test.
    static void NewPlayer() {
        GameManager& gm = *GameManager::Instance();
        gm.InitPlayerData("tok");
        gm.enterLobby = std::make_shared<EnterLobbyData>();
        gm.enterLobby->FirstInit();
    }
    // Fetch this anew after NewPlayer or Launch: both assign a new shared pointer, so a reference
    // kept from before may point at a destroyed document.
    static EnterLobbyData& Doc() { return *GameManager::Instance()->enterLobby; }
    static NuvIAP& Iap() { return *NuvIAP::Instance(); }
    // A currency with no entry reads as 0, so balances can be compared before anything was
    // credited.
    static int64_t Dia() { return Doc().financeAsset.GetValueOr(eFinanceType::FT_Dia, 0); }
    static int64_t Gold() { return Doc().financeAsset.GetValueOr(eFinanceType::FT_Gold, 0); }
    static BuyShopInfo& Records() { return *Doc().buyShopInfo; }
    static int64_t Purchases() { return Doc().mission->GetRecordCount(eUserActionType::UAT_IapPurchase); }
    static int Events(const std::string& name) {
        const auto& sent = sdk::Analytics::Sent();
        return static_cast<int>(std::count_if(sent.begin(), sent.end(),
                                              [&](const sdk::AnalyticsEvent& e) { return e.name == name; }));
    }
    // Buys through the store and lets its answer arrive.
    void Buy(int32_t iapIdx) {
        Iap().Purchase(iapIdx);
        // Two frames beyond the store's answer delay leave room for the grant to run before the
        // caller checks its results.
        Frames(sdk::Store::kAnswerFrames + 2);
    }
    static sdk::SdkScript Script(std::vector<std::string> words) {
        sdk::SdkScript s;
        s.store.purchases = std::move(words);
        return s;
    }

    ShopListener* listener = nullptr;
};

TEST_F(NuvIAPTest, ADiamondOfferPaysItsFirstPurchaseBonusOnceAndRecordsItBeforeCrediting) {
    const int64_t before = Dia();
    std::vector<cRandomFixReward> rows;
    // The return value is the shop index, 1, not the purchase index 101 that was asked for; the
    // same 1 is broadcast after a purchase.
    EXPECT_EQ(Iap().GetIAPData(101, rows), 1);
    // The bonus record is written by the lookup itself, before anything is credited.
    EXPECT_TRUE(Records().IsBuy(ShopType::Dia, 1));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].ItemValue, 200.0f);
    EXPECT_EQ(Dia(), before);

    // The lookup above has already used up this player's first-purchase bonus. A new player starts
    // with the same balance and an unused bonus, so the first purchase pays 200 and the second
    // 100, which makes 300 in all.
    NewPlayer();
    Buy(101);
    EXPECT_EQ(Dia(), before + 200);
    Buy(101);
    EXPECT_EQ(Dia(), before + 300);
    EXPECT_EQ(listener->shops, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(Purchases(), 2);
    // Sent for the first of the two purchases only, while the per-product event is sent for both.
    EXPECT_EQ(Events("Unique_pu"), 1);
    EXPECT_EQ(Events("IAP_101"), 2);
    EXPECT_TRUE(sdk::Store::PendingPurchases().empty());
}

TEST_F(NuvIAPTest, PackagesRecordTheirEffectAndBroadcastTheirProductId) {
    Buy(201);
    EXPECT_TRUE(GameManager::Instance()->IsADPass());
    EXPECT_EQ(Events("IAP_201"), 1);
    // Only the discounted no-ads package: the pass holds as well.
    NewPlayer();
    Buy(202);
    // This package is recorded under its effect type, not its product id, unlike the gold offer
    // 205, which is found under 205.
    EXPECT_TRUE(Records().IsBuy(ShopType::NormalCashPackage, eActiveFunctionType::AFT_NoAds2));
    EXPECT_TRUE(GameManager::Instance()->IsADPass());
    // The listener outlives NewPlayer, so the first player's 201 is still at the front.
    EXPECT_EQ(listener->shops, (std::vector<int32_t>{201, 202}));
}

TEST_F(NuvIAPTest, OnlySpecialGoldx2DoublesTimeBoxGoldButNotMissionGold) {
    Buy(204);
    GameManager& gm = *GameManager::Instance();
    EXPECT_EQ(gm.GetGoldBoost(), eActiveFunctionType::AFT_SpecialGoldx2);
    // The boost is active for the player, yet whether it applies depends on where the reward is
    // taken, so both places are checked.
    EXPECT_FALSE(gm.IsApplyGoldBoost(RewardTakePlace::Mission));
    EXPECT_TRUE(gm.IsApplyGoldBoost(RewardTakePlace::TimeBox));
    EXPECT_FALSE(gm.IsADPass());
}

TEST_F(NuvIAPTest, ASequentialGoldGrantEndsTheOfferSetsTheLossAndRecords) {
    GameManager& gm = *GameManager::Instance();
    // Puts the offer in its open state first: three tier flags, a running timer and a cleared loss
    // flag. Without these, the checks after the purchase would pass even if the grant cleaned up
    // nothing.
    for (const char* tier : {"One", "Two", "Three"})
        gm.SaveInt(std::string("DayGoldPackOpen_") + tier, 1, false);
    Doc().AddTimer("GoldPackOpenTime", 1800);
    Doc().ingameCacheData->curSatageLose = false;
    const int64_t gold = Gold();
    Buy(205);
    // Checks that the key is gone, not merely zero, so the grant has to delete the flag rather
    // than reset it.
    for (const char* tier : {"One", "Two", "Three"})
        EXPECT_FALSE(engine::Prefs::HasKey(std::string("DayGoldPackOpen_") + tier)) << tier;
    EXPECT_TRUE(std::none_of(Doc().timerInfo.begin(), Doc().timerInfo.end(),
                             [](const TimeInfo& t) { return t.timerKey == "GoldPackOpenTime"; }));
    EXPECT_TRUE(Doc().ingameCacheData->curSatageLose);
    EXPECT_TRUE(Records().IsBuy(ShopType::NormalCashPackage, 205));
    EXPECT_EQ(Gold(), gold + 50000);
}

TEST_F(NuvIAPTest, PassesRecordOwnershipWithTheirBuyTypesAndCreditNothing) {
    const int64_t dia = Dia();
    const int64_t gold = Gold();
    Buy(301);
    Buy(302);
    EXPECT_EQ(Dia(), dia);
    EXPECT_EQ(Gold(), gold);
    const auto& passes = *Records().dicBuyInfo.Find(ShopType::SpacePass);
    ASSERT_EQ(passes.size(), 2u);
    // Ownership is stored under the pass's own index, 401 and 402, while the purchase and the
    // broadcast use 301 and 302. The list keeps the order of purchase.
    EXPECT_EQ(passes[0].shopIdx, 401);
    EXPECT_EQ(passes[0].buyType, eBuyType::BT_Infinity);
    EXPECT_EQ(passes[1].shopIdx, 402);
    EXPECT_EQ(passes[1].buyType, eBuyType::BT_Mission);
    GameManager& gm = *GameManager::Instance();
    // Ownership can be asked by pass type or by pass index; an index that was not bought, such as
    // 999, answers false.
    EXPECT_TRUE(gm.IsBuySpacePass(eSpacePassType::SPT_ChapterPass));
    EXPECT_TRUE(gm.IsBuySpacePass(402));
    EXPECT_FALSE(gm.IsBuySpacePass(999));
    EXPECT_EQ(listener->shops, (std::vector<int32_t>{301, 302}));
}

TEST_F(NuvIAPTest, APackageWithoutEffectOrRewardRowsStillCountsAndOnlyRecordsAnEffect) {
    TableManager* t = TableManager::Instance();
    // Two packages made for this test: 208 has a reward worth 500 diamonds but no effect, and 209
    // has an effect but a reward index without rows. Each is missing one half of a normal package.
    cNormalCashPackage_Shop plain;
    plain.ProductID = plain.IapIdx = 208;
    plain.RewardIdx = 16001;
    plain.ActiveFunctionType = eActiveFunctionType::AFT_None;
    cNormalCashPackage_Shop empty = plain;
    empty.ProductID = empty.IapIdx = 209;
    empty.RewardIdx = 16999;
    empty.ActiveFunctionType = eActiveFunctionType::AFT_Goldx2;
    t->Shop_DataTable.NormalCashPackage_Shop.push_back(plain);
    t->Shop_DataTable.NormalCashPackage_Shop.push_back(empty);
    // A transaction names its product by the store's string, so each new shop row also needs an
    // entry here that leads from that string to its index.
    for (int32_t idx : {208, 209}) {
        cIapList row;
        row.IapIdx = idx;
        row.Google = "starhold.iap." + std::to_string(idx);
        t->IAPList_DataTable.IapList.push_back(row);
    }
    const int64_t dia = Dia();

    // The two transaction ids must differ, since a repeated id is finished without a grant.
    ASSERT_TRUE(Iap().GrantTransaction({"t1", "starhold.iap.208"}));
    EXPECT_EQ(Dia(), dia + 500);
    // Find is dereferenced unchecked, so the list for this shop type must exist even while nothing
    // is recorded in it.
    EXPECT_TRUE(Records().dicBuyInfo.Find(ShopType::NormalCashPackage)->empty());
    ASSERT_TRUE(Iap().GrantTransaction({"t2", "starhold.iap.209"}));
    EXPECT_EQ(Dia(), dia + 500);
    EXPECT_TRUE(Records().IsBuy(ShopType::NormalCashPackage, eActiveFunctionType::AFT_Goldx2));
    // Counts both, including 209, which credited nothing: a purchase is counted by transaction,
    // not by what it paid out.
    EXPECT_EQ(Purchases(), 2);
}

TEST_F(NuvIAPTest, ADiamondRowWhoseGoodsIdxIsAPackageIapIdxGrantsNoPackageEffect) {
    // The diamond row's GoodsIdx 201 is the no-ads package's IapIdx and 301 the chapter pass's.
    TableManager* t = TableManager::Instance();
    cDia_Shop clash;
    clash.GoodsIdx = 201;
    clash.IapIdx = 107;
    clash.Dia = 10;
    cDia_Shop clashPass = clash;
    clashPass.GoodsIdx = 301;
    clashPass.IapIdx = 108;
    t->Shop_DataTable.Dia_Shop.push_back(clash);
    t->Shop_DataTable.Dia_Shop.push_back(clashPass);
    for (int32_t idx : {107, 108}) {
        cIapList row;
        row.IapIdx = idx;
        row.Google = "starhold.iap." + std::to_string(idx);
        t->IAPList_DataTable.IapList.push_back(row);
    }
    const int64_t dia = Dia();
    ASSERT_TRUE(Iap().GrantTransaction({"t1", "starhold.iap.107"}));
    ASSERT_TRUE(Iap().GrantTransaction({"t2", "starhold.iap.108"}));
    // Ten diamonds from each of the two rows.
    EXPECT_EQ(Dia(), dia + 20);
    EXPECT_FALSE(GameManager::Instance()->IsADPass());
    EXPECT_FALSE(GameManager::Instance()->IsBuySpacePass(eSpacePassType::SPT_ChapterPass));
    // A diamond row broadcasts its GoodsIdx, so the numbers look like those of the packages even
    // though no package was granted.
    EXPECT_EQ(listener->shops, (std::vector<int32_t>{201, 301}));
}

TEST_F(NuvIAPTest, StoreAnswersGrantOnlyWhatWasPaidAndEachTransactionOnce) {
    struct Case {
        const char* word;
        int64_t credited;
        size_t pendingAfter;
    };
    // The duplicated answer credits 200 once; a second grant would bring 300, as the bonus is
    // spent by then. The deferred case has to stay last, because the payment it leaves in the
    // store is what the launch after the loop picks up. It is not listed as pending until then,
    // hence 0.
    const Case cases[] = {{"cancelled", 0, 0}, {"failed", 0, 0}, {"duplicate", 200, 0}, {"deferred", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // A fresh player for each word, so the first-purchase bonus is unspent whenever a case
        // does get paid.
        NewPlayer();
        sdk::Store::Reset();
        sdk::Store::LoadProducts(AssetRoot::Get() / "store" / "products.tsv");
        sdk::SdkScript::Set(Script({c.word}));
        NuvIAP::Instance()->InitManager();
        const int64_t dia = Dia();
        Buy(101);
        EXPECT_EQ(Dia(), dia + c.credited);
        EXPECT_EQ(sdk::Store::PendingPurchases().size(), c.pendingAfter);
        // A deferred payment is never answered in this launch; the lock gives up after its wait.
        if (Iap().IsPurchasing()) Seconds(NuvIAP::kAnswerWaitSeconds + 1.0);
        EXPECT_FALSE(Iap().IsPurchasing());
        EXPECT_FALSE(GameManager::Instance()->IsScreenLock());
    }
    // The deferred payment shows at the next launch and is granted at its first lobby entry, once.
    sdk::Store::Reset();
    sdk::Store::LoadProducts(AssetRoot::Get() / "store" / "products.tsv");
    NuvIAP::Instance()->InitManager();
    // Marks a new launch within the same process, so the manager treats the coming lobby entry as
    // its first.
    NuvIAP::Instance()->ResetLaunch();
    ASSERT_EQ(sdk::Store::PendingPurchases().size(), 1u);
    // The player is still the one from the deferred case, who was credited nothing, so the bonus
    // is due and the grant pays 200.
    const int64_t dia = Dia();
    Iap().ProcessPendingPurchases();
    // The second call must find nothing left to grant; the balance below allows for one credit.
    Iap().ProcessPendingPurchases();
    EXPECT_EQ(Dia(), dia + 200);
    EXPECT_TRUE(sdk::Store::PendingPurchases().empty());
}

TEST_F(NuvIAPTest, AGrantedTransactionDeliveredAgainIsFinishedWithoutCreditRecordOrBroadcast) {
    ASSERT_TRUE(Iap().GrantTransaction({"t1", "starhold.iap.101"}));
    const int64_t dia = Dia();
    const int64_t count = Purchases();
    listener->shops.clear();
    // True tells the caller that the payment can be finished with the store, not that something
    // was credited. A false here would leave an already granted payment pending.
    EXPECT_TRUE(Iap().GrantTransaction({"t1", "starhold.iap.101"}));
    EXPECT_EQ(Dia(), dia);
    EXPECT_EQ(Purchases(), count);
    EXPECT_TRUE(listener->shops.empty());
    // The ids are saved as a JSON array, and the repeated delivery does not append its id a second
    // time.
    EXPECT_EQ(GameManager::Instance()->LoadString(NuvIAP::kTransactionsKey, "", true), "[\"t1\"]");
}

TEST_F(NuvIAPTest, RefusesPurchasesWithoutARowOrAPriceAndShowsPricesOtherwise) {
    EXPECT_EQ(Iap().GetPriceText(101), std::optional<std::string>("$0.99"));
    EXPECT_EQ(Iap().GetPriceText(999), std::nullopt);
    // Emptying the product list takes away the price while the table row for 101 stays, which
    // separates a missing price from the missing row of 999.
    sdk::Store::SetProducts({});
    EXPECT_EQ(Iap().GetPriceText(101), std::nullopt);
    engine::LogCapture log;
    Iap().Purchase(101);
    Iap().Purchase(999);
    // Both calls stop before the store is asked and before the screen is locked, so there is no
    // answer to wait for; the log carries one refusal for each.
    EXPECT_EQ(sdk::Store::PurchaseCount(), 0);
    EXPECT_FALSE(GameManager::Instance()->IsScreenLock());
    EXPECT_EQ(std::count_if(log.Entries().begin(), log.Entries().end(),
                            [](const engine::LogEntry& e) {
                                return e.text.find("purchase refused") != std::string::npos;
                            }),
              2);
}

TEST_F(NuvIAPTest, AnUnknownProductKeepsThePaymentUnfinishedAndIsNotOfferedAgainThisLaunch) {
    const int64_t dia = Dia();
    // False means the payment must not be finished: the player has paid, but no row says for what.
    // A popup tells the player, and no purchase is counted.
    EXPECT_FALSE(Iap().GrantTransaction({"t9", "starhold.iap.999"}));
    EXPECT_EQ(Dia(), dia);
    EXPECT_EQ(PopupFixture::Popups().CurrentPopup()->PopupType, ePopupType::Common);
    EXPECT_EQ(Purchases(), 0);
}

TEST_F(NuvIAPTest, AnUnreadableTransactionListBlocksEveryPendingGrantThisRun) {
    // With a broken list the manager cannot tell which transactions were already granted, so it
    // holds back instead of risking a second credit.
    GameManager::Instance()->SaveString(NuvIAP::kTransactionsKey, "{oops", true);
    sdk::SdkScript::Set(Script({"deferred"}));
    // The deferred answer leaves a payment behind that turns pending once the store is reset and
    // loaded again, giving ProcessPendingPurchases something to refuse.
    Buy(101);
    sdk::Store::Reset();
    sdk::Store::LoadProducts(AssetRoot::Get() / "store" / "products.tsv");
    NuvIAP::Instance()->InitManager();
    NuvIAP::Instance()->ResetLaunch();
    const int64_t dia = Dia();
    engine::LogCapture log;
    Iap().ProcessPendingPurchases();
    EXPECT_EQ(Dia(), dia);
    // The payment stays with the store, so it is not lost while the list cannot be read.
    EXPECT_EQ(sdk::Store::PendingPurchases().size(), 1u);
    EXPECT_TRUE(log.Contains("does not parse"));
}

// A real data folder, and a child process that buys and is killed at a point of the grant.
class NuvIAPKillTest : public NuvIAPTest {
  protected:
    void SetUp() override {
        NuvIAPTest::SetUp();
        // A build past every save migration, so a reload credits no past purchase a second time.
        savedBuild = GameStarter::SubBuildNumber;
        GameStarter::SubBuildNumber = "100";
        // The base SetUp works on the preferences already open; they are closed before the data
        // folder changes, and Launch opens them again inside the temporary folder.
        engine::Prefs::Close();
        engine::DataDir::Set(data.Path());
        // Seeds the store's ledger with one paid but unfinished purchase of 101, so a launch finds
        // it pending without buying. The next id, 2, lies beyond the seeded 1.
        testkit::WriteBytes(
            data.Path() / sdk::Store::kFileName,
            R"({"nextTransaction": 2, "pending": [{"transactionId": "1", "productId": "starhold.iap.101"}]})");
    }
    void TearDown() override {
        // The database is closed while its temporary folder still exists, as the folder member is
        // destroyed after TearDown. In-memory preferences are then opened again before the base
        // class tears down.
        engine::Prefs::Close();
        engine::DataDir::Reset();
        engine::Prefs::OpenInMemory();
        GameStarter::SubBuildNumber = savedBuild;
        NuvIAPTest::TearDown();
    }
    // A launch: the store ledger and the stored document read again (a new player the first time).
    void Launch() {
        engine::Prefs::Close();
        engine::Prefs::Open(data.Path());
        sdk::Store::Reset();
        sdk::Store::LoadProducts(AssetRoot::Get() / "store" / "products.tsv");
        GameManager& gm = *GameManager::Instance();
        gm.InitPlayerData("tok");
        const std::string text = gm.LoadString(GameManager::EnterLobbyKey, "", true);
        gm.enterLobby = std::make_shared<EnterLobbyData>();
        std::string error;
        // Text that is missing or does not parse gives a new player. The document is created
        // afresh just before, so nothing from memory survives a launch and balances come from the
        // disk alone.
        if (text.empty() || !SaveJson::Read(text, *gm.enterLobby, error)) gm.enterLobby->FirstInit();
        gm.enterLobby->Init();
        NuvIAP::Instance()->InitManager();
        NuvIAP::Instance()->ResetLaunch();
    }
    // The child's launch and first lobby entry; it dies where `kill` says.
    void RunChild(bool killAtBroadcast) {
        // A database connection must not cross the fork; each side opens its own.
        engine::Prefs::Close();
        // The child works on a copy of this process's memory, so the parent learns of its grant
        // only through the files in the data folder.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Launch();
            if (killAtBroadcast) engine::GameObject::Create("Killer")->AddComponent<KillAtBroadcast>();
            const auto pending = sdk::Store::PendingPurchases();
            // The exit codes tell the failures apart: 3 for a pending list that is not exactly one
            // payment, 4 for a refused grant, 5 for outliving the kill. _exit skips the exit
            // handlers, which belong to the parent's test run.
            if (pending.size() != 1) _exit(3);
            // Granted and saved; killed before the store hears of it.
            if (!Iap().GrantTransaction(pending[0])) _exit(4);
            raise(SIGKILL);
            _exit(5);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A normal exit means the child never reached its kill point, so its code is printed to
        // show how far it came.
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
    }
    // Reads everything back from disk, then does what the first lobby entry does with pending
    // payments, and returns the resulting balance.
    int64_t DiaAtNextLaunch() {
        Launch();
        Iap().ProcessPendingPurchases();
        return Dia();
    }

    testkit::TempFolder data;
    std::string savedBuild;
};

TEST_F(NuvIAPKillTest, KilledBeforeTheGrantsSaveTheNextLaunchCreditsOnce) {
    Launch();
    // Puts the player on disk before the fork, so that the child and the later launch load the
    // same document and both start from this balance.
    GameManager::Instance()->SaveEnterLobby();
    const int64_t start = Dia();
    RunChild(true);
    // The child's credit and bonus record were in memory only and died with it. The next launch
    // therefore grants afresh with the bonus, 200; had the record alone survived, it would pay
    // 100.
    EXPECT_EQ(DiaAtNextLaunch(), start + 200);
    EXPECT_EQ(Purchases(), 1);
    EXPECT_TRUE(Records().IsBuy(ShopType::Dia, 1));
    EXPECT_TRUE(sdk::Store::PendingPurchases().empty());
    // One more launch adds nothing, which shows that the credit was saved and the payment
    // finished.
    EXPECT_EQ(DiaAtNextLaunch(), start + 200);
}

TEST_F(NuvIAPKillTest, KilledBetweenTheGrantsSaveAndFinishTheNextLaunchOnlyFinishes) {
    Launch();
    GameManager::Instance()->SaveEnterLobby();
    const int64_t start = Dia();
    RunChild(false);
    // These 200 were credited by the child and read from its save. The transaction id went to disk
    // in that same save, so this launch recognises the payment and merely finishes it.
    EXPECT_EQ(DiaAtNextLaunch(), start + 200);
    EXPECT_EQ(Purchases(), 1);
    EXPECT_TRUE(sdk::Store::PendingPurchases().empty());
}

}  // namespace
