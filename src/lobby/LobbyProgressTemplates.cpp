#include "lobby/LobbyProgressTemplates.h"

#include "engine/core/Assets.h"
#include "lobby/ability/AbilityInfo.h"
#include "lobby/contents/PopupPickStage.h"
#include "lobby/research/PopupPickSkillUpgrade.h"
#include "lobby/research/PopupPickSkillUpgradeInfo.h"
#include "mining/PopupOfflineInstantReward.h"
#include "mining/PopupRobotOfflineReward.h"

void RegisterLobbyProgressTemplates() {
    AbilityInfo::RegisterTemplates();
    PopupPickSkillUpgradeInfo::RegisterTemplate();
    PopupPickSkillUpgrade::RegisterTemplate();
    PopupPickStage::RegisterTemplate();
    PopupRobotOfflineReward::RegisterTemplate();
    PopupOfflineInstantReward::RegisterTemplate();
    for (const char* clip : {"Tower_Ability", "Touch_lock", "PickskillLevelUp"})
        engine::Resources::Register(std::string("Sound/") + clip, engine::AudioClip{clip, 0.5f});
}
