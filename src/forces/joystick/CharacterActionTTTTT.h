#pragma once
// A character steered by the on-screen joystick: faces the pad's direction turned by the camera's yaw
// and runs forward while the pad is pushed; counts hits and vanishes after the last one; a portal sends
// it back to where it started after a short wait.
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

namespace engine {
class Animation;
class Camera;
}  // namespace engine
class PlayerController;

class CharacterActionTTTTT : public engine::Component, public engine::ITriggerListener {
  public:
    enum class CharacterState : int32_t { None = 0, Wait = 1 };

    // Hits a character takes before it vanishes.
    static constexpr int kDieHitCount = 5;
    // Life of the effects shown on the character (seconds of game time).
    static constexpr float kEffectLife = 5.0f;
    // The wait after touching a portal.
    static constexpr float kPortalWait = 1.0f;

    // ---- Fields, in declared order (scene references are set before the object activates) -------

    engine::Ref<PlayerController> JoyPadController;
    // Units per second.
    float movSPD = 5.0f;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<engine::Camera> MainCam;
    int DieHitCount = kDieHitCount;
    bool IsDie = false;
    CharacterState State = CharacterState::None;
    engine::Vector3 StartPos;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

    // Turns toward the pad and runs forward by speed times the frame's game time while it is pushed.
    void UpdateJoystickMove(float _MoveSpeed);
    // Hits back to full, alive and shown.
    void InitDieCount();
    // Faces the pad's direction turned by the camera's yaw.
    void SetLeaderDirection_Touched();
    // Moves by the offset in its own space while active.
    void SetMove(engine::Vector3 _TargetPosition);
    // Stands still for `time` seconds of game time, then goes back to its start.
    engine::Routine CoWaitAction(float time);

  private:
    void ShowEffect(const char* name);
};
