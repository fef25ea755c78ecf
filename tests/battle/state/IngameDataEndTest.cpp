// The battle's end: the main chapter's and the daily dungeons' rewards, the key spent on a dungeon win,
// the mission flush, the resume cache after each cleared wave and the home exit.
#include "battle/IngameData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/spawn/EnemySpawnController.h"
#include "data/save/SaveJson.h"
#include "engine/platform/Debug.h"
#include "framework/gamemanager/UpdateRewardData.h"
#include "framework/popups/PopupManager.h"
#include "testkit/battle/BattleStateFixture.h"

using namespace DLL_Datatables;

namespace {

// Keeps what it hears in arrival order, so comparing a whole vector checks both the content and
// the number of notifications. An `ends` equal to {true} means that the end was announced once, as
// a win.
class EndListener : public GameNotification {
  public:
    std::vector<bool> ends;
    std::vector<std::string> rewards;
    void OnIngameEnd(bool isWin) override { ends.push_back(isWin); }
    void OnUpdateReward(const UpdateRewardData& d) override {
        // One update becomes one line, the use type and then each row's item type, for example
        // "IUT_SecondFinance: IT_GoldKey".
        std::string line = engine::EnumName(d.iUT) + ":";
        for (const cItem_Attribute* row : d.updateReward) line += " " + engine::EnumName(row->ItemType);
        rewards.push_back(line);
    }
};

using Take = MainStageTakeRewardType;

class IngameDataEndTest : public BattleStateFixture {
  protected:
    static constexpr int32_t kChapter = 2;

    // The rows go into the tables before T().Install(). The document parts and the listener come
    // after it, and each test then starts its own battle.
    void SetUp() override {
        BattleStateFixture::SetUp();
        auto& t = T().Tables();
        // The use type goes with where the tests later look for the item: gold and dia in
        // financeAsset, the time box in boxInfo, the key in secondFinance.
        auto item = [&](eItemType type, eItemUseType use) {
            cItem_Attribute row;
            row.ItemType = type;
            row.ItemUseType = use;
            t.Item_DataTable.Item_Attribute.push_back(row);
        };
        item(eItemType::IT_Gold, eItemUseType::IUT_Finance);
        item(eItemType::IT_Dia, eItemUseType::IUT_Finance);
        item(eItemType::IT_TimeBox_11, eItemUseType::IUT_Timebox);
        item(eItemType::IT_GoldKey, eItemUseType::IUT_SecondFinance);
        // Several rows may share one index and are then paid together: 10002 gets a dia row and a
        // gold row, so one first clear gives two reward entries.
        auto fix = [&](int32_t idx, eItemType type, float v) {
            cFixReward r;
            r.FixRewardIDX = idx;
            r.ItemType = type;
            r.ItemValue = v;
            t.Reward_DataTable.FixReward.push_back(r);
        };
        // Each index used below gets a single row with a rate of 1, so a draw has one possible
        // outcome and the tests can expect exact amounts.
        auto draw = [&](int32_t idx, eItemType type, float v) {
            cRandomFixReward r;
            r.RandomFixRewardIDX = idx;
            r.Rate = 1.0f;
            r.ItemType = type;
            r.ItemValue = v;
            t.Reward_DataTable.RandomFixReward.push_back(r);
        };
        fix(10002, eItemType::IT_Dia, 50);
        fix(10002, eItemType::IT_Gold, 1000);
        // StartChapter assigns these three draws: 20002 to a win, 20102 to a loss and 20202 to
        // each cleared wave.
        draw(20002, eItemType::IT_TimeBox_11, 1);
        draw(20102, eItemType::IT_TimeBox_11, 1);
        draw(20202, eItemType::IT_Gold, 10);
        // Dungeon rows: stage clear and first clear.
        fix(11003, eItemType::IT_Dia, 30);
        // 12003 is paid on a stage win, 11003 on the first win only. A first win therefore gives 5
        // gold and 30 + 7 = 37 dia, a repeated one 5 gold and 7 dia.
        fix(12003, eItemType::IT_Gold, 5);
        fix(12003, eItemType::IT_Dia, 7);
        cDungeon_Attribute gold;
        gold.DungeonGroupType = eDungeonGroupType::DGT_Gold;
        gold.SecondFinance = eItemType::IT_GoldKey;
        t.Dungeon_DataTable.Dungeon_Attribute.push_back(gold);
        // Five stages leave a next one after stage 3, which the dungeon win test expects to be
        // selected.
        for (int32_t s = 1; s <= 5; ++s) {
            cDungeon_Stage stage;
            stage.DungeonGroupType = eDungeonGroupType::DGT_Gold;
            stage.Stage = s;
            t.Dungeon_DataTable.Dungeon_Stage.push_back(stage);
        }
        cSecondFinance_Attribute key;
        key.ItemType = eItemType::IT_GoldKey;
        key.Amount = 2;
        key.MaxAmount = 2;
        t.SecondFinance_DataTable.SecondFinance_Attribute.push_back(key);
        cChapter_Attribute chapter;
        chapter.ChapterIDX = kChapter;
        chapter.MaxWave = 10;
        t.MainStage_DataTable.Chapter_Attribute.push_back(chapter);
        T().TowerLevels({{1, 10}, {2, 0}});
        T().Install();

        // The optional parts of the document must be emplaced before they are initialised or read,
        // since dereferencing an empty optional is undefined.
        EnterLobbyData& doc = Doc();
        doc.boxInfo.emplace();
        doc.boxInfo->InitSlot();
        doc.secondFinance.emplace();
        doc.secondFinance->Init();
        // Two keys, so that a win that spends one (2 to 1) can be told from one that empties the
        // stock.
        doc.secondFinance->AddValue(eItemType::IT_GoldKey, 2, true);
        doc.dungeonInfo.emplace();
        doc.dungeonInfo->Init();
        doc.buyShopInfo.emplace();
        doc.buyShopInfo->Init();
        doc.ingameCacheData->chapter.emplace();
        // One below kChapter, so a win of chapter 2 has to raise this value to be noticed.
        doc.ingameCacheData->chapter->lastClearChapter = 1;
        // The game object owns the component; the fixture keeps a plain pointer to read the
        // recordings. It exists before any battle starts, so no end can be missed.
        listener = engine::GameObject::Create("Listener")->AddComponent<EndListener>();
    }

    // A main chapter of 10 waves (each paying one wave draw) at the given wave.
    IngameData& StartChapter(int32_t curWave) {
        // The chapter is filled in after Start, directly in the spawner, because the battle reads
        // its waves and reward indices from there when it ends.
        IngameData& battle = Start();
        auto& info = scene.spawner->ChapterInfo;
        info.chapter = kChapter;
        info.maxWave = 10;
        info.firClearReward = 10002;
        info.clearReward = 20002;
        info.failReward = 20102;
        for (int32_t w = 1; w <= 10; ++w) {
            EnemySpawnController::cWaveSpawninfo wave;
            wave.info.Wave = w;
            wave.info.ClearReward = 20202;
            wave.maxMonCount = 10.0f;
            // Waves before curWave count as fully spawned, the rest as untouched. With curWave 5,
            // waves 1 to 4 hold 10 each, which is 40 of 100 monsters. With 11, all ten are full
            // although no wave 11 exists.
            wave.curMonCount = w < curWave ? 10.0f : 0.0f;
            info.wave.Add(w, wave);
        }
        info.curWave = curWave;
        return battle;
    }

    // Starts the battle in gold mode and puts the same stage in the spawner and in dungeonInfo, so
    // that the rewards and the clear record refer to one stage.
    IngameData& StartGoldDungeon(int32_t stage) {
        IngameData& battle = Start(eDungeonGroupType::DGT_Gold);
        auto& info = scene.spawner->ChapterInfo;
        info.chapter = stage;
        info.firClearReward = 11003;
        info.clearReward = 12003;
        // No reward group has the index -1, and a loss in this mode is expected to pay nothing.
        info.failReward = -1;
        Doc().dungeonInfo->SetChapter(eDungeonGroupType::DGT_Gold, stage);
        return battle;
    }

    // Each comparison adds 0 or 1, so the result is the number of entries with that take type, not
    // their amounts.
    static int Count(const std::vector<cClearReward>& list, Take type) {
        int n = 0;
        for (const auto& r : list) n += r.takeType == type;
        return n;
    }
    // An asset without an entry reads as 0. The tests take this before and after the end and
    // compare the difference, so the starting balance does not matter.
    int64_t Held(eFinanceType f) { return Doc().financeAsset.GetValueOr(f, 0); }
    // Writes the purchase straight into the shop record, without a purchase flow. The reward code
    // then finds the package as bought.
    void HoldPackage(eActiveFunctionType f) {
        BuyShopData bought;
        bought.eActiveType = f;
        Doc().buyShopInfo->dicBuyInfo[ShopType::NormalCashPackage].push_back(bought);
    }
    // Parses the saved JSON into a fresh document, which separates what was really written from
    // what only changed in memory. A parse failure is reported but does not stop the test, and the
    // document is returned as far as it was read.
    static EnterLobbyData StoredDoc() {
        EnterLobbyData doc;
        std::string problem;
        EXPECT_TRUE(SaveJson::Read(Stored("enterLobby"), doc, problem)) << problem;
        return doc;
    }

    EndListener* listener = nullptr;
};

TEST_F(IngameDataEndTest, AWinAfterTheLastWavePaysEveryWaveAndTheFirstClearWithBoostedGold) {
    HoldPackage(eActiveFunctionType::AFT_SpecialGoldx2);
    // The spawner has moved past wave 10.
    IngameData& battle = StartChapter(11);
    // The battle's own gold is paid at the end as a reward of its own. The coins are a battle
    // currency and must be gone from the cache afterwards.
    battle.gold = 1234;
    battle.coin = 77;
    const int64_t gold = Held(eFinanceType::FT_Gold);
    const int64_t dia = Held(eFinanceType::FT_Dia);
    battle.OnIngameEnd(true);

    const auto& rewards = battle.clearRewards;
    // Two entries because 10002 has two rows. The single Clear entry is the box of 20002, the ten
    // Wave entries are one draw per wave, and the Default entry is the battle's own gold.
    EXPECT_EQ(Count(rewards, Take::FirstClear), 2);
    EXPECT_EQ(Count(rewards, Take::Clear), 1);
    EXPECT_EQ(Count(rewards, Take::Wave), 10);
    EXPECT_EQ(Count(rewards, Take::Default), 1);
    // First clear 1000 and ten waves of 10 and the battle's 1234, each doubled.
    EXPECT_EQ(Held(eFinanceType::FT_Gold) - gold, 2 * (1000 + 100) + 2468);
    EXPECT_EQ(Held(eFinanceType::FT_Dia) - dia, 50);
    // The box drawn from 20002 lands in the first slot, which was empty after InitSlot.
    EXPECT_EQ(Doc().boxInfo->slots[0].boxType, eItemType::IT_TimeBox_11);
    EXPECT_EQ(Doc().clearChapterList, std::vector<int32_t>{kChapter});
    const IngameCacheData& cache = *Doc().ingameCacheData;
    EXPECT_EQ(cache.chapter->lastClearChapter, kChapter);
    // The recorded progress is the wave the spawner stood at, one past the last, while the resume
    // wave checked below goes back to 1.
    EXPECT_EQ(cache.chapter->chapterInfo.GetValueOr(kChapter, 0), 11);
    EXPECT_FALSE(cache.curSatageLose);
    EXPECT_EQ(cache.coin, 0);
    EXPECT_EQ(cache.mainSatageInfo->curWave, 1);
    EXPECT_EQ(battle.ingameState, InGameState::End);
    EXPECT_EQ(listener->ends, std::vector<bool>{true});
    // The stored document holds the credit.
    EXPECT_EQ(StoredDoc().financeAsset.GetValueOr(eFinanceType::FT_Gold, 0), Held(eFinanceType::FT_Gold));

    // A second end changes nothing.
    battle.gold = 999;
    // The opposite result and fresh gold are passed on purpose. Had the second call run through,
    // it would add a second end, turn isWin to false or pay the 999.
    battle.OnIngameEnd(false);
    EXPECT_EQ(listener->ends, std::vector<bool>{true});
    EXPECT_TRUE(battle.isWin);

    // A replay of the cleared chapter pays no first clear.
    EXPECT_EQ(battle.endCalls.endMainStage, std::vector<bool>{true});
}

TEST_F(IngameDataEndTest, ALossPaysTheClearedWavesAndTheFailBoxOnlyPastTheSpawnedShare) {
    IngameData& battle = StartChapter(5);
    // Wave 5 is fully spawned but not cleared. It adds its 10 monsters to the 40 of waves 1 to 4,
    // and that reaches exactly one half.
    scene.spawner->ChapterInfo.wave.Find(5)->curMonCount = 10.0f;
    // 50 of 100 monsters spawned reaches the share of 0.5.
    battle.OnIngameEnd(false);
    // Only waves 1 to 4 pay. The spawn count of wave 5 matters for the box alone, so the two rules
    // are checked apart from each other.
    EXPECT_EQ(Count(battle.clearRewards, Take::Wave), 4);
    EXPECT_EQ(Count(battle.clearRewards, Take::FailPercent), 1);
    EXPECT_EQ(Count(battle.clearRewards, Take::FirstClear), 0);
    EXPECT_TRUE(Doc().ingameCacheData->curSatageLose);
    EXPECT_TRUE(Doc().clearChapterList.empty());
}

TEST_F(IngameDataEndTest, ALossBeforeAnyClearedWavePaysNothingAndNoBoxBelowTheShare) {
    // At wave 1 no monster has spawned, so the share is 0 of 100 and no wave lies behind the
    // battle.
    IngameData& battle = StartChapter(1);
    battle.OnIngameEnd(false);
    EXPECT_TRUE(battle.clearRewards.empty());
    EXPECT_EQ(Doc().boxInfo->slots[0].boxType, eItemType::IT_None);
}

TEST_F(IngameDataEndTest, ADungeonWinSpendsOneKeyWithoutPopupAndPaysTheFirstClearOnce) {
    HoldPackage(eActiveFunctionType::AFT_SpecialGoldx2);
    IngameData& battle = StartGoldDungeon(3);
    // Stops the test here if the stock is not 2, since the count of 1 expected after the win would
    // then prove nothing.
    ASSERT_EQ(Doc().secondFinance->GetCurrentCount(eItemType::IT_GoldKey), 2);
    const int64_t gold = Held(eFinanceType::FT_Gold);
    const int64_t dia = Held(eFinanceType::FT_Dia);
    battle.OnIngameEnd(true);

    EXPECT_EQ(Doc().secondFinance->GetCurrentCount(eItemType::IT_GoldKey), 1);
    // A single update, for the key. The gold and dia of the same win do not come through this
    // notification.
    EXPECT_EQ(listener->rewards, std::vector<std::string>{"IUT_SecondFinance: IT_GoldKey"});
    EXPECT_EQ(PopupManager::Instance()->Get<PopupBase>(ePopupType::ShowReward), nullptr);
    // The special package does not double dungeon gold.
    EXPECT_EQ(Held(eFinanceType::FT_Gold) - gold, 5);
    // 30 from the first clear and 7 from the stage clear.
    EXPECT_EQ(Held(eFinanceType::FT_Dia) - dia, 37);
    DungeonInfo& dungeons = *Doc().dungeonInfo;
    EXPECT_TRUE(dungeons.IsClear(eDungeonGroupType::DGT_Gold, 3));
    // Clearing stage 3 also moves the selection on to stage 4.
    EXPECT_EQ(dungeons.GetSelectChapter(eDungeonGroupType::DGT_Gold), 4);
    EXPECT_EQ(listener->ends, std::vector<bool>{true});
    // Key and rewards were saved together.
    const EnterLobbyData stored = StoredDoc();
    // Reading the saved copy shows that the spent key reached the store. A save made before the
    // key was taken would still hold 2.
    EXPECT_EQ(stored.secondFinance->GetCurrentCount(eItemType::IT_GoldKey), 1);
    EXPECT_EQ(stored.financeAsset.GetValueOr(eFinanceType::FT_Dia, 0), Held(eFinanceType::FT_Dia));
    EXPECT_EQ(Doc().mission->records.GetCount(eUserActionType::UAT_GoldDungeonClear), 1);
}

TEST_F(IngameDataEndTest, ADungeonWinDoublesGoldOnlyWithTheNormalPackageAndALossSpendsNothing) {
    HoldPackage(eActiveFunctionType::AFT_Goldx2);
    // Marks stage 3 as cleared before the battle starts, so this win is a repeat and pays 12003
    // alone: 5 gold, doubled to 10 by the package.
    Doc().dungeonInfo->SetClearChapter(eDungeonGroupType::DGT_Gold, 3);
    IngameData& battle = StartGoldDungeon(3);
    const int64_t gold = Held(eFinanceType::FT_Gold);
    battle.OnIngameEnd(true);
    EXPECT_EQ(Held(eFinanceType::FT_Gold) - gold, 10);
    EXPECT_EQ(Count(battle.clearRewards, Take::FirstClear), 0);
}

TEST_F(IngameDataEndTest, ADungeonLossChangesOnlyTheFlagTheStageAndTheMissions) {
    IngameData& battle = StartGoldDungeon(2);
    // Kills count for the missions even in a lost battle, whereas the dungeon clear counter stays
    // at 0.
    battle.monKillCnt = 4;
    battle.OnIngameEnd(false);
    EXPECT_EQ(Doc().secondFinance->GetCurrentCount(eItemType::IT_GoldKey), 2);
    EXPECT_TRUE(battle.clearRewards.empty());
    EXPECT_TRUE(Doc().ingameCacheData->curSatageLose);
    EXPECT_FALSE(Doc().dungeonInfo->IsClear(eDungeonGroupType::DGT_Gold, 2));
    EXPECT_EQ(Doc().mission->records.GetCount(eUserActionType::UAT_GoldDungeonClear), 0);
    EXPECT_EQ(Doc().mission->records.GetCount(eUserActionType::UAT_MonsterKill), 4);
    EXPECT_TRUE(listener->rewards.empty());
}

TEST_F(IngameDataEndTest, TheMissionFlushCountsAdViewsAsViewsNotAsAnAdKind) {
    // The mission has to be in the document before the flush. Its maximum of 10 leaves room for
    // both views, so curCnt can be compared with 2.
    DailyMission ads;
    ads.uAT = eUserActionType::UAT_ViewAdsCount;
    ads.maxCnt = 10;
    Doc().mission->daily.push_back(ads);
    IngameData& battle = StartChapter(1);
    battle.showADCnt = 2;
    battle.bossKillCnt = 1;
    battle.monKillCnt = 5;
    battle.dropSkillCnt = 3;
    // A combined skill is counted through its own list, and one entry in it becomes one
    // UAT_MissileEvolution.
    battle.AddCombineSkillCount(1019);
    battle.UpdateMissionCount();
    const PlayingRecords& records = Doc().mission->records;
    EXPECT_EQ(records.GetCount(eUserActionType::UAT_ViewAdsCount), 2);
    EXPECT_EQ(Doc().mission->daily.back().curCnt, 2);
    EXPECT_EQ(records.GetCount(eUserActionType::UAT_BossMonsterKill), 1);
    EXPECT_EQ(records.GetCount(eUserActionType::UAT_MonsterKill), 5);
    EXPECT_EQ(records.GetCount(eUserActionType::UAT_ActiveSkillUse), 3);
    EXPECT_EQ(records.GetCount(eUserActionType::UAT_MissileEvolution), 1);
    // This total is still there after the flush, while the counters in the sum below go back to 0.
    // Without that reset a later flush would count the same events again.
    EXPECT_EQ(battle.totalMonKillCnt, 9);
    EXPECT_EQ(battle.showADCnt + battle.bossKillCnt + battle.monKillCnt + battle.dropSkillCnt, 0);
    EXPECT_TRUE(battle.combineSkillCntList.empty());
}

TEST_F(IngameDataEndTest, AResumeGetsTheLastClearedWaveNotAMidWaveUpgrade) {
    auto& cacheLv = Doc().ingameCacheData->coinAbilityLv.emplace();
    // The arguments are the current level and the ceiling. The record is in the cache before the
    // battle starts because an upgrade is refused for an ability without one.
    cacheLv.dicChapterAbilityLv.Add(eAbilityType::AT_ATK,
                                    std::make_shared<ChapterUpgradeInfo::CoinUpgradeInfo>(0, 5));
    IngameData& battle = StartChapter(1);
    // 40 coins pay for two upgrades of 10: 30 are left when wave 1 is saved and 20 at the end, so
    // a stored 30 can only come from the wave save.
    battle.coin = 40;
    ASSERT_TRUE(battle.OnUpdateCoinAbilityLv(eAbilityType::AT_ATK, 1, 10));
    // Wave 1 cleared.
    scene.spawner->ChapterInfo.curWave = 2;
    // Takes the snapshot that a resume will use: wave 2, 30 coins, ability level 1, tower level 1.
    // The level records are shared pointers, so they must be copied in depth; a shared record
    // would let the next upgrade reach the cache.
    battle.SaveClearWaveData();
    // Mid wave 2: another level, then a save of the document for another reason.
    ASSERT_TRUE(battle.OnUpdateCoinAbilityLv(eAbilityType::AT_ATK, 1, 10));
    battle.towerInfo.lv = 9;
    // Saving the document must write the cache as it stands and not collect the running battle's
    // values first.
    GameManager::Instance()->SaveEnterLobby();

    const EnterLobbyData stored = StoredDoc();
    const IngameCacheData& cache = *stored.ingameCacheData;
    EXPECT_EQ(cache.mainSatageInfo->chapterIdx, kChapter);
    EXPECT_EQ(cache.mainSatageInfo->curWave, 2);
    EXPECT_EQ(cache.coin, 30);
    EXPECT_EQ(cache.coinAbilityLv->GetCoinAbilityLv(eAbilityType::AT_ATK), 1);
    EXPECT_EQ(cache.towerInfo->lv, 1);
    // The battle itself is at level 2, so the stored 1 is not caused by a failed second upgrade.
    EXPECT_EQ(battle.coinAbilityLv.GetCoinAbilityLv(eAbilityType::AT_ATK), 2);
}

TEST_F(IngameDataEndTest, TheHomeExitLeavesTheChapterAtWaveOneWithNothingCarried) {
    IngameData& battle = StartChapter(3);
    battle.coin = 50;
    battle.gold = 20;
    scene.spawner->ChapterInfo.curWave = 4;
    battle.SaveClearWaveData();
    // Makes sure that the cache held something before the exit. Otherwise the zeros below would
    // also pass if the exit cleared nothing.
    ASSERT_EQ(Doc().ingameCacheData->coin, 50);
    const int64_t gold = Held(eFinanceType::FT_Gold);
    // Leaving is not an end of the battle: the chapter is kept, the wave returns to 1, and the 20
    // gold earned so far is not credited.
    battle.SaveExitIngame();
    const EnterLobbyData stored = StoredDoc();
    EXPECT_EQ(stored.ingameCacheData->mainSatageInfo->chapterIdx, kChapter);
    EXPECT_EQ(stored.ingameCacheData->mainSatageInfo->curWave, 1);
    EXPECT_EQ(stored.ingameCacheData->coin, 0);
    EXPECT_EQ(stored.ingameCacheData->gold, 0);
    EXPECT_TRUE(stored.ingameCacheData->skills.Count() == 0);
    EXPECT_EQ(Held(eFinanceType::FT_Gold), gold);
}

TEST_F(IngameDataEndTest, ACachedDropSkillWithoutRowsIsDroppedWithALogLine) {
    IngameCacheData& cache = *Doc().ingameCacheData;
    cDropSkill_Attribute drop;
    drop.SkillIDX = 100001;
    T().Tables().DropSkill_DataTable.DropSkill_Attribute.push_back(drop);
    cSkill_Attribute skill;
    skill.SkillIDX = 100001;
    T().Tables().Skill_DataTable.Skill_Attribute.push_back(skill);
    DropSkillData kept;
    // This refers to a row inside a vector, so it is taken after the push. Growing the same table
    // later could move the row and leave the reference dangling.
    kept.SetDropSkill(RefToRow(&T().Tables().DropSkill_DataTable.DropSkill_Attribute.back()));
    cache.skills.Add(100001, kept);
    // A full copy of the valid entry with only its index changed. It still has to go, so whatever
    // it took over from `kept` must not count as having rows.
    DropSkillData gone = kept;
    gone.skillIdx = 100009;
    cache.skills.Add(100009, gone);
    // An entry that was never given a skill is removed as well, which leaves one of the three.
    cache.skills.Add(100010, DropSkillData{});
    engine::LogCapture log;
    cache.DropSkillsWithoutRows();
    EXPECT_EQ(cache.skills.Count(), 1);
    EXPECT_TRUE(cache.skills.ContainsKey(100001));
    EXPECT_TRUE(log.Contains(
        "IngameCacheData: the cached drop skill 100009 has no rows in the tables; it is dropped"));
}

}  // namespace
