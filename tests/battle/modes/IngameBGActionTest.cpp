/*
 * Checks a map background that scrolls along x while the battle runs and wraps every 45 units.
 * Make sets the shared IngameData to the Start state, calls Init and then, if asked, switches to
 * reverse; the tests run engine frames and read the local position. State, time scale and
 * multiplier are changed in turn on a single object in the second test, so each step goes on from
 * where the last one left it.
 */
#include "battle/modes/IngameBGAction.h"

#include <gtest/gtest.h>

#include "battle/IngameData.h"
#include "testkit/framework/GameManagerTestFixture.h"

namespace {

class IngameBGActionTest : public GameManagerFixture {
  protected:
    IngameBGAction* Make(float speed, bool reverse) {
        // Scrolling needs this state; under WaitStart or End the position would not change.
        IngameData::Instance()->ingameState = InGameState::Start;
        auto* bg = engine::GameObject::Create("Map")->AddComponent<IngameBGAction>();
        bg->transform()->SetLocalPosition({3.0f, 1.0f, 2.0f});
        bg->Init(speed);
        if (reverse) bg->SetReverseMode();
        return bg;
    }
};

TEST_F(IngameBGActionTest, InitKeepsHeightAndDepthAndTheScrollLoopsOver45Units) {
    struct Case {
        bool reverse;
        int frames;
        // Moved from where Init left it, before the loop.
        float moved;
    };
    // Speed 30 at 1/60 s: 60 frames move 30 units, 120 frames 60 (one wrap).
    for (const Case c :
         {Case{false, 60, 30.0f}, Case{false, 120, 60.0f}, Case{true, 60, -30.0f}, Case{true, 120, -60.0f}}) {
        SCOPED_TRACE(testing::Message() << "reverse " << c.reverse << " frames " << c.frames);
        IngameBGAction* bg = Make(30.0f, c.reverse);
        // Read after Init and the reverse switch, so the expectation starts from the x they chose.
        const float x0 = bg->transform()->localPosition().x;
        if (c.reverse) {
            EXPECT_FLOAT_EQ(x0, 45.0f);
        }
        EXPECT_FLOAT_EQ(bg->transform()->localPosition().y, 1.0f);
        EXPECT_FLOAT_EQ(bg->transform()->localPosition().z, 2.0f);
        engine::Frame::RunFrames(c.frames);
        // In reverse, 120 frames give 45 - 60 = -15, which wraps to 30.
        float expected = x0 + c.moved;
        while (expected >= 45.0f) expected -= 45.0f;
        while (expected <= 0.0f) expected += 45.0f;
        EXPECT_NEAR(bg->transform()->localPosition().x, expected, 1e-3f);
        engine::DestroyImmediate(bg->gameObject());
    }
}

TEST_F(IngameBGActionTest, ItStandsStillWhilePausedWaitingOrEndedAndFollowsItsMultiplier) {
    IngameBGAction* bg = Make(6.0f, false);
    IngameData& battle = *IngameData::Instance();
    bg->transform()->SetLocalPosition({0.0f, 1.0f, 2.0f});
    for (InGameState state : {InGameState::WaitStart, InGameState::End}) {
        battle.ingameState = state;
        engine::Frame::RunFrames(30);
        EXPECT_FLOAT_EQ(bg->transform()->localPosition().x, 0.0f);
    }
    battle.ingameState = InGameState::Start;
    engine::Time::SetTimeScale(0.0f);
    engine::Frame::RunFrames(30);
    EXPECT_FLOAT_EQ(bg->transform()->localPosition().x, 0.0f);
    engine::Time::SetTimeScale(1.0f);
    bg->SetMultipleVal(2.0f);
    engine::Frame::RunFrames(60);
    // 6 units a second times the multiplier 2, for one second from x = 0.
    EXPECT_NEAR(bg->transform()->localPosition().x, 12.0f, 1e-3f);
}

}  // namespace
