// CharacterBase, part one: set-up, assets, clips, aim and attack, the reactions to stats and pick
// skills, the transfer at a combine, the diamond-dungeon moves, the tutorial pose and the keyed waits.
#include "forces/character/CharacterBase.h"

#include <algorithm>
#include <cctype>

#include "battle/IngameData.h"
#include "battle/enemies/EnemyBase.h"
#include "battle_ui/PickSkillInfo.h"
#include "data/constants/GameConst.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/values/Format.h"
#include "forces/bullets/FlameBullet.h"
#include "forces/character/AnimationData.h"
#include "forces/character/BoosterParts.h"
#include "forces/character/CharacterAsset.h"
#include "forces/character/WeaponData.h"
#include "forces/tower/TowerBase.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameTimeWait.h"
#include "framework/helpers/GameUtils.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "framework/sound/SoundPlay.h"

using DLL_Datatables::eAbilityType;
using DLL_Datatables::eCharacterAttackType;
using DLL_Datatables::eDungeonGroupType;
using DLL_Datatables::eEffectType;
using engine::Vector3;

namespace {

// The attack clip starts this share into itself per unit of attack speed: s ÷ 10 × 12 ÷ 30.
constexpr float kAttackStartDiv = 10.0f;
constexpr float kAttackStartMul = 12.0f;
constexpr float kAttackStartFrames = 30.0f;
// The attack record's slowing passive (a research bonus of the weapon pick skill).
constexpr int32_t kSlowPassiveIdx = 10000112;
// Pick skills whose research bonus on bullet damage applies while the character is invincible; the
// first owned one counts.
constexpr int32_t kInvincibleBonusPicks[] = {1060, 1069};
// A diamond-dungeon runner that lost leaves at this speed.
constexpr float kDiaRunSpeed = 6.0f;
constexpr const char* kIdleSound = "IntroSpace_Talk00";
constexpr const char* kAttackDataName = "Attack_01";
constexpr const char* kTutorialRestClip = "Battle_Idle_01";

// The lookup ignores case, so callers that need an exact name take it from the returned state. The
// result is null when there is no animation component or no such clip.
engine::AnimationState* FindState(const engine::Animation* anim, std::string_view name) {
    return anim ? anim->FindStateIgnoringCase(name) : nullptr;
}

// May be null, so the small readers below test it and answer false or 0, which lets them be called
// outside a battle.
IngameData* Battle() {
    return IngameData::Existing();
}

// The jump state lives in the battle data rather than in the character; with no battle nobody
// counts as jumping.
bool IsJumping() {
    IngameData* b = Battle();
    return b && b->jState == IngameData::JumpState::Jump;
}

// Sum terms and factors of the form 1 + P(e) rely on the 0 answered without a battle: the factor
// then stays 1 and changes nothing.
float P(eEffectType e) {
    IngameData* b = Battle();
    return b ? b->GetPassiveValue(e) : 0.0f;
}

// Like P, but for the bonus tied to one pick skill. Callers that pass weaponPickIdx test it for -1
// first.
float U(int32_t pick, eEffectType e) {
    IngameData* b = Battle();
    return b ? b->GetUpgradePassiveValue(pick, e) : 0.0f;
}

// Without a battle the answer is 0, which the attack code treats as "cannot attack" because it
// asks for a speed above 0.
float Stat(eAbilityType a) {
    IngameData* b = Battle();
    return b ? b->GetSatusValue(a) : 0.0f;
}

// "#RRGGBB" or "#RRGGBBAA" as 0..1 channels; black for text that does not parse.
engine::Color ParseHtmlColor(std::string_view col) {
    if (!col.empty() && col.front() == '#') col.remove_prefix(1);
    // Reads two hex digits starting at index at and gives 0 to 255, or -1 when either is not a hex
    // digit. It does no bounds check itself, so the length test below has to come before the first
    // call.
    auto hex = [&](size_t at) -> int {
        int v = 0;
        for (size_t i = at; i < at + 2; ++i) {
            // The cast to unsigned char matters: std::tolower has undefined behaviour for negative
            // values, which a plain char can hold for non-ASCII bytes.
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(col[i])));
            v *= 16;
            if (c >= '0' && c <= '9')
                v += c - '0';
            else if (c >= 'a' && c <= 'f')
                v += c - 'a' + 10;
            else
                return -1;
        }
        return v;
    };
    if (col.size() != 6 && col.size() != 8) return engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    // Alpha starts at 255, so a six-digit colour is opaque. "#FF8000" gives 255, 128, 0, 255, that
    // is about 1.0, 0.5, 0.0, 1.0.
    int ch[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < col.size() / 2; ++i) {
        ch[i] = hex(i * 2);
        if (ch[i] < 0) return engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    }
    return engine::Color(ch[0] / 255.0f, ch[1] / 255.0f, ch[2] / 255.0f, ch[3] / 255.0f);
}

}  // namespace

// The list is written by hand: a new field left out of it silently takes its default in every
// copy. timer, hpRegenCooltimer, dicAniCo and regenRearm_ are left out on purpose. The materials
// are shared pointers, so a copy points at the same material objects as its source.
CharacterBase::CharacterBase(const CharacterBase& other)
    : engine::Component(other),
      gunPos(other.gunPos),
      anim(other.anim),
      aniDatas(other.aniDatas),
      bulletStarterList(other.bulletStarterList),
      bulletStarter(other.bulletStarter),
      oPr(other.oPr),
      subObjPosList(other.subObjPosList),
      sRenderer(other.sRenderer),
      parts(other.parts),
      jumpForce(other.jumpForce),
      rb(other.rb),
      tower(other.tower),
      curHP(other.curHP),
      jumpLookAt(other.jumpLookAt),
      jumpSpeed(other.jumpSpeed),
      harfJumpTimeSec(other.harfJumpTimeSec),
      curJumpTimeSec(other.curJumpTimeSec),
      rendererMaterials(other.rendererMaterials),
      bulletStartPercent(other.bulletStartPercent),
      weaponPickIdx(other.weaponPickIdx),
      armSerial(other.armSerial) {}

void CharacterBase::RemapRefs(const engine::CloneMap& map) {
    (void)map;
}

// ---- Set-up ------------------------------------------------------------------------------------------

void CharacterBase::Init(TowerBase* tw, int32_t combineCnt) {
    ++armSerial;
    curHP = GetMaxHP();
    tower = tw;
    // A fresh timer drops any cool-down left from earlier use, so the character may attack at
    // once.
    timer = CountDownTimer();
    // Has to run before the outline and idle calls below: it refills rendererMaterials, which the
    // outline writes to, and it installs the clips and the muzzle point, which the idle pose looks
    // up.
    SetCharacterAsset(combineCnt);
    AddHpRegenCoolTime(nullptr);
    dicAniCo.clear();
    SetChangeOutLine(0.0f, "#000000");
    if (BoosterParts* booster = parts.Get()) booster->SetActiveBooster(false);
    IngameData* battle = IngameData::Instance();
    // In the diamond dungeon the character turns half round, by looking at the point one forward
    // step behind itself, and takes its resting pose straight away.
    if (battle->ingameMode == eDungeonGroupType::DGT_Dia) {
        engine::Transform* t = transform();
        t->LookAt(t->position() - t->forward());
        SetBattleIdle(false);
    }
    // Picks up a weapon skill that is already owned. The first skill with an attack type other
    // than CAT_None wins and ends the search; if there is none, weaponPickIdx keeps its value.
    for (const auto& [idx, info] : battle->towerInfo.dicSkills) {
        (void)idx;
        if (!info || !info->data || !info->data->pickAttr) continue;
        if (info->data->pickAttr->CharacterAttackType == eCharacterAttackType::CAT_None) continue;
        SetWeaponPickIdx(info->data->pickAttr->PickSkillIDX);
        break;
    }
}

// Each shot component holds its own copy of the index, so a change should go through here to keep
// the character and its shots in agreement.
void CharacterBase::SetWeaponPickIdx(int32_t idx) {
    weaponPickIdx = idx;
    for (const auto& d : aniDatas)
        if (AnimationData* a = d.Get()) a->weaponPickIdx = idx;
}

// Replaces materials, clips, muzzle point and weapon model in that order. The muzzle has to be
// chosen before the weapon part, which hands it to the shot components.
void CharacterBase::SetCharacterAsset(int32_t combineCnt) {
    // Materials.
    rendererMaterials.clear();
    const GameManager::MaterialList list = CharacterAsset::GetMaterialList(combineCnt);
    if (engine::Renderer* body = sRenderer.Get()) {
        std::vector<std::shared_ptr<engine::Material>> own;
        own.reserve(list.size());
        // The renderer gets material objects of its own. A null entry stays as a null slot, so the
        // slots after it keep their positions.
        for (const auto& m : list) own.push_back(m ? std::make_shared<engine::Material>(*m) : nullptr);
        body->sharedMaterials = own;
        if (!own.empty()) body->SetMaterial(own.front());
    }
    for (const auto& m : list)
        if (m) rendererMaterials.push_back(m);
    if (BoosterParts* booster = parts.Get()) booster->ChangeMaterial(combineCnt);

    // Clip set.
    if (engine::Animation* a = anim.Get()) {
        // The names are collected first because RemoveClip changes the set of states, which must
        // not happen while that set is being walked.
        std::vector<std::string> names;
        for (engine::AnimationState& s : *a) names.push_back(s.name());
        for (const std::string& n : names) a->RemoveClip(n);
        // Clears the default clip as well, which could otherwise still point at one of the clips
        // just removed.
        a->SetClip(nullptr);
        for (const auto& [name, clip] : CharacterAsset::GetAnimation(combineCnt)) a->AddClip(clip, name);
    }

    // Muzzle point.
    size_t muzzle = 0;
    // weaponType belongs to CharacterAsset, not to this character, so after it changes the muzzle
    // stays the old one until this method runs again.
    switch (CharacterAsset::weaponType) {
        case eCharacterAttackType::CAT_Railgun:
            muzzle = 1;
            break;
        case eCharacterAttackType::CAT_Mechanic:
            muzzle = 2;
            break;
        case eCharacterAttackType::CAT_Flame:
            muzzle = 3;
            break;
        default:
            break;
    }
    // An index beyond the list gives no muzzle at all rather than the first one: a flame weapon
    // needs index 3, so a list of three entries leaves bulletStarter null.
    bulletStarter = muzzle < bulletStarterList.size() ? bulletStarterList[muzzle] : nullptr;

    // Weapon model.
    engine::Transform* gun = gunPos.Get();
    // Without a weapon parent the method stops here: materials, clips and muzzle are already new,
    // while the shot components and bulletStartPercent keep their former settings.
    if (!gun) return;
    // Walks backwards because returning a child to its pool can take it out of this parent, which
    // would shift the children after it.
    for (int i = gun->childCount() - 1; i >= 0; --i) {
        engine::Transform* child = gun->GetChild(i);
        if (ObjectPoolReturn* ret = child ? child->GetComponent<ObjectPoolReturn>() : nullptr)
            ret->ForcedReturnPool();
    }
    ObjectPoolReturn* weapon = GameManager::Instance()->MakeObject(
        CharacterAsset::GetWeaponPrefab(), gun, engine::Space::Self, 0.0f, nullptr, true, LoadType::Effect);
    if (!weapon) return;
    weapon->transform()->SetParent(gun, false);
    // A weapon without WeaponData changes neither the shot components nor the start percent.
    if (WeaponData* data = weapon->GetComponent<WeaponData>()) {
        for (const auto& d : aniDatas) {
            if (AnimationData* a = d.Get()) {
                a->SetEData(data->eData);
                a->SetBulletStarter(bulletStarter.Get());
            }
        }
        bulletStartPercent = data->eData.bulletStartPercent;
    }
}

// ---- Clips -------------------------------------------------------------------------------------------

std::string CharacterBase::ConvertAtkAniName(AnimationType aniType) {
    // D2 pads the number to two digits, giving "Attack_01". Other kinds use the bare enum name, so
    // renaming an AnimationType value also changes the clip that is looked up.
    if (aniType == AnimationType::Battle_Idle || aniType == AnimationType::Attack)
        return engine::Format("{0}_{1:D2}", engine::EnumName(aniType), 1);
    return std::string(engine::EnumName(aniType));
}

bool CharacterBase::IsPlayAnimation(AnimationType ani) const {
    return IsPlayAnimation(ConvertAtkAniName(ani));
}

bool CharacterBase::IsPlayAnimation(const std::string& ani) const {
    engine::AnimationState* s = FindState(anim.Get(), ani);
    // Asks with the state's own name, since the name passed in may differ from it in case.
    return s && anim->IsPlaying(s->name());
}

// Any child under the muzzle counts as a burning flame, whatever it is, so nothing else should be
// parented there for long.
bool CharacterBase::HasBurningFlame() const {
    engine::Transform* b = bulletStarter.Get();
    return b && b->childCount() > 0;
}

// Matches the name of the component's game object exactly, including case, unlike the clip lookup.
AnimationData* CharacterBase::FindAttackData() const {
    for (const auto& d : aniDatas)
        if (AnimationData* a = d.Get(); a && a->gameObject()->name == kAttackDataName) return a;
    return nullptr;
}

// Finds the clip, works out speed, start time and follow-up for its kind, then stops everything
// and plays it. An unforced call for a clip that is already playing returns at once and leaves its
// speed and pending follow-up alone, which is what makes calling it every frame possible.
void CharacterBase::SetAnimation(AnimationType aniType, bool isForced, voidDelegate del, const Targets& t) {
    if (!isForced && IsPlayAnimation(aniType)) return;
    engine::AnimationState* state = FindState(anim.Get(), ConvertAtkAniName(aniType));
    if (!state) {
        engine::Debug::LogError("Notfind Clip " + std::string(engine::EnumName(aniType)));
        return;
    }
    // Times are set after Play: stopping the other clips rewinds this one too.
    float speed = 1.0f;
    bool keepSpeed = false;
    float startTime = -1.0f;
    const float length = state->length();
    switch (aniType) {
        case AnimationType::Attack: {
            // A burning flame is itself the attack, so no second shot, clip restart or cool-down
            // is started while it lasts.
            if (HasBurningFlame()) return;
            const float s = Stat(eAbilityType::AT_ATKSpd);
            // No attack (and no endless cool-down) without a positive attack speed.
            if (!(s > 0.0f)) return;
            const float coolTime = 1.0f / s;
            speed = s;
            // Worked example with speed 2 and a clip of 1 second: the clip starts at 2 / 10 * 12 /
            // 30 = 0.08, the rest lasts (1 - 0.08) / 2 = 0.46 seconds, and at 32 percent the shot
            // leaves after about 0.147 seconds. The cool-down is 0.5 seconds.
            startTime = s / kAttackStartDiv * kAttackStartMul / kAttackStartFrames;
            const float w = (length - startTime) / speed;
            // Attack, Idle and Jump all file their return to rest under the Battle_Idle key, so
            // the newest of them replaces the one still pending.
            StartWaitAfterCB(AnimationType::Battle_Idle, w, [this] { SetBattleIdle(false); });
            if (AnimationData* data = FindAttackData()) {
                std::vector<Vector3> positions;
                // Positions are copied now because an enemy may be gone by the time the shot
                // leaves; the shot goes to where the targets stood when the clip began. Empty
                // references are skipped.
                for (const auto& e : t)
                    if (EnemyBase* enemy = e.Get()) positions.push_back(enemy->transform()->position());
                if (!positions.empty()) {
                    // Damage, crit and knockback are fixed at the start of the clip; a stat that
                    // rises during the delay counts from the next attack.
                    DamagePack record = MakeAttackRecord(true);
                    const float delay = w * GameUtils::Multiply(bulletStartPercent, 0.01f);
                    engine::Ref<AnimationData> shot(data);
                    engine::Ref<CharacterBase> self(this);
                    // Started directly and not through StartWaitAfterCB, so it has no key: a later
                    // clip's follow-up or StopAllCo does not cancel a shot already on its way. The
                    // references let the callback notice that the character or the shot component
                    // has gone.
                    StartCoroutine(WaitAfterCB(delay, [self, shot, record, coolTime, positions] {
                        AnimationData* a = shot.Get();
                        IngameData* b = Battle();
                        if (!a || !self || !b) return;
                        TowerBase* tw = self->tower.Get();
                        a->OnStartEvent(tw ? tw->range : 0.0f, record, coolTime, false,
                                        b->towerInfo.allBulletInfo, positions);
                    }));
                }
            }
            // The cool-down starts even when there was no target position and so no shot.
            timer.AddTimer(AnimationType::Attack, coolTime, nullptr);
            break;
        }
        case AnimationType::Idle: {
            IngameData* b = Battle();
            // The clip follows the game speed plus a half: at game speed 1 it plays at 1.5, so a
            // 3-second clip returns to rest after 2 seconds.
            speed = (b ? b->GetIngameSpeed() : 1.0f) + 0.5f;
            StartWaitAfterCB(AnimationType::Battle_Idle, length / speed, [this] { SetBattleIdle(false); });
            // The idle sound is held back only once a battle has ended; with no battle at all it
            // still plays.
            if (!b || b->ingameState != InGameState::End)
                if (SoundPlay* player = SoundPlay::Existing())
                    player->TimerPlay(true, kIdleSound, Sound_Type::Not_Overlap, 0.0f);
            break;
        }
        case AnimationType::Jump:
            // A larger multiple slows the clip: a value of 2 gives speed 0.25, and a 1-second clip
            // then lasts 4 seconds. The return to rest is forced because the jump state may still
            // be set at that moment, and an unforced call would be ignored.
            speed = 0.5f / DLL_Datatables::GameConst::Jump_Multiple_Value;
            StartWaitAfterCB(AnimationType::Battle_Idle, length / speed, [this] { SetBattleIdle(true); });
            break;
        case AnimationType::Fly_Start:
            speed = 1.0f;
            StartWaitAfterCB(AnimationType::Fly_Start, std::fabs(length / speed), [del] {
                if (del) del();
            });
            break;
        case AnimationType::Fly_Loop:
            // Keeps the speed already set on the state, for instance by SetFlyMode. A negative
            // speed plays backwards and so has to start at the end: at -2 a clip of length 3
            // starts at 3 and its follow-up comes after 1.5 seconds.
            keepSpeed = true;
            speed = state->speed;
            startTime = speed < 0.0f ? length : 0.0f;
            StartWaitAfterCB(AnimationType::Fly_Loop, std::fabs(length / speed), [del] {
                if (del) del();
            });
            break;
        default:
            speed = 1.0f;
            break;
    }
    const std::string stateName = state->name();
    anim->Stop();
    anim->Play(stateName);
    if (engine::AnimationState* s = anim->GetState(stateName)) {
        if (!keepSpeed) s->speed = speed;
        // startTime stays at -1 for kinds that do not choose a start, and the time is then left as
        // Play set it.
        if (startTime >= 0.0f) s->time = startTime;
    }
}

void CharacterBase::SetBattleIdle(bool forced) {
    const bool firing = CharacterAsset::weaponType == eCharacterAttackType::CAT_Flame && HasBurningFlame();
    const AnimationType rest = firing ? AnimationType::Attack_01_Loop : AnimationType::Battle_Idle;
    if (IsJumping() && !forced) return;
    // Unforced towards SetAnimation even when forced is true here: forced only overrides the jump
    // test, and a resting pose already playing is not restarted.
    SetAnimation(rest, false, nullptr, {});
}

// ---- Aim and attack ----------------------------------------------------------------------------------

void CharacterBase::SetTarget(const Targets& targets) {
    (void)targets;
}

int32_t CharacterBase::NeedFindTagetCount() {
    return 0;
}

void CharacterBase::UpdateTic(float sec) {
    UpdateJump();
    // A tick's own re-arm waits for the walk's end, so a long frame heals once and the new tick counts
    // from the next frame.
    hpRegenCooltimer.UpdateTic(sec);
    if (regenRearm_) {
        regenRearm_ = false;
        // The flag is cleared before arming, and the running test prevents two ticks side by side
        // if another call started one in the meantime.
        if (!IsHpRegenRunning()) AddRegenTimer();
    }
    timer.UpdateTic(sec);
}

// Collects the passives as they are now, so a record describes the moment it was made. The
// knockback skill is attached only when that passive exists; the weapon's bonuses come last.
DamagePack CharacterBase::MakeAttackRecord(bool withSlow) const {
    IngameData* b = IngameData::Instance();
    DamagePack d(DamagePack::Owner::Player, b->inGameStatus, transform()->position());
    d.AddPassiveDamageRate(P(eEffectType::ET_AttackRate), P(eEffectType::ET_AttackRate_2),
                           P(eEffectType::ET_AttackRate_C));
    d.AddPassiveCriRate(P(eEffectType::ET_CriChance));
    d.AddPassiveCriDmg(P(eEffectType::ET_CriDmg));
    if (const auto knockback = b->GetPassiveData(eEffectType::ET_Knockback)) d.SetSkill(*knockback);
    AddWeaponBonus(d, withSlow);
    return d;
}

void CharacterBase::AddWeaponBonus(DamagePack& d, bool withSlow) const {
    if (weaponPickIdx >= 0) {
        // The bonus is a share on top of the damage: 0.2 gives a factor of 1.2, and 0 leaves the
        // damage as it is.
        d.MultipleDamage(1.0f + U(weaponPickIdx, eEffectType::ET_BulletDamageRate_D));
        if (withSlow) {
            const float v = U(weaponPickIdx, eEffectType::ET_MoveSpdRate_D);
            // The slow is attached only when there is a value, so a weapon without this bonus adds
            // no empty passive to the record.
            if (v != 0.0f) d.SetPassiveSkill(kSlowPassiveIdx, eEffectType::ET_MoveSpdRate_D, v);
        }
    }
    IngameData* b = Battle();
    if (!b) return;
    // The break stands outside the invincibility test, so the first owned pick settles the matter
    // even when it adds nothing. With both owned, 1069 is not looked at.
    for (int32_t pick : kInvincibleBonusPicks) {
        if (!b->towerInfo.dicSkills.ContainsKey(pick)) continue;
        if (P(eEffectType::ET_Invincibility) > 0.0f)
            d.MultipleDamage(1.0f + U(pick, eEffectType::ET_BulletDamageRate_D));
        break;
    }
}

// Fires with the timing of the attack clip but does not play it, so the current clip goes on and
// no return to rest is planned. The record is made without the weapon's slow, unlike the one in
// SetAnimation.
void CharacterBase::ForceAttack(const Targets& targets) {
    if (HasBurningFlame()) return;
    const float s = Stat(eAbilityType::AT_ATKSpd);
    if (!(s > 0.0f)) return;
    engine::AnimationState* state = FindState(anim.Get(), ConvertAtkAniName(AnimationType::Attack));
    if (!state) {
        engine::Debug::LogError("Notfind Clip " + std::string(engine::EnumName(AnimationType::Attack)));
        return;
    }
    const float coolTime = 1.0f / s;
    // Set before the next line, which divides by it. Speed 2 and length 1 again give 0.46 seconds,
    // of which bulletStartPercent passes before the shot.
    state->speed = s;
    const float w =
        (state->length() - s / kAttackStartDiv * kAttackStartMul / kAttackStartFrames) / state->speed;
    AnimationData* data = FindAttackData();
    std::vector<Vector3> positions;
    for (const auto& e : targets)
        if (EnemyBase* enemy = e.Get()) positions.push_back(enemy->transform()->position());
    if (data && !positions.empty()) {
        DamagePack record = MakeAttackRecord(false);
        engine::Ref<AnimationData> shot(data);
        engine::Ref<CharacterBase> self(this);
        StartCoroutine(
            WaitAfterCB(w * bulletStartPercent / 100.0f, [self, shot, record, coolTime, positions] {
                AnimationData* a = shot.Get();
                IngameData* b = Battle();
                if (!a || !self || !b) return;
                TowerBase* tw = self->tower.Get();
                a->OnStartEvent(tw ? tw->range : 0.0f, record, coolTime, false, b->towerInfo.allBulletInfo,
                                positions);
            }));
    }
    // Runs with or without a shot, so a call that found no target also waits out the full
    // cool-down.
    timer.AddTimer(AnimationType::Attack, coolTime, nullptr);
}

// ---- Stats and pick skills ---------------------------------------------------------------------------

void CharacterBase::OnUpdateStatus(eAbilityType a) {
    const bool flame = CharacterAsset::weaponType == eCharacterAttackType::CAT_Flame;
    engine::Transform* starter = bulletStarter.Get();
    // Only the flame needs its damage refreshed: it goes on burning with the record it was given,
    // while other weapons build a new record for each attack.
    if ((a == eAbilityType::AT_ATK || a == eAbilityType::AT_ATKSpd) && flame) {
        if (!starter) return;
        IngameData* b = IngameData::Instance();
        // Walks a copy of the child list, so a change to the children during the loop cannot
        // disturb it.
        for (engine::Transform* child : std::vector<engine::Transform*>(starter->children())) {
            FlameBullet* bullet = child->GetComponent<FlameBullet>();
            if (!bullet) continue;
            DamagePack d(DamagePack::Owner::Player, b->inGameStatus, transform()->position());
            d.AddPassiveDamageRate(P(eEffectType::ET_AttackRate), P(eEffectType::ET_AttackRate_2),
                                   P(eEffectType::ET_AttackRate_C));
            // The flame has no separate shots to speed up, so attack speed goes into its damage
            // instead: speed 1.5 multiplies it by 1.5. This is the step MakeAttackRecord does not
            // have.
            d.MultipleDamage(Stat(eAbilityType::AT_ATKSpd));
            d.AddPassiveCriRate(P(eEffectType::ET_CriChance));
            d.AddPassiveCriDmg(P(eEffectType::ET_CriDmg));
            if (const auto knockback = b->GetPassiveData(eEffectType::ET_Knockback)) d.SetSkill(*knockback);
            AddWeaponBonus(d, true);
            bullet->SetDamagePack(d);
        }
    } else if (a == eAbilityType::AT_ATKRange && flame) {
        if (!starter) return;
        float scale = 1.0f + P(eEffectType::ET_BulletScale);
        // The two scales multiply and do not add: a passive of 0.2 and a weapon bonus of 0.5 give
        // 1.2 * 1.5 = 1.8, so a tower range of 10 becomes a reach of 18. Without a tower the reach
        // is 0.
        if (weaponPickIdx >= 0) scale = scale * (1.0f + U(weaponPickIdx, eEffectType::ET_BulletScale_D));
        TowerBase* tw = tower.Get();
        const float reach = scale * (tw ? tw->range : 0.0f);
        for (engine::Transform* child : std::vector<engine::Transform*>(starter->children()))
            if (FlameBullet* bullet = child->GetComponent<FlameBullet>()) bullet->SetDistance(reach);
    } else if (a == eAbilityType::AT_HP) {
        TopUpHP();
    }
}

void CharacterBase::OnUpdatePickSkill(const PickSkillInfo& pickSkill) {
    const PickSkillData* data = pickSkill.data.get();
    if (!data) return;
    // Comes before the reactions below because the flame's reach reads the bonus of weaponPickIdx,
    // which has to be the new weapon's by then.
    if (data->pickAttr && data->pickAttr->CharacterAttackType != eCharacterAttackType::CAT_None)
        SetWeaponPickIdx(data->pickAttr->PickSkillIDX);
    if (!data->passives || data->passives->empty()) return;
    if (data->GetPassiveValue(eEffectType::ET_MaxHPRate) > 0.0f) {
        const int64_t maxHP = GetMaxHP();
        Announce(curHP, 0.0f);
        // curHP is not raised here. A higher maximum only leaves room to regenerate, so the tick
        // is started if it is not already running.
        if (maxHP > curHP && !IsHpRegenRunning()) AddHpRegenCoolTime(nullptr);
    } else if (CharacterAsset::weaponType == eCharacterAttackType::CAT_Flame &&
               data->GetPassiveValue(eEffectType::ET_BulletScale) > 0.0f) {
        // Goes through the range reaction so that the reach of a flame is worked out in one place.
        OnUpdateStatus(eAbilityType::AT_ATKRange);
    }
}

// ---- Transfer ------------------------------------------------------------------------------------------

void CharacterBase::CopyTo(CharacterBase* character) {
    // The data flows from the argument into this object, despite the name: this is the new
    // character and the argument is the one it replaces.
    if (!character) return;
    RemoveBulletStarterChild();
    curHP = character->curHP;
    tower = character->tower;
    timer = CountDownTimer();
    timer.CopyTo(character->timer);
    weaponPickIdx = character->weaponPickIdx;
    // Shot components are paired by position, up to the shorter of the two lists.
    for (size_t i = 0; i < aniDatas.size() && i < character->aniDatas.size(); ++i) {
        AnimationData* mine = aniDatas[i].Get();
        AnimationData* old = character->aniDatas[i].Get();
        if (mine && old) mine->weaponPickIdx = old->weaponPickIdx;
    }
    transform()->SetRotation(character->transform()->rotation());
    // Only a character whose materials were not filled by SetCharacterAsset collects them here,
    // inactive children included. A renderer gives its slot list, or its single material when that
    // list is empty.
    if (rendererMaterials.empty()) {
        for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) {
            if (!r->sharedMaterials.empty()) {
                for (const auto& m : r->sharedMaterials)
                    if (m) rendererMaterials.push_back(m);
            } else if (r->sharedMaterial) {
                rendererMaterials.push_back(r->sharedMaterial);
            }
        }
    }
    AddHpRegenCoolTime(nullptr);
    dicAniCo.clear();
    jumpLookAt = character->jumpLookAt;
}

void CharacterBase::RemoveBulletStarterChild() {
    engine::Transform* starter = bulletStarter.Get();
    if (!starter) return;
    // Always takes the first child, so the loop ends only because each pass removes that child,
    // either through its pool or by the fallback below.
    while (starter->childCount() > 0) {
        engine::Transform* child = starter->GetChild(0);
        if (ObjectPoolReturn* ret = child->GetComponent<ObjectPoolReturn>()) ret->ForcedReturnPool();
        // Something with no pool to go back to would stay first for ever: take it off and hide it.
        if (starter->childCount() > 0 && starter->GetChild(0) == child) {
            child->gameObject()->SetActive(false);
            child->SetParent(nullptr, true);
        }
    }
}

void CharacterBase::SetChangeOutLine(float outVal, const std::string& col) {
    (void)outVal;
    // Parsed once for all materials; text that is not a valid colour gives an opaque black
    // outline.
    const engine::Color c = ParseHtmlColor(col);
    for (const auto& m : rendererMaterials) {
        if (!m) continue;
        if (m->HasProperty("_OutlineWidth")) m->SetFloat("_OutlineWidth", 2.0f);
        if (m->HasProperty("_OutlineColor")) m->SetColor("_OutlineColor", c);
    }
}

// ---- Diamond dungeon and tutorial ----------------------------------------------------------------------

void CharacterBase::SetRunMode(float spd) {
    // The speed is written afterwards because starting the clip sets it to 1. If Run is already
    // playing, the call does nothing and only the speed changes.
    SetAnimation(AnimationType::Run, false);
    if (engine::AnimationState* s = FindState(anim.Get(), ConvertAtkAniName(AnimationType::Run)))
        s->speed = spd;
}

void CharacterBase::DiaRun() {
    SetAnimation(AnimationType::Run, false);
    engine::Transform* t = transform();
    // The step is scaled by the frame time, so the pace does not depend on the frame rate: a frame
    // of 0.02 seconds moves the character 0.12 units.
    t->SetPosition(t->position() + t->forward() * (kDiaRunSpeed * engine::Time::deltaTime()));
}

void CharacterBase::SetFlyMode(float spd) {
    // The speed reaches a flight already under way. For a new one it matters to Fly_Loop, which
    // keeps its state's speed, while Fly_Start is set back to 1 when it starts.
    for (AnimationType k : {AnimationType::Fly_Loop, AnimationType::Fly_Start})
        if (engine::AnimationState* s = FindState(anim.Get(), ConvertAtkAniName(k))) s->speed = spd;
    if (IsPlayAnimation(AnimationType::Fly_Loop) || IsPlayAnimation(AnimationType::Fly_Start)) return;
    IngameData* b = IngameData::Instance();
    // Cut down to whole seconds: with 0.9 seconds left the result is 0 and the booster stays off.
    const int32_t r = static_cast<int32_t>(b->timer.RemainTime(GameUtils::dungeonGameEnd_Idx));
    if (r > 0) {
        if (BoosterParts* booster = parts.Get()) {
            booster->activeTimeSec = static_cast<float>(r);
            booster->SetActiveBooster(true);
        }
    }
    // Fly_Start hands over to Fly_Loop through its follow-up. That wait is keyed and needs an
    // active object, so StopAllCo or switching the object off also cancels the change to the loop.
    SetAnimation(AnimationType::Fly_Start, true, [this] { SetAnimation(AnimationType::Fly_Loop, true); });
}

void CharacterBase::SetExitMode() {
    transform()->SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
}

void CharacterBase::ForcedTutorialAnimationStart(const std::string& aniName) {
    engine::Animation* a = anim.Get();
    // Switching the object off ends its routines and, through OnDisable, clears their handles, so
    // a pending return to rest cannot replace the tutorial pose.
    gameObject()->SetActive(false);
    if (a && (!a->clip() || a->clip()->name != aniName)) {
        // A name with no matching state leaves the default clip as it was.
        if (engine::AnimationState* s = a->GetState(aniName)) a->SetClip(s->clip());
    }
    gameObject()->SetActive(true);
    // Poses the character in this same call, without waiting for the next frame's update.
    UpdateAnimationIgnoreTimeScale();
}

// Moves the default clip on by hand with unscaled time, so it also advances while game time stands
// still. Each call adds one frame's time, so it should run once a frame.
void CharacterBase::UpdateAnimationIgnoreTimeScale() {
    engine::Animation* a = anim.Get();
    if (!a || !a->clip()) return;
    engine::AnimationState* state = nullptr;
    for (engine::AnimationState& s : *a)
        if (s.clip() == a->clip()) {
            state = &s;
            break;
        }
    if (!state) return;
    if (!state->enabled()) a->Play(state->name());
    state->time += engine::Time::unscaledDeltaTime();
    // Applies the pose for the time just written, without relying on the animation's own update.
    a->Sample();
    if (state->time > state->length()) {
        // Rewound first: the rest clip may be this same clip, whose restart would otherwise end at once.
        state->time = 0.0f;
        // This calls back into the present method, so the rest clip is posed in the same frame.
        // The rewind above also keeps the two methods from calling each other without end.
        ForcedTutorialAnimationStart(kTutorialRestClip);
    }
}

// ---- Waits ---------------------------------------------------------------------------------------------

void CharacterBase::StartWaitAfterCB(AnimationType ani, float t, voidDelegate del) {
    // On an inactive object del is dropped, not postponed, so nothing essential should depend on
    // it being called.
    if (!gameObject()->ActiveInHierarchy()) return;
    // Without this the older wait would run on with its handle overwritten, and its callback would
    // still fire.
    StopWaitCo(ani);
    dicAniCo[ani] = StartCoroutine(WaitAfterCB(t, std::move(del)));
}

void CharacterBase::StopWaitCo(AnimationType type) {
    auto it = dicAniCo.find(type);
    if (it == dicAniCo.end()) return;
    StopCoroutine(it->second);
    // The key stays in the map with an empty handle, so stopping the same key twice does no harm.
    it->second = engine::RoutineHandle();
}

void CharacterBase::StopAllCo() {
    // Walks a copy because StopWaitCo writes to the map. Only keyed waits are reached; shots
    // started directly with StartCoroutine go on.
    const auto copy = dicAniCo;
    for (const auto& [key, handle] : copy) {
        (void)handle;
        StopWaitCo(key);
    }
}

engine::Routine CharacterBase::WaitAfterCB(float t, voidDelegate del) {
    return WaitGameTimeThenCall(t, std::move(del));
}

void CharacterBase::OnDisable() {
    // The engine has stopped every routine here; no handle may name one any more.
    for (auto& [key, handle] : dicAniCo) {
        (void)key;
        handle = engine::RoutineHandle();
    }
}
