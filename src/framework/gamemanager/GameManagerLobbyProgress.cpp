// The lobby's progression gates that several pages ask for.
#include "data/constants/GameConst.h"
#include "data/save/EnterLobbyData.h"
#include "framework/gamemanager/GameManager.h"

bool GameManager::IsOpenResearchCenter() const {
    return enterLobby && enterLobby->IsClearChapter(DLL_Datatables::GameConst::SkillResearchOpenChapter);
}
