#pragma once
// One daily dungeon's stage popup: browse the stages up to one past the highest cleared, enter an
// uncleared stage as a battle (the battle spends the key on a win), sweep a cleared one for a key, or
// watch an ad for a key and go on at once.
#include <cstdint>
#include <vector>

#include "data/tables/containers/cDungeon_DataTable.h"
#include "framework/popups/PopupBase.h"
#include "ui/Widget.h"

class PopupDailyDungeonJoin : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupDailyDungeonJoin";
    // How long the browsing and key notices stay.
    static constexpr float kNoticeSeconds = 4.0f;

    const DLL_Datatables::cDungeon_Attribute* dungeonData = nullptr;
    // The selected stage's row; none for a stage the table lacks.
    const DLL_Datatables::cDungeon_Stage* dungeonStage = nullptr;
    int32_t selectChapter = 1;
    // 0 the diamond dungeon's picture, 1 the gold one's.
    std::vector<engine::Ref<engine::GameObject>> dungeonImgList;
    engine::Ref<engine::ui::Label> dungeonName;
    engine::Ref<engine::ui::Label> stageNumber;
    engine::Ref<engine::ui::Sprite> frame;
    engine::Ref<engine::ui::Sprite> clearRewardImg;
    engine::Ref<engine::ui::Label> clearRewardValue;
    engine::Ref<engine::GameObject> normalObj;
    engine::Ref<engine::GameObject> sweepObj;
    std::vector<engine::Ref<engine::ui::Sprite>> costImgs;
    std::vector<engine::Ref<engine::ui::Label>> normalCostVals;
    engine::Ref<engine::ui::Label> normalBtnLb;
    engine::Ref<engine::GameObject> adObj;
    engine::Ref<engine::ui::Label> adCostVal;
    engine::Ref<engine::ui::Label> adBtnLb;
    // 0 over the previous-stage arrow, 1 over the next-stage arrow.
    std::vector<engine::Ref<engine::GameObject>> moveLockObjs;

    void InitDailyDungeon(const DLL_Datatables::cDungeon_Attribute& row);
    void OnClickLeft();
    // Refuses past the last stage (309) and beyond the highest cleared stage + 1 (310).
    void OnClickRight();
    // Without a key: notice 314. A cleared stage is swept; otherwise the document is saved and the
    // dungeon's battle scene starts, spending nothing.
    void OnClickDungeonStart();
    void OnClickADStart();
    // Spends one key and grants the clear reward of the stage cleared last, in one save; nothing is
    // recorded as cleared. Refused, spending nothing, when that stage has no reward rows. True when swept.
    bool StartSweep();

    void OnSyncAdCount() override;
    void OnSuccessShowAD(DLL_Datatables::eAdsType callState) override;
    void OnUpdateReward(const UpdateRewardData& updateData) override;

    static void RegisterTemplate();

  private:
    // Shows the selected stage and stores the selection.
    void OnSyncChapter();
    // The key groups: the ad group without a key, else the sweep or enter group with the counts.
    void SyncKeyGroups();
    void ShowAdGroup();
    bool IsSelectedCleared();
};
