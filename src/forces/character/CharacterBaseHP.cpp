// CharacterBase, part two: hits, regeneration, heals, life steal, the HP top-ups, death with the revival
// offer and the revival's reward.
#include "forces/character/CharacterBase.h"

#include <algorithm>

#include "battle/IngameData.h"
#include "battle/modes/IngameModeBase.h"
#include "battle/spawn/EnemySpawnController.h"
#include "battle_ui/StoryBoard.h"
#include "battle_ui/popups/PopupRevival.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Tower_DataTableQueries.h"
#include "engine/core/GameObject.h"
#include "engine/values/Random.h"
#include "forces/character/CharacterAsset.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/popups/PopupManager.h"
#include "services/NuvAdvertisement.h"

using DLL_Datatables::eAbilityType;
using DLL_Datatables::eAdsType;
using DLL_Datatables::eCharacterAttackType;
using DLL_Datatables::eEffectType;
using engine::Vector3;

namespace {

constexpr const char* kDodgeEffect = "Dodge_effect";
constexpr float kDodgeEffectLife = 0.5f;
constexpr float kDodgeYaw = 90.0f;
constexpr float kHealEffectHeight = 0.02f;
constexpr float kHealEffectLife = 0.6f;
constexpr const char* kLifeStealEffect = "BloodSucking_Heal";
constexpr const char* kRevivalEffect = "ADResurrection";
constexpr float kRevivalShare = 0.5f;
// The revival's passives: invincibility for a few seconds.
constexpr int32_t kRevivalSkill = 999;
constexpr int32_t kRevivalTitleKey = 149;
constexpr int32_t kRevivalTextKey = 150;

// The result points into the record held by enterLobby, so callers must not delete or keep it. It
// is null when there is no lobby data or no ad record, and both callers test for that.
ADInfo* AdRecord() {
    GameManager* gm = GameManager::Instance();
    if (!gm->enterLobby || !gm->enterLobby->adInfo) return nullptr;
    return &*gm->enterLobby->adInfo;
}

}  // namespace

// The maximum is worked out anew at each call, so it follows upgrades at once, and its fraction is
// cut off. Without a battle it is 0, which GetHpNormalize has to guard against before dividing.
int64_t CharacterBase::GetMaxHP() const {
    IngameData* b = IngameData::Existing();
    return b ? static_cast<int64_t>(b->GetSatusValue(eAbilityType::AT_HP)) : 0;
}

// 50 HP of 200 gives 0.25. The result is not clamped, so it passes 1 while curHP stands above the
// maximum.
float CharacterBase::GetHpNormalize() const {
    const int64_t maxHP = GetMaxHP();
    return maxHP != 0 ? static_cast<float>(curHP) / static_cast<float>(maxHP) : 0.0f;
}

void CharacterBase::Announce(int64_t cur, float regen) const {
    GameManager::Instance()->Notify_OnUpdateCharacterHP(cur, GetMaxHP(), regen);
}

// A finished entry does not count as running, so a new timer may be added while the old one is
// still in the list.
bool CharacterBase::IsHpRegenRunning() const {
    return std::any_of(hpRegenCooltimer.timers.begin(), hpRegenCooltimer.timers.end(),
                       [](const auto& t) { return t->tIdx == GameUtils::hpRegenTimerIdx && !t->isFinished; });
}

// The flag is cleared along with the timers. A tick may already have asked for the next round, and
// that request would otherwise outlive the stop.
void CharacterBase::StopRegen() {
    hpRegenCooltimer.StopAllTimers();
    regenRearm_ = false;
}

// The callback hands over the timer's address, and that non-null pointer is what tells
// AddHpRegenCoolTime that this is a tick and not a request to start the chain.
void CharacterBase::AddRegenTimer() {
    hpRegenCooltimer.AddTimer(GameUtils::hpRegenTimerIdx, kHpRegenInterval,
                              [this](const CountDownTimer::TimerInfo& t) { AddHpRegenCoolTime(&t); });
}

// ---- Hits ------------------------------------------------------------------------------------------

void CharacterBase::SetHit(DamagePack dmg) {
    IngameData* b = IngameData::Instance();
    // Invincibility, shield and dodge are tried in this order, and each of them leaves before
    // curHP or the regeneration is touched.
    if (b->GetPassiveValue(eEffectType::ET_Invincibility) > 0.0f) return;

    // Any value but -1 names the skill that took the hit, and the same value is used below to look
    // up its duration.
    const int32_t shield = b->towerInfo.CheckHitSkill();
    if (shield != -1) {
        if (CharacterAsset::weaponType == eCharacterAttackType::CAT_Flame) {
            OnUpdateStatus(eAbilityType::AT_ATK);
            const float d = b->equipSkills.durationTimer.GetDuration(shield);
            StartCoroutine(WaitAfterCB(d, [this] { OnUpdateStatus(eAbilityType::AT_ATK); }));
        }
        return;
    }

    // The dodge status is a fraction and is scaled to percent: 0.15 becomes 15, so a roll of 15 or
    // less dodges.
    if (GameUtils::Multiply(b->GetSatusValue(eAbilityType::AT_Dodge), 100.0f) >=
        GameUtils::GetRandomChance()) {
        const float side = engine::Random::Cosmetic().Range(0, 2) == 0 ? kDodgeYaw : -kDodgeYaw;
        const Vector3 e = transform()->eulerAngles();
        GameManager::Instance()->MakeObject(kDodgeEffect, nullptr, transform()->position(),
                                            engine::Quaternion::Euler(Vector3(e.x, e.y + side, e.z)),
                                            engine::Space::World, kDodgeEffectLife);
        return;
    }

    // Regeneration stops once HP is full, so a hit taken at full HP has to start it again. The
    // test must come before the subtraction, because afterwards curHP would already be below the
    // maximum.
    const int64_t maxHP = GetMaxHP();
    if (static_cast<float>(maxHP) <= static_cast<float>(curHP)) AddHpRegenCoolTime(nullptr);

    // The reduction rate applies first and the flat defence second, with a floor of 1. A hit of
    // 100 with a rate of 0.2 and a defence of 30 becomes 80, then 50; with a defence of 90 it
    // would be -10 and counts as 1.
    const int64_t d = dmg.GetDamage(transform()->position());
    const int64_t d1 = GameUtils::Multiply(d, 1.0f - b->GetSatusValue(eAbilityType::AT_DMGReduceRate), 2);
    const int64_t d2 = GameUtils::Plus(d1, -b->GetSatusValue(eAbilityType::AT_DEF));
    const int64_t damage = d2 > 1 ? d2 : 1;
    curHP -= damage;
    if (curHP > 0) {
        Announce(curHP, static_cast<float>(-damage));
        return;
    }

    // The end is already under way, so a further deadly hit must not start a second popup or end
    // the battle twice. curHP may stay below zero here, which AddPercentMaxHP corrects before it
    // heals.
    if (b->ingameState == InGameState::WaitEnd || b->ingameState == InGameState::End) return;
    IngameModeBase* mode = b->IngameController.Get();
    EnemySpawnController* spawner = mode ? mode->spawnController.Get() : nullptr;
    // With no mode or no spawner the chapter counts as 0, which leads into the branch where the
    // character cannot die.
    const int32_t chapter = spawner ? spawner->ChapterInfo.chapter : 0;
    if (StoryBoard::tutoType == DLL_Datatables::eTutorialType::TT_IngameBasic || chapter <= 0) {
        // In the basic tutorial and outside a numbered chapter the character is held at 1 HP, and
        // its regeneration goes on.
        curHP = 1;
        Announce(1, static_cast<float>(-damage));
        return;
    }
    // A tick adds HP without asking whether the character is dead, so the chain has to end before
    // curHP is set to 0.
    StopRegen();
    curHP = 0;
    Announce(0, static_cast<float>(-damage));
    // The revival is offered only on the main stage and only while the ad record allows one more.
    // In every other case the battle is lost at once.
    ADInfo* ads = AdRecord();
    if (b->ingameMode == DLL_Datatables::eDungeonGroupType::DGT_MainStage && ads &&
        ads->IsPossible(eAdsType::ADT_Revival))
        StartCoroutine(MakeRevivalPopup());
    else
        b->OnIngameEnd(false);
}

// The argument is a share of the maximum: 0.25 of 400 HP makes a hit of 100. It then runs through
// SetHit, so shield, dodge and defence still apply.
void CharacterBase::TestHit(float per) {
    DamagePack d;
    d.Damage = static_cast<int64_t>(per * static_cast<float>(GetMaxHP()));
    SetHit(d);
}

// ---- Regeneration and heals --------------------------------------------------------------------------

void CharacterBase::AddHpRegenCoolTime(const CountDownTimer::TimerInfo* timer) {
    if (!timer) {
        // One chain at a time: a stage character brought back at a combine already runs its own.
        if (IsHpRegenRunning() || regenRearm_) return;
        AddRegenTimer();
        return;
    }
    // A tick re-arms once its walk is over (UpdateTic): re-added inside the walk it would be ticked at
    // once, so a long frame would heal again and again, and for ever with no regeneration.
    regenRearm_ = true;
    IngameData* b = IngameData::Instance();
    float regen = b->GetSatusValue(eAbilityType::AT_HPRegen);
    const int64_t maxHP = GetMaxHP();
    curHP = GameUtils::Plus(curHP, regen);
    if (curHP >= maxHP) {
        regen = static_cast<float>(curHP - maxHP);
        curHP = maxHP;
        // This also takes back the re-arm requested at the start of the tick, so the chain ends at
        // full HP.
        StopRegen();
    }
    Announce(curHP, regen);
}

bool CharacterBase::SetHeal(const DLL_Datatables::cSkill_Special* specailSkill) {
    if (!specailSkill) return false;
    return AddPercentMaxHP(specailSkill->Value1, "");
}

// The first argument is a share of the maximum, so 0.25 of 400 HP adds 100. At full HP, or with a
// share of zero or less, it returns false and shows and announces nothing.
bool CharacterBase::AddPercentMaxHP(float per, const std::string& eName) {
    const int64_t maxHP = GetMaxHP();
    if (curHP >= maxHP || per <= 0.0f) return false;
    // Overkill damage can leave curHP negative; starting from zero keeps it from eating up part of
    // the heal.
    if (curHP < 0) curHP = 0;
    const float add = static_cast<float>(static_cast<double>(per) * static_cast<double>(maxHP));
    curHP = GameUtils::Plus(curHP, add);
    float regen = 0.0f;
    if (curHP >= maxHP) {
        regen = static_cast<float>(curHP - maxHP);
        curHP = maxHP;
        StopRegen();
    } else {
        regen = add;
        // A heal that falls short of the maximum makes sure the chain runs. The revival depends on
        // this, since death stopped it.
        if (!IsHpRegenRunning()) AddHpRegenCoolTime(nullptr);
    }
    if (!eName.empty()) {
        const Vector3 p = transform()->position();
        GameManager::Instance()->MakeObject(eName, Vector3(p.x, kHealEffectHeight, p.z), kHealEffectLife);
    }
    Announce(curHP, regen);
    return true;
}

void CharacterBase::OnUpdateEnemyDeath() {
    // A negative index means that no weapon is picked, so there is no passive to look up.
    if (weaponPickIdx < 0) return;
    AddPercentMaxHP(
        IngameData::Instance()->GetUpgradePassiveValue(weaponPickIdx, eEffectType::ET_EnemyKillHPRegen_D),
        kLifeStealEffect);
}

void CharacterBase::TopUpHP() {
    IngameData* b = IngameData::Instance();
    const float hp = b->GetSatusValue(eAbilityType::AT_HP);
    float v = 0.0f;
    if (const TableManager* tables = TableManager::Instance())
        if (const auto* row =
                DLL_Datatables::GetAbilityData(tables->Tower_DataTable, eAbilityType::AT_HP,
                                               b->inGameStatus.GetCurrentLv(eAbilityType::AT_HP) - 1))
            v = row->Value;
    // The gain is the present maximum less what the table row at the current level minus one
    // yields under the same rates. With a row of 100, rates of 0.1 and 0 and a maximum of 132,
    // that is 132 - 110 = 22. The level must therefore be raised before this runs.
    const float g = hp - v * (1.0f + b->GetPassiveValue(eEffectType::ET_MaxHPRate)) *
                             (1.0f + b->GetPassiveValue(eEffectType::ET_MaxHPRate_2));
    curHP = GameUtils::Plus(curHP, g);
    if (hp > static_cast<float>(curHP) && !IsHpRegenRunning()) AddHpRegenCoolTime(nullptr);
    Announce(curHP, g);
}

// ---- Revival -----------------------------------------------------------------------------------------

engine::Routine CharacterBase::MakeRevivalPopup() {
    // Set ahead of the waits below, so that deadly hits during them return early in SetHit.
    IngameData::Instance()->ingameState = InGameState::WaitEnd;
    while (IngameData::Existing() && IngameData::Existing()->isPickSkill) co_await engine::NextFrame();
    while (PopupManager::Instance()->IsContain(ePopupType::PickSkill)) co_await engine::NextFrame();
    while (PopupManager::Instance()->IsContain(ePopupType::DropSkillInfo)) co_await engine::NextFrame();
    // Time freezes only after the skill pick and the skill info are gone. OnSuccessShowAD sets the
    // speed again after a revival.
    engine::Time::SetTimeScale(0.0f);
    PopupManager* pm = PopupManager::Instance();
    if (pm->IsContain(ePopupType::Revival)) co_return;
    PopupRevival* popup = pm->MakePopup<PopupRevival>(ePopupType::Revival, false, true, PopupState::None);
    if (!popup) co_return;
    // The first callback only shows the ad; the reward is given in OnSuccessShowAD. Neither
    // callback captures the character, so they do not depend on it still being there.
    popup->Set(
        NuvLocalization::Format("ui_lobby", kRevivalTitleKey),
        NuvLocalization::Format("ui_lobby", kRevivalTextKey),
        [] { NuvAdvertisement::Instance()->Show(DLL_Datatables::eAD_Kind::Reward, eAdsType::ADT_Revival); },
        [] {
            IngameData* b = IngameData::Existing();
            if (!b) return;
            // Turning the offer down leaves the waiting state first and then ends the battle as
            // lost.
            b->ingameState = InGameState::Start;
            b->OnIngameEnd(false);
        });
}

void CharacterBase::OnSuccessShowAD(eAdsType callState) {
    if (callState != eAdsType::ADT_Revival) return;
    if (ADInfo* ads = AdRecord()) ads->AddCount(eAdsType::ADT_Revival, 1);
    // From 0 of 400 HP this brings the character back with 200 and restarts the regeneration.
    AddPercentMaxHP(kRevivalShare, kRevivalEffect);
    IngameData* b = IngameData::Instance();
    b->ingameState = InGameState::Start;
    // While a skill pick is open the speed is left as it is, so the battle does not run on behind
    // the popup.
    if (!PopupManager::Instance()->IsContain(ePopupType::PickSkill)) b->SetIngameSpeed();
    b->equipSkills.ForcedPassive(kRevivalSkill, transform()->position());
}
