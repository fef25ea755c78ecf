// StatusBase, AbilityBaseInfo and ChapterUpgradeInfo: the stat blocks and the two kinds of levels they
// stand on.
#include <algorithm>

#include "battle/AbilityBaseInfo.h"
#include "battle/ChapterUpgradeInfo.h"
#include "battle/StatusBase.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Tower_DataTableQueries.h"

using DLL_Datatables::eAbilityType;

namespace {

// Null when the tables are not there, so callers need just one null check for a missing table and
// a missing level.
const DLL_Datatables::cAbility_Upgrade* UpgradeRow(eAbilityType a, int32_t lv) {
    const TableManager* tables = TableManager::Instance();
    return tables ? DLL_Datatables::GetAbilityData(tables->Tower_DataTable, a, lv) : nullptr;
}

// A level without a row is worth 0, and the setters below store that 0 over the earlier value
// instead of keeping it.
float UpgradeValue(eAbilityType a, int32_t lv) {
    const auto* row = UpgradeRow(a, lv);
    return row ? row->Value : 0.0f;
}

// 0 without tables, which makes IsMaxLv answer true at level 0, so nothing looks upgradable before
// the tables exist.
int32_t TopLv(eAbilityType a) {
    const TableManager* tables = TableManager::Instance();
    return tables ? DLL_Datatables::GetAbilityMaxLv(tables->Tower_DataTable, a) : 0;
}

}  // namespace

// ---- StatusBase ----

StatusBase::StatusBase() {
    // Each ability gets an entry up front, because AddStatus and AddCoinLvData skip an ability
    // that has none.
    for (const auto& e : engine::EnumEntries<eAbilityType>()) dicCurLvStatus.Add(e.value, LvInfo{});
}

// The rows count as gold levels with no coin levels on top. Two rows for one ability do not add
// up: the later one replaces the earlier.
StatusBase::StatusBase(const std::vector<DLL_Datatables::cInit_Ability>& rows) : StatusBase() {
    for (const auto& row : rows) SetStatus(row.AbilityType, row.Lv, 0, UpgradeValue(row.AbilityType, row.Lv));
}

// A monster's numbers come straight from its row, not from the upgrade table, so both levels are
// 0. The wave scales attack, defence, health, move speed and the three rewards; attack speed,
// range, critical stats and damage reduction stay as in the row. With AT_HP 200 and HPRate 1.5 the
// stored health is 300.
StatusBase::StatusBase(const DLL_Datatables::cMonster& mon, const EnemySpawnController::cChapterWave* wave)
    : StatusBase() {
    // Stands in for a missing wave: rates of 1 leave the row's numbers as they are.
    EnemySpawnController::cChapterWave ones;
    ones.ATKRate = ones.HPRate = ones.DEFRate = ones.ExpRate = 1.0f;
    ones.CoinRate = ones.GoldRate = ones.MoveRate = 1.0f;
    const auto& w = wave ? *wave : ones;
    SetStatus(eAbilityType::AT_ATK, 0, 0, mon.AT_ATK * w.ATKRate);
    SetStatus(eAbilityType::AT_ATKSpd, 0, 0, mon.AT_ATKSpd);
    SetStatus(eAbilityType::AT_DEF, 0, 0, mon.AT_DEF * w.DEFRate);
    SetStatus(eAbilityType::AT_ATKRange, 0, 0, mon.AT_ATKRange);
    SetStatus(eAbilityType::AT_CriRate, 0, 0, mon.AT_CriRate);
    SetStatus(eAbilityType::AT_CriDmg, 0, 0, mon.AT_CriDmg);
    SetStatus(eAbilityType::AT_HP, 0, 0, mon.AT_HP * w.HPRate);
    SetStatus(eAbilityType::AT_DMGReduceRate, 0, 0, mon.AT_DMGReduceRate);
    SetStatus(eAbilityType::AT_MoveSPD, 0, 0, mon.AT_MoveSPD * w.MoveRate);
    SetStatus(eAbilityType::AT_MonEXP, 0, 0, mon.Exp * w.ExpRate);
    SetStatus(eAbilityType::AT_MonGold, 0, 0, mon.Gold * w.GoldRate);
    SetStatus(eAbilityType::AT_MonCoin, 0, 0, mon.Coin * w.CoinRate);
}

void StatusBase::CopyTo(const StatusBase& s) {
    // Copying onto itself would clear the source before the loop reads it.
    if (&s == this) return;
    dicCurLvStatus.Clear();
    for (const auto& [a, info] : s.dicCurLvStatus) dicCurLvStatus.Add(a, LvInfo(info));
}

// Rebuilds the block from the gold levels alone. Clearing first drops coin levels, added values
// and the entry of an ability that the level map does not hold.
void StatusBase::Init(const AbilityBaseInfo& abilityBase) {
    dicCurLvStatus.Clear();
    for (const auto& [a, level] : abilityBase.dicAbilityLv) {
        LvInfo info;
        info.goldLv = level;
        info.value = UpgradeValue(a, level);
        dicCurLvStatus.Add(a, info);
    }
}

void StatusBase::SetStatus(eAbilityType a, int32_t gl, int32_t cl, float v) {
    LvInfo& info = dicCurLvStatus[a];
    info.goldLv = gl;
    info.coinLv = cl;
    info.value = v;
}

// The coin level stays, but the value becomes that of the gold level alone, so a block with coin
// levels needs AddCoinLvData again afterwards.
void StatusBase::SetStatusFromData(eAbilityType a, int32_t gl) {
    LvInfo& info = dicCurLvStatus[a];
    info.goldLv = gl;
    info.value = UpgradeValue(a, gl);
}

void StatusBase::AddCoinLvData(const ChapterUpgradeInfo& c) {
    for (const auto& [a, info] : c.dicChapterAbilityLv)
        if (info) AddCoinLvData(a, *info);
}

// Gold and coin levels share one ladder of rows: gold level 5 with 3 coin levels takes the value
// of row 8, replacing the old value. As curLv is the total bought and not the last step, a
// repeated call gives the same result. Without a row at the summed level both value and coin level
// stay as they were.
void StatusBase::AddCoinLvData(eAbilityType a, const ChapterUpgradeInfo::CoinUpgradeInfo& c) {
    const LvInfo* info = dicCurLvStatus.Find(a);
    if (!info) return;
    const int32_t goldLv = info->goldLv;
    if (const auto* row = UpgradeRow(a, goldLv + c.curLv)) SetStatus(a, goldLv, c.curLv, row->Value);
}

// Changes the value and no level, so the next SetStatus or SetStatusFromData for the ability wipes
// the addition.
void StatusBase::AddStatus(eAbilityType a, float v) {
    if (LvInfo* info = dicCurLvStatus.Find(a)) info->value += v;
}

int32_t StatusBase::GetCurrentLv(eAbilityType a) const {
    const LvInfo* info = dicCurLvStatus.Find(a);
    return info ? info->Lv() : 0;
}

float StatusBase::GetValue(eAbilityType a) const {
    const LvInfo* info = dicCurLvStatus.Find(a);
    return info ? info->value : 0.0f;
}

// Looked up afresh from the gold level, since the stored value may already include coin levels or
// additions.
float StatusBase::GetGoldValue(eAbilityType a) const {
    const LvInfo* info = dicCurLvStatus.Find(a);
    return UpgradeValue(a, info ? info->goldLv : 0);
}

bool StatusBase::IsMaxLv(eAbilityType a) const {
    return GetCurrentLv(a) >= TopLv(a);
}

// ---- AbilityBaseInfo ----

void AbilityBaseInfo::Init() {
    const TableManager* tables = TableManager::Instance();
    for (const auto& e : engine::EnumEntries<eAbilityType>()) {
        // Levels already held win over the start-up rows, so a loaded player keeps what was bought
        // and only abilities missing from the save are filled in.
        if (dicAbilityLv.ContainsKey(e.value)) continue;
        int32_t level = 0;
        if (tables) {
            const auto& rows = tables->Init_DataTable.Init_Ability;
            // The first matching row counts; an ability without one starts at level 0.
            auto it = std::find_if(rows.begin(), rows.end(),
                                   [&](const auto& r) { return r.AbilityType == e.value; });
            if (it != rows.end()) level = it->Lv;
        }
        dicAbilityLv.Add(e.value, level);
    }
    // Has to follow the loop, because Init reads the completed dicAbilityLv.
    statusData = StatusBase();
    statusData.Init(*this);
}

bool AbilityBaseInfo::IsGoldMaxLv(eAbilityType a) const {
    const TableManager* tables = TableManager::Instance();
    const int32_t goldMax = tables ? DLL_Datatables::GetGoldMaxLv(tables->Tower_DataTable, a) : 0;
    return GetLv(a) >= goldMax;
}

// Level and stat block change together, or the saved level and the value read in battle would
// drift apart. The level is stored as given, without a check against a ceiling.
void AbilityBaseInfo::SetLv(eAbilityType a, int32_t lv) {
    dicAbilityLv[a] = lv;
    statusData.SetStatusFromData(a, lv);
}

// The stat block takes the row of the new total: level 4 plus 2 stores 6 and the value of row 6.
void AbilityBaseInfo::AddLv(eAbilityType a, int32_t plusLv) {
    dicAbilityLv[a] += plusLv;
    statusData.SetStatusFromData(a, dicAbilityLv[a]);
}

// ---- ChapterUpgradeInfo ----

void ChapterUpgradeInfo::Init(const AbilityBaseInfo& mainAbil) {
    // With a top level of 100 and a gold level of 30 the ceiling is 70, so gold and coin levels
    // together end at the last row. The ceiling is worked out here once; a gold level bought later
    // does not lower it until the next Init.
    dicChapterAbilityLv.Clear();
    for (const auto& [a, goldLv] : mainAbil.dicAbilityLv)
        dicChapterAbilityLv.Add(a, std::make_shared<CoinUpgradeInfo>(0, TopLv(a) - goldLv));
}

void ChapterUpgradeInfo::CopyTo(const ChapterUpgradeInfo* c) {
    // Without a source the present levels stay, and a copy onto itself must not reach the Clear
    // below.
    if (!c || c == this) return;
    dicChapterAbilityLv.Clear();
    for (const auto& [a, info] : c->dicChapterAbilityLv)
        dicChapterAbilityLv.Add(a, info ? std::make_shared<CoinUpgradeInfo>(*info) : nullptr);
}

// Null both for an absent key and for a null record. The const stops at the shared pointer, which
// is how the setters below change a record through this lookup.
ChapterUpgradeInfo::CoinUpgradeInfo* ChapterUpgradeInfo::Record(eAbilityType a) const {
    const auto* found = dicChapterAbilityLv.Find(a);
    return found ? found->get() : nullptr;
}

bool ChapterUpgradeInfo::IsMaxLv(eAbilityType a) const {
    const CoinUpgradeInfo* info = Record(a);
    return !info || info->curLv >= info->maxLv;
}

void ChapterUpgradeInfo::SetCoinAbilityLv(eAbilityType a, int32_t lv) {
    if (CoinUpgradeInfo* info = Record(a)) info->curLv = lv;
}

// Does not look at maxLv; IngameData::OnUpdateCoinAbilityLv checks the ceiling before it calls.
void ChapterUpgradeInfo::AddCoinAbilityLv(eAbilityType a, int32_t lv) {
    if (CoinUpgradeInfo* info = Record(a)) info->curLv += lv;
}

int32_t ChapterUpgradeInfo::GetCoinAbilityLv(eAbilityType a) const {
    const CoinUpgradeInfo* info = Record(a);
    return info ? info->curLv : 0;
}
