#pragma once
// The space passes: the chapter ladder and the mission ladder side by side in tabs, each scrolled to the
// first step with something to take, with the passes' buy buttons and the mission pass's restart.
#include <cstdint>
#include <vector>

#include "data/tables/containers/cShop_DataTable.h"
#include "framework/popups/PopupBase.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

class SpaceChapterPassList;
class SpaceMissionPassList;

class PopupSpacePass : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupSpacePass";
    // Where the focused row lands in each ladder's view.
    static constexpr float kChapterCorrectY = -53.0f;
    static constexpr float kMissionCorrectY = -148.0f;
    static constexpr float kSpringStrength = 6.0f;

    // One pass's buy group.
    struct BuyBtn {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::GameObject> bonusObj;
        engine::Ref<engine::ui::Label> bonusValue;
        engine::Ref<engine::ui::Button> btn;
        void SetActive(bool a) const;
        bool ActiveSelf() const;
    };

    engine::Ref<engine::ui::Grid> chapterPassGrid;
    engine::Ref<engine::ui::ScrollView> chapterPassScroll;
    engine::Ref<engine::ui::Grid> missionPassGrid;
    engine::Ref<engine::ui::ScrollView> missionPassScroll;
    // A closing object kept last in each grid.
    engine::Ref<engine::GameObject> chapterGridLastObj;
    engine::Ref<engine::GameObject> missionGridLastObj;
    // [0] the chapter pass, [1] the mission pass.
    std::vector<BuyBtn> buyBtns;
    engine::Ref<engine::ui::Button> missionPassResetBtn;
    std::vector<engine::Ref<engine::GameObject>> newMarks;
    std::vector<engine::Ref<engine::GameObject>> buyEffect;
    std::vector<engine::Ref<engine::ui::Label>> passBonusValue;
    engine::Ref<engine::ui::Label> missionPoint;
    // [0] the chapter pass has a takeable step, [1] the mission pass has one.
    std::vector<bool> isNew;
    std::vector<engine::Ref<SpaceChapterPassList>> chapterPassList;
    std::vector<engine::Ref<SpaceMissionPassList>> missionPassList;
    // [0] the chapter pass's Pass_Shop row, [1] the mission pass's (absent rows: none).
    std::vector<const DLL_Datatables::cPass_Shop*> shopData;
    // The two ladders' pages, one shown at a time.
    std::vector<engine::Ref<engine::GameObject>> tabPages;

    void InitPass();
    void InitChapterPass();
    void InitMissionPass();
    // The buy groups, their prices and the restart button.
    void SetPrice();
    void ChapterGridReposition();
    void MissionGridReposition();
    // Springs the scroll view so that the world point comes into view, correctY below the view's top.
    void SpringMoveScrollView(engine::ui::ScrollView* scrollview, engine::Vector3 move, float correctY);
    // Brings the view within its bounds; true when it had to move.
    bool OnRestrictPanel(engine::ui::ScrollView* scrollview);
    void OnTabChange();
    void OnClickChapterTab();
    void OnClickMissionTab();
    void OnClickHelp();
    void OnClickResetMissionPass();
    void OnClickBuyChapterPass();
    void OnClickBuyMissionPass();

    void OnSyncPass(DLL_Datatables::eSpacePassType sPT, int32_t stepIdx) override;
    void OnSyncShop(int32_t sIdx) override;
    void OnSyncNewMark() override;
    void OnUpdateReward(const UpdateRewardData& updateData) override;
    void ResetMissionPass() override;

    // Restarts the mission ladder: points 0, the mission pass record removed, fresh steps; one save,
    // the ResetMissionPass broadcast and notice 534.
    static void RestartMissionPass();
    static const DLL_Datatables::cPass_Shop* FirstShopRow(DLL_Datatables::eSpacePassType type);
    // The purchase record holds the row's goods as a space pass; false without a row or document.
    static bool IsBuy(const DLL_Datatables::cPass_Shop* row);
    static void RegisterTemplate();

  private:
    void SyncRows(DLL_Datatables::eSpacePassType sPT);
    // Lays the ladder out, resets its view and springs it to the first step with something to take.
    void FocusLadder(DLL_Datatables::eSpacePassType sPT);
    void Purchase(size_t index);
    // Where the restart button stands beside the mission pass's buy button.
    engine::Vector3 resetHome_;
    bool resetHomeKept_ = false;
};
