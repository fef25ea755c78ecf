/*
 * Keeps the player's chapter and mission pass steps in line with the pass tables and answers which
 * rewards can be taken. Init or InitMissionPass must run first, since the queries go through
 * ListOf and a list not yet created has no steps to find. Whether a step is reached is not stored
 * but worked out on each call from the lobby record, while the taken flags stay with the step.
 */
#include "content/SpacePassInfo.h"

#include <algorithm>

#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "framework/gamemanager/GameManager.h"

using DLL_Datatables::eSpacePassType;

namespace {

// The accessors let one routine serve both tables, whose rows name their step and point columns
// differently. With saved steps 1 and 2 and rows 1, 2 and 3, only step 3 is appended and the taken
// flags of 1 and 2 survive.
template <typename Rows, typename KeyOf, typename PointOf>
void Sync(std::optional<std::vector<SpacePassData>>& list, const Rows& rows, KeyOf key, PointOf point) {
    if (!list) list.emplace();
    // Entries are never reordered or refreshed; only a length that differs brings new steps in.
    if (list->size() == rows.size()) return;
    for (const auto& row : rows) {
        const int32_t k = key(row);
        if (std::any_of(list->begin(), list->end(), [&](const SpacePassData& d) { return d.step == k; }))
            continue;
        SpacePassData data;
        data.step = k;
        data.needPoint = point(row);
        list->push_back(data);
    }
}

}  // namespace

void SpacePassInfo::Init() {
    // Without tables the list is still created, empty, so that it exists for later readers.
    if (const TableManager* tables = TableManager::Instance())
        Sync(
            chapterPass, tables->Pass_DataTable.ChapterPass, [](const auto& r) { return r.Step; },
            [](const auto& r) { return r.PurposeCount; });
    else if (!chapterPass)
        chapterPass.emplace();
    InitMissionPass();
}

void SpacePassInfo::InitMissionPass() {
    if (const TableManager* tables = TableManager::Instance())
        Sync(
            missionPass, tables->Pass_DataTable.MissionPass,
            [](const auto& r) { return r.MissionPassStepIDX; }, [](const auto& r) { return r.AchievePoint; });
    else if (!missionPass)
        missionPass.emplace();
}

const SpacePassInfo::StepList* SpacePassInfo::ListOf(eSpacePassType sPT) const {
    return sPT == eSpacePassType::SPT_ChapterPass   ? &chapterPass
           : sPT == eSpacePassType::SPT_MissionPass ? &missionPass
                                                    : nullptr;
}

// The pointer leads into the vector, so a later Sync that appends can leave it dangling.
const SpacePassData* SpacePassInfo::Find(eSpacePassType sPT, int32_t stepIdx) const {
    const StepList* list = ListOf(sPT);
    if (!list || !*list) return nullptr;
    auto it = std::find_if((*list)->begin(), (*list)->end(),
                           [&](const SpacePassData& d) { return d.step == stepIdx; });
    return it == (*list)->end() ? nullptr : &*it;
}

bool SpacePassInfo::IsClear(eSpacePassType sPT, int32_t stepIdx) const {
    const SpacePassData* data = Find(sPT, stepIdx);
    if (!data) return false;
    const GameManager* manager = GameManager::Existing();
    if (!manager || !manager->enterLobby) return false;
    // needPoint is a chapter id here, matched against the cleared list, but a daily point
    // threshold for the mission pass: 40 points clear a step that needs 40.
    if (sPT == eSpacePassType::SPT_ChapterPass) return manager->enterLobby->IsClearChapter(data->needPoint);
    return manager->enterLobby->mission && manager->enterLobby->mission->dailyMissionPoint >= data->needPoint;
}

bool SpacePassInfo::IsFreeRewardTakePossible(eSpacePassType sPT, int32_t stepIdx) const {
    const SpacePassData* data = Find(sPT, stepIdx);
    return data && IsClear(sPT, stepIdx) && !data->isFreeTake;
}

bool SpacePassInfo::IsPaidRewardTakePossible(eSpacePassType sPT, int32_t stepIdx) const {
    const SpacePassData* data = Find(sPT, stepIdx);
    return data && IsClear(sPT, stepIdx) && !data->isPaidTake;
}

void SpacePassInfo::Take(eSpacePassType sPT, int32_t stepIdx, bool isFree) {
    // The cast is sound because Take is not const, so the entry belongs to a modifiable object.
    // Checking that the step is reached, and saving, are left to the caller.
    auto* data = const_cast<SpacePassData*>(Find(sPT, stepIdx));
    if (!data) return;
    if (isFree)
        data->isFreeTake = true;
    else
        data->isPaidTake = true;
}

bool SpacePassInfo::IsAllTakeFreeReward(eSpacePassType sPT) const {
    const StepList* list = ListOf(sPT);
    if (!list) return false;
    // A list never created counts as fully taken, as an empty one does through all_of.
    if (!*list) return true;
    return std::all_of((*list)->begin(), (*list)->end(), [](const SpacePassData& d) { return d.isFreeTake; });
}

bool SpacePassInfo::IsAllTakePaidReward(eSpacePassType sPT) const {
    const StepList* list = ListOf(sPT);
    if (!list) return false;
    if (!*list) return true;
    return std::all_of((*list)->begin(), (*list)->end(), [](const SpacePassData& d) { return d.isPaidTake; });
}
