// Enemy set-up, conditions, hits, deaths and revival.
#include "battle/enemies/EnemyBase.h"

#include <algorithm>

#include "battle/IngameData.h"
#include "data/constants/GameConst.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/values/Format.h"
#include "forces/character/AnimationData.h"
#include "forces/skills/SkillAreaDamage.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "framework/pooling/ObjectPoolReturn.h"
#include "framework/sound/SoundPlay.h"

using DLL_Datatables::cSkill_Passive;
using DLL_Datatables::eAbilityType;
using DLL_Datatables::eEffectType;
using DLL_Datatables::eMonsterType;
using DLL_Datatables::eSpecialSkillType;
using engine::Vector3;

namespace {

// The thick red outline of the special kinds and bosses.
constexpr float kSpecialOutlineWidth = 4.0f;
constexpr float kOutlineWidth = 2.0f;
constexpr const char* kSpecialOutlineColor = "FF0040";
// Hit tint and how long it holds before fading.
constexpr engine::Color kHitTint = engine::Color::FromBytes(180, 0, 0, 255);
constexpr float kHitTintTime = 0.1f;
// A berserker's last stand.
constexpr float kBerserkTime = 4.0f;
constexpr float kBerserkTintTime = 5.0f;
// A split's children stand this far from the parent.
constexpr float kSplitDistance = 1.0f;
// The ad revival's push back.
constexpr float kForcedKnockbackDist = 3.0f;
constexpr float kForcedKnockbackTime = 0.2f;
constexpr float kSlowTime = 0.5f;

bool IsOneOf(eMonsterType t, std::initializer_list<eMonsterType> kinds) {
    return std::find(kinds.begin(), kinds.end(), t) != kinds.end();
}

// Kinds with the longer stun and the halved pull.
bool IsHardKind(eMonsterType t) {
    return IsOneOf(t, {eMonsterType::MT_Unique, eMonsterType::MT_Special1, eMonsterType::MT_Special2,
                       eMonsterType::MT_Special3});
}

void PlaySound(const std::string& name) {
    // With no player to be had the sound is skipped.
    if (SoundPlay* player = SoundPlay::Existing())
        player->Play(true, name, Sound_Type::Not_Overlap, 0.0f, 0.0f, 1.0f);
}

void MakeEffect(const std::string& name, Vector3 pos, float life) {
    if (GameManager* gm = GameManager::Existing()) gm->MakeObject(name, pos, life);
}

}  // namespace

bool EnemyBase::IsBossKind(eMonsterType t) {
    // The boss kinds are the ones named so. Asked on every hit: the names are fixed, so the answer is
    // read once per value into a mask.
    static const uint64_t bossMask = [] {
        uint64_t mask = 0;
        for (const auto& e : engine::EnumEntries<eMonsterType>()) {
            const auto v = static_cast<uint32_t>(e.value);
            // A boss kind of value 5 sets bit 5. The one is 64 bits wide because shifting a plain
            // int by 32 or more is undefined.
            if (v < 64 && e.name.find("MT_Boss") != std::string_view::npos) mask |= uint64_t{1} << v;
        }
        return mask;
    }();
    // A negative value turns into a huge unsigned one, so it takes the name search below and never
    // reaches the shift.
    const auto v = static_cast<uint32_t>(t);
    if (v < 64) return (bossMask >> v) & 1u;
    for (const auto& e : engine::EnumEntries<eMonsterType>())
        if (e.value == t) return e.name.find("MT_Boss") != std::string_view::npos;
    return false;
}

bool EnemyBase::IsOutlinedKind(eMonsterType t) {
    return IsHardKind(t) || IsBossKind(t) || t == eMonsterType::MT_Special1_Child;
}

DLL_Datatables::cSkill_Passive EnemyBase::MakePassive(int32_t idx, eEffectType eT, float value) {
    DLL_Datatables::cSkill_Passive p;
    p.PassiveIDX = idx;
    p.EffectType = eT;
    p.Value = value;
    return p;
}

bool EnemyBase::IsBoss() const {
    return IsBossKind(monsterType);
}
bool EnemyBase::IsIgnoreBulletPassive() const {
    return IsBoss() || monsterType == eMonsterType::MT_Special2;
}
bool EnemyBase::IsSpecialMonster() const {
    return IsOutlinedKind(monsterType);
}

bool EnemyBase::IsDeath() const {
    // A switched-off collider counts as death too, so an enemy waiting for its revival reads as
    // dead although its HP is already refilled. Without a collider the HP alone decides.
    return curHP <= 0 || (col && !col->enabled());
}

// Points a clone's references at its own parts instead of the source's, so a new reference to a
// part of the template needs a line here as well. The collected lists are included because a
// copied enemy may already carry them filled. The tower is left out, since Init sets it.
void EnemyBase::RemapRefs(const engine::CloneMap& map) {
    anim = map.Remap(anim);
    BulletStarter = map.Remap(BulletStarter);
    hitTrans = map.Remap(hitTrans);
    oPR = map.Remap(oPR);
    col = map.Remap(col);
    for (auto& r : rendererMaterials) r = map.Remap(r);
    for (auto& a : aniDatas) a = map.Remap(a);
}

void EnemyBase::Init(engine::Ref<TowerBase> t, Vector3 tPos, const StatusBase& s,
                     const DLL_Datatables::cMonster& m, eMonsterType forcedType) {
    // Comes first, so that figures kept for the previous arming no longer match while the rest of
    // the set-up runs.
    ++armSerial;
    if (!oPR) oPR = GetComponent<ObjectPoolReturn>();
    if (!col) col = GetComponentInChildren<engine::Collider>(true);
    tower = t;
    // Only the address is kept: the row has to outlive this enemy's use of it.
    monInfo = &m;
    monsterType = forcedType != eMonsterType::MT_None ? forcedType : m.MonsterType;
    status = StatusBase(s);
    // The two shares add up: a reduction of 0.1 and a defence of 0.2 leave a rate of 0.7, so a hit
    // of 1000 costs about 700. Together they can pass 1 and make the rate negative, which SetHit's
    // minimum of 1 catches.
    takenRate_ =
        1.0f - status.GetValue(eAbilityType::AT_DMGReduceRate) - status.GetValue(eAbilityType::AT_DEF);
    timer = CountDownTimer();
    curHP = maxHP = static_cast<int64_t>(status.GetValue(eAbilityType::AT_HP));
    if (aniDatas.empty())
        for (AnimationData* a : GetComponentsInChildren<AnimationData>(true)) aniDatas.emplace_back(a);
    for (const auto& a : aniDatas)
        if (a) a->transform()->SetLocalScale(transform()->localScale());
    // Done before ResetEnemy touches a material, so that the recorded colours are the materials'
    // own and not a special outline.
    if (rendererMaterials.empty()) CollectMaterials();
    for (const auto& a : aniDatas)
        if (a) a->SetBulletStarter(BulletStarter.Get());
    // Needs the kind, the status and the materials in place: the reset picks the outline by kind
    // and starts the kind's entry.
    ResetEnemy();
    SetTarget(tPos);
    // The call above has already turned the enemy, so forward is its new facing and the target
    // becomes the point one unit ahead.
    if (monsterType == eMonsterType::MT_DiaDungeon)
        SetTarget(transform()->position() + transform()->forward());
}

// The three lists grow together, so index i means the same renderer in each of them. A renderer
// without a material enters none, which is why later loops can use material() unchecked once the
// renderer itself is there.
void EnemyBase::CollectMaterials() {
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) {
        engine::Material* mat = r->material();
        if (!mat) continue;
        rendererMaterials.emplace_back(r);
        Material_Color c;
        // A colour the shader lacks stays at its default; the code that writes colours back tests
        // for the same property first.
        if (mat->HasProperty("_ColorDim")) c.ShadedColor = mat->GetColor("_ColorDim");
        if (mat->HasProperty("_OutlineColor")) c.OutlineColor = mat->GetColor("_OutlineColor");
        materialColor.push_back(c);
        // A copy by value, so later changes to the live material do not reach it.
        originalMaterials.push_back(*mat);
    }
}

void EnemyBase::ResetEnemy() {
    // Stopped before the map forgets them, or an end-of-clip callback from the last use could fire
    // in the new one.
    for (auto& [kind, handle] : dicAniCo) StopCoroutine(handle);
    dicAniCo.clear();
    if (rollingCo) StopCoroutine(rollingCo);
    rollingCo = engine::RoutineHandle();
    conditionDatas.clear();
    // Left set from an earlier use, it would make BerserkerEnd return at once and the enemy would
    // not go back to the pool.
    berserkEnding = false;
    targetDistance = std::numeric_limits<float>::max();
    // A death or a wait for revival may have left it off, and SetHit ignores an enemy in that
    // state.
    SetColliderOn(true);
    colorChangeTime = 0.0f;
    for (size_t i = 0; i < rendererMaterials.size(); ++i) {
        engine::Renderer* r = rendererMaterials[i].Get();
        if (!r) continue;
        engine::Material* mat = r->material();
        if (mat->HasProperty("_ColorDim")) mat->SetColor("_ColorDim", materialColor[i].ShadedColor);
    }
    SetChangeOutLine(IsSpecialMonster() ? kSpecialOutlineWidth : kOutlineWidth);
    // Last, because the stops above would cancel whatever the entry starts.
    StartEntry();
}

void EnemyBase::SetChangeOutLine(float outVal) {
    (void)outVal;
    const bool special = IsSpecialMonster();
    for (size_t i = 0; i < rendererMaterials.size(); ++i) {
        engine::Renderer* r = rendererMaterials[i].Get();
        if (!r) continue;
        engine::Material* mat = r->material();
        if (mat->HasProperty("_OutlineWidth"))
            mat->SetFloat("_OutlineWidth", special ? kSpecialOutlineWidth : kOutlineWidth);
        // The recorded colour is written back for plain kinds too: the same pooled object may have
        // been armed as an outlined kind before.
        if (mat->HasProperty("_OutlineColor"))
            mat->SetColor("_OutlineColor", special ? GameUtils::GetColor(kSpecialOutlineColor)
                                                   : materialColor[i].OutlineColor);
    }
}

void EnemyBase::SetLobbyChangeOutLine(float outVal) {
    if (rendererMaterials.empty()) CollectMaterials();
    for (auto& ref : rendererMaterials) {
        if (engine::Renderer* r = ref.Get(); r && r->material()->HasProperty("_OutlineWidth"))
            r->material()->SetFloat("_OutlineWidth", outVal);
    }
}

// The game manager's shadow shader comes with the look code; until then the kept copy's shader stays.
void EnemyBase::SetOriginalShader() {
    GameManager* gm = GameManager::Existing();
    // The whole live material is replaced by its kept copy, so a tint or outline set since then
    // goes with it.
    for (size_t i = 0; i < rendererMaterials.size() && i < originalMaterials.size(); ++i) {
        engine::Renderer* r = rendererMaterials[i].Get();
        if (!r) continue;
        *r->material() = originalMaterials[i];
        // After the assignment above, which would otherwise overwrite the name.
        if (gm) r->material()->shaderName = gm->originalShadowShader;
    }
}

void EnemyBase::SetDeathShader(float t, bool isAtive, voidDelegate del) {
    (void)t;
    (void)isAtive;
    (void)del;
}

void EnemyBase::SetColliderOn(bool on) {
    if (col) col->SetEnabled(on);
}

Vector3 EnemyBase::HitPoint() const {
    return hitTrans ? hitTrans->position() : transform()->position();
}

// Runs as the finish callback of a countdown. It walks backwards so that an erase does not shift
// the entries still to be visited. Two stuns of one skill type share a key, so with 1 and 3
// seconds left both end after 1.
void EnemyBase::RemoveCondition(const CountDownTimer::TimerInfo& t) {
    for (size_t i = conditionDatas.size(); i-- > 0;) {
        if (conditionDatas[i]->Key() == t.tIdx)
            conditionDatas.erase(conditionDatas.begin() + static_cast<long>(i));
    }
}

// Stacked conditions add up: two slows of 0.2 give 0.4. The result is 0 when none matches.
float EnemyBase::GetPassiveValue(eEffectType passiveType) const {
    float sum = 0.0f;
    for (const auto& c : conditionDatas)
        if (c->equipPassive && c->equipPassive->EffectType == passiveType) sum += c->equipPassive->Value;
    return sum;
}

// Sets the colour only; the caller also sets colorChangeTime, which decides how long the tint
// holds.
void EnemyBase::SetHitTint() {
    for (auto& ref : rendererMaterials)
        if (engine::Renderer* r = ref.Get()) r->material()->SetColorIfPresent("_ColorDim", kHitTint);
}

// Works out the damage, takes it off the HP, and then either hands over to Die or adds the hit's
// stun and passive. The record comes by value because GetDamage changes its damage and font, and
// that font is then used for the number shown.
void EnemyBase::SetHit(DamagePack dmg) {
    // A waiting enemy keeps its HP and stays active with its collider off: area ticks still list it.
    if (!gameObject()->ActiveInHierarchy() || (col && !col->enabled())) return;
    if (IngameData::Instance()->ingameState == InGameState::End) return;
    if (monsterType == eMonsterType::MT_Boss_Berserker &&
        IngameData::Instance()->GetMonsterPassive(eEffectType::ET_Invincibility) > 0.0f)
        return;
    // Hits that land after the fatal one stop here, so a death is not paid for twice.
    if (curHP < 1 || IsPlayAnimation(AnimationType::Die)) return;

    // Working out the damage moves nothing, so the one position serves it, the number and the gauge.
    const Vector3 pos = transform()->position();
    const int64_t d = dmg.GetDamage(pos);
    // A hit costs at least 1 HP whatever the defence: 10 at a rate of 0.05 would come to less than
    // 1 and still takes 1. A hit of 0 also costs 1 HP, but shows neither number nor gauge, as both
    // ask for d above 0.
    const int64_t taken = std::max<int64_t>(1, GameUtils::Multiply(d, takenRate_, 2));
    curHP -= taken;
    if (d > 0)
        IngameData::Instance()->SetEnemyHPGauge(eMonsterType::MT_None, pos, 0, 0, dmg.dFontType, taken);
    // Nothing may follow Die here: the enemy can already be back in the pool, and a condition or
    // tint added now would land on a finished enemy.
    if (curHP < 1) {
        Die(dmg, d);
        return;
    }

    // Whether anything ran between the number and the gauge below that could move what they are placed by.
    bool acted = false;
    // During a death or skill clip the damage counts, but the hit neither stuns nor moves the
    // enemy.
    if (!IsPlayAnimation(AnimationType::Die) && !IsPlayAnimation(AnimationType::Skill)) {
        // value2 is the chance of the stun. The roll stands last in the test, so other hits draw
        // no random number here.
        if (dmg.Skill && dmg.Skill->skillType == eSpecialSkillType::SST_EarthQuake &&
            GameUtils::GetRandomChance() <= dmg.Skill->value2) {
            acted = true;
            // value3 is the stun's length in seconds, value4 the length for hard kinds and bosses.
            const float t = (IsHardKind(monsterType) || IsBoss()) ? dmg.Skill->value4 : dmg.Skill->value3;
            auto c = std::make_shared<ConditionData>();
            // The callback captures this enemy directly; the record that holds the countdown sits
            // in this enemy's own list.
            c->Init(*dmg.Skill, t, [this](const CountDownTimer::TimerInfo& ti) { RemoveCondition(ti); });
            conditionDatas.push_back(c);
            SetAnimation(AnimationType::Battle_Idle, false, nullptr, 1.0f);
            const Vector3 p = transform()->position();
            // The height comes from the scale alone: at a scale of 2 the effect stands at y = 3.
            // It lives as long as the stun.
            MakeEffect("Magiccard_State_Paralyzed", {p.x, 1.5f * transform()->localScale().y, p.z}, t);
        }
        // Not an alternative to the stun: one hit can bring both.
        if (dmg.EquipSkillPassive) {
            acted = true;
            const cSkill_Passive& ps = *dmg.EquipSkillPassive;
            // K and B are seconds per unit of the passive's value: with K at 0.1, a push of 2
            // units lasts 0.2 seconds.
            const float K = DLL_Datatables::GameConst::Knockback_Time_Per1;
            const float B = DLL_Datatables::GameConst::BlackHoleKnockback_Time_Per1;
            const bool bossOr2 = IsBoss() || monsterType == eMonsterType::MT_Special2;
            bool affected = false;
            float t = 0.0f;
            Vector3 dir;
            float dist = ps.Value;
            switch (ps.EffectType) {
                case eEffectType::ET_Knockback:
                    // Bosses and all hard kinds shrug off a plain push, while a forced one reaches
                    // every kind.
                    affected = !bossOr2 && !IsHardKind(monsterType);
                    t = ps.Value * K;
                    dir = -transform()->forward();
                    break;
                case eEffectType::ET_ForcedKnockback:
                    affected = true;
                    t = ps.Value * K;
                    // Only the time is halved. The distance stays, so these kinds are moved just
                    // as far at twice the speed.
                    if (bossOr2) t *= 0.5f;
                    dir = -transform()->forward();
                    break;
                case eEffectType::ET_BlackHoleKnockback: {
                    affected = !bossOr2;
                    t = ps.Value * B;
                    // MT_Special2 is a hard kind as well but was ruled out above, so this applies
                    // to MT_Unique, MT_Special1 and MT_Special3.
                    if (IsHardKind(monsterType)) t *= 0.5f;
                    const Vector3 to = dmg.ownerPos - transform()->position();
                    // A zero owner position stands for a hit without a source. There is nothing to
                    // be pulled towards, so the enemy goes straight back.
                    if (dmg.ownerPos == Vector3::zero()) {
                        dir = -transform()->forward();
                    } else {
                        dir = to.normalized();
                        // Keeps the enemy from being dragged past the source: a value of 5 from 3
                        // units away moves it 3. The time still follows the full value.
                        dist = std::min(dist, to.magnitude());
                    }
                    break;
                }
                // Moves nothing itself: the slow exists as a record, which GetPassiveValue counts
                // in until its countdown ends.
                case eEffectType::ET_MoveSpdRate_D:
                    affected = true;
                    t = kSlowTime;
                    break;
                default:
                    break;
            }
            if (affected) {
                auto c = std::make_shared<ConditionData>();
                c->Init(ps, t, [this](const CountDownTimer::TimerInfo& ti) { RemoveCondition(ti); });
                conditionDatas.push_back(c);
                // The move gets the same t as the record, so the enemy is held for as long as it
                // is being moved.
                if (ps.EffectType != eEffectType::ET_MoveSpdRate_D)
                    StartCoroutine(ApplyKnockback(engine::Ref<engine::Transform>(transform()), dir, dist, t));
            }
        }
    }
    if (d > 0)
        IngameData::Instance()->SetEnemyHPGauge(monsterType, pos, curHP, maxHP, DamageFontType::None, 0,
                                                !acted);
    SetHitTint();
    colorChangeTime = kHitTintTime;
}

// Pays the rewards first, then branches by kind. A splitting enemy and the diamond dungeon runner
// leave early; a berserker and a reviving boss stay on the field; the others go back to the pool
// unless their row grants a revival. Whoever does not leave early ends with the explosion or the
// death effect.
void EnemyBase::Die(const DamagePack& dmg, int64_t d) {
    (void)dmg;
    curHP = 0;
    // SetHit returns right after this call and skips its own gauge update, so a boss's gauge is
    // brought to 0 here.
    if (IsBoss() && d > 0)
        IngameData::Instance()->SetEnemyHPGauge(monsterType, transform()->position(), 0, maxHP,
                                                DamageFontType::None, 0);
    // Makes the name "Monster_Die03".
    PlaySound(engine::Format("Monster_Die0{0}", 3));
    // Gold depends on the roll; experience and coins are handed over with every death.
    const float gold = GameUtils::GetRandomChance() <= monInfo->GoldChance
                           ? status.GetValue(eAbilityType::AT_MonGold)
                           : 0.0f;
    // Keep a handle: the payment may end the battle and take the enemy with it.
    engine::Ref<EnemyBase> keep(this);
    IngameData::Instance()->OnUpdateEnemyDeathItem(this, status.GetValue(eAbilityType::AT_MonEXP), gold,
                                                   status.GetValue(eAbilityType::AT_MonCoin));
    if (!keep) return;
    // Read before the enemy can return to the pool, because the closing effects are placed by it.
    const Vector3 P = HitPoint();
    // Ends pushes and pending clip callbacks before a death clip below schedules its own. The map
    // is emptied with them, as its handles now belong to stopped routines.
    StopAllCoroutines();
    dicAniCo.clear();

    if (monsterType == eMonsterType::MT_Special1) {
        const Vector3 f = transform()->forward();
        const Vector3 r = transform()->right();
        // Behind, left and right: no child is asked for in front of the parent.
        for (const Vector3& p : GetDivideMonPosList(kSplitDistance, {-f, -r, r})) {
            if (GameManager* gm = GameManager::Existing()) gm->Notify_OnCreateDivideEnemy(*monInfo, p);
        }
        if (GameManager* gm = GameManager::Existing()) {
            if (ObjectPoolReturn* fx = gm->MakeObject("Special_Split_skill_effect", P, 0.6f))
                fx->transform()->LookAt({targetPos.x, transform()->position().y, targetPos.z});
        }
        // The return after this skips the revival, the explosion and the usual death effect.
        ReturnToPool();
        return;
    }

    // An enemy with a revival stays where it fell, on the revival list, and is not pooled further
    // down.
    if (monInfo->IsRevival) {
        SetAnimation(AnimationType::Die, true, nullptr, 1.0f);
        SetColliderOn(false);
        if (GameManager* gm = GameManager::Existing())
            gm->Notify_OnUpdateRevivalList(engine::Ref<EnemyBase>(this));
        // The HP is full again already, but with the collider off IsDeath stays true and SetHit
        // ignores the enemy until StartRevival.
        curHP = static_cast<int64_t>(status.GetValue(eAbilityType::AT_HP));
    }

    if (monsterType == eMonsterType::MT_DiaDungeon) {
        SetColliderOn(false);
        if (GameManager* gm = GameManager::Existing())
            gm->Notify_OnUpdateRevivalList(engine::Ref<EnemyBase>(this));
        if (anim) {
            if (engine::AnimationState* s = anim->GetState(ConvertAtkAniName(AnimationType::Die)))
                s->speed = 2.0f;
        }
        if (ObjectPoolManager* pools = ObjectPoolManager::Existing())
            pools->ForcedReturnAllObj("Effect_Robot_Rolling");
        if (GameManager* gm = GameManager::Existing())
            gm->MakeObject("Effect_Dia_Boss_death", hitTrans ? hitTrans.Get() : transform(),
                           engine::Space::Self, 4.0f);
        if (rollingCo) StopCoroutine(rollingCo);
        rollingCo = StartCoroutine(RotateObject());
        // The roll lasts as long as the death clip, whose callback stops it. The runner is not
        // pooled here; it has been put on the revival list above.
        SetAnimation(
            AnimationType::Die, true,
            [this] {
                if (rollingCo) StopCoroutine(rollingCo);
                rollingCo = engine::RoutineHandle();
            },
            1.0f);
        return;
    }

    // The berserker is not pooled yet. Three battle-wide passives run for 4 seconds, making SetHit
    // ignore hits while V1 is above 0, and the end of the third calls BerserkerEnd, which plays
    // the death and pools the enemy.
    if (monsterType == eMonsterType::MT_Boss_Berserker) {
        SetHitTint();
        // At 5 seconds the tint outlasts the 4-second stand, so it does not fade before the end.
        colorChangeTime = kBerserkTintTime;
        if (GameManager* gm = GameManager::Existing()) {
            gm->MakeObject("Boss_Skill_Berserk_Effect", transform(), engine::Space::Self, kBerserkTime);
            gm->Notify_OnBerserkerMode(kBerserkTime);
        }
        const float v1 = RowV1();
        IngameData::Instance()->SetMonsterPassive(
            MakePassive(GameUtils::berserkerBoss_Buff1_TimerIdx, eEffectType::ET_MoveSpdRate_BB, v1),
            kBerserkTime, nullptr);
        IngameData::Instance()->SetMonsterPassive(
            MakePassive(GameUtils::berserkerBoss_Buff2_TimerIdx, eEffectType::ET_AttackSpd_BB, v1),
            kBerserkTime, nullptr);
        // The passive is kept by the battle and not by this enemy, so its callback goes through a
        // handle and does nothing once the enemy is gone.
        engine::Ref<EnemyBase> self(this);
        IngameData::Instance()->SetMonsterPassive(
            MakePassive(GameUtils::berserkerBoss_Buff3_TimerIdx, eEffectType::ET_Invincibility, v1),
            kBerserkTime, [self] {
                if (EnemyBase* e = self.Get()) e->BerserkerEnd();
            });
    } else if (monsterType == eMonsterType::MT_Boss_Revival && RowV1() > 0.0f) {
        // With 1000 HP and a V1 of 0.5 the boss comes back with 500. maxHP stays at 1000, so the
        // gauge shows half.
        curHP = static_cast<int64_t>(status.GetValue(eAbilityType::AT_HP) * RowV1());
        // As a plain boss it takes the ordinary way out next time, so it comes back this way only
        // once per arming.
        monsterType = eMonsterType::MT_Boss;
        // Off while the death clip plays, so that hits are ignored; the clip's callback switches
        // it on again after refreshing the gauge.
        SetColliderOn(false);
        SetAnimation(
            AnimationType::Die, true,
            [this] {
                SetAnimation(AnimationType::Down_E, false, nullptr, 1.0f);
                MakeEffect("Boss_Skill_Revival_Effect", HitPoint(), 0.6f);
                IngameData::Instance()->SetEnemyHPGauge(monsterType, transform()->position(), curHP, maxHP,
                                                        DamageFontType::None, 0);
                SetColliderOn(true);
            },
            1.0f);
    } else if (!monInfo->IsRevival) {
        // From here on the code uses only P and the battle's data, not the state of an enemy that
        // may now be pooled.
        ReturnToPool();
    }

    if (IngameData::Instance()->GetPassiveValue(eEffectType::ET_DeadExplosion) > 0.0f) {
        IngameData* data = IngameData::Instance();
        // The zero position means the explosion earns no distance bonus.
        DamagePack pack(DamagePack::Owner::Player, data->inGameStatus, Vector3::zero());
        // The rates multiply: 0.5, 0.2 and 0 turn 100 into 180.
        pack.AddPassiveDamageRate(data->GetPassiveValue(eEffectType::ET_AttackRate),
                                  data->GetPassiveValue(eEffectType::ET_AttackRate_2),
                                  data->GetPassiveValue(eEffectType::ET_AttackRate_C));
        // Without a critical there is no super critical either, as that is rolled only after one.
        pack.SetCriRate(0.0f);
        if (GameManager* gm = GameManager::Existing()) {
            if (ObjectPoolReturn* obj = gm->MakeObject("DeadExplosion", P, 1.0f)) {
                if (auto* area = obj->GetComponent<SkillAreaDamage>()) {
                    area->InitSkill(pack, P);
                    area->SetTime(1.0f, 100.0f);
                }
            }
        }
    } else {
        // Shown only when there is no explosion; the diamond dungeon mode gets neither of the two
        // effects.
        const DLL_Datatables::eDungeonGroupType mode = IngameData::Instance()->ingameMode;
        if (mode == DLL_Datatables::eDungeonGroupType::DGT_Gold) {
            MakeEffect("GoldDungeon_Death", P, 0.9f);
        } else if (mode != DLL_Datatables::eDungeonGroupType::DGT_Dia) {
            MakeEffect("death_effect", P, 0.9f);
        }
    }
}

void EnemyBase::BerserkerEnd() {
    if (berserkEnding) return;
    // Raised before the passives are removed, because removing the third may run its end callback
    // and come back in here.
    berserkEnding = true;
    IngameData::Instance()->RemoveMonsterPassive(GameUtils::berserkerBoss_Buff1_TimerIdx);
    IngameData::Instance()->RemoveMonsterPassive(GameUtils::berserkerBoss_Buff2_TimerIdx);
    IngameData::Instance()->RemoveMonsterPassive(GameUtils::berserkerBoss_Buff3_TimerIdx);
    StopAllCoroutines();
    dicAniCo.clear();
    // The enemy goes to the pool only after the death clip, played at double speed. Scheduled
    // after the stop above, which would have cancelled it.
    SetAnimation(
        AnimationType::Die, true, [this] { ReturnToPool(); }, 2.0f);
}

void EnemyBase::ReturnToPool() {
    if (oPR) {
        oPR->ForcedReturnPool();
    } else {
        // An enemy without a pool component is merely switched off.
        gameObject()->SetActive(false);
    }
}

void EnemyBase::StartRevival() {
    // Undoes the wait that Die set up: with the collider on and the HP filled, IsDeath turns false
    // and hits count again.
    SetColliderOn(true);
    curHP = maxHP = static_cast<int64_t>(status.GetValue(eAbilityType::AT_HP));
    MakeEffect("Revival_Effect", HitPoint(), 0.6f);
    SetAnimation(AnimationType::Down_E, true, nullptr, 1.0f);
}

void EnemyBase::ForcedApplyKnockback() {
    // Starts the move directly, without SetHit's tests of the kind, so bosses are pushed as well.
    StartCoroutine(ApplyKnockback(engine::Ref<engine::Transform>(transform()), -transform()->forward(),
                                  kForcedKnockbackDist, kForcedKnockbackTime));
}

engine::Routine EnemyBase::ApplyKnockback(engine::Ref<engine::Transform> target, Vector3 direction,
                                          float dist, float time) {
    if (!target) co_return;
    // Each step is worked out from the fixed start and end, so frame times add no drift, and other
    // movement of the target meanwhile is overwritten. With a distance of 3 over 0.2 seconds, 0.1
    // seconds in puts it 1.5 units along.
    const Vector3 start = target->position();
    const Vector3 end = start + direction * dist;
    float elapsed = 0.0f;
    while (elapsed < time) {
        if (engine::Time::timeScale() > 0.0f) {
            // Asked again on every pass, since the target can vanish while the routine is
            // suspended.
            if (!target) co_return;
            target->SetPosition(start + (end - start) * engine::Mathf::Clamp01(elapsed / time));
            elapsed += engine::Time::deltaTime();
        }
        // Outside the time-scale test on purpose: while the game is paused the loop must still
        // yield, or it would spin forever.
        co_await engine::NextFrame();
    }
    // The last step in the loop falls short of the end, as elapsed grows after the move; this puts
    // the target exactly there. With a time of 0 the loop is skipped and the target jumps.
    if (target) target->SetPosition(end);
}
