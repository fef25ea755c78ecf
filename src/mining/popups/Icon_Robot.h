#pragma once
// The robot slot icon of the ore setting, the command-center board and the merge: the robot's picture
// and rarity badge, a lock overlay, an ore check mark and its own copy of the slot.
#include <optional>
#include <string>

#include "data/tables/TableEnums.h"
#include "data/tables/containers/cItem_DataTable.h"
#include "data/tables/containers/cRobot_DataTable.h"
#include "engine/core/Engine.h"
#include "mining/CollectType.h"
#include "mining/RobotInfo.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class Icon_Robot : public engine::Component {
  public:
    static constexpr const char* kListName = "Icon_Robot";

    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Sprite> img;
    engine::Ref<engine::ui::Sprite> rarityImg;
    engine::Ref<engine::ui::Sprite> bg;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::ui::Sprite> checkImg;
    DLL_Datatables::eRarityType rarity = DLL_Datatables::eRarityType::RT_None;
    // The robot's item row, or null for an empty icon.
    const DLL_Datatables::cItem_Attribute* itemAttr = nullptr;
    const DLL_Datatables::cRobot_Attribute* robotAttr = nullptr;
    // The icon's own copy of a slot, made by the first CopyRobot.
    std::optional<RobotInfo> robotInfo;

    // Empty, then the robot's picture and badge when att is a robot's item row.
    void Set(const DLL_Datatables::cItem_Attribute* att);
    // Lock shown; picture, badge and check mark hidden.
    void SetEmpty();
    void CopyRobot(const RobotInfo& r);
    DLL_Datatables::eRobotRarityType GetRarity() const;
    DLL_Datatables::eItemType GetItemType() const;
    // The item row's frame, "item_icon_frame_01" without one.
    std::string GetItemFrame() const;
    void SetCheckImg(const std::string& spriteName);
    bool IsSame(const RobotInfo& r) const { return IsSame(r.slotIdx, r.robotType); }
    bool IsSame(int32_t slotIdx, DLL_Datatables::eItemType iT) const;
    // The check-mark sprite of an ore; empty for None.
    static std::string CheckSpriteOf(CollectType ore);

    static void RegisterTemplate();
};
