#pragma once
// A small pick-skill table set built in memory for the tower, record and offer tests: cards with their
// levels (skill 10·card + level, every part keyed by the skill), recipes, groups and tower levels.
// Build it, then Install() it as the shared asset; the destructor drops it again.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>

#include "data/tables/TableManager.h"

namespace testkit {

class PickSkillTables {
  public:
    using Attr = DLL_Datatables::cPickSkill_Attribute;

    PickSkillTables() : t_(std::make_unique<TableManager>()) {}
    ~PickSkillTables() { TableManager::ResetInstance(); }
    PickSkillTables(const PickSkillTables&) = delete;
    PickSkillTables& operator=(const PickSkillTables&) = delete;

    TableManager& Tables() { return installed_ ? *TableManager::Instance() : *t_; }

    // A card with `levels` level rows; its skill rows are passive (no duration, no cool-down).
    PickSkillTables& Card(int32_t idx, DLL_Datatables::ePickSkillType kind,
                          DLL_Datatables::eCharacterAttackType cat, int32_t levels,
                          bool combineResult = false) {
        Attr a;
        a.PickSkillIDX = idx;
        a.PickSkillType = kind;
        a.CharacterAttackType = cat;
        a.Rate = 1.0f;
        a.NameKey = 10000 + idx;
        t_->PickSkill_DataTable.PickSkill_Attribute.push_back(a);
        for (int32_t lv = 1; lv <= levels; ++lv) {
            DLL_Datatables::cPickSkill_Lv row;
            row.PickSkillIDX = idx;
            row.SkillLv = lv;
            row.SkillIDX = SkillIdx(idx, lv);
            t_->PickSkill_DataTable.PickSkill_Lv.push_back(row);
            DLL_Datatables::cSkill_Attribute skill;
            skill.SkillIDX = SkillIdx(idx, lv);
            skill.SkillType = DLL_Datatables::eSkillType::ST_Passive_Attack;
            skill.IsCombineSkill = combineResult;
            t_->Skill_DataTable.Skill_Attribute.push_back(skill);
        }
        return *this;
    }
    PickSkillTables& Weapon(int32_t idx, DLL_Datatables::eCharacterAttackType cat, int32_t levels = 5) {
        return Card(idx, DLL_Datatables::ePickSkillType::PST_Weapon, cat, levels);
    }
    PickSkillTables& Parts(int32_t idx, int32_t levels = 5) {
        return Card(idx, DLL_Datatables::ePickSkillType::PST_Parts,
                    DLL_Datatables::eCharacterAttackType::CAT_None, levels);
    }

    // A passive row on the skill of (card, level).
    PickSkillTables& Passive(int32_t idx, int32_t lv, DLL_Datatables::eEffectType type, float value) {
        Skill(idx, lv).PassiveIDX = SkillIdx(idx, lv);
        DLL_Datatables::cSkill_Passive p;
        p.PassiveIDX = SkillIdx(idx, lv);
        p.EffectType = type;
        p.Value = value;
        t_->Skill_DataTable.Skill_Passive.push_back(p);
        return *this;
    }
    PickSkillTables& Bullet(int32_t idx, int32_t lv, DLL_Datatables::eBulletSkillType type,
                            float value1 = 0) {
        Skill(idx, lv).BulletIDX = SkillIdx(idx, lv);
        DLL_Datatables::cSkill_Bullet b;
        b.BulletIDX = SkillIdx(idx, lv);
        b.BulletSkillType = type;
        b.Value1 = value1;
        t_->Skill_DataTable.Skill_Bullet.push_back(b);
        return *this;
    }
    PickSkillTables& BulletPassive(int32_t idx, int32_t lv, DLL_Datatables::ePassiveBulletSkillType type,
                                   DLL_Datatables::eBulletSkillType serves) {
        Skill(idx, lv).PassiveBulletIDX = SkillIdx(idx, lv);
        DLL_Datatables::cSkill_PassiveBullet b;
        b.PassiveBulletIDX = SkillIdx(idx, lv);
        b.PassiveBulletSkillType = type;
        b.BulletSkillType = serves;
        t_->Skill_DataTable.Skill_PassiveBullet.push_back(b);
        return *this;
    }
    // Every level of the card becomes a charged shield: ST_Hit with a special row.
    PickSkillTables& Shield(int32_t idx) {
        for (auto& row : t_->PickSkill_DataTable.PickSkill_Lv) {
            if (row.PickSkillIDX != idx) continue;
            auto& skill = Skill(idx, row.SkillLv);
            skill.SkillType = DLL_Datatables::eSkillType::ST_Hit;
            skill.SpecialSkillIDX = skill.SkillIDX;
            DLL_Datatables::cSkill_Special s;
            s.SpecialSkillIDX = skill.SkillIDX;
            s.SpecialSkillType = DLL_Datatables::eSpecialSkillType::SST_Shield;
            s.Value1 = 3;
            t_->Skill_DataTable.Skill_Special.push_back(s);
        }
        return *this;
    }
    PickSkillTables& Recipe(int32_t main, int32_t mainLv, int32_t sub, int32_t subLv, int32_t result) {
        DLL_Datatables::cPickSkill_Combine c;
        c.MainPickSkill_IDX = main;
        c.MainPickSkill_Lv = mainLv;
        c.SubPickSkill_IDX = sub;
        c.SubPickSkill_Lv = subLv;
        c.CombinePickSkill_IDX = result;
        t_->PickSkill_DataTable.PickSkill_Combine.push_back(c);
        return *this;
    }
    PickSkillTables& Group(int32_t group, std::initializer_list<int32_t> cards) {
        for (int32_t idx : cards) {
            DLL_Datatables::cPickSkill_Group g;
            g.PickSkillGroupIDX = group;
            g.PickSkillIDX = idx;
            t_->PickSkill_DataTable.PickSkill_Group.push_back(g);
        }
        return *this;
    }
    // (TowerLv, NeedExp) rows in sheet order.
    PickSkillTables& TowerLevels(std::initializer_list<std::pair<int32_t, int32_t>> rows) {
        for (const auto& [lv, need] : rows) {
            DLL_Datatables::cPickSkill_TowerLv r;
            r.TowerLv = lv;
            r.NeedExp = need;
            t_->PickSkill_DataTable.PickSkill_TowerLv.push_back(r);
        }
        return *this;
    }
    // A bullet row owned by no skill (the default forward bullet is the first forward row of the sheet).
    PickSkillTables& LooseBullet(int32_t bulletIdx, DLL_Datatables::eBulletSkillType type) {
        DLL_Datatables::cSkill_Bullet b;
        b.BulletIDX = bulletIdx;
        b.BulletSkillType = type;
        t_->Skill_DataTable.Skill_Bullet.push_back(b);
        return *this;
    }

    // Makes the rows the shared asset; later edits go through Tables() and must not add rows.
    void Install() {
        installed_ = true;
        TableManager::SetInstance(std::move(t_));
    }

    static int32_t SkillIdx(int32_t idx, int32_t lv) { return 10 * idx + lv; }

  private:
    DLL_Datatables::cSkill_Attribute& Skill(int32_t idx, int32_t lv) {
        for (auto& s : t_->Skill_DataTable.Skill_Attribute)
            if (s.SkillIDX == SkillIdx(idx, lv)) return s;
        throw std::logic_error("no skill row for that card level");
    }

    std::unique_ptr<TableManager> t_;
    bool installed_ = false;
};

}  // namespace testkit
