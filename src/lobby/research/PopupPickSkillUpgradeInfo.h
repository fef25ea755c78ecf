#pragma once
// The research upgrade popup of one pick skill: its perks by research level, the price of the next level
// in gold and research capsules, and the upgrade button (the maximum marker at the top level).
#include <cstdint>
#include <vector>

#include "data/tables/containers/cResearchPickSkill_DataTable.h"
#include "framework/popups/PopupBase.h"
#include "ui/Controls.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

class PickSkillUpgradeInfoList;
class ResearchPickSkillInfo;

class PopupPickSkillUpgradeInfo : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupPickSkillUpgradeInfo";
    static constexpr const char* kPerkList = "PickSkillUpgradeInfoList";
    static constexpr float kSpringStrength = 6.0f;

    engine::Ref<engine::ui::Label> title;
    engine::Ref<engine::ui::Label> cost1;
    engine::Ref<engine::ui::Label> cost2;
    engine::Ref<engine::ui::Grid> grid;
    engine::Ref<engine::ui::Grid> costGrid;
    engine::Ref<engine::ui::ScrollView> scrollview;
    // 0 the upgrade button, 1 the maximum marker button.
    std::vector<engine::Ref<engine::GameObject>> btns;
    engine::Ref<engine::GameObject> cost1Obj;
    engine::Ref<engine::GameObject> cost2Obj;
    engine::Ref<engine::GameObject> maxLvObj;
    engine::Ref<engine::ui::Button> upgradeBtn;

    // The entry's pick skill (the entry itself lives in the save document, so its level follows upgrades).
    int32_t pickIdx = 0;
    std::vector<engine::Ref<PickSkillUpgradeInfoList>> upgradeInfoList;
    const DLL_Datatables::cResearchPickSkill_Upgrade* currentData = nullptr;
    bool isMaxLv = false;
    float initializeScrollPosY = 0.0f;

    void InitInfo(ResearchPickSkillInfo& info);
    // Redraws from the entry; with upInfo the perk reached by that upgrade plays its effect.
    void Redraw(const ResearchPickSkillInfo* upInfo);
    void OnSyncPickSkillUpgrade(ResearchPickSkillInfo& upInfo) override;
    // Pays, raises the level and saves both in one save; refusals are notices that change nothing.
    void OnClickUpgrade();
    void OnClickCostInfo();
    // Springs the perk list so the world point comes to the view's top edge (or its centre).
    void SpringMoveScrollView(engine::Vector3 move, bool isCenter);
    bool OnRestrictPanel();

    static void RegisterTemplate();

  private:
    bool rowsBuilt_ = false;
    void SpringToLevel(int32_t level);
};
