#pragma once
// A companion of the main character: follows its anchor on the character and, when told, flies one
// circle around the point where it stood.
#include "engine/core/Engine.h"

class SubObject : public engine::Component {
  public:
    // Its anchor on the character.
    engine::Ref<engine::Transform> parentTrans;
    engine::Ref<engine::Transform> towerTrans;
    float speed = 2.0f;
    float rotationDistance = 4.0f;
    float rotationMaxSec = 0.0f;
    float rotationCurSec = 0.0f;
    // Degrees about the vertical axis.
    float angle = 0.0f;
    bool isRotate = false;
    engine::Vector3 rotationStartPos;

    // Closer than this to its anchor it stops following.
    static constexpr float kFollowDistance = 0.1f;

    void Init(engine::Transform* towerT, engine::Transform* parentT);
    // Follows the anchor, or flies the circle while one runs.
    virtual void UpdateTic(float sec);
    // One circle of radius dist in t seconds around the current position; following resumes after.
    void ForcedRotation(float t, float dist);

    void RemapRefs(const engine::CloneMap& map) override;
};
