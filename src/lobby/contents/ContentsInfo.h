#pragma once
// The contents page of the lobby: the mining base behind its lock, the base's new marks and the robots'
// offline reward handed over when the page comes into view.
#include <cstdint>
#include <vector>

#include "framework/gamemanager/GameNotification.h"
#include "framework/templates/TemplateBuilder.h"
#include "ui/Widget.h"

class BuildController;

class ContentsInfo : public GameNotification {
  public:
    static constexpr int32_t kMarkCount = 5;

    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::ui::Label> lockLb;
    engine::Ref<BuildController> controller;
    // 0 the page's tab, 1 the instant reward, 2 the command center, 3 its upgrade, 4 the robot draw.
    std::vector<engine::Ref<engine::GameObject>> newMarkObjs;

    // Makes the page root "Page_Contents" under the pager's grid with this component and its children.
    static engine::GameObject* BuildPage(const TemplateBuilder& b, engine::GameObject* grid);

    // Called once by the pager when the lobby opens: the lock, the base and the marks.
    void InitContents();
    // The robots' instant reward button.
    void OnClickInstantReward();

    void OnChangeCenter(LobbyUIState destState, bool isSame, int32_t tab, bool isImmediate) override;
    void OnSyncNewMark() override;
    void OnSyncAdCount() override { OnSyncNewMark(); }
    void OnPossibleRobotOffReward() override;
    void OnUpdateSpaceResources(engine::Ref<engine::Transform> trans,
                                const DLL_Datatables::cItem_Attribute& attr,
                                const DLL_Datatables::cRandomReward& reward) override;
};
