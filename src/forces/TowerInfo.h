#pragma once
// The tower's level, EXP and owned pick skills; the resume cache keeps a copy of it.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle_ui/PickSkillInfo.h"
#include "data/save/RowRef.h"
#include "data/save/SaveFields.h"
#include "data/tables/containers/cPickSkill_DataTable.h"
#include "engine/values/DotNetMap.h"
#include "forces/BulletAndPassive.h"

class TowerInfo {
  public:
    using SkillMap = engine::DotNetMap<int32_t, std::shared_ptr<PickSkillInfo>>;
    using LvRow = RowRef<DLL_Datatables::cPickSkill_TowerLv>;
#define TowerInfo_SAVE_FIELDS(X)                    \
    X(int32_t, lv)                                  \
    X(float, curExp)                                \
    X(float, maxExp)                                \
    X(SkillMap, dicSkills)                          \
    X(std::vector<BulletAndPassive>, allBulletInfo) \
    X(LvRow, curLvData)                             \
    X(bool, isMaxLv, false)                         \
    X(DLL_Datatables::eCharacterAttackType, combineWeaponType, DLL_Datatables::eCharacterAttackType::CAT_None)
    STARHOLD_SAVE_FIELDS(TowerInfo_SAVE_FIELDS)

    using AttrRow = RowRef<DLL_Datatables::cPickSkill_Attribute>;
    using InfoPtr = std::shared_ptr<PickSkillInfo>;

    // A battle's fresh start: the first level row of the sheet, no EXP, no skills. The chapter is not
    // used. Without level rows there is nothing to gain: no level row and the top level set.
    void InitPickSkills(int32_t chapter);
    // The reset of the resume cache: level 1 without a level row, no skills, only the forward bullet.
    void Clear();
    // This record becomes a copy of t. Skills are new records sharing t's bundles; the level row and
    // the bullet pairs are private copies. A t without a level row is logged and leaves none here.
    void CopyTo(const TowerInfo& t);
    // Appends private copies of the pairs (bullet row and behaviour rows) to allBulletInfo.
    void CopyBullet(const std::vector<BulletAndPassive>& r);

    // Adds EXP and returns the levels gained; the surplus carries over, so one gain can give several.
    // Nothing is taken at the top level or without a level row; a negative or non-finite gain is
    // refused with a log line.
    int32_t PlusExp(float e);
    // Raises an owned skill or adds a new one. A new combine result replaces its main skill (the sub
    // skill stays), counts the combine and rebuilds the main character. The bullet list follows.
    void PlusPickSkillLv(int32_t pickSkillIdx, int32_t addLv);
    // Rebuilds the bullet list from the owned skills, always with a forward bullet.
    void CombineData();

    // Every walk below is in map order; skills without a bundle are skipped.
    std::vector<RowRef<DLL_Datatables::cSkill_Bullet>> GetBullets() const;
    std::vector<RowRef<DLL_Datatables::cSkill_PassiveBullet>> GetBulletPassive() const;
    // The pick skills' share of a passive effect (hit-type skills add nothing).
    float GetPassiveValue(DLL_Datatables::eEffectType pT) const;
    // Combine results owned, at most 5: selects the main character's look.
    int32_t GetCombineCount() const;
    // Spends one charge of the first hit skill that has one and uses the skill; its PickSkillIDX, or
    // -1 with nothing changed.
    int32_t CheckHitSkill();
    // chargeCnt of the first hit skill that has charges; 0 when none has.
    int32_t GetHitSkillChargeCount() const;
    bool IsHitSkillCombine() const;
    bool IsExistHitSkill() const;
    bool IsMaxLv() const {
        return isMaxLv;
    }
    // Free card slots of a kind (parts, or weapon for any other kind); below 0 when over-full.
    int32_t GetRemainSlotCnt(DLL_Datatables::ePickSkillType ePS) const;
    std::vector<AttrRow> GetMaxLvPickSkillList() const;
    std::vector<AttrRow> GetCurrentPickSkillList(DLL_Datatables::ePickSkillType ePS) const;
    std::vector<InfoPtr> GetCurrentPickSkillInfoList(DLL_Datatables::ePickSkillType ePS) const;

  private:
    // A hit skill: ST_Hit with a special row, the charged shield.
    static bool IsHitSkill(const PickSkillInfo& info);
};
