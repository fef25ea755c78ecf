/*
 * Checks how the frame loop turns time scale into deltas and physics steps, how its clocks
 * advance, in what order the phases run, and what a reset keeps. The tests advance the engine by
 * whole frames and then read the clocks or what callbacks recorded. Unless a test switches to the
 * measured clock, a frame lasts 1/60 s, and the expected numbers follow from that.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "testkit/engine/CoreTestUtil.h"
#include "engine/values/DeviceClock.h"
#include "engine/core/Engine.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

class CoreFrameTest : public testkit::EngineFixture {};

// The expected count is scaled time over 0.02 s: 120 frames at scale 0.5 are 2 s unscaled and 1 s
// scaled, so 50 steps.
struct StepCase {
    float scale;
    int frames;
    int expectedSteps;
};

class PhysicsStepTest : public CoreFrameTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PhysicsStepTest, PhysicsStepsOfFixedScaledTimePerFrame) {
    const StepCase& c = GetParam();
    int steps = 0;
    float stepDelta = 0.0f;
    // Runs once for each step and not once a frame; deltaTime read in here is the length of the
    // step, whatever the time scale.
    H().OnPhase(FramePhase::Physics, [&] {
        ++steps;
        stepDelta = Time::deltaTime();
    });
    Time::SetTimeScale(c.scale);
    Frames(c.frames);
    EXPECT_EQ(steps, c.expectedSteps);
    // At scale 0 the handler never ran, and stepDelta still holds its initial 0.
    if (steps > 0) {
        EXPECT_FLOAT_EQ(stepDelta, 0.02f);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, PhysicsStepTest,
                         ::testing::Values(StepCase{0.0f, 60, 0},    // none at scale 0
                                           StepCase{1.0f, 60, 50},   // 1 s of 0.02 s steps
                                           StepCase{3.0f, 60, 150},  // several a frame
                                           StepCase{0.5f, 120, 50}));

TEST_F(CoreFrameTest, ScaleThreeTakesSeveralStepsInOneFrame) {
    Time::SetTimeScale(3.0f);
    int most = 0;
    for (int i = 0; i < 10; ++i) {
        Frame();
        most = std::max(most, Frame::PhysicsStepsThisFrame());
    }
    // A frame at scale 3 covers 0.05 s, or two and a half steps, so single frames vary and the
    // largest count of ten is taken.
    EXPECT_GE(most, 2);
}

TEST_F(CoreFrameTest, TimeScaleSetMidFrameReadsAtOnceAndDeltasFollowNextFrame) {
    class Slower : public Component {
      public:
        float readBack = -1.0f;
        float deltaAfterSet = -1.0f;
        void Update() override {
            // Acts in the second of the two frames run below, so the frame after it is the first
            // to show the new scale in its delta.
            if (Time::frameCount() == 2) {
                Time::SetTimeScale(0.5f);
                readBack = Time::timeScale();
                deltaAfterSet = Time::deltaTime();
            }
        }
    };
    auto* s = GameObject::Create("S")->AddComponent<Slower>();
    Frames(2);
    EXPECT_FLOAT_EQ(s->readBack, 0.5f);
    EXPECT_FLOAT_EQ(s->deltaAfterSet, 1.0f / 60.0f) << "this frame's delta is already fixed";
    Frame();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f / 60.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
    LogCapture quiet;
    // A negative scale is not kept: it reads back as 0.
    Time::SetTimeScale(-2.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(CoreFrameTest, ClocksAdvanceByTheFixedStep) {
    Time::SetTimeScale(2.0f);
    Frames(30);
    EXPECT_EQ(Time::frameCount(), 30);
    // 30 frames of 1/60 s are 0.5 s unscaled, and twice that at scale 2.
    EXPECT_NEAR(Time::unscaledTimeAsDouble(), 0.5, 1e-6);
    EXPECT_NEAR(Time::timeAsDouble(), 1.0, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 0.5, 1e-9);
    // Moves real time on without running a frame: 0.5 + 2 = 2.5.
    Frame::AdvanceRealClock(2.0);
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 2.5, 1e-9);
    DateTime before = DeviceClock::Now();
    Seconds(1.0);
    EXPECT_NEAR(static_cast<double>(DeviceClock::Now().Ticks() - before.Ticks()) / 1e7, 1.0, 1e-5)
        << "the device clock moves with frames";
}

TEST_F(CoreFrameTest, MeasuredClockIsCappedAndResetReturnsToTheFixedStep) {
    Frame::UseRealClock(0.005);
    // Sleeps well past the 0.005 s cap, so the next frame's measured time is sure to be cut.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Frame();
    EXPECT_FALSE(Frame::IsFixedStep());
    EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);
    EXPECT_LE(Time::unscaledDeltaTime(), 0.005f);
    EXPECT_GE(Time::realtimeSinceStartup(), 0.02f) << "real time is not capped";
    Engine::Reset();
    EXPECT_TRUE(Frame::IsFixedStep());
    EXPECT_DOUBLE_EQ(Frame::StepSeconds(), 1.0 / 60.0);
}

TEST_F(CoreFrameTest, PhasesRunInTheFixedOrder) {
    std::vector<std::string> order;
    class Probe : public Component {
      public:
        std::vector<std::string>* order = nullptr;
        void Start() override { order->push_back("Start"); }
        void Update() override { order->push_back("Update"); }
        void LateUpdate() override { order->push_back("LateUpdate"); }
        Routine Loop() {
            while (true) {
                co_await NextFrame();
                order->push_back("Routine");
            }
        }
        void OnDestroy() override { order->push_back("Destroy"); }
    };
    auto* p = GameObject::Create("P")->AddComponent<Probe>();
    // The callbacks write through this pointer, so it must be set before the first frame runs.
    p->order = &order;
    p->StartCoroutine(p->Loop());
    for (FramePhase phase : {FramePhase::AppEvents, FramePhase::Input, FramePhase::Physics,
                             FramePhase::UiInput, FramePhase::UiStep, FramePhase::EndOfFrame}) {
        H().OnPhase(phase, [&order, phase] { order.push_back(std::string(EnumName(phase))); });
    }
    SceneManager::RegisterScene("Probe", [&order] { order.push_back("Scene"); });
    // With no frames of loading, the scene arrives within the one frame this test runs.
    SceneManager::SetLoadFrames(0);
    SceneManager::LoadSceneAsync("Probe");
    // The scene is loaded before the probe's Start, so the probe has to outlive the load to record
    // anything after it.
    DontDestroyOnLoad(p);
    Time::SetTimeScale(1.2f);  // exactly one physics step in the first frame
    // Destruction waits until late in the frame: the probe still gets Start, Update, its routine
    // and LateUpdate before OnDestroy.
    Destroy(p->gameObject());
    Frame();
    // The registered loader holds a reference to the local order, so it must go before the test
    // returns.
    SceneManager::UnregisterScene("Probe");
    EXPECT_EQ(order, (std::vector<std::string>{"AppEvents", "Input", "Scene", "Physics", "UiInput", "Start",
                                               "Update", "Routine", "UiStep", "LateUpdate", "Destroy",
                                               "EndOfFrame"}));
}

TEST_F(CoreFrameTest, HandlersCanBeRemovedAndResetKeepsThem) {
    int calls = 0;
    // The handler refers to a local and outlives a reset, so it has to be removed by its id before
    // the test ends.
    int id = Frame::AddPhaseHandler(FramePhase::UiStep, [&] { ++calls; });
    Frame();
    Engine::Reset();
    Frame();
    // One call before the reset and one after it; had the reset dropped the handler, this would be
    // 1.
    EXPECT_EQ(calls, 2);
    Frame::RemovePhaseHandler(id);
    Frame();
    EXPECT_EQ(calls, 2);
}

}  // namespace
