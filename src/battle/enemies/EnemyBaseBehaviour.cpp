// EnemyBase, part two: the per-frame step, clips and their callbacks, the attack, kind entries and
// cycles, and the hit tint fade.
#include "battle/enemies/EnemyBase.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "battle/IngameData.h"
#include "battle/spawn/EnemySpawnController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"
#include "engine/values/Format.h"
#include "engine/values/Math.h"
#include "forces/character/AnimationData.h"
#include "forces/skills/SkillBase.h"
#include "forces/tower/TowerBase.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameTimeWait.h"
#include "framework/helpers/GameUtils.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "framework/sound/SoundPlay.h"

using DLL_Datatables::eAbilityType;
using DLL_Datatables::eEffectType;
using DLL_Datatables::eMonsterType;
using engine::Vector3;

namespace {

// Share of the slowed attack clip after which the shot leaves.
constexpr float kShotShare = 0.4f;
// A skill clip's action runs this long before the clip ends.
constexpr float kSkillLead = 0.1f;
// Wall distance ahead of its boss.
constexpr float kWallDistance = 1.5f;
// The lightning stands just above the ground.
constexpr float kLightningLift = 0.02f;
constexpr float kLightningLife = 1.0f;
// Shared passives that last until the wave's end removes them.
constexpr float kUntilWaveEnd = 99999.0f;
// Used both for the shared passive and for the effect at the target, so the glow and the speed-up
// are given the same five seconds.
constexpr float kSpecial3BuffTime = 5.0f;
// Tint fade per second of scaled time.
constexpr float kTintFadeRate = 5.0f;

// A null player gives a null state, so callers may pass anim.Get() unchecked. Case is ignored, so
// the state's own name may be spelled differently from the one asked for.
engine::AnimationState* FindState(const engine::Animation* anim, std::string_view name) {
    return anim ? anim->FindStateIgnoringCase(name) : nullptr;
}

void PlaySound(const std::string& name) {
    if (SoundPlay* player = SoundPlay::Existing())
        player->Play(true, name, Sound_Type::Not_Overlap, 0.0f, 0.0f, 1.0f);
}

// Height is left out: from (0, 5, 0) to (3, 0, 4) the distance is 5. A target above or below the
// enemy therefore does not lengthen the way to it.
float Horizontal(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return engine::Mathf::Sqrt(dx * dx + dz * dz);
}

}  // namespace

// Returns the first state whose name contains "Skill", matched with case, such as "Skill_01". The
// result is empty without a player or a skill clip, and KindState reports that through its named
// flag.
std::string EnemyBase::FindSkillAniName() const {
    if (!anim) return {};
    for (engine::AnimationState& s : *anim.Get())
        if (s.name().find("Skill") != std::string::npos) return s.name();
    return {};
}

namespace {

// Battle_Idle and Attack are numbered clips, so Attack becomes "Attack_01", while Run stays "Run".
std::string KindClipName(AnimationType aniType) {
    if (aniType == AnimationType::Battle_Idle || aniType == AnimationType::Attack)
        return engine::Format("{0}_0{1}", engine::EnumName(aniType), 1);
    return engine::EnumName(aniType);
}

// Asked several times per enemy and frame: the names of the kinds (Skill aside) are made once.
constexpr int kKindNames = static_cast<int>(AnimationType::Fly_Loop) + 1;
const std::array<std::string, kKindNames>& KindClipNames() {
    static const std::array<std::string, kKindNames> names = [] {
        std::array<std::string, kKindNames> out;
        for (int i = 0; i < kKindNames; ++i)
            out[static_cast<size_t>(i)] = KindClipName(static_cast<AnimationType>(i));
        return out;
    }();
    return names;
}

}  // namespace

// Skill is looked up on this enemy's own clips and so cannot come from the shared table. A kind
// past the table's end still gets a name, built anew on each call.
std::string EnemyBase::ConvertAtkAniName(AnimationType aniType) const {
    if (aniType == AnimationType::Skill) return FindSkillAniName();
    const int i = static_cast<int>(aniType);
    if (i >= 0 && i < kKindNames) return KindClipNames()[static_cast<size_t>(i)];
    return KindClipName(aniType);
}

bool EnemyBase::IsPlayAnimation(const std::string& ani) const {
    engine::AnimationState* s = FindState(anim.Get(), ani);
    // State names are unique, so the found state is the one its name plays.
    return s && s->enabled();
}

// Finds the state of a kind, remembering the answer per enemy, a missing state included. The named
// flag is separate from the result: named true with a null state means the kind has a clip name
// but the player has no such clip.
engine::AnimationState* EnemyBase::KindState(AnimationType ani, bool& named) const {
    const engine::Animation* a = anim.Get();
    const int i = static_cast<int>(ani);
    // Without a player, or for a kind outside the remembered range, the lookup is done afresh each
    // time and nothing is stored.
    if (!a || i < 0 || i >= kKindCount) {
        const std::string name = ConvertAtkAniName(ani);
        named = !name.empty();
        return FindState(a, name);
    }
    KindStates& k = kindStates_;
    // A state found by name stays the one found while the clip list is unchanged. While no player at
    // all took a new stamp since the last ask, the list is unchanged without reading the player.
    const uint64_t last = engine::Animation::LastStamp();
    // Say the last stamp was 7 at the previous ask. If it is still 7, the remembered states stand.
    // If another player has since taken 8, this player's own stamp is read, found unchanged, and
    // the states stand as well. A different player, or a new stamp on this one, forgets them all.
    if (k.of != a || (k.seenAt != last && k.stamp != a->statesStamp())) {
        k.of = a;
        k.stamp = a->statesStamp();
        k.known.reset();
    }
    // Noted even when nothing was forgotten, so that the following asks take the short way again
    // until some player takes a new stamp.
    k.seenAt = last;
    const auto at = static_cast<size_t>(i);
    if (!k.known[at]) {
        const std::string name = ConvertAtkAniName(ani);
        k.named[at] = !name.empty();
        k.state[at] = FindState(a, name);
        k.known[at] = true;
    }
    named = k.named[at];
    return k.state[at];
}

bool EnemyBase::IsPlayAnimation(AnimationType ani) const {
    bool named = false;
    engine::AnimationState* s = KindState(ani, named);
    return named && s && s->enabled();
}

// Zero while the attack cool-down set by SetAnimation is running, so a target is wanted only when
// the enemy could strike.
int EnemyBase::NeedFindTagetCount() {
    return timer.Exist(AnimationType::Attack) ? 0 : 1;
}

void EnemyBase::SetBattleIdle() {
    SetAnimation(AnimationType::Battle_Idle, false, nullptr, 1.0f);
}

// Stores the target and turns towards it at the enemy's own height, which keeps the body upright.
// When the enemy stands exactly on the target there is no direction to look in, so the facing is
// kept.
void EnemyBase::SetTarget(Vector3 tPos) {
    targetPos = tPos;
    engine::Transform* const tr = transform();
    const Vector3 p = tr->position();
    if (Horizontal(tPos, p) > 0.0f) tr->LookAt({tPos.x, p.y, tPos.z});
}

std::vector<Vector3> EnemyBase::GetDivideMonPosList(float dist, const std::vector<Vector3>& dir) const {
    std::vector<Vector3> out;
    const Vector3 p = transform()->position();
    for (const Vector3& d : dir) out.push_back(p + d * dist);
    return out;
}

// Rates are summed, not multiplied: a shared 0.2 and an own -0.5 give 0.7. The supporter boss
// stays at 1 whatever the passives say, and the berserker adds a rate of its own kind. UpdateTic
// uses the result for both the distance moved and the clip speed, which keeps the feet in step
// with the ground.
float EnemyBase::MoveFactor() const {
    if (monsterType == eMonsterType::MT_Boss_Supporter) return 1.0f;
    float f = 1.0f + IngameData::Instance()->GetMonsterPassive(eEffectType::ET_MoveSpdRate_D) +
              GetPassiveValue(eEffectType::ET_MoveSpdRate_D);
    if (monsterType == eMonsterType::MT_Boss_Berserker)
        f += IngameData::Instance()->GetMonsterPassive(eEffectType::ET_MoveSpdRate_BB);
    return f;
}

// Built like MoveFactor but from the shared passives alone; the enemy's own passives are not read
// here.
float EnemyBase::AttackFactor() const {
    if (monsterType == eMonsterType::MT_Boss_Supporter) return 1.0f;
    float g = 1.0f + IngameData::Instance()->GetMonsterPassive(eEffectType::ET_AttackSpd);
    if (monsterType == eMonsterType::MT_Boss_Berserker)
        g += IngameData::Instance()->GetMonsterPassive(eEffectType::ET_AttackSpd_BB);
    return g;
}

// Range and move speed are read from the status once per armSerial value and then reused each
// frame. A change to either in the status reaches the step only after armSerial has changed too.
const EnemyBase::StepStats& EnemyBase::StepStatsNow() const {
    StepStats& c = stepStats_;
    if (!c.known || c.serial != armSerial) {
        c.known = true;
        c.serial = armSerial;
        c.atkRange = status.GetValue(eAbilityType::AT_ATKRange);
        c.moveSpd = status.GetValue(eAbilityType::AT_MoveSPD);
    }
    return c;
}

// Each early return ends the step for this frame; the order decides what a dying, stunned or
// skill-casting enemy still does.
void EnemyBase::UpdateTic(float sec) {
    if (!gameObject()->ActiveInHierarchy()) return;
    // The berserker boss is let through at zero health and goes on stepping; for the other kinds
    // even the timers stop here.
    if (curHP <= 0 && monsterType != eMonsterType::MT_Boss_Berserker) return;
    timer.UpdateTic(sec);
    UpdateColor();
    // Comes after the timers and the tint, so cool-downs run on and colours keep fading during a
    // skill clip.
    if (IsPlayAnimation(AnimationType::Die) || IsPlayAnimation(AnimationType::Skill)) return;
    if (monsterType == eMonsterType::MT_DiaDungeon) {
        UpdateDiaDungeon(sec);
        return;
    }
    // A copy: an expiry removes entries while the walk goes on.
    const auto conditions = conditionDatas;
    for (const auto& c : conditions) {
        c->timer.UpdateTic(sec);
        if (c->IsHold()) return;
    }
    if (IsPlayAnimation(AnimationType::Down_E)) return;
    if (monsterType == eMonsterType::MT_Special1_Child && IsPlayAnimation(AnimationType::Spawn)) return;

    // For the three bosses below, v1 is the number of seconds between skills, and zero switches
    // the skill off. The shaman's key is set only while there is a monster to revive, so its skill
    // can be due and still wait. The timer is not set again here but by the skill's own action.
    if (RowV1() > 0.0f) {
        int32_t key = 0;
        if (monsterType == eMonsterType::MT_Boss_ForcedAttack) key = GameUtils::bossForcedAttackTimerIdx;
        if (monsterType == eMonsterType::MT_Boss_SpawnWall) key = GameUtils::bossSpawnWallTimerIdx;
        if (monsterType == eMonsterType::MT_Boss_Shaman && EnemySpawnController::IsExistRevaivalMonster())
            key = GameUtils::bossShamanTimerIdx;
        if (key != 0 && !timer.ExistIndex(key) && !IsPlayAnimation(AnimationType::Skill)) {
            SetAnimation(
                AnimationType::Skill, true, [this] { SkillAction(); }, 1.0f);
            return;
        }
    }

    engine::Transform* const tr = transform();
    const Vector3 p = tr->position();
    const float d = Horizontal(targetPos, p);
    const StepStats& stats = StepStatsNow();
    // The distance was measured before this frame's move, so an enemy that comes into range now
    // attacks on the next step at the earliest.
    if (d > stats.atkRange) {
        SetAnimation(AnimationType::Run, false, nullptr, 1.0f);
        // The turn has to come before the move, because the move goes along the forward direction.
        SetTarget(targetPos);
        const float f = MoveFactor();
        const float moveSpd = stats.moveSpd;
        // With a factor of 1.5, a move speed of 2 and a step of 0.02 seconds the enemy advances
        // 0.06.
        tr->SetPosition(tr->position() + tr->forward() * (f * moveSpd * sec));
        bool named = false;
        // SetAnimation leaves a running clip alone, so a passive that starts or ends during the
        // run would not show in the clip without this write.
        if (engine::AnimationState* s = KindState(AnimationType::Run, named))
            s->speed = f * moveSpd * (monInfo ? monInfo->MoveAni : 1.0f);
    } else if (!timer.Exist(AnimationType::Attack)) {
        SetTarget(targetPos);
        SetAnimation(AnimationType::Attack, true, nullptr, 1.0f);
    }
}

// Holds still through the spawn and idle clips, then walks along its facing until x reaches
// diaPosX. A step may overshoot, and the next call puts x back: from 4.9 with a step of 0.3 along
// x and a goal of 5, x goes to 5.2 and then to 5. At the goal neither branch moves it.
void EnemyBase::UpdateDiaDungeon(float sec) {
    (void)sec;
    for (AnimationType a : {AnimationType::Spawn, AnimationType::Idle, AnimationType::Idle_01,
                            AnimationType::Idle_02, AnimationType::Idle_03, AnimationType::Idle_04})
        if (IsPlayAnimation(a)) return;
    Vector3 p = transform()->position();
    if (p.x < diaPosX) {
        transform()->SetPosition(p + transform()->forward() * (diaMoveSpd * engine::Time::deltaTime()));
    } else if (p.x > diaPosX) {
        p.x = diaPosX;
        transform()->SetPosition(p);
    }
}

void EnemyBase::SetDiaPosX(float posX, float moveSpd) {
    diaPosX = posX;
    diaMoveSpd = moveSpd;
}

// Holds until the speed is next written, which SetAnimation does when it starts Run and UpdateTic
// does on each running step outside the diamond dungeon kind.
void EnemyBase::SetRunSpd(float spd) {
    bool named = false;
    if (engine::AnimationState* s = KindState(AnimationType::Run, named)) s->speed = spd;
}

// Restarts the clip of a kind and schedules what follows it. The callback hangs on a timed wait
// worked out from clip length and speed, not on the clip itself, so changing the speed later does
// not move it. Attack and Run work out their own speed and ignore forcedSpd, and Attack, Run and
// Battle_Idle ignore del.
void EnemyBase::SetAnimation(AnimationType aniType, bool isForced, voidDelegate del, float forcedSpd) {
    bool named = false;
    engine::AnimationState* state = KindState(aniType, named);
    // A kind already playing goes on (the common case, each frame for a runner).
    if (!isForced && state && state->enabled()) return;
    const std::string name = ConvertAtkAniName(aniType);
    // Returns before any wait is started, so del is not called for a clip the player lacks.
    if (!state) {
        engine::Debug::Log("Notfind Clip " + name);
        return;
    }
    float speed = forcedSpd;
    switch (aniType) {
        case AnimationType::Attack: {
            // With a factor of 1.5 and an attack speed of 0.5 the rate is 0.75. The cool-down is
            // then 1.33 seconds, a one-second clip played at 0.75 also lasts 1.33, and the shot
            // leaves after 0.53.
            const float rate = AttackFactor() * status.GetValue(eAbilityType::AT_ATKSpd);
            // No attack at all rather than an endless or NaN cool-down.
            if (!(rate > 0.0f)) return;
            speed = rate;
            const float cool = 1.0f / rate;
            const float duration = state->length() / speed;
            // Filed under Battle_Idle, so a new attack replaces the fall-back to idle that the
            // previous one left waiting.
            StartWaitAfterCB(AnimationType::Battle_Idle, duration, [this] { SetBattleIdle(); });
            // The shot belongs to the child object named like the clip, for example "Attack_01".
            // The first match is used; without one the clip and the cool-down still run, but
            // nothing is fired.
            for (const auto& a : aniDatas) {
                if (!a || a->gameObject()->name != name) continue;
                // The record is taken now, so a buff ending before the shot leaves does not change it.
                StartCoroutine(
                    DelayedShot(kShotShare * duration, a,
                                DamagePack(DamagePack::Owner::Enemy, status, transform()->position()), cool));
                break;
            }
            timer.AddTimer(AnimationType::Attack, cool, nullptr);
            break;
        }
        case AnimationType::Run: {
            speed = IngameData::Instance()->ingameMode == DLL_Datatables::eDungeonGroupType::DGT_Dia
                        ? 1.0f
                        : (monInfo ? monInfo->MoveAni : 1.0f) * MoveFactor() *
                              status.GetValue(eAbilityType::AT_MoveSPD);
            break;
        }
        case AnimationType::Battle_Idle:
            break;
        case AnimationType::Die:
            if (del && speed > 0.0f) StartWaitAfterCB(AnimationType::Die, state->length() / speed, del);
            break;
        case AnimationType::Skill:
            // A clip of 1.2 seconds at speed 1 calls back after 1.1. The lead matters for the
            // bosses' repeated skills: UpdateTic checks the skill timer again once the clip has
            // stopped, so the action must have set it by then.
            if (del && speed > 0.0f)
                StartWaitAfterCB(AnimationType::Skill, state->length() / speed - kSkillLead, del);
            break;
        default: {
            // Other kinds fall back to battle idle after one clip length, looping clips included,
            // unless the caller passes a callback. Even an empty one prevents the fall-back.
            voidDelegate next = del ? del : voidDelegate([this] { SetBattleIdle(); });
            if (speed > 0.0f) StartWaitAfterCB(aniType, state->length() / speed, std::move(next));
            break;
        }
    }
    // Copied before Stop, and in the player's own spelling, which may differ in case from the name
    // asked for. The speed is then set on the state fetched again after Play.
    const std::string stateName = state->name();
    anim->Stop();
    anim->Play(stateName);
    if (engine::AnimationState* s = anim->GetState(stateName)) s->speed = speed;
}

// Keeps one wait per kind: a new one cancels the old, whose callback is then dropped. On an
// inactive object no wait starts and del is lost.
void EnemyBase::StartWaitAfterCB(AnimationType ani, float t, voidDelegate del) {
    if (!gameObject()->ActiveInHierarchy()) return;
    StopWaitCo(ani);
    dicAniCo[ani] = StartCoroutine(WaitAfterCB(t, std::move(del)));
}

void EnemyBase::StopWaitCo(AnimationType type) {
    auto it = dicAniCo.find(type);
    if (it == dicAniCo.end()) return;
    StopCoroutine(it->second);
    dicAniCo.erase(it);
}

engine::Routine EnemyBase::WaitAfterCB(float t, voidDelegate del) {
    return WaitGameTimeThenCall(t, std::move(del));
}

// The parameters are taken by value because the routine outlives the call that started it. Range
// and target position are read after the wait, so the shot goes to where the target is by then,
// while the damage record dates from the start of the attack. If the shot component is gone by
// then, nothing is fired.
engine::Routine EnemyBase::DelayedShot(float t, engine::Ref<AnimationData> shot, DamagePack record,
                                       float cool) {
    co_await engine::WaitForSeconds{t};
    if (!shot) co_return;
    const float range = tower ? tower->range : 0.0f;
    shot->OnStartEvent(range, record, cool, true, {}, {targetPos});
}

// After a hit the tint is held until colorChangeTime runs out, then fades to each renderer's
// shaded colour. The step is a share of the remaining gap: 0.02 seconds covers a tenth of it.
// Entry i of rendererMaterials and of materialColor must belong to the same renderer.
void EnemyBase::UpdateColor() {
    if (engine::Time::timeScale() <= 0.0f) return;
    const float dt = engine::Time::deltaTime();
    if (colorChangeTime > 0.0f) {
        colorChangeTime -= dt;
        return;
    }
    constexpr std::string_view kDim = "_ColorDim";
    for (size_t i = 0; i < rendererMaterials.size(); ++i) {
        engine::Renderer* r = rendererMaterials[i].Get();
        if (!r) continue;
        engine::Material* mat = r->material();
        // One lookup on the usual path. A faded tint stops moving (the step rounds back to the same
        // bits), and writing those bits again changes nothing.
        const auto& colors = mat->Colors();
        if (const auto it = colors.find(kDim); it != colors.end()) {
            const engine::Color next =
                engine::Color::Lerp(it->second, materialColor[i].ShadedColor, kTintFadeRate * dt);
            if (!engine::SameBits(next, it->second)) mat->SetColorIfPresent(kDim, next);
        } else if (mat->HasProperty(kDim)) {
            // A float of that name: the colour, white until now, is added beside it.
            mat->SetColor(kDim, engine::Color::Lerp(engine::Color::white(), materialColor[i].ShadedColor,
                                                    kTintFadeRate * dt));
        }
    }
}

// Chooses how a kind enters. Where v1 is zero, the kinds that open with a skill start no clip
// here, and the next UpdateTic picks running or attacking. The shaman and forced-attack bosses run
// in and wait v1 seconds for their first skill, while the wall boss casts at once.
void EnemyBase::StartEntry() {
    const float v1 = RowV1();
    switch (monsterType) {
        case eMonsterType::MT_Special3:
            if (v1 > 0.0f)
                SetAnimation(
                    AnimationType::Skill, true, [this] { Special3Action(); }, 1.0f);
            break;
        case eMonsterType::MT_Special1_Child:
            // Double speed halves the entry, 0.6 seconds becoming 0.3. With no callback given,
            // battle idle follows.
            SetAnimation(AnimationType::Spawn, true, nullptr, 2.0f);
            break;
        case eMonsterType::MT_Boss_Shaman:
            SetAnimation(AnimationType::Run, true, nullptr, 1.0f);
            if (v1 > 0.0f) timer.AddTimer(GameUtils::bossShamanTimerIdx, v1, nullptr);
            break;
        case eMonsterType::MT_Boss_Supporter:
            if (v1 > 0.0f)
                SetAnimation(
                    AnimationType::Skill, true, [this] { SupporterAction(); }, 1.0f);
            break;
        case eMonsterType::MT_Boss_SpawnWall:
            if (v1 > 0.0f)
                SetAnimation(
                    AnimationType::Skill, true,
                    [this] {
                        SpawnWall();
                        // Cuts off the rest of the skill clip. Walls raised later through
                        // SkillAction do without this, since UpdateTic resumes by itself when the
                        // clip ends.
                        SetAnimation(AnimationType::Run, true, nullptr, 1.0f);
                    },
                    1.0f);
            break;
        case eMonsterType::MT_Boss_ForcedAttack:
            SetAnimation(AnimationType::Run, true, nullptr, 1.0f);
            if (v1 > 0.0f) timer.AddTimer(GameUtils::bossForcedAttackTimerIdx, v1, nullptr);
            break;
        case eMonsterType::MT_DiaDungeon:
            SetAnimation(
                AnimationType::Spawn, true, [this] { DiaIdleShow(); }, 1.0f);
            break;
        default:
            SetAnimation(AnimationType::Run, true, nullptr, 1.0f);
            break;
    }
}

// Runs near the end of the skill clip that UpdateTic started. Each case sets its boss's timer
// again, without which the skill would start over as soon as the clip stopped.
void EnemyBase::SkillAction() {
    switch (monsterType) {
        case eMonsterType::MT_Boss_Shaman:
            if (GameManager* gm = GameManager::Existing()) gm->Notify_OnStartRevival();
            timer.AddTimer(GameUtils::bossShamanTimerIdx, RowV1(), nullptr);
            break;
        case eMonsterType::MT_Boss_SpawnWall:
            SpawnWall();
            break;
        case eMonsterType::MT_Boss_ForcedAttack:
            ForcedAttack();
            break;
        default:
            break;
    }
}

void EnemyBase::SpawnWall() {
    const Vector3 pos = GetDivideMonPosList(kWallDistance, {transform()->forward()}).front();
    if (GameManager* gm = GameManager::Existing())
        gm->Notify_OnCreateWallEnemy(engine::Ref<EnemyBase>(this), *monInfo, pos);
    // The period counts from the wall's appearance, not from the start of the clip, so two walls
    // are v1 seconds plus the clip's lead-in apart.
    timer.AddTimer(GameUtils::bossSpawnWallTimerIdx, RowV1(), nullptr);
}

// The effect is placed slightly above the target while the skill itself gets the unraised
// position. The sound and the timer do not depend on the effect, so the cycle goes on even when no
// object could be made.
void EnemyBase::ForcedAttack() {
    if (GameManager* gm = GameManager::Existing()) {
        const Vector3 at{targetPos.x, targetPos.y + kLightningLift, targetPos.z};
        if (ObjectPoolReturn* obj = gm->MakeObject("ForcedAttack_Lightning", at, kLightningLife)) {
            if (auto* skill = obj->GetComponent<SkillBase>())
                skill->InitSkill(DamagePack(DamagePack::Owner::Enemy, status, transform()->position()),
                                 targetPos);
        }
    }
    PlaySound("Skill_Thunder");
    timer.AddTimer(GameUtils::bossForcedAttackTimerIdx, RowV1(), nullptr);
}

// Here v1 is a rate, not a period: 0.2 makes enemies that read the shared passive run at 1.2 times
// their speed, other passives aside. The boss supporter kind is exempt in MoveFactor.
void EnemyBase::Special3Action() {
    IngameData::Instance()->SetMonsterPassive(
        MakePassive(GameUtils::special3_PassiveTimerIdx, eEffectType::ET_MoveSpdRate_D, RowV1()),
        kSpecial3BuffTime, nullptr);
    PlaySound("MT_Boss_Supporter");
    if (GameManager* gm = GameManager::Existing()) {
        gm->MakeObject("Special_Support_skill_effect", HitPoint(), 1.0f);
        gm->MakeObject("Special_Skill_Support_Effect_1", targetPos, kSpecial3BuffTime);
    }
    SetAnimation(AnimationType::Run, true, nullptr, 1.0f);
}

// Gives the same v1 as a move rate and as an attack rate, under two separate indexes. The
// supporter itself gains nothing, because MoveFactor and AttackFactor return 1 for it.
void EnemyBase::SupporterAction() {
    IngameData::Instance()->SetMonsterPassive(
        MakePassive(GameUtils::supporterBoss_Buff1_TimerIdx, eEffectType::ET_MoveSpdRate_D, RowV1()),
        kUntilWaveEnd, nullptr);
    IngameData::Instance()->SetMonsterPassive(
        MakePassive(GameUtils::supporterBoss_Buff2_TimerIdx, eEffectType::ET_AttackSpd, RowV1()),
        kUntilWaveEnd, nullptr);
    PlaySound("MT_Boss_Supporter");
    if (GameManager* gm = GameManager::Existing()) {
        gm->MakeObject("Boss_Skill_Cheer_Effect", HitPoint(), 1.0f);
        gm->MakeObject("Boss_Skill_Support_Effect_1", targetPos, kUntilWaveEnd);
    }
    SetAnimation(AnimationType::Run, true, nullptr, 1.0f);
}
