#pragma once
// The diamond dungeon's mode: the character chases a running diamond robot over a scrolling background.
// The battle waits until the robot's spawn show ends; its time limit and three timed steps (the
// robot's pace, the chase's speed-ups) count only while it runs.
#include "battle/modes/IngameBGAction.h"
#include "battle/modes/IngameModeBase.h"

class IngameMode_Daily_Dia : public IngameModeBase {
  public:
    // The steps' times: 0.5 s after the start, then T - 20 s and T - 10 s of a time limit T.
    static constexpr float kFirstStepTime = 0.5f;
    static constexpr float kSecondStepBeforeEnd = 20.0f;
    static constexpr float kThirdStepBeforeEnd = 10.0f;

    // Scene objects: the intact diamond and its broken effect.
    engine::Ref<engine::GameObject> diaObj;
    engine::Ref<engine::GameObject> diaBrokenEff;

    void Init() override;
    void OnDiaDungeonSpawnAnimationEnd() override;
    void UpdateIngame() override;

    // The background scroll made at set-up, or none.
    IngameBGAction* BGAction() const { return bgAction_.Get(); }

  private:
    void SetBGMultiple(float val);
    void OnTimeOver();

    engine::Ref<IngameBGAction> bgAction_;
};
