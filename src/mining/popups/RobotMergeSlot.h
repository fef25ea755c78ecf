#pragma once
// One merge slot of the merge popup: empty, or holding a robot taken from the offered icons.
#include <optional>

#include "engine/core/Engine.h"
#include "mining/RobotInfo.h"
#include "ui/Controls.h"
#include "ui/Widget.h"

class Icon_Robot;

class RobotMergeSlot : public engine::Component {
  public:
    engine::Ref<engine::GameObject> emptyObj;
    engine::Ref<engine::ui::Sprite> img;
    engine::Ref<engine::ui::Sprite> bg;
    engine::Ref<engine::ui::Button> btn;
    std::optional<RobotInfo> robotInfo;

    // Empty: no robot (slot -1), empty mark shown, picture hidden, plain frame.
    void SetDefalt();
    bool IsExist() const;
    // Takes the icon's robot, picture and frame.
    void Set(const Icon_Robot& icon);
};
