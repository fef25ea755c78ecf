#pragma once
// What the area skills share (the damage area, the black hole, the force area): one hit on whoever is
// inside every tick seconds of scaled time for maxTime seconds, the first two frames after SetTime, and
// then back to the pool. Base is the skill kind the area is built on.
#include "engine/core/Routine.h"

template <typename Base>
class SkillArea : public Base {
  public:
    float maxTickTime = 0.2f;
    float curTickTime = 0.0f;
    float maxTime = 2.0f;
    float curTime = 0.0f;

    // Set-up: the base's, and the per-frame step.
    void Awake() override {
        Base::Awake();
        this->OnUpdateTic = [this](float sec) { UpdateTicDel(sec); };
    }

    // tick seconds between hits, maxT seconds of life; the first hit lands two frames after.
    void SetTime(float maxT, float tick) {
        maxTickTime = tick;
        curTickTime = 0.0f;
        maxTime = maxT;
        this->StartCoroutine(FirstHit());
    }

    // The per-frame step: a hit when the tick is due, then the end of the life.
    void UpdateTicDel(float sec) {
        curTime += sec;
        curTickTime += sec;
        if (curTickTime >= maxTickTime) {
            curTickTime = 0.0f;
            UpdateTic();
        }
        if (curTime >= maxTime) OnAreaTimeUp();
    }

    // One hit on whoever is inside.
    virtual void UpdateTic() = 0;

  protected:
    // The hit effect shown on an enemy: its life in seconds and its height above the ground.
    static constexpr float kHitEffectLife = 0.4f;
    static constexpr float kHitEffectHeight = 1.0f;

    // A new cast's times: 0.2 s ticks for 2 s until SetTime says otherwise.
    void ResetAreaTimes() {
        maxTickTime = 0.2f;
        curTickTime = 0.0f;
        maxTime = 2.0f;
        curTime = 0.0f;
    }

    // The life is over: back to the pool, unless a hit already took the area out of the scene.
    virtual void OnAreaTimeUp() {
        if (this->gameObject()->ActiveInHierarchy()) this->ReturnToPool();
    }

  private:
    engine::Routine FirstHit() {
        co_await engine::NextFrame();
        co_await engine::NextFrame();
        UpdateTic();
    }
};
