/*
 * Answers display questions about a pick skill by scanning the tables from the start on each call.
 * The finders return null when the tables are not there or nothing matches, and the research
 * levels fall back to 0, so callers can treat both cases alike.
 */
#include "battle_ui/pickskill/PickSkillDisplay.h"

#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "framework/gamemanager/GameManager.h"

using namespace DLL_Datatables;

// The pointer leads into the table's own storage; callers do not own it, and it holds only while
// that table stays unchanged.
const cPickSkill_Attribute* PickSkillDisplay::Attr(int32_t pickSkillIdx) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const auto& row : tables->PickSkill_DataTable.PickSkill_Attribute)
        if (row.PickSkillIDX == pickSkillIdx) return &row;
    return nullptr;
}

const cPickSkill_Lv* PickSkillDisplay::LvRow(int32_t pickSkillIdx, int32_t lv) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const auto& row : tables->PickSkill_DataTable.PickSkill_Lv)
        if (row.PickSkillIDX == pickSkillIdx && row.SkillLv == lv) return &row;
    return nullptr;
}

const cPickSkill_Combine* PickSkillDisplay::RecipeOfResult(int32_t pickSkillIdx) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const auto& row : tables->PickSkill_DataTable.PickSkill_Combine)
        if (row.CombinePickSkill_IDX == pickSkillIdx) return &row;
    return nullptr;
}

const cPickSkill_Combine* PickSkillDisplay::RecipeOfMain(int32_t pickSkillIdx) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return nullptr;
    for (const auto& row : tables->PickSkill_DataTable.PickSkill_Combine)
        if (row.MainPickSkill_IDX == pickSkillIdx) return &row;
    return nullptr;
}

// The combine flag is tested first, so it gives 1 for any index, even that of the two-level skill.
int32_t PickSkillDisplay::LastLv(int32_t pickSkillIdx, bool isCombine) {
    if (isCombine) return 1;
    return pickSkillIdx == kTwoLevelSkill ? 2 : kBasicLastLv;
}

// Uses only a GameManager that already exists, and each link down to researchInfo is checked
// before the list is read.
int32_t PickSkillDisplay::ResearchLv(int32_t pickSkillIdx) {
    const GameManager* gm = GameManager::Existing();
    if (!gm || !gm->enterLobby || !gm->enterLobby->researchInfo) return 0;
    for (const auto& entry : gm->enterLobby->researchInfo->pickSkill.list)
        if (entry.idx == pickSkillIdx) return entry.lv;
    return 0;
}

// Research is stored under the base skill, so the result is mapped back first. With a row of
// PickSkillIDX 10 and EvolutionPickSkillIDX 50, asking for 50 returns the research level of 10.
int32_t PickSkillDisplay::CombineResearchLv(int32_t combineIdx) {
    const TableManager* tables = TableManager::Instance();
    if (!tables) return 0;
    for (const auto& row : tables->ResearchPickSkill_DataTable.ResearchPickSkill_List)
        if (row.EvolutionPickSkillIDX == combineIdx) return ResearchLv(row.PickSkillIDX);
    return 0;
}
