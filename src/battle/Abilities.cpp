#include <algorithm>

#include "battle/AbilityBaseInfo.h"
#include "battle/ChapterUpgradeInfo.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Tower_DataTableQueries.h"

using DLL_Datatables::eAbilityType;

namespace {

const DLL_Datatables::cAbility_Upgrade* UpgradeRow(eAbilityType a, int32_t lv) {
    const TableManager* tables = TableManager::Instance();
    return tables ? DLL_Datatables::GetAbilityData(tables->Tower_DataTable, a, lv) : nullptr;
}

}  // namespace

StatusBase::StatusBase() {
    for (const auto& e : engine::EnumEntries<eAbilityType>()) dicCurLvStatus.Add(e.value, LvInfo{});
}

void StatusBase::Init(const AbilityBaseInfo& abilityBase) {
    dicCurLvStatus.Clear();
    for (const auto& [a, level] : abilityBase.dicAbilityLv) {
        LvInfo info;
        info.goldLv = level;
        const auto* row = UpgradeRow(a, level);
        info.value = row ? row->Value : 0.0f;
        dicCurLvStatus.Add(a, info);
    }
}

void StatusBase::SetStatus(eAbilityType a, int32_t gl, int32_t cl, float v) {
    LvInfo& info = dicCurLvStatus[a];
    info.goldLv = gl;
    info.coinLv = cl;
    info.value = v;
}

void StatusBase::SetStatusFromData(eAbilityType a, int32_t gl) {
    LvInfo& info = dicCurLvStatus[a];
    info.goldLv = gl;
    const auto* row = UpgradeRow(a, gl);
    info.value = row ? row->Value : 0.0f;
}

float StatusBase::GetValue(eAbilityType a) const {
    const LvInfo* info = dicCurLvStatus.Find(a);
    return info ? info->value : 0.0f;
}

int32_t StatusBase::GetCurrentLv(eAbilityType a) const {
    const LvInfo* info = dicCurLvStatus.Find(a);
    return info ? info->Lv() : 0;
}

void AbilityBaseInfo::Init() {
    const TableManager* tables = TableManager::Instance();
    for (const auto& e : engine::EnumEntries<eAbilityType>()) {
        if (dicAbilityLv.ContainsKey(e.value)) continue;
        int32_t level = 0;
        if (tables) {
            const auto& rows = tables->Init_DataTable.Init_Ability;
            auto it = std::find_if(rows.begin(), rows.end(),
                                   [&](const auto& r) { return r.AbilityType == e.value; });
            if (it != rows.end()) level = it->Lv;
        }
        dicAbilityLv.Add(e.value, level);
    }
    statusData = StatusBase();
    statusData.Init(*this);
}

void AbilityBaseInfo::SetLv(eAbilityType a, int32_t lv) {
    dicAbilityLv[a] = lv;
    statusData.SetStatusFromData(a, lv);
}

void AbilityBaseInfo::AddLv(eAbilityType a, int32_t plusLv) {
    dicAbilityLv[a] += plusLv;
    statusData.SetStatusFromData(a, dicAbilityLv[a]);
}

void ChapterUpgradeInfo::Init(const AbilityBaseInfo& mainAbil) {
    dicChapterAbilityLv.Clear();
    const TableManager* tables = TableManager::Instance();
    for (const auto& [a, goldLv] : mainAbil.dicAbilityLv) {
        auto info = std::make_shared<CoinUpgradeInfo>();
        const int32_t top = tables ? DLL_Datatables::GetAbilityMaxLv(tables->Tower_DataTable, a) : 0;
        info->maxLv = top - goldLv;
        dicChapterAbilityLv.Add(a, info);
    }
}

void ChapterUpgradeInfo::CopyTo(const ChapterUpgradeInfo* c) {
    if (!c) return;
    dicChapterAbilityLv.Clear();
    for (const auto& [a, info] : c->dicChapterAbilityLv) dicChapterAbilityLv.Add(a, info);
}
