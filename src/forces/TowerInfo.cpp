#include "forces/TowerInfo.h"

#include "data/tables/TableManager.h"

using DLL_Datatables::cSkill_Bullet;
using DLL_Datatables::cSkill_PassiveBullet;
using DLL_Datatables::eBulletSkillType;

void TowerInfo::Clear() {
    curLvData = nullptr;
    curExp = 0.0f;
    maxExp = 0.0f;
    lv = 1;
    isMaxLv = false;
    combineWeaponType = DLL_Datatables::eCharacterAttackType::CAT_None;
    dicSkills.Clear();
    CombineData();
}

void TowerInfo::CombineData() {
    allBulletInfo.clear();
    std::vector<RowRef<cSkill_Bullet>> bullets;
    std::vector<RowRef<cSkill_PassiveBullet>> passives;
    for (const auto& [idx, info] : dicSkills) {
        if (!info || !info->data) continue;
        if (info->data->bullet) bullets.push_back(info->data->bullet);
        if (info->data->bulletPassive) passives.push_back(info->data->bulletPassive);
    }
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
    for (const auto& row : tables->Skill_DataTable.Skill_Bullet) {
        if (row.BulletSkillType != eBulletSkillType::BST_ForwardBullet) continue;
        BulletAndPassive pair;
        pair.info = RefToRow(&row);
        if (auto p = passiveFor(eBulletSkillType::BST_ForwardBullet)) pair.passives.push_back(p);
        allBulletInfo.push_back(std::move(pair));
        return;
    }
}
