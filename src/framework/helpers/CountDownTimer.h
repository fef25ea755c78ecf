#pragma once
// The battle's small timer list: each owner keeps one and advances it from its own per-frame tick.
// A timer is keyed by an integer index or by an animation kind, runs up to its duration and then calls
// its finish callback once.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/AnimationType.h"

class CountDownTimer {
  public:
    struct TimerInfo;
    // The finish callback; it receives the timer that finished (or was stopped).
    using OnFinishTimer = std::function<void(const TimerInfo&)>;

    // One countdown.
    struct TimerInfo {
        int32_t tIdx = 0;                                    // 0 for a timer made by kind
        AnimationType aniKind = AnimationType::Battle_Idle;  // Battle_Idle for a timer made by index
        float duration = 0.0f;
        float elapsedTime = 0.0f;
        bool isFinished = false;
        OnFinishTimer del;
    };

    // In the order added. Shared handles keep a timer alive while its own callback runs, even when the
    // callback adds timers and the list grows.
    std::vector<std::shared_ptr<TimerInfo>> timers;

    CountDownTimer() = default;
    // Copies are deep: the copy's timers run on their own.
    CountDownTimer(const CountDownTimer& other);
    CountDownTimer& operator=(const CountDownTimer& other);
    CountDownTimer(CountDownTimer&&) = default;
    CountDownTimer& operator=(CountDownTimer&&) = default;

    // Keys need not be unique; nothing checks for an existing timer with the same key.
    void AddTimer(int32_t tIdx, float d, OnFinishTimer cb);
    void AddTimer(AnimationType cA, float d, OnFinishTimer cb);

    // Advances every timer by sec. Timers added by a callback during the walk are visited in the same
    // walk; finished timers leave the list when the walk ends.
    void UpdateTic(float sec);
    // Ends every timer with this index as if it had finished: its callback runs, then it leaves.
    void Stop(int32_t tIdx);
    // Removes every timer without calling any callback.
    void StopAllTimers();

    bool Exist(AnimationType cA) const;
    bool ExistIndex(int32_t tIdx) const;
    // Of the first timer with the index: duration - elapsed, or -1 when there is none.
    float RemainTime(int32_t tIdx) const;
    // Of the first timer with the index: elapsed / duration (1 for a duration of 0 or less), or 1 when
    // there is none.
    float GetTimerFloatPercent(int32_t tIdx) const;
    // Of the first timer with the index, or 1 when there is none.
    float GetDuration(int32_t tIdx) const;
    // Appends a copy of each of T's timers (same callbacks) in T's order; this list's own timers stay.
    void CopyTo(const CountDownTimer& T);

  private:
    const TimerInfo* FirstByIndex(int32_t tIdx) const;
    void RemoveFinished();

    // Walks in progress (a callback may tick or stop the same list); removal waits for the outermost,
    // so no walk loses its place.
    int walkDepth_ = 0;
};

using OnFinishTimer = CountDownTimer::OnFinishTimer;
