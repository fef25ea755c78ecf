#pragma once
// One mission row of the mission center: a daily or the running step of an achievement chain, with its
// goal, progress, reward and the go, take and taken buttons. A row whose quest row is gone from the
// tables shows no reward and no text and cannot be taken; its buttons still follow its progress.
#include <cstdint>
#include <optional>
#include <vector>

#include "content/Achievement.h"
#include "content/DailyMission.h"
#include "data/tables/containers/cItem_DataTable.h"
#include "data/tables/containers/cReward_DataTable.h"
#include "engine/core/Engine.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class MissionCenterInfoList : public engine::Component {
  public:
    static constexpr const char* kListName = "MissionCenterInfoList";
    static constexpr const char* kTemplatePath = "UI/List/MissionCenterInfoList";

    engine::Ref<engine::ui::Label> explain;
    engine::Ref<engine::ui::Label> value;
    engine::Ref<engine::ui::Label> progressVal;
    engine::Ref<engine::ui::ProgressBar> progress;
    engine::Ref<engine::Transform> iconPos;
    // [0] the go button, [1] the take button, [2] the taken mark.
    std::vector<engine::Ref<engine::GameObject>> btnObjs;
    engine::Ref<engine::GameObject> newMark;
    engine::Ref<engine::GameObject> possibleEffect;
    // The row's reward and its item row; none for a row whose quest or reward row is missing, and
    // forgotten once taken until the row re-syncs.
    std::optional<DLL_Datatables::cFixReward> fixReward;
    std::optional<DLL_Datatables::cItem_Attribute> fixRewardAttr;
    // Exactly one of them is set after a Set.
    std::optional<DailyMission> dailyData;
    std::optional<Achievement> achieveData;
    DLL_Datatables::eNaviPositionType navType = DLL_Datatables::eNaviPositionType::QGT_None;
    DLL_Datatables::eUserActionType userAction = DLL_Datatables::eUserActionType::UAT_None;

    // Keeps the record and shows it.
    void Set(const DailyMission& data);
    void Set(const Achievement& data);
    // Re-reads the kept record from the save document and redraws the row.
    void OnSyncDailyState();
    void OnSyncAchieveState();
    // The daily's idx, else the achievement's, else 0.
    int32_t GetQuestIdx() const;
    // The take button is shown: the reward is reached and not taken.
    bool IsTakeShown() const;
    // The reward is taken (the taken mark is shown).
    bool IsTakenShown() const;

    // The take button: refuses with "ui_lobby" 349 when the reward's boxes find no free slot.
    void OnClickTakeReward();
    // The go button: leads to where the mission's action is done.
    void OnClickNavi();

  private:
    // Shows the quest's reward and text, or clears them when there is no quest row.
    void ShowQuest(DLL_Datatables::eNaviPositionType nav, DLL_Datatables::eUserActionType uAT,
                   int32_t fixRewardIdx, int32_t questExplain, int32_t purposeCount, bool found);
    // ShowQuest of a daily or achievement quest row; null shows the row as missing.
    template <typename QuestRow>
    void ShowQuestRow(const QuestRow* quest, DLL_Datatables::eUserActionType uAT);
    void ShowButtons(int64_t progressCount, int32_t maxCnt, bool isTake);
    void ClearIcon();
};
