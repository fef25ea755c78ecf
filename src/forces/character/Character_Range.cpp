/*
 * Turns the character toward the first enemy in the list and starts an attack, directly through
 * ForceAttack in the diamond dungeon and through the attack animation elsewhere. The chosen
 * enemy's position is also kept in jumpLookAt. NeedFindTagetCount ties the request for new targets
 * to the attack timer.
 */
#include "forces/character/Character_Range.h"

#include "battle/IngameData.h"
#include "battle/enemies/EnemyBase.h"
#include "engine/core/GameObject.h"
#include "forces/character/CharacterAsset.h"

using DLL_Datatables::eCharacterAttackType;
using engine::Vector3;

namespace {

// Gatling and railgun shooters hold the gun a little left of the target.
constexpr float kGunYawOffset = -5.0f;

}  // namespace

void Character_Range::SetTarget(const Targets& targets) {
    IngameData* battle = IngameData::Instance();
    const bool dia = battle->ingameMode == DLL_Datatables::eDungeonGroupType::DGT_Dia;
    EnemyBase* first = targets.empty() ? nullptr : targets.front().Get();
    if (!first) {
        if (!dia) SetBattleIdle(false);
        return;
    }
    // Leaving before jumpLookAt is written keeps the point a running jump already has.
    if (battle->jState == IngameData::JumpState::Jump) return;
    jumpLookAt = first->transform()->position();
    engine::Transform* t = transform();
    const Vector3 p = t->position();
    // The target's height is replaced by the character's own, so the turn stays level and the
    // model does not tilt.
    const Vector3 aim(jumpLookAt.x, p.y, jumpLookAt.z);
    if (aim.x != p.x || aim.z != p.z) t->LookAt(aim);
    const eCharacterAttackType weapon = CharacterAsset::weaponType;
    if (weapon == eCharacterAttackType::CAT_Gatling || weapon == eCharacterAttackType::CAT_Railgun) {
        const Vector3 e = t->eulerAngles();
        t->SetEulerAngles(Vector3(e.x, e.y + kGunYawOffset, e.z));
    }
    if (dia)
        ForceAttack(targets);
    else
        SetAnimation(AnimationType::Attack, true, nullptr, targets);
}

int32_t Character_Range::NeedFindTagetCount() {
    return timer.Exist(AnimationType::Attack) ? 0 : 1;
}
