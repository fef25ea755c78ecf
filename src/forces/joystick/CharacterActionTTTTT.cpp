/*
 * Steers a character from the pad's axis and reacts to the triggers it touches. Each frame Update
 * turns it first and then moves it along its own forward, unless a portal wait or death holds it
 * still. Trigger contacts either start the portal's coroutine, which sets State until the wait is
 * over, or use up DieHitCount until IsDie is set and the object goes inactive.
 */
#include "forces/joystick/CharacterActionTTTTT.h"

#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "forces/joystick/PlayerController.h"
#include "framework/gamemanager/GameManager.h"

namespace {

// Portals are told apart by name; what they send back is a second portal effect.
constexpr const char* kPortalName = "portal_01_effect";
constexpr const char* kPortalArrival = "portal_03_effect";
constexpr const char* kHitEffect = "death_effect";
constexpr const char* kDeathEffect = "InstantDeath_effect";

bool IsZero(engine::Vector3 v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

}  // namespace

void CharacterActionTTTTT::Awake() {
    StartPos = transform()->position();
}

void CharacterActionTTTTT::Update() {
    if (State == CharacterState::Wait) return;
    UpdateJoystickMove(movSPD);
}

void CharacterActionTTTTT::UpdateJoystickMove(float _MoveSpeed) {
    if (IsDie) return;
    // The turn must come before the move, since the step below goes along the character's own
    // forward direction.
    SetLeaderDirection_Touched();
    PlayerController* pad = JoyPadController.Get();
    if (!pad) return;
    const engine::Vector3 axis = pad->GetAxis();
    engine::Animation* anim = Anim.Get();
    if (axis.x == 0.0f && axis.y == 0.0f) {
        if (anim) anim->Play("Battle_Idle");
        return;
    }
    // The pad's deflection does not scale the step: at speed 5 and a frame of 0.02 seconds it is
    // 0.1 units, however far the knob is pushed.
    transform()->Translate(engine::Vector3::forward() * (_MoveSpeed * engine::Time::deltaTime()),
                           engine::Space::Self);
    if (anim) anim->Play("Run");
}

void CharacterActionTTTTT::SetLeaderDirection_Touched() {
    PlayerController* pad = JoyPadController.Get();
    if (!pad) return;
    const engine::Vector3 axis = pad->GetAxis();
    if (axis.x == 0.0f && axis.y == 0.0f) return;
    const engine::Camera* cam = MainCam.Get();
    const float yaw = cam ? cam->transform()->eulerAngles().y : 0.0f;
    // The pad's y becomes the world's z, so with a camera yaw of 0 a pad axis of (0, 1) faces (0,
    // 0, 1). Only the yaw is used, which keeps the direction level under a tilted camera.
    const engine::Vector3 dir =
        engine::Quaternion::Euler(0.0f, yaw, 0.0f) * engine::Vector3(axis.x, 0.0f, axis.y);
    if (IsZero(dir)) return;
    transform()->SetRotation(engine::Quaternion::LookRotation(dir));
}

void CharacterActionTTTTT::SetMove(engine::Vector3 _TargetPosition) {
    if (!gameObject()->ActiveInHierarchy()) return;
    transform()->Translate(_TargetPosition, engine::Space::Self);
}

void CharacterActionTTTTT::InitDieCount() {
    DieHitCount = kDieHitCount;
    IsDie = false;
    gameObject()->SetActive(true);
}

void CharacterActionTTTTT::ShowEffect(const char* name) {
    GameManager::Instance()->MakeObject(name, transform(), engine::Space::World, kEffectLife, nullptr, true,
                                        LoadType::Effect);
}

void CharacterActionTTTTT::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    if (other->gameObject()->name.find(kPortalName) != std::string::npos) {
        StartCoroutine(CoWaitAction(kPortalWait));
        ShowEffect(kPortalArrival);
        return;
    }
    // Whatever is not named as a portal costs a hit, without a check of its tag. From 5, the
    // fourth contact leaves 1 and returns; the fifth reaches 0 and goes on to the death steps.
    --DieHitCount;
    ShowEffect(kHitEffect);
    if (DieHitCount > 0) return;
    ShowEffect(kDeathEffect);
    gameObject()->SetActive(false);
    IsDie = true;
}

engine::Routine CharacterActionTTTTT::CoWaitAction(float time) {
    // Update returns early in this state, so the pad cannot move the character during the wait.
    State = CharacterState::Wait;
    co_await engine::WaitForSeconds(time);
    State = CharacterState::None;
    transform()->SetPosition(StartPos);
}
