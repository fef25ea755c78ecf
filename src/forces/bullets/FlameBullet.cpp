/*
 * Keeps two lists of targets inside the flame, enemies for a player's flame and characters for an
 * enemy's, and hits everyone listed at a fixed interval. Trigger contacts add and remove entries,
 * while the per-frame step installed in Awake advances the tick timer and the life timer. Arming
 * empties the lists and schedules one early tick for the next frame. Entries carry the target's
 * arming serial, so a pooled object that came back as a new target is not hit on the strength of
 * an old contact.
 */
#include "forces/bullets/FlameBullet.h"

#include <algorithm>

#include "battle/enemies/EnemyBase.h"
#include "engine/core/GameObject.h"
#include "forces/character/CharacterBase.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolReturn.h"

namespace {
constexpr float kHitEffectLife = 0.4f;
// Effects appear at this fixed world height, whatever the target's own height.
constexpr float kHitEffectHeight = 1.0f;
constexpr float kBoxWidthFactor = 0.3f;
constexpr const char* kGoldDungeonHit = "GoldDungeon_Hit";

// The target's arming serial, bumped by each set-up out of its pool; 0 for a kind that keeps none.
template <typename T>
uint32_t ArmSerialOf(const T& t) {
    // Decided at compile time. A kind without the field yields 0 both when listed and when
    // checked, so its entries go stale only by losing the target.
    if constexpr (requires { t.armSerial; }) {
        return t.armSerial;
    } else {
        return 0;
    }
}

template <typename T>
bool IsStale(const FlameBullet::Contact<T>& c) {
    return !c.target || ArmSerialOf(*c.target) != c.armSerial;
}

// Adds one entry per contact without looking for an earlier one; Remove takes off one entry per
// exit, which keeps the two balanced for a target with several colliders.
template <typename T>
void Add(std::vector<FlameBullet::Contact<T>>& list, T* t) {
    list.push_back({engine::Ref<T>(t), ArmSerialOf(*t)});
}

template <typename T>
void Remove(std::vector<FlameBullet::Contact<T>>& list, const T* t) {
    // Matches by address alone, so an exit also removes an entry whose serial is out of date.
    auto it = std::find_if(list.begin(), list.end(),
                           [t](const FlameBullet::Contact<T>& c) { return c.target.Get() == t; });
    if (it != list.end()) list.erase(it);
}
}  // namespace

void FlameBullet::Awake() {
    EffectBase::Awake();
    // Set on each object at its own set-up because the lambda captures this; a step taken over
    // from another object would drive that one instead.
    OnUpdateTic = [this](float sec) { UpdateTicDel(sec); };
}

void FlameBullet::RemapRefs(const engine::CloneMap& map) {
    EffectBase::RemapRefs(map);
    flameTrans = map.Remap(flameTrans);
}

void FlameBullet::InitBullet(DamagePack dmg, engine::Vector3 targetDir, PassiveList p) {
    SetDamagePack(std::move(dmg));
    if (IsGoldDungeon()) explosionName = kGoldDungeonHit;
    FaceFlat(targetDir);
    passives = std::move(p);
    // Contacts of the previous use must not carry over, as this flame may have gone back to its
    // pool with targets still inside.
    enemys.clear();
    characters.clear();
    curTime = 0.0f;
    curTickTime = 0.0f;
    StartCoroutine(FirstTick());
}

// At arming both lists are empty, so the first hit waits a frame for contacts to be reported. It
// leaves curTickTime alone: the regular tick still comes maxTickTime after arming.
engine::Routine FlameBullet::FirstTick() {
    co_await engine::NextFrame();
    DamageTick();
}

void FlameBullet::SetDistance(float dist) {
    // With dist 5 the length is about 3.93; the box is then centred at z 1.96 and is 1.18 wide, or
    // 2.36 when combined. dist has to be larger than kReachOffset for the length to be positive.
    const float d = dist - kReachOffset;
    distance = d;
    if (flameTrans) flameTrans->SetLocalScale({d, d, d});
    if (auto* box = dynamic_cast<engine::BoxCollider*>(col.Get())) {
        const float w = isCombineEffect ? 2.0f : 1.0f;
        // Half the length forward puts the near face of the box at the flame's origin and the far
        // face at its tip.
        box->center = {0.0f, 0.0f, d * 0.5f};
        box->size = {w * d * kBoxWidthFactor, d, d};
    }
}

void FlameBullet::OnTriggerEnter(engine::Collider* other) {
    if (!IsTargetTag(other)) return;
    if (dmgPack.owner == DamagePack::Owner::Player) {
        if (EnemyBase* e = other->GetComponentInParent<EnemyBase>()) Add(enemys, e);
    } else if (CharacterBase* c = other->GetComponentInParent<CharacterBase>()) {
        Add(characters, c);
    }
}

void FlameBullet::OnTriggerExit(engine::Collider* other) {
    if (!IsTargetTag(other)) return;
    if (dmgPack.owner == DamagePack::Owner::Player) {
        if (EnemyBase* e = other->GetComponentInParent<EnemyBase>()) Remove(enemys, e);
    } else if (CharacterBase* c = other->GetComponentInParent<CharacterBase>()) {
        Remove(characters, c);
    }
}

void FlameBullet::UpdateTicDel(float sec) {
    curTime += sec;
    curTickTime += sec;
    if (curTickTime >= maxTickTime) {
        // The overshoot is dropped, not carried over: with frames of 0.016 s a tick comes every
        // 13th frame, at 0.208 s.
        curTickTime = 0.0f;
        DamageTick();
    }
    // Checked after the tick, so a hit landing in the flame's last frame resets curTime and keeps
    // it alive.
    if (curTime >= maxTime) ReturnToPool();
}

void FlameBullet::DamageTick() {
    if (dmgPack.owner == DamagePack::Owner::Player) {
        DamageEnemies();
    } else {
        DamageCharacters();
    }
}

// Every hit restarts the flame's life, so it lasts while it keeps hitting.
void FlameBullet::DamageEnemies() {
    std::erase_if(enemys, [](const Contact<EnemyBase>& c) { return IsStale(c); });
    GameManager* gm = GameManager::Existing();
    // A copy: a hit may kill and return an enemy, and what that runs may touch this list.
    const std::vector<Contact<EnemyBase>> listed = enemys;
    // Counts targets handled, not effects made: from the 31st on, enemies are still hit but show
    // no effect.
    int i = 0;
    for (const Contact<EnemyBase>& c : listed) {
        EnemyBase* e = c.target.Get();
        // Checked again for each entry, since an earlier hit in this loop may have removed or
        // re-armed this enemy.
        if (!e || ArmSerialOf(*e) != c.armSerial) continue;
        if (i < kMaxHitEffects && !explosionName.empty() && e->gameObject()->ActiveInHierarchy() && gm &&
            gm->GetObjectCount(explosionName) > 0) {
            const engine::Vector3 p = e->transform()->position();
            if (ObjectPoolReturn* fx =
                    gm->MakeObject(explosionName, {p.x, kHitEffectHeight, p.z}, kHitEffectLife))
                fx->transform()->SetForward(-transform()->forward());
        }
        ++i;
        e->SetHit(CopyPack());
        curTime = 0.0f;
    }
    // Drops enemies that the hits put out of play, so the next tick does not strike them again.
    // One without a collider reference stays while it is active.
    std::erase_if(enemys, [](const Contact<EnemyBase>& c) {
        EnemyBase* e = c.target.Get();
        return !e || !e->gameObject()->ActiveInHierarchy() || (e->col && !e->col->enabled());
    });
}

// Works like DamageEnemies, but with no cap on effects and no need for an idle pooled copy.
void FlameBullet::DamageCharacters() {
    std::erase_if(characters, [](const Contact<CharacterBase>& c) { return IsStale(c); });
    GameManager* gm = GameManager::Existing();
    const std::vector<Contact<CharacterBase>> listed = characters;
    // Walks the copy, so changes to characters during a hit cannot invalidate the loop.
    for (const Contact<CharacterBase>& c : listed) {
        CharacterBase* ch = c.target.Get();
        if (!ch || ArmSerialOf(*ch) != c.armSerial) continue;
        if (!explosionName.empty() && ch->gameObject()->ActiveInHierarchy() && gm) {
            const engine::Vector3 p = ch->transform()->position();
            if (ObjectPoolReturn* fx =
                    gm->MakeObject(explosionName, {p.x, kHitEffectHeight, p.z}, kHitEffectLife))
                fx->transform()->SetForward(-transform()->forward());
        }
        ch->SetHit(CopyPack());
        curTime = 0.0f;
    }
    std::erase_if(characters, [](const Contact<CharacterBase>& c) {
        return !c.target || !c.target->gameObject()->ActiveInHierarchy();
    });
}
