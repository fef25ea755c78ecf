/*
 * Moves the object by a fresh random offset each frame until the time measured by Update runs out,
 * then returns it to the position that InitShakeCam recorded. InitShakeCam therefore has to run
 * before the first Shake.
 */
#include "framework/helpers/CameraShake.h"

#include "engine/values/Random.h"

void CameraShake::Awake() {
    _timeAtCurrentFrame = engine::Time::realtimeSinceStartup();
    _timeAtLastFrame = _timeAtCurrentFrame;
}

void CameraShake::Update() {
    _timeAtCurrentFrame = engine::Time::realtimeSinceStartup();
    _fakeDelta = _timeAtCurrentFrame - _timeAtLastFrame;
    _timeAtLastFrame = _timeAtCurrentFrame;
}

void CameraShake::InitShakeCam() {
    _originalPos = transform()->localPosition();
}

void CameraShake::Shake() {
    if (shakeHandle) {
        StopCoroutine(shakeHandle);
        shakeHandle = engine::RoutineHandle();
    }
    shakeHandle = StartCoroutine(ShakeRoutine(_duration, _amount));
}

engine::Routine CameraShake::ShakeRoutine(float duration, float amount) {
    float remaining = duration;
    while (remaining > 0.0f) {
        transform()->SetLocalPosition(_originalPos + engine::Random::Cosmetic().InsideUnitSphere() * amount);
        // _fakeDelta is the real time between the last two Updates: a 0.1 s shake at 0.02 s per
        // frame gets about five offsets.
        remaining -= _fakeDelta;
        co_await engine::NextFrame();
    }
    transform()->SetLocalPosition(_originalPos);
    shakeHandle = engine::RoutineHandle();
}

void CameraShake::OnDisable() {
    shakeHandle = engine::RoutineHandle();
}
