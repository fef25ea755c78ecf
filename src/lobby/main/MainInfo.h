#pragma once
// The lobby's main page: the selected chapter (name, stamina cost, waves, first-clear rewards and its
// turning planet), the start button, and the side buttons: idle reward, time boxes, mission center,
// space passes, daily dungeons, settings, welcome pack and the package offers with their countdowns.
// It keeps no data of its own: every refresh reads the save document. The page's template lives in
// MainInfoTemplate.cpp.
#include <cstdint>
#include <vector>

#include "data/tables/containers/cMainStage_DataTable.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "data/tables/containers/cShop_DataTable.h"
#include "engine/core/Engine.h"
#include "framework/gamemanager/GameNotification.h"
#include "framework/helpers/voidDelegate.h"
#include "framework/templates/TemplateBuilder.h"
#include "ui/Layout.h"

class TimeBoxList;

class MainInfo : public GameNotification {
  public:
    // The idle-reward button and what it would hand out.
    struct OffRewardButton {
        engine::Ref<engine::GameObject> obj;
        engine::Ref<engine::ui::Button> btn;
        std::vector<DLL_Datatables::cRandomReward> offlineRewards;
        double elapsedTime = 0.0;
        // Stores both; shows the button while rewards wait or instant uses are left, never before the
        // idle reward is open.
        void Set(const std::vector<DLL_Datatables::cRandomReward>& datas, double elapsed);
    };
    // One icon place of the first-clear panel.
    struct cFirstClearIconPos {
        engine::Ref<engine::GameObject> parent;
        // The taken mark.
        engine::Ref<engine::GameObject> takeObj;
        engine::Ref<engine::GameObject> iconPos;
    };
    // The first-clear reward panel.
    struct cFirstClearInfo {
        engine::Ref<engine::GameObject> parent;
        engine::Ref<engine::ui::Grid> grid;
        std::vector<cFirstClearIconPos> icons;
    };

    // How long the pointing markers stay, in seconds of game time.
    static constexpr float kMarkerSeconds = 2.7f;

    engine::Ref<engine::ui::Label> chapterName;
    engine::Ref<engine::ui::Label> chapterCostValue;
    engine::Ref<engine::ui::Label> lastWave;
    engine::Ref<engine::ui::Button> mainDungeonBtn;
    engine::Ref<engine::Transform> chapterPos;
    OffRewardButton offReward;
    engine::Ref<engine::ui::Button> wellComePackBtn;
    engine::Ref<engine::ui::Button> missionCenterBtn;
    engine::Ref<engine::GameObject> missionCenterLockObj;
    engine::Ref<engine::ui::Button> spacePassBtn;
    engine::Ref<engine::GameObject> spacePassLockObj;
    engine::Ref<engine::ui::Grid> timeBoxGrid;
    engine::Ref<engine::ui::Grid> rightGrid;
    engine::Ref<engine::ui::Grid> leftGrid;
    engine::Ref<engine::ui::Grid> monGrid;
    cFirstClearInfo clearReward;
    engine::Ref<engine::GameObject> adPackageObj;
    engine::Ref<engine::GameObject> adPackage2Obj;
    engine::Ref<engine::ui::Label> adPackage2RemainTime;
    engine::Ref<engine::GameObject> goldBoostObj;
    engine::Ref<engine::GameObject> dailyDungeonObj;
    engine::Ref<engine::GameObject> dailyLockObj;
    engine::Ref<engine::ui::Button> goldPackBtn;
    engine::Ref<engine::ui::Label> goldPackRemainTime;
    std::vector<engine::Ref<engine::GameObject>> newMarkObjs;
    std::vector<engine::Ref<TimeBoxList>> timeBoxList;
    // The selected chapter's row; null only before the first selection or with an empty table.
    const DLL_Datatables::cChapter_Attribute* chapterAtt = nullptr;
    engine::Ref<engine::GameObject> touchEffect;
    engine::Ref<engine::GameObject> boxTargetEffect;

    // Makes "Page_Main" under the pager's grid with this component and its children; returns the root.
    static engine::GameObject* BuildPage(const TemplateBuilder& b, engine::GameObject* grid);
    // The templates the page makes at run time: the time-box row, the planets, the box marker.
    static void RegisterTemplates();

    // Called once by the pager when the lobby opens.
    void InitMainInfo();

    // Hooks.
    void OnUpdateGameContentsTimer() override;
    // Selects a chapter (also raised by the chapter picker).
    void OnChangeChapter(int32_t cIdx) override;
    void OnTakeOffReward() override;
    void OnTakeFastOffReward() override;
    void OnUpdateReward(const UpdateRewardData& data) override;
    void OnActiveTimerBox() override;
    void OnFinishTimerBox() override;
    void OnTakeTimerBox() override;
    void OnSyncNewMark() override;
    void OnSyncShop(int32_t sIdx) override;
    void OnSyncTimerInfo() override;

    // Buttons.
    void OnClickStartChapter();
    void OnClickChapterInfo();
    void OnClickPrevChapter();
    void OnClickNextChapter();
    void OnClickOffReward();
    void OnClickMissionCenter();
    void OnClickSpacePass();
    void OnClickDailyDungeonInfo();
    void OnClickSettings();
    void OnClickGoldPackage();
    void OnClickRemoveADPackage();
    void OnClickRemoveADPackage2();
    void OnClickGoldBoost();
    // Asks whether to take the welcome pack; a pack already taken gives nothing, even from a second box.
    void OnClickWellComePackage();

    // Refreshes.
    void SyncTimeBoxList();
    void SyncRemoveADPackageBtn();
    void SyncGoldBoostPackage();
    void ActiveGoldPackageBtn();
    void SyncGoldPackageBtn();
    void SyncFirstReward();
    void SyncMissionCenterLock();
    void SyncSpacePassLock();
    void SyncDailyDungeonLock();

    // The tutorial's tap on the marked time box; nothing without a marked row.
    void TECT_ActiveTimerBox();
    // The pointing marker on the start button, shown for a while.
    void MakeMainDungeonTouchObj();
    // The marker on the time boxes, shown for a while.
    void MakeBoxTargetEffect();
    // Runs del after t seconds of game time (at once for t <= 0); a paused game does not count.
    void Start_CO_WaitTime_After_CB(float t, voidDelegate del);

  private:
    // The last entry of the cleared list, counted as at least 1.
    static int32_t LastClearedForOffers();
    static const DLL_Datatables::cNormalCashPackage_Shop* FirstPackage(
        DLL_Datatables::eActiveFunctionType aft);
    // Opens the package's offer popup when its popup name names a popup type.
    static void OpenPackagePopup(const DLL_Datatables::cNormalCashPackage_Shop& row);
    static bool IsOpenDungeon(int32_t maxClearChapter);
    void SelectChapterRow(int32_t cIdx);
    void ShowPlanet();
    void ShowFirstClearRewards();
    void GrantWelcomePackage();
    void Relayout(engine::ui::Grid* grid);
};
