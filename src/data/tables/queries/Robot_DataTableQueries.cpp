/*
 * Chooses robot merge results and robot draw rewards. A merge is a weighted choice among the rows
 * of one CompositePoint, returned as a copy by way of Copied. A draw has two steps: the level
 * selects a Robot_Draw row, and that row's key is resolved by ChooseRandomFixReward in the reward
 * table.
 */
#include "data/tables/queries/Robot_DataTableQueries.h"

#include "data/tables/TableManager.h"
#include "data/tables/queries/Reward_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"

namespace DLL_Datatables {

namespace {

std::optional<cRobot_Merge> Copied(const cRobot_Merge* pick, int32_t point) {
    if (pick) return *pick;
    engine::Debug::LogError(engine::Format("Robot_Merge {0} has no row to pick", point));
    return std::nullopt;
}

}  // namespace

RandomGroupData_Merge GetRandomMergeGroup(const cRobot_DataTable& table, int32_t point) {
    RandomGroupData_Merge group;
    for (const auto& row : table.Robot_Merge)
        if (row.CompositePoint == point) group.Add(&row);
    return group;
}

std::optional<cRobot_Merge> ChooseRandomMerge(const cRobot_DataTable& table, int32_t point) {
    return Copied(GetRandomMergeGroup(table, point).ChooseOrLast(), point);
}

std::optional<cRobot_Merge> ChooseRandomMerge(const cRobot_DataTable& table, int32_t point, float draw) {
    return Copied(GetRandomMergeGroup(table, point).ChooseOrLast(draw), point);
}

std::optional<cRandomFixReward> ChooseRandomDraw(const cRobot_DataTable& table,
                                                 const cReward_DataTable& rewards, int32_t lv) {
    // The first row of the level decides. If its reward key has no row to pick, the empty result
    // is returned as it is, already logged by ChooseRandomFixReward, and no further row is tried.
    // The amount of 1 leaves ItemValue unscaled.
    for (const auto& row : table.Robot_Draw)
        if (row.BuildingLv == lv) return ChooseRandomFixReward(rewards, row.RandomFixRewardIDX, 1);
    engine::Debug::LogError(engine::Format("Robot_Draw has no row of level {0}", lv));
    return std::nullopt;
}

std::optional<cRandomFixReward> ChooseRandomDraw(const cRobot_DataTable& table, int32_t lv) {
    // This overload takes the reward table from the TableManager instance, so it gives a reward
    // only once that instance exists; callers that hold a reward table can use the other overload
    // without it.
    TableManager* tables = TableManager::Instance();
    if (!tables) {
        engine::Debug::LogError("Robot draw without a table asset");
        return std::nullopt;
    }
    return ChooseRandomDraw(table, tables->Reward_DataTable, lv);
}

}  // namespace DLL_Datatables
