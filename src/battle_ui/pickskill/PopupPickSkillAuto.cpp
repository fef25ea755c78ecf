// PopupPickSkill: the auto-play countdown and the automatic pick.
#include <vector>

#include "battle/IngameData.h"
#include "battle_ui/pickskill/IngamePickSkillList.h"
#include "battle_ui/pickskill/PickSkillLvList.h"
#include "battle_ui/pickskill/PopupPickSkill.h"
#include "engine/values/Random.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/popups/PopupManager.h"
#include "framework/sound/SoundPlay.h"

using namespace DLL_Datatables;

void PopupPickSkill::StartWaitPick(float t) {
    StopWaitPick();
    waitPickCo = StartCoroutine(WaitPickRoutine(t));
}

void PopupPickSkill::StopWaitPick() {
    if (waitPickCo) StopCoroutine(waitPickCo);
    waitPickCo = {};
}

bool PopupPickSkill::IsCountdownHeld() {
    const PopupManager* popups = PopupManager::Existing();
    if (popups &&
        (popups->IsContain(ePopupType::PickSkillCombineHelp) || popups->IsContain(ePopupType::ADPackageInfo)))
        return true;
    const GameManager* gm = GameManager::Existing();
    return gm && gm->IsScreenLock();
}

// Counted time is unscaled time times the chosen battle speed, so a faster battle picks sooner; it
// stands still while the combine help, the package offer or the screen lock is up.
engine::Routine PopupPickSkill::WaitPickRoutine(float t) {
    if (t <= 0.0f) {
        waitPickCo = {};
        AutoSelect();
        co_return;
    }
    auto counted = [] {
        const IngameData* battle = IngameData::Existing();
        return engine::Time::unscaledDeltaTime() * (battle ? battle->GetIngameSpeed() : 1.0f);
    };
    float waited = 0.0f;
    float tick = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        if (IsCountdownHeld()) continue;
        const float step = counted();
        waited += step;
        tick += step;
        if (tick >= 1.0f) {
            tick = 0.0f;
            curSelectTime -= 1.0f;
            ShowCount(curSelectTime);
            for (const auto& tween : countTweens)
                if (tween) {
                    tween->ResetToBeginning();
                    tween->PlayForward();
                }
        }
        if (waited > t) {
            ShowCount(0.0f);
            for (const auto& tween : countTweens)
                if (tween) {
                    tween->ResetToBeginning();
                    tween->PlayForward();
                }
            waited = 0.0f;
            break;
        }
    }
    while (true) {
        co_await engine::NextFrame();
        if (IsCountdownHeld()) continue;
        waited += counted();
        if (waited > kLastWaitSec) break;
    }
    waitPickCo = {};
    AutoSelect();
    SetPickLock();
}

// Over the shown cards, in card order: a skill of the equipped weapon's own kind; else the weapon
// skill of the lowest level; else the recipe partner of an owned weapon with the lowest level; else
// any card. Equal levels go to the later card.
void PopupPickSkill::AutoSelect() {
    std::vector<IngamePickSkillList*> shown(pickSkills.size(), nullptr);
    int32_t shownCount = 0;
    for (size_t i = 0; i < pickSkills.size(); ++i)
        if (IngamePickSkillList* card = pickSkills[i].Get(); card && card->IsFilled()) {
            shown[i] = card;
            ++shownCount;
        }
    if (shownCount == 0) return;
    auto level = [](const IngamePickSkillList* card) {
        return card->lvList ? card->lvList->GetLevel() : card->curLv;
    };
    auto firstOf = [&shown](int32_t skill) {
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i] && shown[i]->pickSkillIdx == skill) return static_cast<int32_t>(i);
        return -1;
    };

    int32_t position = -1;
    for (size_t i = 0; i < shown.size() && position < 0; ++i)
        if (shown[i] && shown[i]->attr.CharacterAttackType != eCharacterAttackType::CAT_None)
            position = static_cast<int32_t>(i);

    if (position < 0) {
        const IngamePickSkillList* lowest = nullptr;
        for (const IngamePickSkillList* card : shown)
            if (card && card->attr.PickSkillType == ePickSkillType::PST_Weapon &&
                (!lowest || level(card) <= level(lowest)))
                lowest = card;
        if (lowest) position = firstOf(lowest->pickSkillIdx);
    }

    if (position < 0 && !combineList.empty()) {
        const IngamePickSkillList* lowest = nullptr;
        for (const cPickSkill_Combine& recipe : combineList) {
            const int32_t at = firstOf(recipe.SubPickSkill_IDX);
            if (at < 0) continue;
            const IngamePickSkillList* card = shown[static_cast<size_t>(at)];
            if (!lowest || level(card) <= level(lowest)) lowest = card;
        }
        if (lowest) position = firstOf(lowest->pickSkillIdx);
    }

    if (position < 0) {
        // The k-th shown card: never a card this offer did not fill.
        int32_t k = engine::Random::Gameplay().Range(0, shownCount);
        for (size_t i = 0; i < shown.size() && position < 0; ++i)
            if (shown[i] && k-- == 0) position = static_cast<int32_t>(i);
    }
    if (position < 0) return;
    SoundPlay::instance()->Play(true, "Touch", Sound_Type::Not_Overlap);
    ForcedSkillSelect(position);
}
