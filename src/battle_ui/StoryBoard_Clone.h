#pragma once
// The marker on a control that a tutorial step can spotlight or point at: which target it is, which
// input of its copy takes the tutorial's handler and which live data the copy carries.
#include <string>

#include "battle_ui/StoryBoard.h"
#include "data/tables/TableEnums.h"
#include "engine/core/Engine.h"

class StoryBoard_Clone : public engine::Component {
  public:
    // The copy's scale; zero keeps the control's own local scale.
    engine::Vector3 LocalScale;
    DLL_Datatables::eTotorialActionTargetType Target{};
    StoryBoard::eStoryBoardCopyAction Action = StoryBoard::eStoryBoardCopyAction::None;
    // "CopyTutoData", "CopyToEquipmentSlotList", "CopyEquipSkillData"; empty copies nothing.
    std::string copyClassName;

    // Adds a marker to the object and sets it; returns it.
    static StoryBoard_Clone* Add(engine::GameObject* go, DLL_Datatables::eTotorialActionTargetType target,
                                 StoryBoard::eStoryBoardCopyAction action, std::string copyClass = {});
};
