#pragma once
// The abilities page of the lobby: the lobby abilities raised with gold (one level a tap, repeatedly while
// held) and, behind the research lock, the pick-skill research icons. Tab 0 shows the abilities, tab 1
// the research; a tab's target is its index plus one.
#include <cstdint>
#include <vector>

#include "data/tables/TableEnums.h"
#include "framework/gamemanager/GameNotification.h"
#include "framework/templates/TemplateBuilder.h"
#include "ui/Controls.h"
#include "ui/Layout.h"
#include "ui/Tween.h"

class PickSkillIcon_Detail;
class PopupBase;
class ResearchInfo;
class StatusLevelLobby_List;

class AbilityInfo : public GameNotification {
  public:
    // One tab button of the page.
    struct AbilityTab {
        // Shown while the tab is on, respectively off.
        std::vector<engine::Ref<engine::GameObject>> activate;
        std::vector<engine::Ref<engine::GameObject>> deactivate;
        engine::Ref<engine::ui::Button> btn;
        engine::Ref<engine::GameObject> newMark;

        void Toggle(bool isOn) const;
        void SetActiveNewMark(bool on) const;
    };

    static constexpr const char* kRowList = "StatusLevelLobby_List";
    static constexpr const char* kPickIcon = "PickSkillIcon_Detail";
    static constexpr int32_t kAbilityTarget = 1;
    static constexpr int32_t kResearchTarget = 2;

    // Template parts.
    engine::Ref<engine::ui::Grid> statusGrid;
    engine::Ref<engine::ui::Grid> pickGrid;
    engine::Ref<engine::ui::ScrollView> abilityScrollview;
    engine::Ref<engine::ui::ScrollView> pickScrollview;
    // The lobby pager; found above the page when the page lies in one.
    engine::Ref<engine::ui::ScrollView> horizonScrollView;
    // While any of these drags, a held button levels nothing.
    std::vector<engine::Ref<engine::ui::ScrollView>> scrollviewList;
    std::vector<AbilityTab> tabList;
    std::vector<engine::Ref<engine::GameObject>> newMarkObjs;
    engine::Ref<engine::GameObject> pickSkillResearchLock;

    // The ability rows in display order, and the research icons.
    std::vector<engine::Ref<StatusLevelLobby_List>> statusLevelObjs;
    std::vector<engine::Ref<PickSkillIcon_Detail>> pickSkillList;
    // The tutorial's pointing finger over the attack row, while shown.
    engine::Ref<engine::GameObject> touchEffect;

    // Makes the page root "Page_Ability" under the pager's grid with this component and its children.
    static engine::GameObject* BuildPage(const TemplateBuilder& b, engine::GameObject* grid);
    // The row and icon templates of the page.
    static void RegisterTemplates();

    // Builds the rows and icons once, when the lobby's pages are first refreshed.
    void InitAbility();
    void InitPickSkillResearchCenter();
    // Tab by target (1 abilities, 2 research); 0 turns every tab off.
    void ForcedOnTabChange(int32_t target);
    // A tab button's press.
    void OnTabChange(int32_t index);
    // One gold level of the ability; false with a notice when at the gold maximum or short of gold.
    bool OnClickLevelUp(DLL_Datatables::eAbilityType a);
    // A row's level-up press (tap or hold repeat).
    void OnLevelUpTrigger(DLL_Datatables::eAbilityType a);
    bool IsPossibleAbilityUpgrade() const;
    bool IsPossiblePickUpgrade() const;
    // The end of the lobby's basic tutorial: a pointing finger over the attack row.
    void SetTutoEnd();
    // The row of that ability, or null.
    StatusLevelLobby_List* GetRow(DLL_Datatables::eAbilityType a) const;

    void OnChangeCenter(LobbyUIState destState, bool isSame, int32_t tab, bool isImmediate) override;
    void OnSyncNewMark() override;
    void OnUpdateStatus(DLL_Datatables::eAbilityType a) override;
    void OnUpdateReward(const UpdateRewardData& updateData) override;
    void OnSyncPickSkillUpgrade(ResearchPickSkillInfo& upInfo) override;

  private:
    // The save document's research record, or null.
    static ResearchInfo* Research();
    // Every trigger's tweeners, by row.
    std::vector<std::vector<engine::Ref<engine::ui::Tweener>>> triggerTweens_;
    bool built_ = false;
};
