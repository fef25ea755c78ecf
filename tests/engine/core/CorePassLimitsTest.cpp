/*
 * Runs into the engine's per-frame and per-call limits on purpose, using components whose
 * callbacks create more of the work being processed. Each test exceeds one limit by a margin
 * derived from its constant, then checks how much was done, what happened to the rest and that one
 * warning was logged. The chain components count in static members, which outlive a test, so the
 * fixture resets the counters before each one. The last test does the same for measured frame time
 * and physics steps.
 */
#include "engine/core/PassLimits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

// Counts warnings that begin with the limit's name, such as "Start passes limit reached". The name
// is turned into a std::string because a string_view cannot be joined to a literal with +.
int LimitWarnings(const LogCapture& log, std::string_view limit) {
    int n = 0;
    for (const LogEntry& e : log.Entries())
        if (e.level == LogLevel::Warning && e.text.starts_with(std::string(limit) + " limit reached")) ++n;
    return n;
}

// Each Start makes the next link of a chain, so starts feed the start phase that runs them.
class StartChain : public Component {
  public:
    static inline int started = 0;
    static inline int length = 0;
    void Start() override {
        // The count goes up before the comparison, so link number n makes a successor while n is
        // below length. Exactly length links start in total.
        if (++started < length) GameObject::Create("Link")->AddComponent<StartChain>();
    }
};

// Each destruction queues the next one, so destroys feed the deferred-destroy pass.
class DestroyChain : public Component {
  public:
    // Handles and not pointers, so a test can still ask about a link after it has been destroyed.
    static inline std::vector<Ref<GameObject>> links;
    static inline int destroyed = 0;
    int index = 0;
    void OnDestroy() override {
        ++destroyed;
        // The last link finds no successor and ends the chain.
        if (index + 1 < static_cast<int>(links.size())) engine::Destroy(links[index + 1].Get());
    }
};

// Each destruction adds a child to the dying tree (up to a bound), as a careless OnDestroy might.
class Sprouter : public Component {
  public:
    static inline std::vector<Ref<GameObject>> sprouts;
    static inline int callbacks = 0;
    void OnDestroy() override {
        ++callbacks;
        // Keeps the growth finite. The bound may not be lower than kMaxDestroyTreePasses, or it
        // would end the growth before the engine's limit does.
        if (sprouts.size() < 40) {
            GameObject* child = GameObject::Create("Sprout", transform());
            sprouts.emplace_back(child);
            child->AddComponent<Sprouter>();
        }
    }
};

// Each destruction at a scene unload makes a new root of the old scene (up to a bound).
class RootMaker : public Component {
  public:
    static inline int made = 0;
    static inline int bound = 0;
    void OnDestroy() override {
        // The counter goes up on every callback, even when no root is made any more, so it gives
        // the number of destructions and not of new objects.
        if (made++ < bound) GameObject::Create("Made")->AddComponent<RootMaker>();
    }
};

class CorePassLimitsTest : public testkit::EngineFixture {
  protected:
    // The chain length and the root bound are not reset here. Tests that use them set them before
    // the first object is created.
    void SetUp() override {
        EngineFixture::SetUp();
        StartChain::started = 0;
        DestroyChain::links.clear();
        DestroyChain::destroyed = 0;
        Sprouter::sprouts.clear();
        Sprouter::callbacks = 0;
        RootMaker::made = 0;
    }
};

TEST_F(CorePassLimitsTest, StartsBeyondTheLimitWaitForTheNextFrameAndAreReportedOnce) {
    // Two full frames of passes plus 10 links, so the limit is hit in two frames running and the
    // third starts the last 10. Two hits with one warning show that the report is not repeated.
    StartChain::length = 2 * kMaxStartPasses + 10;
    LogCapture log;
    GameObject::Create("Link")->AddComponent<StartChain>();
    Frame();
    EXPECT_EQ(StartChain::started, kMaxStartPasses);
    Frame();
    EXPECT_EQ(StartChain::started, 2 * kMaxStartPasses);
    Frame();
    EXPECT_EQ(StartChain::started, StartChain::length) << "every link starts in the end";
    EXPECT_EQ(LimitWarnings(log, "Start passes"), 1) << "a limit hit frame after frame is reported once";
}

TEST_F(CorePassLimitsTest, DestroysBeyondTheLimitWaitForTheNextFrame) {
    // Five links more than one frame can handle. Only the first is queued by the test, and each
    // OnDestroy queues the next, so every link costs a pass of its own.
    const int length = kMaxDeferredDestroyPasses + 5;
    for (int i = 0; i < length; ++i) {
        GameObject* go = GameObject::Create("Link" + std::to_string(i));
        go->AddComponent<DestroyChain>()->index = i;
        DestroyChain::links.emplace_back(go);
    }
    LogCapture log;
    engine::Destroy(DestroyChain::links[0].Get());
    Frame();
    EXPECT_EQ(DestroyChain::destroyed, kMaxDeferredDestroyPasses);
    EXPECT_TRUE(DestroyChain::links.back()) << "the rest is still there";
    EXPECT_EQ(LimitWarnings(log, "Deferred destroy passes"), 1);
    Frame();
    EXPECT_EQ(DestroyChain::destroyed, length);
    EXPECT_FALSE(DestroyChain::links.back());
}

TEST_F(CorePassLimitsTest, ObjectsAddedToADyingTreeAfterTheLastPassDieWithItSilently) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Sprouter>();
    LogCapture log;
    DestroyImmediate(root);
    EXPECT_EQ(Sprouter::callbacks, kMaxDestroyTreePasses) << "one generation of callbacks per pass";
    // The root's callback makes the first sprout, and each later pass makes one more. The sprout
    // from the last pass is counted here but gets no callback.
    ASSERT_EQ(Sprouter::sprouts.size(), static_cast<size_t>(kMaxDestroyTreePasses));
    for (const Ref<GameObject>& sprout : Sprouter::sprouts)
        EXPECT_FALSE(sprout) << "none outlives its parent";
    EXPECT_EQ(LimitWarnings(log, "Destroy passes"), 1);
    Frames(2);
    EXPECT_EQ(GameObject::Find("Sprout"), nullptr);
    EXPECT_EQ(Sprouter::callbacks, kMaxDestroyTreePasses) << "the dropped ones never run a callback";
}

TEST_F(CorePassLimitsTest, RootsMadeAfterTheLastUnloadPassStayAndAreReported) {
    // Two above the limit, so the chain is still growing when the engine stops making passes.
    RootMaker::bound = kMaxSceneUnloadPasses + 2;
    SceneManager::RegisterScene("PassLimitsOld",
                                [] { GameObject::Create("Old")->AddComponent<RootMaker>(); });
    SceneManager::RegisterScene("PassLimitsNew", [] { GameObject::Create("New"); });
    ASSERT_TRUE(H().LoadScene("PassLimitsOld"));
    LogCapture log;
    ASSERT_TRUE(H().LoadScene("PassLimitsNew"));
    EXPECT_EQ(RootMaker::made, kMaxSceneUnloadPasses);
    EXPECT_NE(GameObject::Find("Made"), nullptr) << "a root made in the last pass stays";
    EXPECT_NE(GameObject::Find("New"), nullptr);
    EXPECT_EQ(LimitWarnings(log, "Scene unload passes"), 1);
    // The leftover root still has its component. With a bound of 0 its OnDestroy makes no further
    // roots when it is destroyed later.
    RootMaker::bound = 0;
}

TEST_F(CorePassLimitsTest, AMeasuredFrameCutsItsTimeAndItsStepsAndSaysSo) {
    // Before :: the lookup ignores functions, so this names the engine's Frame and not the
    // fixture's helper called below.
    Frame::UseRealClock(0.05);
    Frame::SetMaxPhysicsSteps(1);
    LogCapture log;
    // sleep_for waits at least the time given, so the measured frame is longer than the 0.05
    // second cap even on a slow machine. The capped time still holds more than one physics step,
    // so both limits are hit in a single frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(70));
    Frame();
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.05f);
    EXPECT_EQ(Frame::PhysicsStepsThisFrame(), 1);
    EXPECT_EQ(LimitWarnings(log, "Frame time"), 1);
    EXPECT_EQ(LimitWarnings(log, "Physics steps"), 1);
}

}  // namespace
