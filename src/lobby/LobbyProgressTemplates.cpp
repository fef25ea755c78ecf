/*
 * Hands registration over to each lobby and mining class in turn, then registers four sound clips.
 * A new screen of this group joins with its own call, and a new sound with its name in the clip
 * list.
 */
#include "lobby/LobbyProgressTemplates.h"

#include "engine/core/Assets.h"
#include "lobby/ability/AbilityInfo.h"
#include "lobby/contents/PopupPickStage.h"
#include "lobby/popups/PopupAcceleration.h"
#include "lobby/popups/PopupCrystalAcceleration.h"
#include "lobby/popups/PopupFastOfflineRewardInfo.h"
#include "lobby/popups/PopupOfflineRewardInfo.h"
#include "lobby/research/PopupPickSkillUpgrade.h"
#include "lobby/research/PopupPickSkillUpgradeInfo.h"
#include "lobby/timebox/PopupTimeBoxInfo.h"
#include "lobby/timebox/PopupTimeBoxRewardInfo.h"
#include "mining/BuildController.h"
#include "mining/PopupOfflineInstantReward.h"
#include "mining/PopupRobotOfflineReward.h"

void RegisterLobbyProgressTemplates() {
    AbilityInfo::RegisterTemplates();
    PopupPickSkillUpgradeInfo::RegisterTemplate();
    PopupPickSkillUpgrade::RegisterTemplate();
    PopupPickStage::RegisterTemplate();
    PopupRobotOfflineReward::RegisterTemplate();
    PopupOfflineInstantReward::RegisterTemplate();
    PopupOfflineRewardInfo::RegisterTemplate();
    PopupFastOfflineRewardInfo::RegisterTemplate();
    PopupTimeBoxInfo::RegisterTemplate();
    PopupTimeBoxRewardInfo::RegisterTemplate();
    PopupAcceleration::RegisterTemplate();
    PopupCrystalAcceleration::RegisterTemplate();
    BuildController::RegisterTemplates();
    // The resource key is the folder plus the clip name, so TakeGold is registered as
    // Sound/TakeGold while the clip itself gets the bare name. The std::string is needed because
    // two C strings cannot be joined with +.
    for (const char* clip : {"Tower_Ability", "Touch_lock", "PickskillLevelUp", "TakeGold"})
        engine::Resources::Register(std::string("Sound/") + clip, engine::AudioClip{clip, 0.5f});
}
