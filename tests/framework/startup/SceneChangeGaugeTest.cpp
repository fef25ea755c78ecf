// The loading gauge: its fill and end run on the wall clock, whatever the time scale, and the owner's
// callback runs once the gauge has completed and paused.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/startup/LoadingPrefab.h"
#include "framework/startup/StarholdBoot.h"
#include "testkit/Harness.h"

namespace {

class SceneChangeGaugeTest : public testkit::EngineFixture {
  protected:
    void SetUp() override {
        testkit::EngineFixture::SetUp();
        StarholdBoot::Register();
    }
    // Returns a plain pointer to the gauge that GameManager keeps in LoadSceneObj. It is valid
    // only while the gauge lives, so a test that outlasts the gauge holds a Ref instead.
    LoadingPrefab* MakeGauge() {
        GameManager::Instance()->LoadingScene();
        return GameManager::Instance()->LoadSceneObj.Get();
    }
    static float Bar(LoadingPrefab* g) { return g->Progress->value(); }
};

TEST_F(SceneChangeGaugeTest, StartGaugeJumpsThenTakesThePreviousTarget) {
    LoadingPrefab* gauge = MakeGauge();
    ASSERT_NE(gauge, nullptr);
    EXPECT_FALSE(gauge->ProgressValue->gameObject()->activeSelf());
    gauge->StartGauge(0.1f, 0.2f);
    EXPECT_FLOAT_EQ(gauge->CurValue, 0.1f);
    EXPECT_FLOAT_EQ(gauge->DestValue, 0.2f);
    // The same arguments again, but the bar now starts at 0.2, the target of the first call, and
    // ignores the 0.1 passed in.
    gauge->StartGauge(0.1f, 0.2f);
    EXPECT_FLOAT_EQ(gauge->CurValue, 0.2f);
    // The target never goes down; a full value ends the fill at once.
    gauge->StartGauge(0.0f, 0.05f);
    EXPECT_FLOAT_EQ(gauge->DestValue, 0.2f);
    gauge->StartGauge(1.0f, 0.5f);
    EXPECT_FLOAT_EQ(gauge->CurValue, 1.0f);
    EXPECT_FLOAT_EQ(gauge->DestValue, 1.0f);
    EXPECT_FALSE(gauge->CoGauge);
}

TEST_F(SceneChangeGaugeTest, FillRunsInRealTimeEvenAtTimeScaleZero) {
    engine::Time::SetTimeScale(0.0f);
    LoadingPrefab* gauge = MakeGauge();
    gauge->StartGauge(0.0f, 0.4f);
    Seconds(0.1);
    // Half of the way to 0.4 after 0.1 seconds; the fill takes about 0.2 seconds, so the next wait
    // carries it past the end and its coroutine is gone.
    EXPECT_NEAR(Bar(gauge), 0.2f, 0.03f);
    EXPECT_TRUE(gauge->ProgressValue->gameObject()->activeSelf());
    Seconds(0.15);
    EXPECT_FLOAT_EQ(Bar(gauge), 0.4f);
    EXPECT_FALSE(gauge->CoGauge);
    // The label shows whole percent, 0.4 as "40".
    EXPECT_EQ(gauge->ProgressValue->text(), "40");
}

TEST_F(SceneChangeGaugeTest, CallbackRunsAfterTheEndPauseWhateverTheTimeScale) {
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        MakeGauge();
        engine::Ref<LoadingPrefab> gauge = GameManager::Instance()->LoadSceneObj;
        // Negative until the callback runs, since a real time span cannot be.
        double calledAt = -1.0;
        const double start = engine::Time::realtimeSinceStartupAsDouble();
        GameManager::Instance()->DestroyLoadScene(
            [&] { calledAt = engine::Time::realtimeSinceStartupAsDouble() - start; });
        // Loading counts as over at once, although the gauge is still on screen and the callback
        // has yet to run.
        EXPECT_FALSE(GameManager::Instance()->IsLoading());
        ASSERT_TRUE(H().RunUntil([&] { return calledAt >= 0.0; }, 120));
        EXPECT_GE(calledAt, 0.31 - 1e-9);
        // Time moves in frames, so the callback may come up to one frame after 0.31 seconds; the
        // 1e-9 only absorbs rounding.
        EXPECT_LE(calledAt, 0.31 + 1.0 / 60.0 + 1e-9);
        EXPECT_FLOAT_EQ(gauge->Progress->value(), 1.0f);
        // The gauge is still there and full when the callback runs, and is destroyed within the
        // next two frames.
        Frames(2);
        EXPECT_FALSE(gauge);
    }
}

TEST_F(SceneChangeGaugeTest, DestroyWithoutGaugeRunsNothing) {
    bool called = false;
    GameManager::Instance()->DestroyLoadScene([&] { called = true; });
    // Waits well past the usual end pause, so a callback that was merely delayed would show up.
    Seconds(1.0);
    EXPECT_FALSE(called);
}

TEST_F(SceneChangeGaugeTest, GaugeSurvivesTheLoadAndStaysWithoutAnOwnerCall) {
    // A scene with no code that calls DestroyLoadScene, so nothing ends the gauge after the load.
    engine::SceneManager::RegisterScene("Empty", [] { engine::GameObject::Create("Nothing"); });
    GameManager::Instance()->StartSceneChange("Empty");
    ASSERT_TRUE(H().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Empty"; }, 60));
    Seconds(2.0);
    ASSERT_TRUE(GameManager::Instance()->IsLoading());
    LoadingPrefab* gauge = GameManager::Instance()->LoadSceneObj.Get();
    // The target has moved beyond 0.2 but stops at 0.4 or below: the load alone never fills the
    // bar.
    EXPECT_GT(gauge->DestValue, 0.2f);
    EXPECT_LE(gauge->DestValue, 0.4f);
}

}  // namespace
