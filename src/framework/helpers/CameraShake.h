#pragma once
// Shakes the battle camera around its resting place. It counts real time, so a shake started while the
// game is paused still completes.
#include "engine/core/Engine.h"

class CameraShake : public engine::Component {
  public:
    float _duration = 0.1f;
    float _amount = 0.2f;
    engine::Vector3 _originalPos;
    float _timeAtCurrentFrame = 0.0f;
    float _timeAtLastFrame = 0.0f;
    float _fakeDelta = 0.0f;

    // The camera's current local position becomes the resting place.
    void InitShakeCam();
    // Restarts the shake with the current duration and amount.
    void Shake();
    bool IsShaking() const { return static_cast<bool>(shakeHandle); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    engine::Routine ShakeRoutine(float duration, float amount);
    engine::RoutineHandle shakeHandle;
};
