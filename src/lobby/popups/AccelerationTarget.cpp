/*
 * Shortens the running time of a building or a time box in exchange for items. Set records the
 * target as an index, and Apply resolves that index in the save document when the payment is made,
 * so a target that has changed in the meantime is judged by its current state. Both branches
 * follow the same order: check that time is still running, move the time, pay, then notify.
 */
#include "lobby/popups/AccelerationTarget.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "content/TimeBoxInfo.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupAlarm.h"
#include "mining/BuildingInfo.h"
#include "mining/SpaceBuildInfo.h"

using namespace DLL_Datatables;

namespace {

// Texts (sheet "ui_lobby").
constexpr int kFinishedKey = 516, kMinutesKey = 497, kSecondsKey = 521;

// The construction time belongs to the level being built: a building at level 3 is timed by the
// row for level 4. Null when the table has no such row.
const cBuilding_Lv* NextLevelRow(const BuildingInfo& building) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const cBuilding_Lv& row : tables->MiningBuilding_DataTable.Building_Lv)
        if (row.BuildingType == building.eBtype && row.BuildingLv == building.lv + 1) return &row;
    return nullptr;
}

// Limits the value before narrowing, so a long reduction cannot turn into a negative one:
// 3,000,000,000 becomes 2,147,483,647.
int32_t ToInt32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void Notice(int key, int64_t value) {
    PopupAlarm::Show(NuvLocalization::Format("ui_lobby", key, value));
}

}  // namespace

void AccelerationTarget::Set(BuildingInfo* building, AccelerationType t, int32_t slotIdx) {
    accType = t;
    // At most one of the two indices is set, the other being -1; a building target given as null
    // leaves both at -1, and Building then answers null.
    boxSlotIdx = t == AccelerationType::TimeBox ? slotIdx : -1;
    buildingIdx = building && t == AccelerationType::Building ? building->buildingIdx : -1;
}

BuildingInfo* AccelerationTarget::Building() const {
    GameManager* gm = GameManager::Instance();
    if (buildingIdx < 0 || !gm->enterLobby || !gm->enterLobby->buildInfo) return nullptr;
    return gm->enterLobby->buildInfo->FindBuilding(buildingIdx);
}

void AccelerationTarget::Apply(int64_t reduceSec, eItemType payType, int64_t count) const {
    GameManager* gm = GameManager::Instance();
    EnterLobbyData* doc = gm->enterLobby.get();
    if (!doc || count <= 0) return;
    cRandomReward pay;
    pay.ItemType = payType;
    // A payment is a reward with a negative value: using 3 items passes -3 to OnSyncReward.
    pay.ItemValue = -static_cast<float>(count);
    if (accType == AccelerationType::TimeBox) {
        const BoxSlot* slot = doc->boxInfo ? doc->boxInfo->GetSlot(boxSlotIdx) : nullptr;
        if (!slot || slot->state != BoxActiveState::Active) {
            Notice(kFinishedKey, 0);
            return;
        }
        // The earlier start and the payment reach the store in the payment's save.
        doc->boxInfo->FastForwardTime(boxSlotIdx, ToInt32(reduceSec));
        gm->OnSyncReward(false, RewardTakePlace::TimeAcceleration, std::vector<cRandomReward>{pay});
        gm->Notify_OnSyncAdCount();
        gm->Notify_OnUpdateGameContentsTimer();
    } else {
        BuildingInfo* building = Building();
        const cBuilding_Lv* next = building ? NextLevelRow(*building) : nullptr;
        if (!next) return;
        // Zero or less means no construction time is left, so the refusal comes before anything is
        // changed or paid.
        if (building->GetElapsedTimeSec(next->BuildingConstructionTime) <= 0.0) {
            Notice(kFinishedKey, 0);
            return;
        }
        building->FastForwardTime(ToInt32(reduceSec));
        gm->OnSyncReward(false, RewardTakePlace::TimeAcceleration, std::vector<cRandomReward>{pay});
        gm->Notify_OnUpdateGameContentsTimer();
    }
    // Whole minutes are shown and the rest is dropped: 150 seconds reads as 2 minutes, while 59 is
    // still shown as seconds.
    if (reduceSec >= 60) {
        Notice(kMinutesKey, reduceSec / 60);
    } else {
        Notice(kSecondsKey, reduceSec);
    }
}
