// CharacterBase, part three: the jump (an impulse under gravity, landing at the anchor's height) and the
// end-of-battle pose.
#include "forces/character/CharacterBase.h"

#include "battle/IngameData.h"
#include "battle/modes/IngameModeBase.h"
#include "data/constants/GameConst.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "forces/character/BoosterParts.h"

using engine::Vector3;

namespace {

// The jump starts just above the anchor, so the landing test does not end it at once.
constexpr float kJumpLift = 0.01f;
// The aim point straight ahead at a jump.
constexpr float kJumpLookAhead = 8.0f;
// Spin in degrees per second per unit of jumpSpeed.
constexpr float kJumpSpinRate = 100.0f;

}  // namespace

void CharacterBase::SetJump() {
    // A second call in the air would add another impulse and restart the jump clock, so it is
    // ignored until ResetJump has cleared the state.
    if (IngameData::Instance()->jState != IngameData::JumpState::Jump) Jump();
}

void CharacterBase::Jump() {
    IngameData* battle = IngameData::Instance();
    RemoveBulletStarterChild();
    SetAnimation(AnimationType::Jump, true);
    engine::Transform* t = transform();
    jumpLookAt = t->position() + t->forward() * kJumpLookAhead;
    engine::Rigidbody* body = rb.Get();
    if (body) {
        // A kinematic body does not react to forces, so it has to be released before the impulse
        // is added.
        body->isKinematic = false;
        body->useGravity = true;
    }
    battle->jState = IngameData::JumpState::Jump;
    if (BoosterParts* booster = parts.Get()) booster->SetActiveBooster(true);
    t->SetPosition(t->position() + t->up() * kJumpLift);
    const float mul = DLL_Datatables::GameConst::Jump_Multiple_Value;
    if (body) {
        body->AddForce(t->up() * jumpForce * mul, engine::ForceMode::Impulse);
        body->WakeUp();
    }
    curJumpTimeSec = 0.0f;
    // Time to the top of the jump, as launch speed over gravity: a force of 5, a multiplier of 2
    // and a gravity of 10 give 1 second. It takes the impulse as the speed, which holds for a mass
    // of 1.
    harfJumpTimeSec = t->up().y * jumpForce * mul / kJumpGravity;
}

void CharacterBase::UpdateJump() {
    IngameData* battle = IngameData::Existing();
    if (!battle || battle->jState != IngameData::JumpState::Jump) return;
    const float dt = engine::Time::deltaTime();
    curJumpTimeSec += dt;
    engine::Transform* t = transform();
    // The character spins only on the way up; a jumpSpeed of 3 turns it 300 degrees per second.
    if (curJumpTimeSec < harfJumpTimeSec)
        t->Rotate(Vector3::up(), jumpSpeed * kJumpSpinRate * dt, engine::Space::World);
    IngameModeBase* mode = battle->IngameController.Get();
    engine::Transform* anchor = mode ? mode->characterTrans.Get() : nullptr;
    // Without an anchor the landing height is 0, right below the character.
    const Vector3 ground = anchor ? anchor->position() : Vector3(t->position().x, 0.0f, t->position().z);
    if (t->position().y > ground.y) return;
    // Physics is switched off before the character is placed, so no leftover speed carries it away
    // from the landing point. Only its heading is kept; any tilt is dropped.
    ResetJump();
    t->SetPosition(ground);
    t->SetEulerAngles(Vector3(0.0f, t->eulerAngles().y, 0.0f));
}

// Also called by GameEnd with no jump running, and it copes with a missing battle or body.
void CharacterBase::ResetJump() {
    if (IngameData* battle = IngameData::Existing()) battle->jState = IngameData::JumpState::None;
    if (engine::Rigidbody* body = rb.Get()) {
        body->Sleep();
        body->isKinematic = true;
        body->useGravity = false;
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
    }
}

void CharacterBase::GameEnd(bool isWin) {
    ResetJump();
    RemoveBulletStarterChild();
    const bool dia = IngameData::Instance()->ingameMode == DLL_Datatables::eDungeonGroupType::DGT_Dia;
    if (isWin) {
        if (dia)
            if (BoosterParts* booster = parts.Get()) booster->SetActiveBooster(false);
        SetAnimation(AnimationType::Idle, true);
        return;
    }
    // Only a defeat stops the coroutines; a win has returned by now. In the DGT_Dia mode a defeat
    // plays no death clip.
    StopAllCo();
    if (!dia) SetAnimation(AnimationType::Die, true);
}
