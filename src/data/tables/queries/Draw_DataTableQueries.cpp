/*
 * Picks a weighted rarity group for a draw and finds the advert step a player has reached. Both
 * ChooseRandomDrawGroup overloads collect the matching rows with GetRandomDrawGroup, let that
 * group choose, and hand the pointer to Copied, which turns it into a value or a logged empty
 * result.
 */
#include "data/tables/queries/Draw_DataTableQueries.h"

#include "engine/platform/Debug.h"
#include "engine/values/Format.h"

namespace DLL_Datatables {

namespace {

std::optional<cDraw_GroupRate> Copied(const cDraw_GroupRate* pick, eDrawType dT, int32_t lv) {
    if (pick) return *pick;
    engine::Debug::LogError(engine::Format("Draw_GroupRate {0} level {1} has no row to pick", dT, lv));
    return std::nullopt;
}

}  // namespace

RandomDrawGroupData GetRandomDrawGroup(const cDraw_DataTable& table, eDrawType dT, int32_t lv) {
    RandomDrawGroupData group;
    group.lv = lv;
    for (const auto& row : table.Draw_GroupRate)
        if (row.DrawType == dT && row.DrawLv == lv) group.Add(&row);
    return group;
}

std::optional<cDraw_GroupRate> ChooseRandomDrawGroup(const cDraw_DataTable& table, eDrawType dT, int32_t lv) {
    return Copied(GetRandomDrawGroup(table, dT, lv).ChooseOrLast(), dT, lv);
}

std::optional<cDraw_GroupRate> ChooseRandomDrawGroup(const cDraw_DataTable& table, eDrawType dT, int32_t lv,
                                                     float draw) {
    return Copied(GetRandomDrawGroup(table, dT, lv).ChooseOrLast(draw), dT, lv);
}

const cDraw_Ads* GetDrawAdsData(const cDraw_DataTable& table, int32_t showCnt) {
    const cDraw_Ads* last = nullptr;
    // The scan does not stop at a match, so the sheet order decides: with steps 0, 5 and 10 and
    // showCnt 7 it ends on the row of step 5.
    for (const auto& row : table.Draw_Ads)
        if (row.AdsDrawStep <= showCnt) last = &row;
    return last;
}

}  // namespace DLL_Datatables
