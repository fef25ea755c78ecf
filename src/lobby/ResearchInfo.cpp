/*
 * Gives each row of the research table an entry at level 0 unless the list already holds its
 * index, so a repeat call keeps earned levels.
 */
#include "lobby/ResearchInfo.h"

#include <algorithm>

#include "data/tables/TableManager.h"

void ResearchPickSkill::Init() {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return;
    for (const auto& row : tables->ResearchPickSkill_DataTable.ResearchPickSkill_List) {
        if (std::any_of(list.begin(), list.end(),
                        [&](const ResearchPickSkillInfo& i) { return i.idx == row.PickSkillIDX; }))
            continue;
        list.push_back(ResearchPickSkillInfo{row.PickSkillIDX, 0});
    }
}
