#pragma once
// The robot merge: robots put into the merge slots add up their merge points, and a weighted pick among
// the merge rows of that sum yields one new robot in place of them.
#include <cstdint>
#include <vector>

#include "framework/popups/PopupBase.h"
#include "mining/RobotInfo.h"
#include "ui/Controls.h"
#include "ui/Layout.h"
#include "ui/Widget.h"

class DrawChanceList;
class Icon_Robot;
class RobotMergeSlot;

class PopupRobotMerge : public PopupBase {
  public:
    static constexpr const char* kTemplatePath = "UI/Popup/PopupRobotMerge";

    engine::Ref<engine::ui::Grid> grid;
    engine::Ref<engine::ui::Grid> robotGrid;
    engine::Ref<engine::ui::ScrollView> robotScrollview;
    std::vector<engine::Ref<RobotMergeSlot>> mergeRobots;
    engine::Ref<engine::ui::Button> mergeBtn;
    int32_t cacheLv = 0;
    std::vector<engine::Ref<DrawChanceList>> chanceList;
    std::vector<RobotInfo> mergeList;
    std::vector<engine::Ref<Icon_Robot>> robotIcons;
    // Every merge slot is filled.
    bool isMergePossible = false;
    int32_t mergePoint = 0;

    // Opens for the robots offered (occupied slots that are not legends, in slot order).
    void InitMerge(const std::vector<RobotInfo>& m);
    void OnClickRobot(int32_t iconIndex);
    void OnClickMergeSlot(int32_t slotIndex);
    void OnClickMerge();
    void OnClickDraw() {}
    void OnSyncChance();

    // The save document's robots a merge may take: occupied and not legends, in slot order.
    static std::vector<RobotInfo> MergeableRobots();
    static void RegisterTemplate();
};
