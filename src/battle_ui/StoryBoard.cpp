#include "battle_ui/StoryBoard.h"

#include "battle/modes/IngameModeBase.h"
#include "engine/platform/Debug.h"
#include "engine/values/Enum.h"

StoryBoard* StoryBoard::Instance() {
    if (StoryBoard* current = instance_.Get()) return current;
    return engine::GameObject::Create("StoryBoard")->AddComponent<StoryBoard>();
}

void StoryBoard::Awake() {
    if (instance_.Get() == nullptr) {
        instance_ = this;
        engine::DontDestroyOnLoad(gameObject());
    }
}

void StoryBoard::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}

void StoryBoard::StartStoryBoard(eStoryBoardType type, DLL_Datatables::eTutorialType tT) {
    CurBoardType = type;
    tutoType = tT;
    CurStep = 0;
    engine::Debug::Log("StartStoryBoard " + engine::EnumName(type) + " " + engine::EnumName(tT));
}
