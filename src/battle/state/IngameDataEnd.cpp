// IngameData: the battle's end with its rewards, the mission flush and the resume cache.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "battle/IngameData.h"
#include "battle/modes/IngameModeBase.h"
#include "battle/spawn/EnemySpawnController.h"
#include "battle_ui/StoryBoard.h"
#include "data/constants/GameConst.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Item_DataTableQueries.h"
#include "data/tables/queries/Reward_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "engine/values/Enum.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "framework/popups/PopupManager.h"
#include "services/NuvAuth.h"

using namespace DLL_Datatables;

namespace {

// Null when there is no game manager or it holds no document, so callers test the result before
// use.
EnterLobbyData* Document() {
    GameManager* gm = GameManager::Existing();
    return gm ? gm->enterLobby.get() : nullptr;
}

// The document's resume cache, made for a new player's record when a stored document lacks it.
IngameCacheData* Cache(EnterLobbyData& doc) {
    // The ability record comes first because FirstInit reads it. It is ensured even when a cache
    // already exists, and callers rely on that: they dereference doc->mainAbility right after
    // calling Cache without a test of their own.
    if (!doc.mainAbility) doc.InitMainAbility();
    if (!doc.ingameCacheData) {
        doc.ingameCacheData.emplace();
        doc.ingameCacheData->FirstInit(*doc.mainAbility);
    }
    return &*doc.ingameCacheData;
}

// Points into the save document, so counts added through it are stored by the next document save.
// Null when there is no document or it has no mission record.
MissionData* Missions() {
    EnterLobbyData* doc = Document();
    return doc && doc->mission ? &*doc->mission : nullptr;
}

// Null while no mode is attached or the mode has no spawner; callers then fall back to the chapter
// held elsewhere and skip the rewards that need wave data.
const EnemySpawnController* Spawner(const IngameData& battle) {
    const IngameModeBase* mode = battle.IngameController.Get();
    return mode ? mode->spawnController.Get() : nullptr;
}

// A reward's value cut toward zero into 32 bits: a value past the range stops at its end, never wraps to
// the other sign; not a number counts 0.
int64_t CutToInt32(double v) {
    // Tested before the clamp, since a NaN passes through clamp unchanged and casting it to an
    // integer is undefined. For ordinary values 12.9 gives 12, -1.5 gives -1 and 3e9 gives
    // 2147483647.
    if (std::isnan(v)) return 0;
    const double t = std::trunc(v);
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    constexpr double kMin = std::numeric_limits<int32_t>::min();
    return static_cast<int64_t>(std::clamp(t, kMin, kMax));
}

// Adds each row that carries the index, so one index can pay several items. An index of 0 or below
// means no reward and adds nothing.
void AddFixRewards(std::vector<cClearReward>& out, int32_t fixIdx, MainStageTakeRewardType type) {
    const TableManager* tables = TableManager::Instance();
    if (!tables || fixIdx <= 0) return;
    for (const cFixReward& row : tables->Reward_DataTable.FixReward)
        if (row.FixRewardIDX == fixIdx) out.push_back({row.ItemType, row.ItemValue, type});
}

// Unlike AddFixRewards this adds at most one row, the one drawn for the index, and nothing when
// the draw comes back empty.
void AddDrawnReward(std::vector<cClearReward>& out, int32_t randomFixIdx, MainStageTakeRewardType type) {
    const TableManager* tables = TableManager::Instance();
    if (!tables || randomFixIdx <= 0) return;
    if (auto row = ChooseRandomFixReward(tables->Reward_DataTable, randomFixIdx, 1))
        out.push_back({row->ItemType, row->ItemValue, type});
}

// The entry's float can be off for large sums: 16777217 is held as 16777216. The Default type
// marks the entry as the battle's own gold, and CreditClearRewards then reads the exact gold field
// instead, so no other gold reward may use that type.
void AddGoldReward(std::vector<cClearReward>& out, int64_t gold) {
    if (gold > 0)
        out.push_back({eItemType::IT_Gold, static_cast<float>(gold), MainStageTakeRewardType::Default});
}

}  // namespace

// ---- End ----------------------------------------------------------------------------------------------

void IngameData::OnIngameEnd(bool bWin) {
    // The first result stands: a later call, even with the other result, returns here before
    // anything is recorded or credited twice.
    if (ingameState == InGameState::End) return;
    endCalls.ingameEnd.push_back(bWin);
    if (ObjectPoolManager* pools = ObjectPoolManager::Existing()) pools->EndForcedReturn();
    isWin = bWin;
    // Set before the popups are removed and the rewards paid, so kills and level-ups arriving from
    // here on are turned away by the End tests in OnUpdateEnemyDeathItem and PickSkill.
    ingameState = InGameState::End;
    PopupManager::Instance()->RemoveAllPopupWithOutSavePopup({ePopupType::Ingame});
    // An open offer's pause ends with the chosen speed.
    SetIngameSpeed();
    // A stopped PickSkillRoutine never reaches its own cleanup, so the running flag and the
    // pending levels are cleared by hand.
    StopAllCoroutines();
    pickSkillRunning_ = false;
    pendingLvUp_ = 0;

    MissionData* missions = Missions();
    switch (ingameMode) {
        case eDungeonGroupType::DGT_Gold:
            // The clear is counted before EndDailyDungeon so that the save made there already
            // contains it.
            if (isWin && missions)
                missions->AddMissionCount(eUserActionType::UAT_GoldDungeonClear, 1, 0, false);
            EndDailyDungeon(isWin);
            break;
        case eDungeonGroupType::DGT_Dia:
            if (isWin && missions)
                missions->AddMissionCount(eUserActionType::UAT_CrystalDungeonClear, 1, 0, false);
            EndDailyDungeon(isWin);
            break;
        default:
            EndMainStage(isWin);
            break;
    }
}

void IngameData::EndMainStage(bool isWin) {
    endCalls.endMainStage.push_back(isWin);
    GameManager* gm = GameManager::Instance();
    EnterLobbyData* doc = Document();
    const EnemySpawnController* spawner = Spawner(*this);
    // Without a spawner the end still needs a chapter to store; the wave then falls back to 1 and
    // no chapter or wave rewards are listed.
    const int32_t c = spawner ? spawner->ChapterInfo.chapter : CacheChapter();
    const int32_t W = spawner ? spawner->ChapterInfo.curWave : 1;
    // Kept in a field and compared below with the share a lost battle must reach to earn its box.
    monsterNormalize = spawner ? spawner->GetMonsterSpawnNormalizeValue() : 0.0f;
    if (!doc) {
        engine::Debug::LogError("EndMainStage: no save document; nothing is credited");
        gm->Notify_OnIngameEnd(isWin);
        return;
    }
    IngameCacheData& cache = *Cache(*doc);
    // Cache() has just made sure that mainAbility exists. The resume data is cleared at the end of
    // a won and a lost battle alike.
    cache.ClearCashData(*doc->mainAbility, c);
    cache.SetChapterInfo(c, W);
    clearRewards.clear();
    UpdateMissionCount();

    // Read once before any reward is listed. It gates the drawn clear and fail rewards;
    // first-clear and wave rewards are paid without a free slot.
    const bool freeBoxSlot = doc->boxInfo && doc->boxInfo->IsExistEmptySlot();
    if (spawner) {
        const auto& info = spawner->ChapterInfo;
        if (isWin) {
            if (!cache.chapter) cache.chapter.emplace();
            // The highest cleared chapter only rises: replaying chapter 3 after clearing 5 leaves
            // it at 5.
            if (cache.chapter->lastClearChapter < c) cache.chapter->SetClearChapter(c);
            auto& cleared = doc->clearChapterList;
            // The list of cleared chapters decides whether the first-clear reward is due. Adding
            // the chapter in the same branch keeps it to one payment and one entry per chapter.
            if (std::find(cleared.begin(), cleared.end(), c) == cleared.end()) {
                AddFixRewards(clearRewards, info.firClearReward, MainStageTakeRewardType::FirstClear);
                cleared.push_back(c);
            }
            if (freeBoxSlot) AddDrawnReward(clearRewards, info.clearReward, MainStageTakeRewardType::Clear);
        } else if (freeBoxSlot && info.failReward > 0 &&
                   monsterNormalize >= GameConst::Chapter_Fail_BoxReward_Per) {
            AddDrawnReward(clearRewards, info.failReward, MainStageTakeRewardType::FailPercent);
        }
        // W is the first wave not cleared: a win has cleared it too (the advance runs past the last).
        const int32_t lastPaid = isWin ? W : W - 1;
        // With curWave 7, a loss pays the rewards of waves up to 6 and a win those up to 7. Each
        // paid wave makes its own draw, and a wave with a ClearReward of 0 pays nothing.
        for (const auto& [waveNo, wave] : info.wave)
            if (waveNo <= lastPaid && wave.info.ClearReward > 0)
                AddDrawnReward(clearRewards, wave.info.ClearReward, MainStageTakeRewardType::Wave);
    }
    AddGoldReward(clearRewards, gold);
    // The list must be complete by now, because crediting walks it once.
    CreditClearRewards(gm->IsGoldBoost());
    // Set before the save below so that the stored document knows how the last battle ended.
    cache.curSatageLose = !isWin;
    gm->SaveEnterLobby();
    NuvAuth::Instance()->SaveData(GameManager::EnterLobbyKey);
    // Sent last, so listeners find the rewards credited and the document saved.
    gm->Notify_OnIngameEnd(isWin);
}

void IngameData::EndDailyDungeon(bool isWin) {
    endCalls.endDailyDungeon.push_back(isWin);
    GameManager* gm = GameManager::Instance();
    EnterLobbyData* doc = Document();
    if (!doc) {
        engine::Debug::LogError("EndDailyDungeon: no save document; nothing is credited");
        gm->Notify_OnIngameEnd(isWin);
        return;
    }
    const eDungeonGroupType mode = ingameMode;
    const EnemySpawnController* spawner = Spawner(*this);
    // A document without a dungeon record gets an empty one, since the chapter is stored in it
    // even after a loss.
    if (!doc->dungeonInfo) doc->dungeonInfo.emplace();
    DungeonInfo& dungeons = *doc->dungeonInfo;
    const int32_t c = spawner ? spawner->ChapterInfo.chapter : dungeons.GetSelectChapter(mode);
    Cache(*doc)->curSatageLose = !isWin;
    dungeons.SetChapter(mode, c);
    UpdateMissionCount();
    // A loss spends no key and pays nothing, not even the gold collected; the selected chapter and
    // the mission counts are still saved.
    if (!isWin) {
        gm->SaveEnterLobby();
        gm->Notify_OnIngameEnd(isWin);
        return;
    }

    {
        // The key and the rewards reach the store in one save.
        GameManager::SaveScope scope;
        clearRewards.clear();
        const TableManager* tables = TableManager::Instance();
        const cDungeon_Attribute* row = nullptr;
        if (tables)
            for (const auto& r : tables->Dungeon_DataTable.Dungeon_Attribute)
                if (r.DungeonGroupType == mode) {
                    row = &r;
                    break;
                }
        if (row) {
            // The price of a win is a reward of -1 of the dungeon's SecondFinance item. It goes
            // straight through OnSyncReward and stays out of clearRewards, which therefore lists
            // gains only.
            cRandomReward key;
            key.ItemType = row->SecondFinance;
            key.ItemValue = -1.0f;
            gm->OnSyncReward(false, RewardTakePlace::Ingame, std::vector<cRandomReward>{key});
        } else {
            // A missing row does not cancel the win: the rewards below are still paid.
            engine::Debug::LogError(
                engine::Format("EndDailyDungeon: {0} has no Dungeon_Attribute row; no key is spent",
                               engine::EnumName(mode)));
        }
        // On the first clear of chapter 3 the selection moves on to 4; a repeated clear leaves it
        // at 3, as set above. IsClear has to be asked before SetClearChapter records the clear, or
        // the first-clear reward would never be listed.
        if (!dungeons.IsClear(mode, c)) {
            if (spawner)
                AddFixRewards(clearRewards, spawner->ChapterInfo.firClearReward,
                              MainStageTakeRewardType::FirstClear);
            dungeons.SetClearChapter(mode, c);
            dungeons.SetChapter(mode, c + 1);
        }
        // In a daily dungeon clearReward is a fixed-reward index and pays all its rows, whereas
        // the main stage uses the field of the same name for a random draw.
        if (spawner)
            AddFixRewards(clearRewards, spawner->ChapterInfo.clearReward, MainStageTakeRewardType::Clear);
        AddGoldReward(clearRewards, gold);
        const bool goldx2 = doc->buyShopInfo && doc->buyShopInfo->IsBuy(ShopType::NormalCashPackage,
                                                                        eActiveFunctionType::AFT_Goldx2);
        CreditClearRewards(goldx2);
        gm->SaveEnterLobby();
    }
    // Stands after the closing brace, so the save scope has been destroyed and its save is
    // complete before the account service is asked to store the document.
    NuvAuth::Instance()->SaveData(GameManager::EnterLobbyKey);
    gm->Notify_OnIngameEnd(isWin);
}

// Credits clearRewards to the save document but neither saves nor empties the list; the callers
// save afterwards. Without a document or tables nothing is credited.
void IngameData::CreditClearRewards(bool doubleGold) {
    GameManager* gm = GameManager::Instance();
    EnterLobbyData* doc = Document();
    const TableManager* tables = TableManager::Instance();
    if (!doc || !tables) return;
    // Holds each touched kind, equipment or costume, once, so the option update after the loop
    // runs a single time however many such items were won.
    std::vector<eItemUseType> noted;
    for (const cClearReward& reward : clearRewards) {
        const cItem_Attribute* item = GetItemAttribute(tables->Item_DataTable, reward.ItemType);
        if (!item) {
            engine::Debug::LogError(
                engine::Format("end reward {0}: {1} has no Item_Attribute row; it is skipped",
                               engine::EnumName(reward.takeType), engine::EnumName(reward.ItemType)));
            continue;
        }
        // The battle's own gold is exact in 64 bits; the float of the list would round it.
        const bool battleGold =
            reward.takeType == MainStageTakeRewardType::Default && reward.ItemType == eItemType::IT_Gold;
        int64_t v = battleGold ? CutToInt32(static_cast<double>(gold)) : CutToInt32(reward.ItemValue);
        // Doubling follows the cut to 32 bits and may exceed that range: 2147483647 becomes
        // 4294967294, which is why v has 64 bits. It applies to gold from any rule, first-clear
        // and wave gold included.
        if (doubleGold && reward.ItemType == eItemType::IT_Gold && v > 0) v *= 2;
        // Currencies are added as 64-bit integers; other items go through AddRewardData, which
        // takes a float.
        if (item->ItemUseType == eItemUseType::IUT_Finance)
            gm->AddFinanceData(GameManager::ConvertItemToFinance(reward.ItemType), v);
        else
            gm->AddRewardData(item->ItemUseType, reward.ItemType, static_cast<float>(v), true);
        if ((item->ItemUseType == eItemUseType::IUT_Equipment ||
             item->ItemUseType == eItemUseType::IUT_Costume) &&
            std::find(noted.begin(), noted.end(), item->ItemUseType) == noted.end())
            noted.push_back(item->ItemUseType);
    }
    if (!noted.empty()) gm->OnUpdatetOptionData(noted);
    // Sorted after the loop, when the new equipment is already in the list.
    if (doc->equipItems) doc->equipItems->SetDefaultSort();
}

// ---- Resume cache and missions --------------------------------------------------------------------------

void IngameData::SaveClearWaveData() {
    // Counted before the tests below, so a call that stores nothing still shows in the count.
    ++endCalls.saveClearWaveData;
    // Only a main-stage battle outside the basic tutorial can be resumed; other battles must leave
    // the stored progress alone.
    if (ingameMode != eDungeonGroupType::DGT_MainStage ||
        StoryBoard::tutoType == eTutorialType::TT_IngameBasic)
        return;
    EnterLobbyData* doc = Document();
    if (!doc) return;
    IngameCacheData& cache = *Cache(*doc);
    const EnemySpawnController* spawner = Spawner(*this);
    if (!cache.mainSatageInfo) cache.mainSatageInfo.emplace();
    if (spawner) cache.mainSatageInfo->SetChapter(spawner->ChapterInfo.chapter, spawner->ChapterInfo.curWave);
    // Copies: a coin level bought or a tower level gained in the next wave must not reach the cache
    // before that wave's own save.
    if (!cache.coinAbilityLv) cache.coinAbilityLv.emplace();
    // CopyTo fills the object it is called on from its argument; MakeTowerInfo uses it the other
    // way round to restore.
    cache.coinAbilityLv->CopyTo(&coinAbilityLv);
    if (!cache.towerInfo) cache.towerInfo.emplace();
    cache.towerInfo->CopyTo(towerInfo);
    cache.coin = coin;
    cache.gold = gold;
    cache.dia = dia;
    // A stored wave belongs to a battle still in progress, so the mark of an earlier loss is taken
    // off.
    cache.curSatageLose = false;
    // Built as a fresh map that replaces the old one whole, so a drop skill no longer held does
    // not linger in the cache.
    IngameCacheData::SkillMap skills;
    for (const auto& [idx, data] : equipSkills.skills) skills.Add(idx, data);
    cache.skills = std::move(skills);
    // Flushed before the save, so the kills of the cleared wave are stored together with its
    // progress.
    UpdateMissionCount();
    GameManager::Instance()->SaveEnterLobby();
}

void IngameData::SaveExitIngame() {
    ++endCalls.saveExitIngame;
    UpdateMissionCount();
    EnterLobbyData* doc = Document();
    if (!doc) return;
    // Leaving a main-stage battle gives up its resume data. Leaving a daily dungeon must not touch
    // it, because the cache belongs to the main stage.
    if (ingameMode == eDungeonGroupType::DGT_MainStage) {
        const EnemySpawnController* spawner = Spawner(*this);
        const int32_t c = spawner ? spawner->ChapterInfo.chapter : CacheChapter();
        Cache(*doc)->ClearCashData(*doc->mainAbility, c);
    }
    GameManager::Instance()->SaveEnterLobby();
}

// Moves the counts gathered since the last flush into the missions. It runs at each wave save, at
// exit and at the end, so it has to be harmless when repeated.
void IngameData::UpdateMissionCount() {
    ++endCalls.updateMissionCount;
    if (MissionData* missions = Missions()) {
        if (bossKillCnt > 0)
            missions->AddMissionCount(eUserActionType::UAT_BossMonsterKill, bossKillCnt, 0, false);
        if (monKillCnt > 0) missions->AddMissionCount(eUserActionType::UAT_MonsterKill, monKillCnt, 0, false);
        if (dropSkillCnt > 0)
            missions->AddMissionCount(eUserActionType::UAT_ActiveSkillUse, dropSkillCnt, 0, false);
        // For ad views the first value names the ad kind and the second counts the views.
        if (showADCnt > 0)
            missions->AddMissionCount(eUserActionType::UAT_ViewAdsCount,
                                      engine::EnumValue(eAdsType::ADT_None), showADCnt, false);
        // Each entry's number is used directly as the action type. Outside the main stage the
        // entries are dropped uncounted by the clear below.
        if (ingameMode == eDungeonGroupType::DGT_MainStage)
            for (int32_t pickIdx : combineSkillCntList)
                missions->AddMissionCount(static_cast<eUserActionType>(pickIdx), 1, 0, false);
    }
    totalMonKillCnt += bossKillCnt + monKillCnt + dropSkillCnt;
    // Zeroing makes the flush repeatable: 12 kills flushed at a wave save and 5 at the end add 17,
    // not 29. It happens without mission data too, so those counts are not kept for later.
    bossKillCnt = monKillCnt = dropSkillCnt = showADCnt = 0;
    combineSkillCntList.clear();
}
