#pragma once
// The tutorial step machine: a singleton of its own that survives scene loads.
#include <cstdint>

#include "data/tables/TableEnums.h"
#include "engine/core/Engine.h"

class IngameModeBase;

#define eStoryBoardType_LIST(X) X(None, 0) X(Tutorial, 1)
STARHOLD_ENUM(eStoryBoardType, eStoryBoardType_LIST)
// Which input of a spotlighted copy receives the tutorial's handler (None strips the copy's inputs).
#define eStoryBoardCopyAction_LIST(X) X(None, 0) X(UIButton, 1) X(EventTrigger, 2) X(Toggle, 3)
STARHOLD_ENUM(eStoryBoardCopyAction, eStoryBoardCopyAction_LIST)

class StoryBoard : public engine::Component {
  public:
    using eStoryBoardType = ::eStoryBoardType;
    using eStoryBoardCopyAction = ::eStoryBoardCopyAction;

    // Tutorial while a tutorial board runs; the back key then goes to the tutorial.
    static inline eStoryBoardType CurBoardType = eStoryBoardType::None;
    static inline DLL_Datatables::eTutorialType tutoType{};
    static inline int32_t CurStep = 0;

    // The battle mode the running tutorial drives.
    engine::Ref<IngameModeBase> ingameBases;

    static StoryBoard* Instance();
    // Starts a tutorial board: the board type and tutorial are recorded as running. The steps come with
    // the tutorial's own code.
    void StartStoryBoard(eStoryBoardType type, DLL_Datatables::eTutorialType tT);
    // Advances the running tutorial by one step; nothing while no tutorial runs.
    void Escape() {}
    // Records the running tutorial as done in the save document (saved once, on the first call); the
    // tutorial itself runs on. With isCloudeSave the document is also uploaded.
    void SaveEndTutoData(bool isCloudeSave);

    void Awake() override;
    void OnDestroy() override;

  private:
    static inline engine::Ref<StoryBoard> instance_;
};
