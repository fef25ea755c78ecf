/*
 * Builds a small table set in memory, installs it as the process-wide TableManager, and gives the
 * game manager a newly initialised player document for idle reward and time box tests. SetUp goes
 * from the popup base to tables, templates, catalogue and finally the document, because the
 * helpers reach that document through GameManager and need it in place. Tests arrange time by
 * moving stored start dates back from the fake clock's present, then read the result from the live
 * document or from the text in the preference store. TearDown drops the tables before the base
 * fixture shuts the engine down.
 */
#pragma once
// The idle reward, the time boxes and the acceleration popups over small tables of their own: idle rows
// opening at chapters 1 and 5 (60 s and 120 s cycles, 8 h cap), reward groups 1 (10 gold always) and
// 2 (1 diamond at Chance 0, so never), time boxes IT_TimeBox_11 (1000 s, ad 300 s) and IT_TimeBox_12
// (3000 s) with lines of Chance 100 and 30, and a player with chapter 1 cleared and its popups'
// templates registered. The device clock is the harness's fake one: Advance moves it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/FastChargeReward.h"
#include "content/StaminaInfo.h"
#include "content/TimeBoxInfo.h"
#include "data/save/EnterLobbyData.h"
#include "data/save/SaveJson.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "engine/values/DeviceClock.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupAlarm.h"
#include "lobby/main/TimeBoxList.h"
#include "lobby/popups/PopupAcceleration.h"
#include "lobby/popups/PopupCrystalAcceleration.h"
#include "lobby/popups/PopupFastOfflineRewardInfo.h"
#include "lobby/popups/PopupOfflineRewardInfo.h"
#include "lobby/timebox/PopupTimeBoxInfo.h"
#include "lobby/timebox/PopupTimeBoxRewardInfo.h"
#include "testkit/framework/PopupTestFixture.h"

namespace idletest {

using namespace DLL_Datatables;

class IdleFixture : public PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        TableManager::SetInstance(MakeTables());
        PopupOfflineRewardInfo::RegisterTemplate();
        PopupFastOfflineRewardInfo::RegisterTemplate();
        PopupTimeBoxInfo::RegisterTemplate();
        PopupTimeBoxRewardInfo::RegisterTemplate();
        PopupAcceleration::RegisterTemplate();
        PopupCrystalAcceleration::RegisterTemplate();
        TimeBoxList::RegisterTemplate();
        // The shipped popups, not the fixture's plain stand-in.
        ObjectPathData data = *ObjectPathData::LoadFile(ObjectPathData::DefaultFile()).data;
        std::erase_if(data.UIPathList, [](const cPopupPath& p) {
            return p.type == ePopupType::TimeBoxInfo && p.path == "Test/Popup/Plain";
        });
        // Registering this freshly loaded copy replaces the catalogue the base fixture set up, and
        // its other test rows go with it. Only the plain lobby is put back, at the front, so that
        // it wins over the shipped lobby row.
        data.UIPathList.insert(data.UIPathList.begin(), cPopupPath{ePopupType::Lobby, "Test/Popup/Plain"});
        engine::Resources::Register(ObjectPathData::kResourcePath, data);
        GameManager& gm = GM();
        gm.InitPlayerData("tok");
        // The document has to exist before ClearChapter and the lines after it, since Doc()
        // dereferences this pointer without a check.
        gm.enterLobby = std::make_shared<EnterLobbyData>();
        gm.enterLobby->FirstInit();
        ClearChapter(1);
        // adInfo is optional: it is created only when FirstInit left it empty, while Init runs in
        // both cases.
        if (!Doc().adInfo) Doc().adInfo.emplace();
        Doc().adInfo->Init();
        Doc().fastCharge->staminaCnt = 3;
        Doc().staminaInfo->value = 100;
        // Gold starts at zero, so Gold() later reads directly as the amount a test has gained.
        Doc().financeAsset[eFinanceType::FT_Gold] = 0;
        Doc().financeAsset[eFinanceType::FT_Dia] = 1000;
    }

    void TearDown() override {
        TableManager::ResetInstance();
        PopupFixture::TearDown();
    }

    static std::unique_ptr<TableManager> MakeTables() {
        auto tables = std::make_unique<TableManager>();
        auto item = [&](eItemType t, eItemUseType u) {
            cItem_Attribute row;
            row.ItemType = t;
            row.ItemUseType = u;
            row.IconImageSmall = "Icon_TimeBox_1";
            tables->Item_DataTable.Item_Attribute.push_back(row);
        };
        item(eItemType::IT_Gold, eItemUseType::IUT_Finance);
        item(eItemType::IT_Dia, eItemUseType::IUT_Finance);
        item(eItemType::IT_Stamina, eItemUseType::IUT_Stamina);
        item(eItemType::IT_Acc5m, eItemUseType::IUT_SecondFinance);
        cSecondFinance_Attribute acc;
        acc.ItemType = eItemType::IT_Acc5m;
        acc.FinanceResetType = eFinanceResetType::FRT_None;
        acc.MaxAmount = 9999;
        tables->SecondFinance_DataTable.SecondFinance_Attribute.push_back(acc);
        item(eItemType::IT_TimeBox_11, eItemUseType::IUT_Timebox);
        item(eItemType::IT_TimeBox_12, eItemUseType::IUT_Timebox);
        // Both rows share a cap of 28800 s, which holds 480 cycles of 60 s for the first row and
        // 240 cycles of 120 s for the second.
        auto charge = [&](int32_t chapter, int32_t cycle, int32_t g1, int32_t g2) {
            cChargeReward_Chapter row;
            row.MaxClearChapeter = chapter;
            row.ChargeCycleSec = cycle;
            row.RandomRewardIDX1 = g1;
            row.RandomRewardIDX2 = g2;
            row.MaxChargeTimeSec = 28800;
            tables->ChargeReward_DataTable.ChargeReward_Chapter.push_back(row);
        };
        charge(1, 60, 1, 2);
        charge(5, 120, 1, 2);
        auto rand = [&](int32_t idx, float chance, eItemType t, float v) {
            cRandomReward row;
            row.RandomRewardIDX = idx;
            row.Chance = chance;
            row.ItemType = t;
            row.ItemValue = v;
            tables->Reward_DataTable.RandomReward.push_back(row);
        };
        rand(1, 100.0f, eItemType::IT_Gold, 10.0f);
        rand(2, 0.0f, eItemType::IT_Dia, 1.0f);
        auto box = [&](eItemType t, int32_t open, int32_t ad) {
            cTimeBox_Attribute row;
            row.ItemType = t;
            row.OpenTimeSec = open;
            row.TierNameKey = 6111;
            row.AdsReduceTimeSec = ad;
            tables->TimeBox_DataTable.TimeBox_Attribute.push_back(row);
        };
        box(eItemType::IT_TimeBox_11, 1000, 300);
        box(eItemType::IT_TimeBox_12, 3000, 300);
        auto line = [&](eItemType t, eItemUseType display, float chance, int32_t idx, int32_t amount) {
            cTimeBox_RewardGroup row;
            row.ItemType = t;
            row.RewardDisplayType = display;
            row.Chance = chance;
            row.RandomFixRewardIDX = idx;
            row.Amount = amount;
            tables->TimeBox_DataTable.TimeBox_RewardGroup.push_back(row);
        };
        // The fourth argument links a line to the RandomFixReward rows with the same index: 901
        // and 902 must match the groups added below.
        line(eItemType::IT_TimeBox_11, eItemUseType::IUT_Finance, 100.0f, 901, 2);
        line(eItemType::IT_TimeBox_11, eItemUseType::IUT_Finance, 30.0f, 902, 1);
        auto fix = [&](int32_t idx, float rate, eItemType t, float v) {
            cRandomFixReward row;
            row.RandomFixRewardIDX = idx;
            row.Rate = rate;
            row.ItemType = t;
            row.ItemValue = v;
            tables->Reward_DataTable.RandomFixReward.push_back(row);
        };
        // Rates add up to 100 within a group: 901 splits 70 to 30 between 50 and 100 gold, and 902
        // has a single row that takes the whole 100.
        fix(901, 70.0f, eItemType::IT_Gold, 50.0f);
        fix(901, 30.0f, eItemType::IT_Gold, 100.0f);
        fix(902, 100.0f, eItemType::IT_Dia, 5.0f);
        auto ads = [&](eAdsType t, eBuyLimitType limit, int32_t count) {
            cAds_Attribute row;
            row.AdsType = t;
            row.BuyLimitType = limit;
            row.BuyLimitCount = count;
            tables->Ads_DataTable.Ads_Attribute.push_back(row);
        };
        ads(eAdsType::ADT_InstantChargeReward, eBuyLimitType::BLT_Daily, 2);
        // Three uses at 300 s each come to 900 s, which is still short of the 1000 s of the
        // quicker box.
        for (eAdsType t : {eAdsType::ADT_TimeBox_1, eAdsType::ADT_TimeBox_2, eAdsType::ADT_TimeBox_3,
                           eAdsType::ADT_TimeBox_4})
            ads(t, eBuyLimitType::BLT_TimeBox, 3);
        // Runs once, after the last row is in and before SetUp installs the tables.
        tables->OnOptimize();
        return tables;
    }

    static GameManager& GM() { return *GameManager::Instance(); }
    static EnterLobbyData& Doc() { return *GM().enterLobby; }
    static int64_t Gold() { return Doc().financeAsset.GetValueOr(eFinanceType::FT_Gold, 0); }
    static int64_t Dia() { return Doc().financeAsset.GetValueOr(eFinanceType::FT_Dia, 0); }
    static std::string Stored() { return GM().LoadString("enterLobby", "", true); }
    // Parses the saved text into a separate document, so a test can tell what was written from
    // what is only changed in memory. EXPECT is used because ASSERT cannot return from a function
    // with a result; after a failed read the caller still gets the document as far as it was
    // filled.
    static EnterLobbyData StoredDoc() {
        EnterLobbyData doc;
        std::string problem;
        EXPECT_TRUE(SaveJson::Read(Stored(), doc, problem)) << problem;
        return doc;
    }
    // Rebuilds the list from scratch, so progress can also be lowered: 3 gives chapters 1, 2, 3
    // and a last chapter of 3, while 0 gives an empty list. The list and lastClearChapter are set
    // together to keep them in agreement.
    static void ClearChapter(int32_t upTo) {
        Doc().clearChapterList.clear();
        for (int32_t c = 1; c <= upTo; ++c) Doc().clearChapterList.push_back(c);
        Doc().ingameCacheData->chapter->lastClearChapter = upTo;
    }
    // The idle period started that many seconds ago.
    static void StartedAgo(double seconds) {
        // Only the live document changes, and the clock stays put. StartedAgo(90) makes
        // SecondsSinceStart() return 90, which is one full 60 s cycle and 30 s of the next.
        Doc().saveOffRewardDate = engine::DeviceClock::Now().AddSeconds(-seconds);
    }
    static double SecondsSinceStart() {
        return (engine::DeviceClock::Now() - Doc().saveOffRewardDate).TotalSeconds();
    }
    static int64_t GoldIn(const std::vector<cRandomReward>& rows) {
        int64_t sum = 0;
        // Each value is cut to a whole number before it is added, and rows of other item types are
        // skipped: 10 gold, 1 diamond and 10 gold give 20.
        for (const cRandomReward& r : rows)
            if (r.ItemType == eItemType::IT_Gold) sum += static_cast<int64_t>(r.ItemValue);
        return sum;
    }
    // A box in slot 0, started that many seconds ago (not started when negative).
    static void BoxInSlot(int32_t slot, eItemType type, double startedAgo) {
        // The slot must exist, as the pointer is used unchecked.
        BoxSlot* s = Doc().boxInfo->GetSlot(slot);
        s->boxType = type;
        // The slot is cleared first, so a box left by an earlier call does not affect the new one.
        s->state = BoxActiveState::None;
        s->saveDateTime = engine::DateTime::MinValue();
        // Zero counts as started just now; a negative value leaves the box idle with the minimum
        // date.
        if (startedAgo >= 0.0) {
            Doc().boxInfo->ChangeState(slot, BoxActiveState::Active);
            // Set after ChangeState, so the backdated start stands whatever date the state change
            // may have written.
            s->saveDateTime = engine::DeviceClock::Now().AddSeconds(-startedAgo);
        }
    }
    // The caller passes the box's full opening time. With 1000 s and a start 400 s ago the result
    // is 600; a box past its time gives a negative number. It means nothing for a box that was not
    // started, whose date is the minimum.
    static double BoxRemaining(int32_t slot, int32_t openSec) {
        return openSec -
               (engine::DeviceClock::Now() - Doc().boxInfo->GetSlot(slot)->saveDateTime).TotalSeconds();
    }
    // Sets the acceleration items held.
    static void SetItems(int64_t count) {
        // AddRewardData takes a change, not a total, so the difference is passed: holding 5 and
        // asking for 2 adds -3.
        const int64_t have = GM().GetHaveCount(eItemType::IT_Acc5m);
        GM().AddRewardData(eItemUseType::IUT_SecondFinance, eItemType::IT_Acc5m,
                           static_cast<float>(count - have), true);
    }
    // The newest centre notice's text, or empty.
    static std::string LastNotice() {
        // Labels on inactive objects are passed over, and each match overwrites the one before, so
        // the last visible label visited supplies the text.
        std::string text;
        for (PopupAlarm* alarm : engine::FindObjectsByType<PopupAlarm>())
            for (const auto& label : alarm->NoticeTexts)
                if (label && label->gameObject()->ActiveInHierarchy()) text = label->text();
        return text;
    }
};

}  // namespace idletest
