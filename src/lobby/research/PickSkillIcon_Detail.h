#pragma once
// One research icon on the abilities page's research tab: the pick skill's icon, its research level or
// a lock while unresearched; a press opens the upgrade popup.
#include <cstdint>

#include "data/tables/containers/cPickSkill_DataTable.h"
#include "engine/core/Engine.h"
#include "ui/Widget.h"

class ResearchPickSkillInfo;

class PickSkillIcon_Detail : public engine::Component {
  public:
    engine::Ref<engine::ui::Sprite> img;
    engine::Ref<engine::ui::Sprite> bg;
    engine::Ref<engine::GameObject> lvObj;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::ui::Label> lv;

    // The entry's pick skill (the entry itself lives in the save document).
    int32_t pickIdx = 0;
    const DLL_Datatables::cPickSkill_Attribute* pickSkillAttr = nullptr;

    void Set(const ResearchPickSkillInfo& info);
    // Redraws from the save document's entry.
    void OnSyncPickSkillUpgrade();
    bool IsSameData(int32_t idx) const { return idx == pickIdx; }
    // Opens the upgrade popup for the entry, also at level 0.
    void OnClickPickSkillUpgradelnfo();
};
