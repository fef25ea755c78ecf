/*
 * Drives coroutines hosted by components and checks in which frame each step runs, and what ends a
 * routine. Host's routines append lines such as "tick@3" to its event list, so a whole schedule
 * can be compared as a list of strings. A test starts routines between frames, steps the engine
 * with Frame or Frames, then reads the list. Later tests cover stopping, exceptions, the release
 * of coroutine frames and the reuse of handles.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "testkit/Harness.h"
#include "testkit/engine/CoreTestUtil.h"

using namespace engine;

namespace {

class CoreRoutineTest : public testkit::EngineFixture {};

// A host whose routines report the frame they ran in.
class Host : public Component {
  public:
    std::vector<std::string> events;
    int updates = 0;

    void Update() override { ++updates; }

    // The frame number is read when the step runs, so a step that resumes a frame early or late
    // changes the text and fails the list comparison.
    void Mark(const std::string& what) { events.push_back(what + "@" + std::to_string(Time::frameCount())); }

    // Gives count + 1 events when left to finish: "begin" during the start itself, then one "tick"
    // in each following frame.
    Routine NextFrames(int count) {
        Mark("begin");
        for (int i = 0; i < count; ++i) {
            co_await NextFrame();
            Mark("tick");
        }
    }
    Routine Scaled(float seconds) {
        Mark("begin");
        co_await WaitForSeconds(seconds);
        Mark("end");
    }
    Routine Realtime(float seconds) {
        Mark("begin");
        co_await WaitForSecondsRealtime(seconds);
        Mark("end");
    }
    // The predicate holds a Ref and tests it first, so a destroyed host makes the condition false
    // instead of being read through a stale pointer.
    Routine Until(Ref<Host> self, int targetUpdates) {
        co_await WaitUntil([self, targetUpdates] { return self && self->updates >= targetUpdates; });
        Mark("until");
    }
    Routine Child(int frames) {
        Mark("child");
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        Mark("child-end");
    }
    // Awaits the child routine directly, without starting it through StartCoroutine;
    // AwaitingAStartedRoutineByHandle covers the other way, which resumes at a different time.
    Routine Parent() {
        Mark("parent");
        co_await Child(2);
        Mark("parent-end");
    }
    // Stopping from inside does not unwind the body: it runs on to its next co_await and is not
    // resumed from there, so "never" must stay out of the list.
    Routine StopSelfThenWait() {
        Mark("begin");
        co_await NextFrame();
        StopAllCoroutines();
        Mark("after-stop");
        co_await NextFrame();
        Mark("never");
    }
    Routine DeactivateSelf() {
        co_await NextFrame();
        gameObject()->SetActive(false);
        Mark("after-deactivate");
        co_await NextFrame();
        Mark("never");
    }
    Routine DestroySelf() {
        co_await NextFrame();
        DestroyImmediate(gameObject());
        Mark("after-destroy");
        co_await NextFrame();
        Mark("never");
    }
};

Host* MakeHost() {
    return GameObject::Create("Host")->AddComponent<Host>();
}

using Lines = std::vector<std::string>;

TEST_F(CoreRoutineTest, BodyRunsAtOnceAndNextFrameNeverResumesInTheStartingFrame) {
    // Moves the start to frame 2, so the expected numbers show the real frame count and not just
    // an offset from zero.
    Frames(2);
    Host* h = MakeHost();
    h->StartCoroutine(h->NextFrames(2));
    EXPECT_EQ(h->events, (Lines{"begin@2"}));
    Frame();
    Frame();
    // One frame more than the routine has ticks, to show that it adds nothing once it has ended.
    Frame();
    EXPECT_EQ(h->events, (Lines{"begin@2", "tick@3", "tick@4"}));
}

// Outer resumes in frame 1 and starts the second routine from there. Its "begin" runs at once, but
// its tick must wait for frame 2 even though the routines of frame 1 are still being run.
TEST_F(CoreRoutineTest, RoutineStartedInsideTheRoutinePhaseStillWaitsAFrame) {
    class Starter : public Component {
      public:
        Host* host = nullptr;
        Routine Outer() {
            co_await NextFrame();
            host->StartCoroutine(host->NextFrames(1));
        }
    };
    Host* h = MakeHost();
    auto* s = h->gameObject()->AddComponent<Starter>();
    s->host = h;
    s->StartCoroutine(s->Outer());
    Frame();
    EXPECT_EQ(h->events, (Lines{"begin@1"}));
    Frame();
    EXPECT_EQ(h->events, (Lines{"begin@1", "tick@2"}));
}

struct ScaleCase {
    float scale;
    float seconds;
    // Frames after the starting frame until the wait ends, or -1 for never (within 200 frames).
    int scaledFrames;
    // Same count for the unscaled wait, which must not change with scale.
    int realFrames;
};

class RoutineScaleTest : public CoreRoutineTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(RoutineScaleTest, ScaledWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    const ScaleCase& c = GetParam();
    Time::SetTimeScale(c.scale);
    Frame();  // deltas pick the scale up from the next frame
    // Both routines write "end", so each gets its own host to keep the two lists apart.
    Host* scaled = MakeHost();
    Host* real = MakeHost();
    scaled->StartCoroutine(scaled->Scaled(c.seconds));
    real->StartCoroutine(real->Realtime(c.seconds));
    int start = Time::frameCount();
    Frames(200);
    // Finds the first entry that starts with "end@" and turns its frame number into a distance
    // from the start. With start 1, "end@61" gives 60; a list without such an entry gives -1.
    auto endFrame = [start](const Host* h) {
        for (const auto& e : h->events)
            if (e.rfind("end@", 0) == 0) return std::stoi(e.substr(4)) - start;
        return -1;
    };
    EXPECT_EQ(endFrame(scaled), c.scaledFrames) << "scale " << c.scale << ", " << c.seconds << " s";
    EXPECT_EQ(endFrame(real), c.realFrames) << "scale " << c.scale << ", " << c.seconds << " s";
}

// The expected counts follow from 60 frames to a second: at scale 3 each frame adds 0.05 s of
// scaled time, so 1 s takes 20 frames, while the real wait still takes 60.
INSTANTIATE_TEST_SUITE_P(Scales, RoutineScaleTest,
                         ::testing::Values(ScaleCase{1.0f, 1.0f, 60, 60},   // the first frame reaching 1 s
                                           ScaleCase{1.0f, 0.0f, 1, 1},     // a zero wait still takes a frame
                                           ScaleCase{0.0f, 0.5f, -1, 30},   // frozen at scale 0
                                           ScaleCase{0.0f, 0.0f, 1, 1},     // zero: due at once, next frame
                                           ScaleCase{3.0f, 1.0f, 20, 60},   // three times as fast
                                           ScaleCase{3.0f, 0.01f, 1, 1}));  // shorter than a frame

TEST_F(CoreRoutineTest, UpdatesRunAtTimeScaleZero) {
    Time::SetTimeScale(0.0f);
    Host* h = MakeHost();
    Frames(3);
    EXPECT_EQ(h->updates, 3);
}

TEST_F(CoreRoutineTest, WaitUntilIsTestedOnceAFrameAfterTheUpdates) {
    Host* h = MakeHost();
    h->StartCoroutine(h->Until(h, 3));
    // Two updates are still short of the target of 3, so the predicate has been false each time.
    Frames(2);
    EXPECT_TRUE(h->events.empty());
    Frame();
    EXPECT_EQ(h->events, (Lines{"until@3"})) << "the third update ran before the routine phase";
}

// The child waits out frames 1 and 2, and the parent goes on in the very frame the child ends,
// with no extra frame between them. The third frame shows that nothing follows.
TEST_F(CoreRoutineTest, AwaitingAChildRoutineResumesTheParentWhenItEnds) {
    Host* h = MakeHost();
    h->StartCoroutine(h->Parent());
    EXPECT_EQ(h->events, (Lines{"parent@0", "child@0"}));
    Frames(3);
    EXPECT_EQ(h->events, (Lines{"parent@0", "child@0", "child-end@2", "parent-end@2"}));
}

TEST_F(CoreRoutineTest, AwaitingAStartedRoutineByHandle) {
    class Waiter : public Component {
      public:
        Host* host = nullptr;
        Routine Run() {
            // Waiting on a handle costs a frame more than awaiting the routine itself: the last
            // tick is in frame 2 and the waiter resumes in frame 3.
            co_await host->StartCoroutine(host->NextFrames(2));
            host->Mark("waited");
        }
    };
    Host* h = MakeHost();
    auto* w = h->gameObject()->AddComponent<Waiter>();
    w->host = h;
    w->StartCoroutine(w->Run());
    Frames(4);
    EXPECT_EQ(h->events, (Lines{"begin@0", "tick@1", "tick@2", "waited@3"}));
}

// Not even "begin" is recorded, although a body otherwise runs during the start. The empty handle
// reports the refusal, and activating the object later does not bring the routine back.
TEST_F(CoreRoutineTest, RoutineOnAnInactiveHostRunsNothing) {
    Host* h = MakeHost();
    h->gameObject()->SetActive(false);
    LogCapture capture;
    RoutineHandle handle = h->StartCoroutine(h->NextFrames(1));
    EXPECT_FALSE(handle);
    h->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_TRUE(h->events.empty());
}

TEST_F(CoreRoutineTest, DeactivationStopsRoutinesButComponentDisableDoesNot) {
    Host* h = MakeHost();
    h->StartCoroutine(h->NextFrames(100));
    Frame();
    h->SetEnabled(false);
    Frame();
    // The three events are the begin and the ticks of frames 1 and 2, the second tick coming after
    // the component was disabled.
    EXPECT_EQ(h->events.size(), 3u) << "disabling the component keeps its routines";
    h->gameObject()->SetActive(false);
    h->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_EQ(h->events.size(), 3u) << "deactivation ended them for good";
}

TEST_F(CoreRoutineTest, StopCoroutineByHandleAndStopAll) {
    Host* h = MakeHost();
    RoutineHandle a = h->StartCoroutine(h->NextFrames(100));
    h->StartCoroutine(h->NextFrames(100));
    Frame();
    h->StopCoroutine(a);
    Frame();
    EXPECT_EQ(h->events.size(), 5u);  // two begins, two ticks, then one tick
    h->StopAllCoroutines();
    Frames(2);
    EXPECT_EQ(h->events.size(), 5u);
}

TEST_F(CoreRoutineTest, RoutineThatStopsDeactivatesOrDestroysItsHostFinishesItsStepSafely) {
    Host* a = MakeHost();
    Host* b = MakeHost();
    Host* c = MakeHost();
    // The raw pointer cannot show that the object is gone, but the Ref tests false after the
    // destruction.
    Ref<Host> cref = c;
    a->StartCoroutine(a->StopSelfThenWait());
    b->StartCoroutine(b->DeactivateSelf());
    c->StartCoroutine(c->DestroySelf());
    // All three hosts act in frame 1; the further frames would let a "never" step show up if one
    // of the routines were resumed.
    Frames(3);
    EXPECT_EQ(a->events, (Lines{"begin@0", "after-stop@1"}));
    EXPECT_EQ(b->events, (Lines{"after-deactivate@1"}));
    EXPECT_FALSE(cref);
}

TEST_F(CoreRoutineTest, DestroyedHostEndsItsRoutines) {
    Host* h = MakeHost();
    Host* watcher = MakeHost();
    Ref<Host> ref = h;
    h->StartCoroutine(h->NextFrames(100));
    Destroy(h->gameObject());
    Frames(3);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(watcher->events.empty());
}

TEST_F(CoreRoutineTest, ExceptionInABodyStopsOnlyThatRoutine) {
    class Thrower : public Component {
      public:
        // Reaches 3 only if the counting routine also runs in frame 1, the frame in which the
        // other one throws.
        int after = 0;
        Routine Run() {
            co_await NextFrame();
            throw std::runtime_error("boom");
        }
        Routine Count() {
            while (true) {
                co_await NextFrame();
                ++after;
            }
        }
    };
    auto* t = GameObject::Create("T")->AddComponent<Thrower>();
    LogCapture capture;
    t->StartCoroutine(t->Run());
    t->StartCoroutine(t->Count());
    Frames(3);
    EXPECT_TRUE(capture.Contains("Routine stopped by an exception: boom"));
    EXPECT_EQ(t->after, 3);
}

// Sets its flag when the frame holding it is destroyed.
struct FrameGuard {
    bool* released;
    // Writes through the pointer, so the flag has to outlive the coroutine frame that holds the
    // guard.
    ~FrameGuard() { *released = true; }
};

class GuardedHost : public Component {
  public:
    Routine Forever(bool* released) {
        // A local of a coroutine lives in its frame. As the loop below never ends, only destroying
        // the suspended frame can run this destructor.
        FrameGuard guard{released};
        while (true) co_await NextFrame();
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("child");
    }
    Routine AwaitsAThrower(bool* released) {
        FrameGuard guard{released};
        // If the child's exception failed to end this routine, the loop after it would keep the
        // frame alive and the flag would stay false.
        co_await Throws();
        while (true) co_await NextFrame();
    }
};

// Stopped routines hold their frames until the frame's release: every way of stopping must reach it,
// or the frame and what it holds live on.
TEST_F(CoreRoutineTest, EveryStoppedRoutineReleasesItsFrameWithinTheNextFrame) {
    const struct {
        const char* how;
        bool viaChild;
        std::function<void(GuardedHost*, RoutineHandle)> stop;
    } cases[] = {
        {"by its handle", false, [](GuardedHost* h, RoutineHandle r) { h->StopCoroutine(r); }},
        {"with all of its host's", false, [](GuardedHost* h, RoutineHandle) { h->StopAllCoroutines(); }},
        {"by its host's deactivation", false,
         [](GuardedHost* h, RoutineHandle) { h->gameObject()->SetActive(false); }},
        {"by an exception in the child it awaits", true, [](GuardedHost*, RoutineHandle) {}},
    };
    for (const auto& c : cases) {
        bool released = false;
        auto* h = GameObject::Create("Guarded")->AddComponent<GuardedHost>();
        LogCapture capture;
        RoutineHandle r =
            h->StartCoroutine(c.viaChild ? h->AwaitsAThrower(&released) : h->Forever(&released));
        ASSERT_TRUE(r) << c.how;
        // Brings the routines past their first wait; in the child case the exception is thrown
        // during this frame, which is why its stop function is empty.
        Frame();
        c.stop(h, r);
        Frame();
        EXPECT_TRUE(released) << c.how;
    }
}

// A released routine's record serves the next start; the old handle must not reach the new routine.
TEST_F(CoreRoutineTest, HandleOfAnEndedRoutineNeverReachesALaterOne) {
    Host* h = MakeHost();
    RoutineHandle old = h->StartCoroutine(h->NextFrames(100));
    h->StopCoroutine(old);
    // Gives the stopped routine the frame in which it is released, so that the next start can take
    // over its record.
    Frame();
    RoutineHandle next = h->StartCoroutine(h->NextFrames(2));
    EXPECT_NE(next, old);
    // Must have no effect: the ticks of frames 2 and 3 show that the new routine ran to its end.
    h->StopCoroutine(old);
    Frames(3);
    EXPECT_EQ(h->events, (Lines{"begin@0", "begin@1", "tick@2", "tick@3"}));
}

}  // namespace
