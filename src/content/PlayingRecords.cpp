/*
 * Keeps lifetime counts in three stores: named counters, ad views per ad type and evolution counts
 * per action number. Add picks the store and applies the cap when writing; GetCount picks it again
 * when reading, adding ad views to some purchases. Building levels and dungeon stages are not
 * stored here but read live from the lobby document. Counter is the shared map from action to
 * named field, so a new plain action has to be entered there to be both counted and read.
 */
#include "content/PlayingRecords.h"

#include <algorithm>

#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Mission_DataTableQueries.h"
#include "framework/gamemanager/GameManager.h"

using DLL_Datatables::eUserActionType;

namespace {

// With a chain whose last step asks for 500, counting stops at 500. The tables are asked again on
// each event, so a changed target applies from the next one.
int64_t Cap(eUserActionType uAT) {
    if (const TableManager* tables = TableManager::Instance())
        if (const auto* last = DLL_Datatables::GetAchievementLastData(tables->Mission_DataTable, uAT))
            return last->PurposeCount;
    return 1000;
}

// The highest level among the base's buildings of a type (the command center counts as one).
int64_t BuildingLevel(DLL_Datatables::eBuildingType type, bool firstOnly) {
    const GameManager* manager = GameManager::Existing();
    if (!manager || !manager->enterLobby || !manager->enterLobby->buildInfo) return 0;
    const SpaceBuildInfo& base = *manager->enterLobby->buildInfo;
    if (type == DLL_Datatables::eBuildingType::BT_CommandCenter)
        return base.commandCenter ? base.commandCenter->lv : 0;
    // Stays 0 when the base has no building of the type.
    int64_t best = 0;
    if (!base.buildings) return 0;
    for (const auto& b : *base.buildings) {
        if (b.eBtype != type) continue;
        // Takes the first match in list order, whatever the others have: levels 3 and 5 answer 3
        // here, but 5 when the highest is searched.
        if (firstOnly) return b.lv;
        best = std::max<int64_t>(best, b.lv);
    }
    return best;
}

// The stage cleared last, as the dungeon records answer it.
int64_t DungeonClearChapter(DLL_Datatables::eDungeonGroupType type) {
    const GameManager* manager = GameManager::Existing();
    if (!manager || !manager->enterLobby || !manager->enterLobby->dungeonInfo) return 0;
    return manager->enterLobby->dungeonInfo->GetClearChapter(type);
}

}  // namespace

bool PlayingRecords::IsMainWeaponUAT(eUserActionType uAT) {
    const auto v = static_cast<int32_t>(uAT);
    return v == 19 || v == 29 || v == 39 || v == 49;
}

// Besides the four main weapon numbers, accepts 1019, 1029 and so on up to 1119. The last digit
// must be 9, so 1024 is refused.
bool PlayingRecords::IsEvolutionUAT(eUserActionType uAT) {
    const auto v = static_cast<int32_t>(uAT);
    return IsMainWeaponUAT(uAT) || (v >= 1019 && v <= 1119 && v % 10 == 9);
}

// The pointer leads into this record, so writing through it changes the saved field. Null means
// the action has no named counter and must be looked for in the maps or among the live values.
int64_t* PlayingRecords::Counter(eUserActionType uAT) {
    switch (uAT) {
        case eUserActionType::UAT_DailyQuestCompleteCount:
            return &dailyQuestCnt;
        case eUserActionType::UAT_DailyLoginCount:
            return &loginCnt;
        case eUserActionType::UAT_MainChapterPlay:
            return &mainChapterCnt;
        case eUserActionType::UAT_EquipmentLevelUp:
            return &eqiupmentLvUpCnt;
        case eUserActionType::UAT_FastExploration:
            return &fastChargeCnt;
        case eUserActionType::UAT_EnergyPurchase:
            return &gain_Stamina;
        case eUserActionType::UAT_CrystalDungeonClear:
            return &diaDungeonClearCnt;
        case eUserActionType::UAT_GoldDungeonClear:
            return &goldDungeonClearCnt;
        case eUserActionType::UAT_EquipmentSummon:
            return &drawEquipmentCnt;
        case eUserActionType::UAT_ResearchAbilityLevelup:
            return &researchAbilityLevelup;
        case eUserActionType::UAT_BoxOpen:
            return &openBoxSlot;
        case eUserActionType::UAT_BossMonsterKill:
            return &bossKill;
        case eUserActionType::UAT_MonsterKill:
            return &monsterKill;
        case eUserActionType::UAT_IapPurchase:
            return &IapPurchase;
        case eUserActionType::UAT_ActiveSkillUse:
            return &activeSkillUseCnt;
        default:
            return nullptr;
    }
}

// The stores are tried in turn and at most one is changed. An action that fits none, such as a
// building level-up, is dropped without notice, because GetCount reads its value live.
void PlayingRecords::Add(eUserActionType uAT, int32_t v1, int32_t v2) {
    // With a cap of 1000, a counter at 998 given 5 more stops at 1000.
    const int64_t cap = Cap(uAT);
    if (int64_t* counter = Counter(uAT)) {
        *counter = std::min<int64_t>(cap, *counter + v1);
    } else if (uAT == eUserActionType::UAT_ViewAdsCount) {
        // For ad views v1 is the ad type and v2 the amount, unlike the other branches, which add
        // v1.
        const auto ad = static_cast<DLL_Datatables::eAdsType>(v1);
        if (!dicAds.ContainsKey(ad)) dicAds.Add(ad, 0);
        // Summed in 64 bits so that the addition cannot overflow before the cap is applied.
        dicAds[ad] = static_cast<int32_t>(std::min<int64_t>(cap, static_cast<int64_t>(dicAds[ad]) + v2));
    } else if (IsEvolutionUAT(uAT)) {
        const auto key = static_cast<int32_t>(uAT);
        if (!dicCombineSkills.ContainsKey(key)) dicCombineSkills.Add(key, 0);
        dicCombineSkills[key] = std::min<int64_t>(cap, dicCombineSkills[key] + v1);
    }
}

// The answer can exceed an action's cap, since the cap limits each stored part and not the sums
// formed here.
int64_t PlayingRecords::GetCount(eUserActionType uAT) const {
    using DLL_Datatables::eAdsType;
    using DLL_Datatables::eBuildingType;
    switch (uAT) {
        case eUserActionType::UAT_FastExploration:
            // Uses gained by watching ads count too: 3 paid charges and 2 ad views answer 5.
            return fastChargeCnt + dicAds.GetValueOr(eAdsType::ADT_InstantChargeReward, 0);
        case eUserActionType::UAT_EnergyPurchase:
            return gain_Stamina + dicAds.GetValueOr(eAdsType::ADT_StaminaShop, 0);
        case eUserActionType::UAT_ViewAdsCount: {
            // Views are stored per ad type, so the total is formed on each request.
            int64_t sum = 0;
            for (const auto& [ad, n] : dicAds) sum += n;
            return sum;
        }
        case eUserActionType::UAT_CommandCenterLevelUp:
            return BuildingLevel(eBuildingType::BT_CommandCenter, false);
        case eUserActionType::UAT_RobotCenterLevelUp:
            // Unlike the other centers, this one answers with the first building found, not the
            // highest.
            return BuildingLevel(eBuildingType::BT_RobotCenter, true);
        case eUserActionType::UAT_TinCenterLevelUp:
            return BuildingLevel(eBuildingType::BT_TinCenter, false);
        case eUserActionType::UAT_TungstenCenterLevelUp:
            return BuildingLevel(eBuildingType::BT_TungstenCenter, false);
        case eUserActionType::UAT_Helium3CenterLevelUp:
            return BuildingLevel(eBuildingType::BT_Helium3Center, false);
        // Has no counter of its own. It adds up the same four numbers that IsMainWeaponUAT
        // accepts, so the two lists must be changed together.
        case eUserActionType::UAT_WeaponEvolution: {
            int64_t sum = 0;
            for (int32_t k : {19, 29, 39, 49}) sum += dicCombineSkills.GetValueOr(k, 0);
            return sum;
        }
        case eUserActionType::UAT_CrystalDungeonStageClear:
            return DungeonClearChapter(DLL_Datatables::eDungeonGroupType::DGT_Dia);
        case eUserActionType::UAT_GoldDungeonStageClear:
            return DungeonClearChapter(DLL_Datatables::eDungeonGroupType::DGT_Gold);
        default:
            break;
    }
    if (IsEvolutionUAT(uAT)) return dicCombineSkills.GetValueOr(static_cast<int32_t>(uAT), 0);
    // Counter is not const because Add writes through its result; here the pointer is only read,
    // so the record stays unchanged.
    if (const int64_t* counter = const_cast<PlayingRecords*>(this)->Counter(uAT)) return *counter;
    return 0;
}
