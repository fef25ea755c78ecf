/*
 * Drives the frame loop and holds the one Clock record that Time, Frame and AppEvents read and
 * write. Step first settles how long the frame lasted, from the fixed step or the measured clock,
 * and updates the times from it. It then runs the phase handlers and the World's passes in order,
 * spending scaled time on physics in fixed steps. The inFrame flag is up for the whole of Step:
 * meanwhile app events are queued, removed handlers are only marked, and a nested Step is refused.
 */
#include "engine/core/Frame.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/core/PassLimits.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Debug.h"
#include "engine/values/DeviceClock.h"

namespace engine {

namespace {

using SteadyClock = std::chrono::steady_clock;

struct Handler {
    int id;
    FramePhase phase;
    std::function<void()> fn;
    // Marks a handler removed during a frame; the entry itself stays until the frame ends, so the
    // indices RunPhase is using remain valid.
    bool removed;
};

struct Clock {
    bool fixed = true;
    double step = 1.0 / 60.0;
    double maxStep = kMaxFrameSeconds;
    double fakeReal = 0.0;
    SteadyClock::time_point realStart = SteadyClock::now();
    SteadyClock::time_point lastFrame = SteadyClock::now();

    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double frameReal = 0.0;
    int frameCount = 0;
    float timeScale = 1.0f;

    double fixedTime = 0.0;
    // Scaled time not yet spent on physics steps. What is left after a frame carries over to the
    // next.
    double accumulator = 0.0;
    bool inFixed = false;
    int physicsSteps = 0;
    int maxPhysicsSteps = kMaxPhysicsSteps;
    bool inFrame = false;

    std::vector<Handler> handlers;
    int nextHandlerId = 1;
    std::vector<std::function<void()>> queuedEvents;
};

Clock& C() {
    static Clock c;
    return c;
}

double RealNow() {
    Clock& c = C();
    // In fixed mode real time is the sum of the steps taken plus whatever AdvanceRealClock added,
    // so it does not depend on the machine.
    if (c.fixed) return c.fakeReal;
    return std::chrono::duration<double>(SteadyClock::now() - c.realStart).count();
}

void RunPhase(FramePhase phase) {
    Clock& c = C();
    // The count is taken up front, so a handler added while this phase runs is first called the
    // next time the phase comes round.
    const size_t n = c.handlers.size();
    for (size_t i = 0; i < n; ++i) {
        if (c.handlers[i].removed || c.handlers[i].phase != phase) continue;
        // A copy: the handler may add handlers and so move the list.
        std::function<void()> fn = c.handlers[i].fn;
        // A standard exception is logged and the remaining handlers still run.
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Exception in a ") + std::string(EnumName(phase)) +
                            " handler: " + e.what());
        }
    }
}

void DeliverOrQueue(std::function<void()> event) {
    if (C().inFrame)
        C().queuedEvents.push_back(std::move(event));
    else
        event();
}

}  // namespace

namespace detail {

double FrameScaledTime() {
    return C().time;
}
double FrameRealTime() {
    return RealNow();
}

void ResetClocks() {
    Clock& c = C();
    // Handlers outlive the reset, and so does the id counter, so that a new handler cannot get the
    // id of a kept one. Everything else returns to its default, including the clock mode, the time
    // scale and the step limit, and queued events are dropped.
    std::vector<Handler> handlers = std::move(c.handlers);
    int nextId = c.nextHandlerId;
    c = Clock();
    std::erase_if(handlers, [](const Handler& h) { return h.removed; });
    c.handlers = std::move(handlers);
    c.nextHandlerId = nextId;
}

}  // namespace detail

// ---------------------------------------------------------------- Time

float Time::deltaTime() {
    // Inside a physics step the fixed step is reported, so the same code can integrate correctly
    // in either place; time() switches to the fixed time likewise.
    return C().inFixed ? fixedDeltaTime() : C().deltaTime;
}
float Time::unscaledDeltaTime() {
    return C().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(C().inFixed ? C().fixedTime : C().time);
}
double Time::timeAsDouble() {
    return C().inFixed ? C().fixedTime : C().time;
}
float Time::unscaledTime() {
    return static_cast<float>(C().unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return C().unscaledTime;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(RealNow());
}
double Time::realtimeSinceStartupAsDouble() {
    return RealNow();
}
int Time::frameCount() {
    return C().frameCount;
}
float Time::timeScale() {
    return C().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Negative, infinite and NaN scales all become 0, which stops scaled time and with it the
    // physics steps.
    C().timeScale = (std::isfinite(scale) && scale > 0.0f) ? scale : 0.0f;
}
float Time::fixedTime() {
    return static_cast<float>(C().fixedTime);
}
bool Time::inFixedTimeStep() {
    return C().inFixed;
}

// ---------------------------------------------------------------- Frame

int Frame::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
    Clock& c = C();
    int id = c.nextHandlerId++;
    c.handlers.push_back({id, phase, std::move(handler), false});
    return id;
}

void Frame::RemovePhaseHandler(int id) {
    Clock& c = C();
    for (auto& h : c.handlers)
        if (h.id == id) h.removed = true;
    // Inside a frame the entry is only marked: RunPhase skips it from now on and Step erases it at
    // the end.
    if (!c.inFrame) std::erase_if(c.handlers, [](const Handler& h) { return h.removed; });
}

void Frame::Step() {
    Clock& c = C();
    if (c.inFrame) {
        Debug::LogError("Frame::Step inside a frame is ignored");
        return;
    }
    c.inFrame = true;

    double dt;
    if (c.fixed) {
        dt = c.step;
        c.fakeReal += c.step;
    } else {
        auto now = SteadyClock::now();
        dt = std::chrono::duration<double>(now - c.lastFrame).count();
        // Moved on by the full measured time, before the cap, so that time cut from a long frame
        // is not counted again in the next.
        c.lastFrame = now;
        if (dt > c.maxStep)
            detail::ReportLimit("Frame time",
                                fmt::format("a {:.3f} s frame counted as {:.3f} s", dt, c.maxStep));
        dt = std::clamp(dt, 0.0, c.maxStep);
    }
    ++c.frameCount;
    c.unscaledDeltaTime = static_cast<float>(dt);
    c.deltaTime = c.unscaledDeltaTime * c.timeScale;
    c.time += static_cast<double>(c.deltaTime);
    c.unscaledTime += static_cast<double>(c.unscaledDeltaTime);
    c.frameReal = RealNow();
    DeviceClock::Advance(dt);

    // App events, back key and queued touches.
    std::vector<std::function<void()>> events;
    // Taken out of the queue first, because an event sent by one of these events is queued again
    // and must wait for the next frame rather than grow the list being walked.
    events.swap(c.queuedEvents);
    for (auto& e : events) e();
    RunPhase(FramePhase::AppEvents);
    RunPhase(FramePhase::Input);

    detail::RunSceneActivation();

    c.accumulator += static_cast<double>(c.deltaTime);
    c.physicsSteps = 0;
    const double fixedStep = Time::fixedDeltaTime();
    // The small tolerance keeps rounding from delaying a step that is due. With 1/60 s frames and
    // a 0.02 s step, the first frame takes no step and the next five take one each; the sixth
    // lands right on the boundary.
    while (c.accumulator + 1e-9 >= fixedStep) {
        // Only a measured clock can stall; a fixed-step run keeps every step so it stays a pure function.
        if (!c.fixed && c.physicsSteps >= c.maxPhysicsSteps) {
            // Only whole steps are dropped: with 0.05 s left and a 0.02 s step, 0.04 s goes and
            // 0.01 s stays for the next frame.
            const double dropped = c.accumulator - std::fmod(c.accumulator, fixedStep);
            detail::ReportLimit(
                "Physics steps",
                fmt::format("{} steps taken, {:.3f} s of physics time dropped", c.physicsSteps, dropped));
            c.accumulator = std::fmod(c.accumulator, fixedStep);
            break;
        }
        c.accumulator -= fixedStep;
        c.fixedTime += fixedStep;
        ++c.physicsSteps;
        c.inFixed = true;
        RunPhase(FramePhase::Physics);
        c.inFixed = false;
    }
    // A step taken within the tolerance can leave a tiny negative remainder.
    if (c.accumulator < 0.0) c.accumulator = 0.0;

    RunPhase(FramePhase::UiInput);
    detail::World::RunStartPhase();
    detail::World::RunUpdates();
    detail::World::ResumeRoutines();
    RunPhase(FramePhase::UiStep);
    detail::World::RunLateUpdates();
    detail::World::RunDeferredDestroys();
    detail::World::ReleaseDead();
    detail::World::ReleaseFinishedRoutines();
    RunPhase(FramePhase::EndOfFrame);

    std::erase_if(c.handlers, [](const Handler& h) { return h.removed; });
    c.inFrame = false;
}

void Frame::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Step();
}

void Frame::RunSeconds(double seconds) {
    // The tolerance avoids an extra frame when the sum falls just short of the end. At the default
    // step, 0.5 s takes 30 frames.
    double end = C().unscaledTime + seconds - 1e-9;
    do {
        Step();
    } while (C().unscaledTime < end);
}

void Frame::UseFixedStep(double seconds) {
    Clock& c = C();
    c.fixed = true;
    c.step = seconds > 0.0 ? seconds : 1.0 / 60.0;
}

void Frame::UseRealClock(double maxStep) {
    Clock& c = C();
    if (c.fixed) {
        // Real time carries on from where the fake clock stood.
        c.realStart = SteadyClock::now() - std::chrono::duration_cast<SteadyClock::duration>(
                                               std::chrono::duration<double>(c.fakeReal));
    }
    c.fixed = false;
    c.maxStep = maxStep > 0.0 ? maxStep : kMaxFrameSeconds;
    // Measuring starts here, so time spent before the switch does not count toward the first
    // frame.
    c.lastFrame = SteadyClock::now();
}

bool Frame::IsFixedStep() {
    return C().fixed;
}
double Frame::StepSeconds() {
    return C().step;
}

void Frame::AdvanceRealClock(double seconds) {
    // Moves real time only; scaled and unscaled time and the frame count stay as they are. On the
    // measured clock the call does nothing.
    if (C().fixed) C().fakeReal += seconds;
}

bool Frame::InFrame() {
    return C().inFrame;
}
int Frame::PhysicsStepsThisFrame() {
    return C().physicsSteps;
}
void Frame::SetMaxPhysicsSteps(int steps) {
    C().maxPhysicsSteps = std::max(1, steps);
}

// ---------------------------------------------------------------- AppEvents

void AppEvents::SendPause(bool paused) {
    DeliverOrQueue(
        [paused] { detail::World::SendAppEvent([paused](Component* c) { c->OnApplicationPause(paused); }); });
}

void AppEvents::SendFocus(bool focused) {
    DeliverOrQueue([focused] {
        detail::World::SendAppEvent([focused](Component* c) { c->OnApplicationFocus(focused); });
    });
}

void AppEvents::SendQuit() {
    DeliverOrQueue([] { detail::World::SendAppEvent([](Component* c) { c->OnApplicationQuit(); }); });
}

}  // namespace engine
