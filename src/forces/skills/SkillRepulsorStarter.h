#pragma once
// The repulsor's starter: anchors turned by its animation, each carrying a laser; its end takes the
// lasers back, and a different repulsor skill taken while it stands ends it at once.
#include <cstdint>
#include <vector>

#include "engine/animation/Animation.h"
#include "framework/gamemanager/GameNotification.h"

class ObjectPoolReturn;
class PickSkillInfo;

class SkillRepulsorStarter : public GameNotification {
  public:
    std::vector<engine::Ref<engine::Transform>> posList;
    engine::Ref<ObjectPoolReturn> oPR;
    engine::Ref<engine::Animation> ani;
    float multipleSpd = 1.0f;
    // The special row's index that started it; its cool-down stops when it is replaced.
    int32_t skillIdx = -1;

    // Set-up: registers with the hub and finds the pool handle.
    void Awake() override;
    // Deactivation: every anchor's objects return to their pools, last first.
    void OnDisable() override;
    void OnUpdatePickSkill(PickSkillInfo& pickSkill) override;
    // Plays the first clip at multipleSpd.
    void StartAnimation();
    void SetMultipleSpeed(float spd) { multipleSpd = spd; }
    void SetSkillIdx(int32_t sIdx) { skillIdx = sIdx; }
};
