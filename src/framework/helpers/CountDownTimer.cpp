/*
 * Keeps timers as shared entries in one vector: AddTimer appends, UpdateTic adds time and fires
 * the callbacks of those that are due, Stop fires them early, and the index queries read the first
 * match. A timer that ends is only marked during a walk; the outermost walk erases the marked
 * ones.
 */
#include "framework/helpers/CountDownTimer.h"

#include <algorithm>

CountDownTimer::CountDownTimer(const CountDownTimer& other) {
    CopyTo(other);
}

CountDownTimer& CountDownTimer::operator=(const CountDownTimer& other) {
    // Assignment replaces the list, where CopyTo appends. walkDepth_ is left alone, since it
    // counts walks over this object.
    if (this != &other) {
        std::vector<std::shared_ptr<TimerInfo>> copies;
        copies.reserve(other.timers.size());
        for (const auto& t : other.timers) copies.push_back(std::make_shared<TimerInfo>(*t));
        timers = std::move(copies);
    }
    return *this;
}

void CountDownTimer::AddTimer(int32_t tIdx, float d, OnFinishTimer cb) {
    auto t = std::make_shared<TimerInfo>();
    t->tIdx = tIdx;
    t->duration = d;
    t->del = std::move(cb);
    timers.push_back(std::move(t));
}

// tIdx stays 0 here, so Stop(0) and index queries for 0 match these timers too.
void CountDownTimer::AddTimer(AnimationType cA, float d, OnFinishTimer cb) {
    auto t = std::make_shared<TimerInfo>();
    t->aniKind = cA;
    t->duration = d;
    t->del = std::move(cb);
    timers.push_back(std::move(t));
}

void CountDownTimer::UpdateTic(float sec) {
    ++walkDepth_;
    // By position, reading the length each step: callbacks may append.
    for (size_t i = 0; i < timers.size(); ++i) {
        // A callback may call StopAllTimers; this handle keeps the timer alive and the size test
        // then ends the loop.
        const std::shared_ptr<TimerInfo> t = timers[i];
        // Stopped earlier in this walk by a callback; it is already done.
        if (t->isFinished) continue;
        // With a duration of 1.0 and steps of 0.4 the timer ends on the third step at 1.2; the
        // extra 0.2 is not carried over.
        t->elapsedTime += sec;
        if (t->elapsedTime >= t->duration) {
            // Marked before the call, so a nested UpdateTic or Stop skips it and the callback runs
            // once.
            t->isFinished = true;
            if (t->del) t->del(*t);
        }
    }
    if (--walkDepth_ == 0) RemoveFinished();
}

void CountDownTimer::Stop(int32_t tIdx) {
    ++walkDepth_;
    for (size_t i = 0; i < timers.size(); ++i) {
        const std::shared_ptr<TimerInfo> t = timers[i];
        if (t->tIdx != tIdx || t->isFinished) continue;
        t->isFinished = true;
        if (t->del) t->del(*t);
    }
    if (--walkDepth_ == 0) RemoveFinished();
}

void CountDownTimer::StopAllTimers() {
    timers.clear();
}

bool CountDownTimer::Exist(AnimationType cA) const {
    return std::any_of(timers.begin(), timers.end(), [&](const auto& t) { return t->aniKind == cA; });
}

bool CountDownTimer::ExistIndex(int32_t tIdx) const {
    return FirstByIndex(tIdx) != nullptr;
}

float CountDownTimer::RemainTime(int32_t tIdx) const {
    const TimerInfo* t = FirstByIndex(tIdx);
    // Inside the finish callback this can be below zero, as in 1.0 - 1.2 = -0.2.
    return t ? t->duration - t->elapsedTime : -1.0f;
}

float CountDownTimer::GetTimerFloatPercent(int32_t tIdx) const {
    const TimerInfo* t = FirstByIndex(tIdx);
    if (!t) return 1.0f;
    // A zero-length timer is already at its end (rather than 0 / 0).
    return t->duration > 0.0f ? t->elapsedTime / t->duration : 1.0f;
}

float CountDownTimer::GetDuration(int32_t tIdx) const {
    const TimerInfo* t = FirstByIndex(tIdx);
    return t ? t->duration : 1.0f;
}

void CountDownTimer::CopyTo(const CountDownTimer& T) {
    // Copy first: T may be this list.
    std::vector<std::shared_ptr<TimerInfo>> copies;
    copies.reserve(T.timers.size());
    for (const auto& t : T.timers) copies.push_back(std::make_shared<TimerInfo>(*t));
    for (auto& c : copies) timers.push_back(std::move(c));
}

const CountDownTimer::TimerInfo* CountDownTimer::FirstByIndex(int32_t tIdx) const {
    // A marked timer is still found until the outermost walk ends.
    for (const auto& t : timers)
        if (t->tIdx == tIdx) return t.get();
    return nullptr;
}

void CountDownTimer::RemoveFinished() {
    std::erase_if(timers, [](const auto& t) { return t->isFinished; });
}
