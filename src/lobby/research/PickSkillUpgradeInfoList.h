#pragma once
// One perk row of the research upgrade popup: the perk of one research level of a pick skill, locked
// until the research reaches it; the row that is just reached plays the upgrade effect.
#include <cstdint>
#include <vector>

#include "battle_ui/pickskill/PickSkillIcon.h"
#include "data/tables/containers/cResearchPickSkill_DataTable.h"
#include "engine/core/Engine.h"
#include "ui/Widget.h"

class ResearchPickSkillInfo;

class PickSkillUpgradeInfoList : public engine::Component {
  public:
    static constexpr const char* kUpgradeEffect = "Effect_PickSkill_Upgrade";
    static constexpr float kUpgradeEffectTime = 1.0f;

    engine::Ref<PickSkillIcon> icon;
    engine::Ref<engine::ui::Label> explain;
    engine::Ref<engine::ui::Label> lv;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> lvObj;
    // 0 the normal frame, 1 the evolution frame.
    std::vector<engine::Ref<engine::GameObject>> iconBoard;

    const DLL_Datatables::cResearchPickSkill_Display* diplayData = nullptr;
    int32_t pickIdx = 0;

    void InitList(const ResearchPickSkillInfo& info,
                  const DLL_Datatables::cResearchPickSkill_Display& display);
    // Lock by the entry's level; with upInfo at this row's level, the upgrade effect plays.
    void OnSyncPickSkillUpgrade(const ResearchPickSkillInfo* upInfo);
    bool IsSameLvData(int32_t level) const { return diplayData && diplayData->PickSkillLv == level; }
};
