#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

class CoreElapsedWaitTest : public testkit::EngineFixture {};

using Lines = std::vector<std::string>;

// Timers and tickers of several hosts writing into one log, with frames counted from a start.
class Timed : public Component {
  public:
    Lines* log = nullptr;
    std::string id;
    int startFrame = 0;
    RoutineHandle timer;
    int inPlace = 0;

    void Mark(const std::string& what) {
        log->push_back(id + " " + what + " @" + std::to_string(Time::frameCount() - startFrame));
    }
    // The counting loop a body would write for itself.
    Routine LoopTimer(float seconds) {
        float elapsed = 0.0f;
        while (true) {
            co_await NextFrame();
            if (Time::timeScale() > 0.0f) elapsed += Time::deltaTime();
            if (elapsed >= seconds) break;
        }
        Mark("loop ends");
    }
    Routine Timer(float seconds) {
        co_await WaitForElapsed(seconds);
        timer = RoutineHandle();
        Mark("ends");
    }
    Routine Ticker(int count) {
        for (int i = 0; i < count; ++i) {
            co_await NextFrame();
            Mark("tick");
        }
    }
    Routine Watch(RoutineHandle other, std::string what) {
        co_await WaitForRoutine(other);
        Mark("saw " + what + " end");
    }
    // Either restarts the timer in place or stops it and starts the body again.
    void Restart(float seconds, bool tryInPlace) {
        if (tryInPlace && timer) {
            if (RoutineHandle again = RestartElapsedWait(this, timer, seconds)) {
                timer = again;
                ++inPlace;
                return;
            }
        }
        if (timer) StopCoroutine(timer);
        timer = StartCoroutine(Timer(seconds));
    }
};

Timed* MakeTimed(Lines* log, const std::string& id) {
    auto* t = GameObject::Create(id)->AddComponent<Timed>();
    t->log = log;
    t->id = id;
    t->startFrame = Time::frameCount();
    return t;
}

// The engine's count must end in the very frame the body's own loop would, at every time scale,
// including the scale changing mid-count and the odd targets (0, negative, NaN).
TEST_F(CoreElapsedWaitTest, EndsInTheFrameTheBodysOwnCountingLoopWould) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float targets[] = {0.0f,        -1.0f, 0.01f, 1.0f / 60.0f, 0.1f, 0.2f,
                             1.0f / 3.0f, 0.5f,  0.7f,  1.25f,        nan};
    Lines loopLog, waitLog;
    std::vector<Timed*> loops, waits;
    for (size_t i = 0; i < std::size(targets); ++i) {
        loops.push_back(MakeTimed(&loopLog, std::to_string(i)));
        waits.push_back(MakeTimed(&waitLog, std::to_string(i)));
        loops.back()->StartCoroutine(loops.back()->LoopTimer(targets[i]));
        waits.back()->StartCoroutine(waits.back()->Timer(targets[i]));
    }
    // Time scales, switched every few frames: frozen, slow, fast, back to normal.
    const float scales[] = {1.0f, 0.0f, 0.35f, 2.0f, 0.0f, 1.0f, 3.0f, 1.0f};
    for (int f = 0; f < 160; ++f) {
        Time::SetTimeScale(scales[(f / 7) % std::size(scales)]);
        Frame();
    }
    for (std::string& line : loopLog) line.replace(line.find("loop ends"), 9, "ends");
    EXPECT_EQ(waitLog, loopLog);
    EXPECT_EQ(waitLog.size(), std::size(targets) - 1) << "all but the NaN target end";
}

// Restarting in place must be indistinguishable from stopping and starting afresh: the same ends in
// the same frames and in the same order among other hosts' routines, restarts from updates and from
// inside the routine phase (before and after the restarted routine's old place), old handles awaited.
TEST_F(CoreElapsedWaitTest, RestartInPlaceKeepsTheOrderOfAStopAndAFreshStart) {
    class Driver : public Component {
      public:
        std::vector<Timed*> timers;
        bool inPlace = false;
        int startFrame = 0;
        // Restarts due this frame, from the update or from the routine phase.
        void RestartDue(int phase) {
            const int f = Time::frameCount() - startFrame;
            const float seconds[] = {0.05f, 0.1f, 1.0f / 30.0f, 0.2f, 0.0f};
            for (size_t k = 0; k < timers.size(); ++k)
                if ((f * 7 + static_cast<int>(k) * 3 + phase) % 5 == 0)
                    timers[k]->Restart(seconds[(static_cast<size_t>(f) + k) % std::size(seconds)], inPlace);
        }
        void Update() override { RestartDue(0); }
        Routine FromRoutinePhase() {
            while (true) {
                co_await NextFrame();
                RestartDue(1);
            }
        }
    };
    const auto run = [&](bool inPlace, int* restartedInPlace) {
        Lines log;
        std::vector<Timed*> timers;
        std::vector<GameObject*> made;
        auto* driver = GameObject::Create("Driver")->AddComponent<Driver>();
        driver->inPlace = inPlace;
        driver->startFrame = Time::frameCount();
        made.push_back(driver->gameObject());
        for (int k = 0; k < 6; ++k) {
            Timed* t = MakeTimed(&log, "timer" + std::to_string(k));
            Timed* ticker = MakeTimed(&log, "ticker" + std::to_string(k));
            made.push_back(t->gameObject());
            made.push_back(ticker->gameObject());
            t->timer = t->StartCoroutine(t->Timer(0.1f + 0.02f * static_cast<float>(k)));
            ticker->StartCoroutine(ticker->Ticker(40));
            timers.push_back(t);
            // The driver's routine stands among the timers, so some restart before their old place.
            if (k == 2) driver->StartCoroutine(driver->FromRoutinePhase());
        }
        driver->timers = timers;
        for (int f = 0; f < 50; ++f) {
            // An old handle awaited now and then: it must end in the frame its restart stopped it.
            if (f % 9 == 4)
                timers[static_cast<size_t>(f) % timers.size()]->StartCoroutine(
                    timers[static_cast<size_t>(f) % timers.size()]->Watch(
                        timers[static_cast<size_t>(f) % timers.size()]->timer, "timer@" + std::to_string(f)));
            Time::SetTimeScale(f >= 20 && f < 26 ? 0.0f : (f >= 35 ? 2.0f : 1.0f));
            Frame();
        }
        *restartedInPlace = 0;
        for (Timed* t : timers) *restartedInPlace += t->inPlace;
        for (GameObject* go : made) DestroyImmediate(go);
        Time::SetTimeScale(1.0f);
        Frames(2);
        return log;
    };
    int freshInPlace = 0, inPlaceCount = 0;
    const Lines fresh = run(false, &freshInPlace);
    const Lines restarted = run(true, &inPlaceCount);
    EXPECT_EQ(freshInPlace, 0);
    EXPECT_GT(inPlaceCount, 40) << "the in-place path must actually be taken";
    ASSERT_EQ(restarted.size(), fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) ASSERT_EQ(restarted[i], fresh[i]) << "line " << i;
    int ends = 0, watched = 0;
    for (const std::string& line : fresh) {
        ends += line.find(" ends ") != std::string::npos;
        watched += line.find(" saw ") != std::string::npos;
    }
    EXPECT_GT(ends, 10);
    EXPECT_GT(watched, 2);
}

// Where a restart would not be the same as a stop and a fresh start, nothing changes and the caller
// is told so by an empty handle.
TEST_F(CoreElapsedWaitTest, RestartRefusesWhatIsNotAPlainElapsedWaitOfThatHost) {
    class Other : public Component {
      public:
        Lines log;
        Routine NextFrames() {
            while (true) co_await NextFrame();
        }
        Routine Child() { co_await WaitForElapsed(0.5f); }
        Routine Parent() {
            co_await Child();
            log.push_back("parent ends");
        }
    };
    Lines log;
    Timed* a = MakeTimed(&log, "a");
    Timed* b = MakeTimed(&log, "b");
    auto* other = a->gameObject()->AddComponent<Other>();
    a->timer = a->StartCoroutine(a->Timer(0.5f));
    const RoutineHandle ticking = other->StartCoroutine(other->NextFrames());
    const RoutineHandle nested = other->StartCoroutine(other->Parent());
    RoutineHandle stopped = b->StartCoroutine(b->Timer(0.5f));
    b->StopCoroutine(stopped);
    Frame();
    EXPECT_FALSE(RestartElapsedWait(b, a->timer, 1.0f)) << "another host's routine";
    EXPECT_FALSE(RestartElapsedWait(other, ticking, 1.0f)) << "a routine waiting a frame";
    EXPECT_FALSE(RestartElapsedWait(other, nested, 1.0f)) << "a wait inside a child routine";
    EXPECT_FALSE(RestartElapsedWait(b, stopped, 1.0f)) << "a stopped routine";
    EXPECT_FALSE(RestartElapsedWait(b, RoutineHandle(), 1.0f)) << "no routine";
    // Untouched: a's timer ends at 0.5 s as first armed, the nested wait likewise.
    Seconds(0.55);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(other->log, (Lines{"parent ends"}));
    EXPECT_FALSE(a->timer);
    // A restart's old place still waiting for its release when the world goes down.
    a->timer = a->StartCoroutine(a->Timer(1.0f));
    EXPECT_TRUE(RestartElapsedWait(a, a->timer, 2.0f));
}

// Restarts empty their old places until the next release: awaiting an old handle then ends at once,
// while a routine standing behind the emptied places is still found and waited for.
TEST_F(CoreElapsedWaitTest, AfterRestartsOldHandlesEndAndLaterRoutinesAreStillFound) {
    Lines log;
    std::vector<Timed*> timers;
    for (int k = 0; k < 4; ++k) {
        timers.push_back(MakeTimed(&log, "t" + std::to_string(k)));
        timers.back()->timer = timers.back()->StartCoroutine(timers.back()->Timer(1.0f));
    }
    Timed* late = MakeTimed(&log, "late");
    late->timer = late->StartCoroutine(late->Timer(0.2f));
    Frame();
    const RoutineHandle old = timers[2]->timer;
    for (Timed* t : timers) t->Restart(1.0f, true);
    for (Timed* t : timers) ASSERT_EQ(t->inPlace, 1);
    Timed* watcher = MakeTimed(&log, "w");
    watcher->StartCoroutine(watcher->Watch(old, "old"));
    watcher->StartCoroutine(watcher->Watch(late->timer, "late"));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("w saw old end", 0), 0u) << log[0];
    Seconds(0.3);
    ASSERT_EQ(log.size(), 3u) << "the restarted timers still run";
    EXPECT_EQ(log[1].rfind("late ends", 0), 0u) << log[1];
    EXPECT_EQ(log[2].rfind("w saw late end", 0), 0u) << log[2];
}

}  // namespace
