/*
 * Gathers the battle popups' own registrations in one call, then adds the two clips that
 * PopupResult plays by name, each under "Sound/" plus that name.
 */
#include "battle_ui/popups/BattlePopupTemplates.h"

#include <string>

#include "battle_ui/popups/PopupIngamePause.h"
#include "battle_ui/popups/PopupResult.h"
#include "battle_ui/popups/PopupRevival.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"

void RegisterBattlePopupTemplates() {
    PopupResult::RegisterTemplate();
    PopupRevival::RegisterTemplate();
    PopupIngamePause::RegisterTemplate();
    for (const char* clip : {"Chapter_Clear", "Chapter_Fail"})
        engine::Resources::Register(std::string("Sound/") + clip, engine::AudioClip{clip, 2.0f});
}
