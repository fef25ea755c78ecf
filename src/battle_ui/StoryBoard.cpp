#include "battle_ui/StoryBoard.h"

#include "battle/modes/IngameModeBase.h"
#include "data/save/EnterLobbyData.h"
#include "engine/platform/Debug.h"
#include "engine/values/Enum.h"
#include "framework/gamemanager/GameManager.h"
#include "services/NuvAuth.h"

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

void StoryBoard::SaveEndTutoData(bool isCloudeSave) {
    GameManager* gm = GameManager::Instance();
    if (tutoType == DLL_Datatables::eTutorialType::TT_OpenSpaceMining)
        gm->Notify_OnUpdateStatus(DLL_Datatables::eAbilityType::AT_None);
    if (EnterLobbyData* doc = gm->enterLobby.get()) {
        for (TutorialDesc& desc : doc->tutorials) {
            if (desc.tutoType != tutoType) continue;
            if (!desc.isEnd) {
                desc.isEnd = true;
                gm->SaveEnterLobby();
                const std::string event = "IngameTutorial_End_" + engine::EnumName(tutoType);
                gm->SetAnalyticsLogEvent(event);
                gm->SetAttributionLogEvent(event, {});
            }
            break;
        }
    }
    if (isCloudeSave) NuvAuth::Instance()->SaveData(GameManager::EnterLobbyKey);
}
