/*
 * Table lookups here are linear scans that return pointers into the table manager's own rows, so
 * callers borrow them and must test for null; missing tables and a missing row give the same
 * answer. BuildInfo and AnyConstructing accept that no game manager exists yet, while the cost and
 * acceleration steps work through its instance. An acceleration either opens one of two popups,
 * which then act on the building, or, for an ad reward, changes the building directly and
 * afterwards tells the timers' listeners.
 */
#include "mining/screen/MiningScreen.h"

#include <limits>

#include "data/constants/GameConst.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/MiningBuilding_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/popups/PopupManager.h"
#include "lobby/popups/PopupAcceleration.h"
#include "lobby/popups/PopupCrystalAcceleration.h"
#include "mining/SpaceBuildInfo.h"
#include "services/ADInfo.h"

using namespace DLL_Datatables;

namespace mining_screen {

namespace {

const cMiningBuilding_DataTable* Table() {
    const TableManager* tables = TableManager::Instance();
    return tables ? &tables->MiningBuilding_DataTable : nullptr;
}

}  // namespace

// The result points into the lobby document and is owned by it, so fetch it again instead of
// keeping it after the document may have been replaced.
SpaceBuildInfo* BuildInfo() {
    GameManager* gm = GameManager::Existing();
    if (!gm || !gm->enterLobby || !gm->enterLobby->buildInfo) return nullptr;
    return &*gm->enterLobby->buildInfo;
}

const cBuilding_Attribute* FindAttr(eBuildingType type) {
    if (const auto* t = Table())
        for (const auto& row : t->Building_Attribute)
            if (row.BuildingType == type) return &row;
    return nullptr;
}

// The level must match exactly. For a building at level 3 the next step is found with lv 4, and
// null there means that the table has no further step.
const cBuilding_Lv* FindLv(eBuildingType type, int32_t lv) {
    if (const auto* t = Table())
        for (const auto& row : t->Building_Lv)
            if (row.BuildingType == type && row.BuildingLv == lv) return &row;
    return nullptr;
}

// Table order decides, not the level: if a type's rows were listed as 2, 1, the row of level 2
// would come back. The row for a new building therefore has to stand first.
const cBuilding_Lv* FirstLv(eBuildingType type) {
    if (const auto* t = Table())
        for (const auto& row : t->Building_Lv)
            if (row.BuildingType == type) return &row;
    return nullptr;
}

const cBuilding_Ability* FindAbility(eBuildingType type, int32_t lv) {
    if (const auto* t = Table())
        for (const auto& row : t->Building_Ability)
            if (row.BuildingType == type && row.BuildingLv == lv) return &row;
    return nullptr;
}

const cBuilding_Ability* FirstAbility(eBuildingType type) {
    if (const auto* t = Table())
        for (const auto& row : t->Building_Ability)
            if (row.BuildingType == type) return &row;
    return nullptr;
}

const cAbility_Display* FindDisplay(eEffectType type) {
    if (const auto* t = Table())
        for (const auto& row : t->Ability_Display)
            if (row.EffectType == type) return &row;
    return nullptr;
}

std::vector<cSkill_Passive> UpgradePassives(eBuildingType type, int32_t lv) {
    const auto* t = Table();
    return t ? GetUpgradePassives(*t, type, lv) : std::vector<cSkill_Passive>{};
}

// CheckEnoughCost takes a 32-bit amount, so up to 2147483647 the check is left to it, with
// negative amounts raised to 0. A cost of 5000000000 would be cut by the cast and takes the direct
// comparison below instead.
bool EnoughCost(eItemType type, int64_t amount, bool withPopup) {
    GameManager* gm = GameManager::Instance();
    if (amount <= std::numeric_limits<int32_t>::max())
        return gm->CheckEnoughCost(type, static_cast<int32_t>(amount < 0 ? 0 : amount), withPopup);
    if (gm->GetHaveCount(type) >= amount) return true;
    // The shortage flow only needs to know that the amount is not held.
    if (withPopup) gm->CheckEnoughCost(type, std::numeric_limits<int32_t>::max(), true);
    return false;
}

std::string DollarPriceText(int64_t cost) {
    // Holding exactly the cost counts as enough.
    const bool enough = GameManager::Instance()->GetHaveCount(eItemType::IT_Dollar) >= cost;
    return engine::Format("[{0}]{1}", enough ? "FFFFFF" : "FF0000",
                          NuvLocalization::Format("ui_lobby", 8, GameUtils::NumberFormat(cost, "F2")));
}

bool AnyConstructing() {
    const GameManager* gm = GameManager::Existing();
    return gm && gm->IsConstructing();
}

void OpenAcceleration(BuildingInfo& building, double r) {
    GameManager* gm = GameManager::Instance();
    PopupManager* popups = PopupManager::Instance();
    // With no item left to spend, the item popup would have nothing to offer, so the diamond popup
    // opens and the function ends there.
    if (gm->GetHaveCount(eItemType::IT_Acc5m) <= 0) {
        if (auto* popup = popups->MakePopup<PopupCrystalAcceleration>(ePopupType::CrystalAcceleration, false,
                                                                      true, ::PopupState::None))
            popup->InitAcc(&building, r, AccelerationType::Building, -1);
        return;
    }
    if (auto* popup =
            popups->MakePopup<PopupAcceleration>(ePopupType::Acceleration, false, true, ::PopupState::None))
        popup->InitAcc(&building, r, AccelerationType::Building, -1);
}

void ApplyAdAcceleration(BuildingInfo& building, const cBuilding_Lv* nextLvData) {
    GameManager* gm = GameManager::Instance();
    // The view is counted before the sync notice goes out, so that listeners read the new count.
    if (gm->enterLobby && gm->enterLobby->adInfo)
        gm->enterLobby->adInfo->AddCount(eAdsType::ADT_BuildingAcc, 1);
    gm->Notify_OnSyncAdCount();
    // This has to come before the remainder is read below, since that decides whether a save is
    // still needed here.
    building.FastForwardTime(GameConst::Ads_Acceleration_Time_Sec);
    // A remainder of 0 completes the construction, which saves by itself.
    if (nextLvData && building.GetElapsedTimeSec(nextLvData->BuildingConstructionTime) > 0.0)
        gm->SaveEnterLobby();
    gm->Notify_OnUpdateGameContentsTimer();
    // The text takes minutes: 1800 seconds would be shown as 30.
    Notice(497, GameConst::Ads_Acceleration_Time_Sec / 60);
}

// AbilityValueMark is both the text key and the choice of scale. A value of 0.25 with mark 1 is
// formatted as 25 with text 1; with mark 2 it stays 0.25 and uses text 2.
std::string AbilityValueText(const cAbility_Display& display, float value) {
    const float multiplier = display.AbilityValueMark == 1 ? 100.0f : 1.0f;
    return NuvLocalization::Format("ui_lobby", display.AbilityValueMark,
                                   GameUtils::Multiply(value, multiplier));
}

}  // namespace mining_screen
