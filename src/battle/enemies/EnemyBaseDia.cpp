// EnemyBase, part three: the diamond dungeon's runner (its idle show, boost, run-off and death roll).
#include <cmath>

#include "battle/enemies/EnemyBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/values/Format.h"
#include "engine/values/Random.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "framework/pooling/ObjectPoolReturn.h"

using DLL_Datatables::eMonsterType;
using engine::Vector3;

namespace {

// The idle show's effect stays this long.
constexpr float kIdleEffectTime = 0.7f;
// Run-off speed after a lost diamond dungeon.
constexpr float kDiaRunSpeed = 8.0f;
// The death roll: degrees per second and the two sweeps' targets, each starting at kRollStartYaw.
constexpr float kRollSpeed = 120.0f;
constexpr float kRollStartYaw = 90.0f;
constexpr float kRollFirstYaw = 60.0f;
constexpr float kRollSecondYaw = 120.0f;

}  // namespace

void EnemyBase::DiaIdleShow() {
    // 1 to 4, with 2 folded onto 1 or 3: the template has no second idle clip.
    int32_t n = engine::Random::Gameplay().Range(1, 5);
    if (n == 2) n = engine::Random::Gameplay().Range(0, 2) == 0 ? 1 : 3;
    const std::string two = engine::Format("{0:D2}", n);
    if (GameManager* gm = GameManager::Existing())
        gm->MakeObject("Effect_Idle_Attack_" + two, hitTrans ? hitTrans.Get() : transform(), engine::Space::Self,
                       kIdleEffectTime);
    const auto idle = static_cast<AnimationType>(static_cast<int32_t>(AnimationType::Idle_01) + n - 1);
    SetAnimation(
        idle, true,
        [this] {
            SetAnimation(AnimationType::Run, true, nullptr, 1.0f);
            if (GameManager* gm = GameManager::Existing()) gm->Notify_OnDiaDungeonSpawnAnimationEnd();
        },
        1.0f);
}

void EnemyBase::SetBoostMode(float spd) {
    if (monsterType != eMonsterType::MT_DiaDungeon) return;
    SetAnimation(
        AnimationType::Rolling_Start, true,
        [this, spd] {
            if (GameManager* gm = GameManager::Existing()) {
                // Stays until the death or the battle's end returns it.
                if (ObjectPoolReturn* fx = gm->MakeObject("Effect_Robot_Rolling", hitTrans ? hitTrans.Get() : transform(),
                                                          engine::Space::Self, 0.0f))
                    if (ObjectPoolManager* pools = ObjectPoolManager::Existing()) pools->AddEndReturnObj(fx);
            }
            // A callback that does nothing keeps the roll from falling back to battle idle.
            SetAnimation(
                AnimationType::Rolling, true, [] {}, spd);
        },
        spd);
}

void EnemyBase::DiaRun() {
    SetAnimation(AnimationType::Rolling, false, nullptr, 1.0f);
    transform()->SetPosition(transform()->position() +
                             transform()->forward() * (kDiaRunSpeed * engine::Time::deltaTime()));
}

engine::Routine EnemyBase::RotateObject() {
    co_await RotateY(kRollFirstYaw, kRollSpeed);
    co_await RotateY(kRollSecondYaw, kRollSpeed);
}

engine::Routine EnemyBase::RotateY(float targetAngle, float rotationSpeed) {
    const float duration = rotationSpeed > 0.0f ? std::fabs(targetAngle) / rotationSpeed : 0.0f;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        const float k = elapsed / duration;
        transform()->SetEulerAngles(Vector3(0.0f, kRollStartYaw + (targetAngle - kRollStartYaw) * k, 0.0f));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    transform()->SetEulerAngles(Vector3(0.0f, targetAngle, 0.0f));
}
