/*
 * Attaches a marker component to a control and fills in its tutorial fields. LocalScale is left at
 * its default, and a null object yields null.
 */
#include "battle_ui/StoryBoard_Clone.h"

StoryBoard_Clone* StoryBoard_Clone::Add(engine::GameObject* go,
                                        DLL_Datatables::eTotorialActionTargetType target,
                                        StoryBoard::eStoryBoardCopyAction action, std::string copyClass) {
    if (!go) return nullptr;
    auto* marker = go->AddComponent<StoryBoard_Clone>();
    marker->Target = target;
    marker->Action = action;
    marker->copyClassName = std::move(copyClass);
    return marker;
}
