#include "framework/helpers/CountDownTimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/helpers/GameUtils.h"

namespace {

// Records finish callbacks by name.
struct Recorder {
    std::vector<std::string> calls;
    OnFinishTimer Note(std::string name) {
        return [this, name](const CountDownTimer::TimerInfo&) { calls.push_back(name); };
    }
};

TEST(CountDownTimer, FinishesWhenElapsedReachesDurationAndLeaves) {
    CountDownTimer timer;
    Recorder r;
    timer.AddTimer(7, 0.9f, r.Note("a"));
    timer.UpdateTic(0.3f);
    timer.UpdateTic(0.3f);
    EXPECT_TRUE(r.calls.empty());
    EXPECT_TRUE(timer.ExistIndex(7));
    timer.UpdateTic(0.3f);  // 0.3 + 0.3 + 0.3 >= 0.9 in float
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(timer.ExistIndex(7));
    EXPECT_TRUE(timer.timers.empty());
    timer.UpdateTic(1.0f);
    EXPECT_EQ(r.calls.size(), 1u);  // never twice

    // A duration of 0 or less finishes at the first tick, even a tick of 0; a missing callback is fine.
    timer.AddTimer(1, 0.0f, r.Note("zero"));
    timer.AddTimer(2, -1.0f, nullptr);
    timer.UpdateTic(0.0f);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a", "zero"}));
    EXPECT_TRUE(timer.timers.empty());
}

TEST(CountDownTimer, SharedIndexAndKeyDefaults) {
    CountDownTimer timer;
    Recorder r;
    timer.AddTimer(5, 1.0f, r.Note("first"));
    timer.AddTimer(5, 2.0f, r.Note("second"));
    timer.AddTimer(AnimationType::Attack, 3.0f, r.Note("kind"));
    timer.UpdateTic(0.5f);
    EXPECT_FLOAT_EQ(timer.RemainTime(5), 0.5f);
    EXPECT_FLOAT_EQ(timer.GetTimerFloatPercent(5), 0.5f);
    EXPECT_FLOAT_EQ(timer.GetDuration(5), 1.0f);
    EXPECT_FLOAT_EQ(timer.timers[1]->elapsedTime, 0.5f);

    // A kind-keyed timer has index 0, an index-keyed one has kind Battle_Idle.
    EXPECT_TRUE(timer.ExistIndex(0));
    EXPECT_TRUE(timer.Exist(AnimationType::Battle_Idle));
    EXPECT_TRUE(timer.Exist(AnimationType::Attack));
    EXPECT_FALSE(timer.Exist(AnimationType::Run));

    timer.Stop(5);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(timer.ExistIndex(5));
    EXPECT_EQ(timer.timers.size(), 1u);
    EXPECT_FALSE(timer.Exist(AnimationType::Battle_Idle));
}

TEST(CountDownTimer, AbsentIndexQueries) {
    CountDownTimer timer;
    timer.AddTimer(1, 2.0f, nullptr);
    timer.AddTimer(2, 0.0f, nullptr);
    struct Case {
        float got, want;
    };
    const Case cases[] = {
        {timer.RemainTime(9), -1.0f}, {timer.GetTimerFloatPercent(9), 1.0f}, {timer.GetDuration(9), 1.0f},
        {timer.RemainTime(1), 2.0f},  {timer.GetTimerFloatPercent(1), 0.0f}, {timer.GetDuration(1), 2.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(CountDownTimer, StopCallsCallbacksStopAllDoesNot) {
    CountDownTimer timer;
    Recorder r;
    timer.AddTimer(1, 5.0f, r.Note("one"));
    timer.AddTimer(2, 5.0f, r.Note("two"));
    timer.AddTimer(1, 5.0f, r.Note("one-again"));
    timer.Stop(3);  // no such index: nothing happens
    EXPECT_TRUE(r.calls.empty());
    EXPECT_EQ(timer.timers.size(), 3u);
    timer.Stop(1);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"one", "one-again"}));
    timer.StopAllTimers();
    EXPECT_EQ(r.calls.size(), 2u);
    EXPECT_TRUE(timer.timers.empty());
}

TEST(CountDownTimer, CallbacksThatAddTimersAreWalkedInTheSameTick) {
    CountDownTimer timer;
    std::vector<std::string> calls;
    // The restart pattern: finishing adds a new timer of the same index, which gets this tick's sec.
    timer.AddTimer(4, 1.0f, [&](const CountDownTimer::TimerInfo& info) {
        calls.push_back("old:" + std::to_string(info.tIdx));
        timer.AddTimer(4, 5.0f, [&](const CountDownTimer::TimerInfo&) { calls.push_back("new"); });
        // A zero-length timer added now also finishes within this walk.
        timer.AddTimer(8, 0.0f, [&](const CountDownTimer::TimerInfo&) { calls.push_back("instant"); });
    });
    timer.AddTimer(6, 1.0f, [&](const CountDownTimer::TimerInfo&) { calls.push_back("six"); });
    timer.UpdateTic(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"old:4", "six", "instant"}));
    ASSERT_EQ(timer.timers.size(), 1u);
    EXPECT_FLOAT_EQ(timer.RemainTime(4), 4.0f);
}

TEST(CountDownTimer, StopInsideACallbackLosesNoTimerOfTheWalk) {
    CountDownTimer timer;
    std::vector<std::string> calls;
    timer.AddTimer(1, 1.0f, [&](const CountDownTimer::TimerInfo&) {
        calls.push_back("a");
        timer.Stop(2);
    });
    timer.AddTimer(2, 9.0f, [&](const CountDownTimer::TimerInfo&) { calls.push_back("b"); });
    // Stopped before the walk reaches it although due in this very tick: its callback runs once.
    timer.AddTimer(2, 1.0f, [&](const CountDownTimer::TimerInfo&) { calls.push_back("b-due"); });
    timer.AddTimer(3, 1.0f, [&](const CountDownTimer::TimerInfo&) { calls.push_back("c"); });
    timer.AddTimer(4, 9.0f, nullptr);
    timer.UpdateTic(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b-due", "c"}));
    ASSERT_EQ(timer.timers.size(), 1u);
    EXPECT_EQ(timer.timers[0]->tIdx, 4);
    EXPECT_FLOAT_EQ(timer.timers[0]->elapsedTime, 1.0f);

    // Clearing the list from a callback ends the walk cleanly.
    timer.AddTimer(5, 0.5f, [&](const CountDownTimer::TimerInfo&) { timer.StopAllTimers(); });
    timer.AddTimer(6, 0.5f, [&](const CountDownTimer::TimerInfo&) { calls.push_back("never"); });
    timer.UpdateTic(10.0f);
    EXPECT_TRUE(timer.timers.empty());
    EXPECT_EQ(calls.size(), 4u);
}

TEST(CountDownTimer, CopyToAppendsIndependentCopies) {
    CountDownTimer source;
    int fired = 0;
    source.AddTimer(GameUtils::ccTimerIdx + 3, 2.0f, [&](const CountDownTimer::TimerInfo&) { ++fired; });
    source.AddTimer(AnimationType::Die, 1.0f, nullptr);
    source.UpdateTic(0.5f);

    CountDownTimer target;
    target.AddTimer(1, 10.0f, nullptr);
    target.CopyTo(source);
    ASSERT_EQ(target.timers.size(), 3u);
    EXPECT_EQ(target.timers[0]->tIdx, 1);
    EXPECT_EQ(target.timers[1]->tIdx, GameUtils::ccTimerIdx + 3);
    EXPECT_FLOAT_EQ(target.timers[1]->elapsedTime, 0.5f);
    EXPECT_EQ(target.timers[2]->aniKind, AnimationType::Die);

    target.UpdateTic(1.5f);  // the copy finishes with the same callback
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(source.RemainTime(GameUtils::ccTimerIdx + 3), 1.5f);  // the source is untouched

    target.CopyTo(target);  // copying a list into itself doubles it once
    EXPECT_EQ(target.timers.size(), 2u);
}

}  // namespace
