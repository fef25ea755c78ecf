/*
 * Keeps the tower's level progress and its owned pick skills, and derives the bullet list from
 * them. dicSkills is the source and allBulletInfo the result: CombineData rebuilds it after the
 * skills are reset or changed, while CopyTo takes over the other record's list as it stands.
 * PlusExp climbs the level rows by number. The remaining methods walk dicSkills, and where the
 * first match wins, map order decides.
 */
#include "forces/TowerInfo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/IngameData.h"
#include "data/constants/GameConst.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "framework/gamemanager/GameManager.h"

using DLL_Datatables::cPickSkill_Attribute;
using DLL_Datatables::cPickSkill_Combine;
using DLL_Datatables::cPickSkill_TowerLv;
using DLL_Datatables::cSkill_Bullet;
using DLL_Datatables::cSkill_PassiveBullet;
using DLL_Datatables::eBulletSkillType;
using DLL_Datatables::eCharacterAttackType;
using DLL_Datatables::eEffectType;
using DLL_Datatables::ePickSkillType;
using DLL_Datatables::eSkillType;
using DLL_Datatables::GameConst;

namespace {

// The main character has looks for combine counts 0 to 5 only.
constexpr int32_t kMaxCombineCount = 5;

// The result points into the table's own row list and is not owned by the caller. Null means that
// there are no tables or no row for that level.
const cPickSkill_TowerLv* FindTowerLv(int32_t towerLv) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const auto& row : tables->PickSkill_DataTable.PickSkill_TowerLv)
        if (row.TowerLv == towerLv) return &row;
    return nullptr;
}

// Searches by the result's index, so a non-null answer means that the pick skill is itself the
// product of a combine.
const cPickSkill_Combine* FindCombineResult(int32_t combineIdx) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const auto& row : tables->PickSkill_DataTable.PickSkill_Combine)
        if (row.CombinePickSkill_IDX == combineIdx) return &row;
    return nullptr;
}

bool HasData(const TowerInfo::InfoPtr& info) {
    return info && info->data;
}

}  // namespace

void TowerInfo::InitPickSkills(int32_t /*chapter*/) {
    const TableManager* tables = TableManager::Instance();
    const auto* rows = tables ? &tables->PickSkill_DataTable.PickSkill_TowerLv : nullptr;
    curExp = 0.0f;
    if (rows && !rows->empty()) {
        curLvData = RefToRow(&rows->front());
        lv = curLvData->TowerLv;
        maxExp = static_cast<float>(curLvData->NeedExp);
        // A sheet with a single row starts at the top level at once. Here the top is the last row;
        // while climbing, PlusExp also takes a row with NeedExp of 0 or less as the top.
        isMaxLv = curLvData->TowerLv == rows->back().TowerLv;
    } else {
        curLvData = nullptr;
        maxExp = 0.0f;
        isMaxLv = true;
    }
    dicSkills.Clear();
    CombineData();
}

void TowerInfo::Clear() {
    curLvData = nullptr;
    curExp = 0.0f;
    maxExp = 0.0f;
    lv = 1;
    isMaxLv = false;
    combineWeaponType = eCharacterAttackType::CAT_None;
    dicSkills.Clear();
    CombineData();
}

// t must be another record, because dicSkills is cleared before t's skills are read.
void TowerInfo::CopyTo(const TowerInfo& t) {
    lv = t.lv;
    curExp = t.curExp;
    maxExp = t.maxExp;
    dicSkills.Clear();
    for (const auto& [idx, info] : t.dicSkills) {
        if (!info) {
            // An empty entry is kept under its key, so both maps hold the same keys.
            dicSkills.Add(idx, nullptr);
            continue;
        }
        auto copy = std::make_shared<PickSkillInfo>();
        copy->CopyTo(*info);
        dicSkills.Add(idx, std::move(copy));
    }
    if (t.curLvData) {
        // PlusExp finds the next row by lv and not by this row's address, so a private copy serves
        // as well as a table row.
        curLvData = std::make_shared<const cPickSkill_TowerLv>(*t.curLvData);
    } else {
        engine::Debug::LogError(
            engine::Format("TowerInfo.CopyTo: the source at level {0} has no level row", t.lv));
        curLvData = nullptr;
    }
    isMaxLv = t.isMaxLv;
    combineWeaponType = t.combineWeaponType;
    // CopyBullet appends, so the old pairs have to go first.
    allBulletInfo.clear();
    CopyBullet(t.allBulletInfo);
}

// A pair without a bullet row is still copied, with info left empty, whereas empty behaviour rows
// are dropped.
void TowerInfo::CopyBullet(const std::vector<BulletAndPassive>& r) {
    for (const auto& pair : r) {
        BulletAndPassive copy;
        if (pair.info) copy.info = std::make_shared<const cSkill_Bullet>(*pair.info);
        for (const auto& p : pair.passives)
            if (p) copy.passives.push_back(std::make_shared<const cSkill_PassiveBullet>(*p));
        allBulletInfo.push_back(std::move(copy));
    }
}

// A row (L, N) reads: at level L the tower needs N EXP for L + 1; N <= 0 marks the top.
int32_t TowerInfo::PlusExp(float e) {
    // A NaN would stay in curExp for good and an infinite gain would climb straight to the top, so
    // both are refused before curExp is touched. Zero passes and changes nothing by itself.
    if (!std::isfinite(e) || e < 0.0f) {
        engine::Debug::LogError(engine::Format("TowerInfo.PlusExp: refused EXP {0}", e));
        return 0;
    }
    if (isMaxLv || !curLvData) return 0;
    curExp += e;
    if (curExp < maxExp) return 0;
    int32_t count = 0;
    // With rows (1, 10), (2, 20), (3, 0), a gain of 35 at level 1 and 0 EXP first pays 10 and
    // reaches level 2 with 25 left, then pays 20 and reaches level 3 with 5 left. The third row
    // marks the top, so the loop ends and returns 2.
    do {
        const cPickSkill_TowerLv* next = FindTowerLv(lv + 1);
        if (!next) {
            // The sheet ends without a top row: the last level is the top, and no level is gained.
            isMaxLv = true;
            // Nothing has been paid for this step, so curExp can stay at or above maxExp from here
            // on.
            break;
        }
        // The price is that of the level being left, so it is taken off before curLvData moves to
        // the next row.
        curExp -= static_cast<float>(curLvData->NeedExp);
        curLvData = RefToRow(next);
        lv += 1;
        maxExp = static_cast<float>(next->NeedExp);
        // Without this flag the loop would go on, since curExp is never below a maxExp of 0.
        if (maxExp <= 0.0f) isMaxLv = true;
        ++count;
    } while (curExp >= maxExp && !isMaxLv);
    return count;
}

// An entry whose pointer is empty counts as not owned and is filled anew. The combine step belongs
// to the adding branch only, so raising a result that is already owned does not count the combine
// again.
void TowerInfo::PlusPickSkillLv(int32_t pickSkillIdx, int32_t addLv) {
    if (InfoPtr* owned = dicSkills.Find(pickSkillIdx); owned && *owned) {
        (*owned)->PlusLv(pickSkillIdx, addLv);
    } else {
        auto info = std::make_shared<PickSkillInfo>();
        info->Init(pickSkillIdx, addLv);
        dicSkills.Set(pickSkillIdx, info);
        // The result is added before its main skill goes, so the main's place is the next new skill's.
        if (const cPickSkill_Combine* combine = FindCombineResult(pickSkillIdx)) {
            dicSkills.Remove(combine->MainPickSkill_IDX);
            info->isCombine = true;
            // A result without an attack type of its own leaves the weapon type of an earlier
            // combine in place.
            if (info->data && info->data->pickAttr &&
                info->data->pickAttr->CharacterAttackType != eCharacterAttackType::CAT_None)
                combineWeaponType = info->data->pickAttr->CharacterAttackType;
            IngameData::Instance()->AddCombineSkillCount(combine->CombinePickSkill_IDX);
            // By now the skill map, isCombine and combineWeaponType hold the new state, but
            // allBulletInfo is rebuilt only after this call. Code run by the notification still
            // sees the old bullet list.
            GameManager::Instance()->Notify_OnTransferMainCharacter();
        }
    }
    CombineData();
}

// Gives each owned bullet at most one behaviour row, then adds a forward bullet from the table if
// no owned skill brought one.
void TowerInfo::CombineData() {
    allBulletInfo.clear();
    const std::vector<RowRef<cSkill_Bullet>> bullets = GetBullets();
    const std::vector<RowRef<cSkill_PassiveBullet>> passives = GetBulletPassive();
    // Two passes, so that an exact type match beats a BST_None row wherever they stand in the map.
    // With a BST_None row A before a forward row B, a forward bullet gets B and bullets of other
    // types get A. A bullet with no match keeps an empty list.
    auto passiveFor = [&](eBulletSkillType type) -> RowRef<cSkill_PassiveBullet> {
        for (const auto& p : passives)
            if (p->BulletSkillType == type) return p;
        for (const auto& p : passives)
            if (p->BulletSkillType == eBulletSkillType::BST_None) return p;
        return nullptr;
    };
    bool hasForward = false;
    for (const auto& b : bullets) {
        BulletAndPassive pair;
        pair.info = b;
        if (auto p = passiveFor(b->BulletSkillType)) pair.passives.push_back(p);
        hasForward = hasForward || b->BulletSkillType == eBulletSkillType::BST_ForwardBullet;
        allBulletInfo.push_back(std::move(pair));
    }
    if (hasForward) return;
    const TableManager* tables = TableManager::Instance();
    if (!tables) return;
    // The first forward row in the table is the default bullet. It goes to the end of the list,
    // after the owned bullets, and can still pick up an owned behaviour row.
    for (const auto& row : tables->Skill_DataTable.Skill_Bullet) {
        if (row.BulletSkillType != eBulletSkillType::BST_ForwardBullet) continue;
        BulletAndPassive pair;
        pair.info = RefToRow(&row);
        if (auto p = passiveFor(eBulletSkillType::BST_ForwardBullet)) pair.passives.push_back(p);
        allBulletInfo.push_back(std::move(pair));
        return;
    }
}

std::vector<RowRef<cSkill_Bullet>> TowerInfo::GetBullets() const {
    std::vector<RowRef<cSkill_Bullet>> out;
    for (const auto& [idx, info] : dicSkills)
        if (HasData(info) && info->data->bullet) out.push_back(info->data->bullet);
    return out;
}

std::vector<RowRef<cSkill_PassiveBullet>> TowerInfo::GetBulletPassive() const {
    std::vector<RowRef<cSkill_PassiveBullet>> out;
    for (const auto& [idx, info] : dicSkills)
        if (HasData(info) && info->data->bulletPassive) out.push_back(info->data->bulletPassive);
    return out;
}

float TowerInfo::GetPassiveValue(eEffectType pT) const {
    float sum = 0.0f;
    for (const auto& [idx, info] : dicSkills)
        if (HasData(info) && info->data->passives) sum += info->data->GetPassiveValue(pT);
    return sum;
}

int32_t TowerInfo::GetCombineCount() const {
    int32_t count = 0;
    for (const auto& [idx, info] : dicSkills)
        if (HasData(info) && info->isCombine) ++count;
    // Seven owned results, for example, still give 5.
    return std::min(count, kMaxCombineCount);
}

// A true result also proves that data and attribute are set; the callers rely on this when they
// read chargeCnt without a check of their own.
bool TowerInfo::IsHitSkill(const PickSkillInfo& info) {
    return info.data && info.data->attribute && info.data->attribute->SkillType == eSkillType::ST_Hit &&
           info.data->special;
}

// One call spends at most one charge: hit skills that have run out are passed over and the walk
// stops at the first that still has some.
int32_t TowerInfo::CheckHitSkill() {
    for (const auto& [idx, info] : dicSkills) {
        if (!info || !IsHitSkill(*info) || info->data->chargeCnt <= 0) continue;
        PickSkillData& data = *info->data;
        // Spent before the skill is used, so code that reads the count during OnUseSkill or
        // OnSyncChargeCount sees the new value.
        data.chargeCnt -= 1;
        IngameData* battle = IngameData::Instance();
        battle->OnUseSkill(data.attribute, nullptr,
                           data.passives.value_or(PickSkillData::PassiveRows::value_type{}), data.pickAttr,
                           true);
        battle->OnSyncChargeCount();
        return idx;
    }
    return -1;
}

// Picks the skill by the same test as CheckHitSkill, so the number belongs to the skill whose
// charge goes next.
int32_t TowerInfo::GetHitSkillChargeCount() const {
    for (const auto& [idx, info] : dicSkills)
        if (info && IsHitSkill(*info) && info->data->chargeCnt > 0) return info->data->chargeCnt;
    return 0;
}

// Unlike the charge count, this looks at the first hit skill in map order whatever charges it has
// left.
bool TowerInfo::IsHitSkillCombine() const {
    for (const auto& [idx, info] : dicSkills)
        if (info && IsHitSkill(*info)) return info->isCombine;
    return false;
}

bool TowerInfo::IsExistHitSkill() const {
    for (const auto& [idx, info] : dicSkills)
        if (info && IsHitSkill(*info)) return true;
    return false;
}

// A skill takes one slot whatever its level: with 4 slots and three owned skills of the kind, 1 is
// left.
int32_t TowerInfo::GetRemainSlotCnt(ePickSkillType ePS) const {
    int32_t slots = ePS == ePickSkillType::PST_Parts ? GameConst::PickSkillSlot_Parts_Count
                                                     : GameConst::PickSkillSlot_Weapon_Count;
    for (const auto& [idx, info] : dicSkills)
        if (HasData(info) && info->data->pickAttr && info->data->pickAttr->PickSkillType == ePS) --slots;
    return slots;
}

// isMaxLv here is the flag of each skill, not the tower's own level flag.
std::vector<TowerInfo::AttrRow> TowerInfo::GetMaxLvPickSkillList() const {
    std::vector<AttrRow> out;
    for (const auto& [idx, info] : dicSkills)
        if (HasData(info) && info->isMaxLv && info->data->pickAttr) out.push_back(info->data->pickAttr);
    return out;
}

std::vector<TowerInfo::AttrRow> TowerInfo::GetCurrentPickSkillList(ePickSkillType ePS) const {
    std::vector<AttrRow> out;
    for (const auto& [idx, info] : dicSkills)
        if (HasData(info) && info->data->pickAttr && info->data->pickAttr->PickSkillType == ePS)
            out.push_back(info->data->pickAttr);
    return out;
}

// Hands out the tower's own records, not copies, so a change made through the list changes the
// tower.
std::vector<TowerInfo::InfoPtr> TowerInfo::GetCurrentPickSkillInfoList(ePickSkillType ePS) const {
    std::vector<InfoPtr> out;
    for (const auto& [idx, info] : dicSkills)
        if (HasData(info) && info->data->pickAttr && info->data->pickAttr->PickSkillType == ePS)
            out.push_back(info);
    return out;
}
