// The polled input: fingers with their phases, the mouse, held keys and the key axes, taken once per
// frame from what was fed before it, so that no press is lost between two frames.
#include "engine/platform/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "testkit/Harness.h"

using namespace engine;

namespace {

// "id:Phase@x,y" per finger, in polled order.
std::string Fingers() {
    std::string out;
    for (const Touch& t : Input::touches()) {
        if (!out.empty()) out += " ";
        out += std::to_string(t.fingerId) + ":" + EnumName(t.phase) + "@" +
               std::to_string(int(t.position.x)) + "," + std::to_string(int(t.position.y));
    }
    return out;
}

}  // namespace

class InputPolledTest : public testkit::EngineFixture {};

TEST_F(InputPolledTest, FingersShowEveryPhaseForAFrameAndLeaveTheFrameAfterTheyLift) {
    // What is fed before each frame, and what that frame polls.
    struct Step {
        std::vector<TouchEvent> feed;
        std::string want;
    };
    const Step steps[] = {
        {{{0, TouchPhase::Began, {10, 20}}}, "0:Began@10,20"},
        {{}, "0:Stationary@10,20"},
        {{{0, TouchPhase::Moved, {15, 20}},
          {0, TouchPhase::Moved, {40, 30}},
          {1, TouchPhase::Began, {500, 600}}},
         "0:Moved@40,30 1:Began@500,600"},
        // A second finger lifting leaves the first in place.
        {{{1, TouchPhase::Ended, {510, 600}}}, "0:Stationary@40,30 1:Ended@510,600"},
        {{{0, TouchPhase::Canceled, {40, 30}}}, "0:Canceled@40,30"},
        {{}, ""},
        // Down and up between two frames: the press shows, then the lift, then nothing.
        {{{2, TouchPhase::Began, {7, 7}}, {2, TouchPhase::Ended, {9, 7}}}, "2:Began@7,7"},
        {{}, "2:Ended@9,7"},
        {{}, ""},
        // A move or lift of a finger that is not down means nothing.
        {{{3, TouchPhase::Moved, {1, 1}}, {3, TouchPhase::Ended, {1, 1}}}, ""},
    };
    int k = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("frame " + std::to_string(k++));
        for (const TouchEvent& e : s.feed) Input::QueueTouch(e.phase, e.position, e.fingerId);
        Frame();
        EXPECT_EQ(Fingers(), s.want);
    }
}

TEST_F(InputPolledTest, AFingerCarriesItsMovementSinceTheLastFrame) {
    Input::TouchDown({100, 100}, 4);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    Input::TouchMove({130, 100}, 4);
    Input::TouchMove({130, 150}, 4);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, 50));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
}

TEST_F(InputPolledTest, MouseTouchesReachTheUiButAreNoFingers) {
    Input::QueueTouch(TouchPhase::Began, {50, 50}, 0, TouchSource::Mouse);
    Input::TouchDown({60, 60}, 1);
    Frame();
    ASSERT_EQ(Input::FrameTouches().size(), 2u);
    EXPECT_EQ(Input::FrameTouches()[0].source, TouchSource::Mouse);
    EXPECT_EQ(Fingers(), "1:Began@60,60");
}

TEST_F(InputPolledTest, KeysAndButtonsAreHeldFromTheNextFrameAndShortPressesAreNotLost) {
    Input::KeyDown(KeyCode::W);
    Input::SetMouseButton(Input::kPrimaryButton, true);
    Input::MoveMouse({300, 400});
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), Vector2(300, 400));
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(300, 400));

    // A key tapped between two frames is held for one frame and released in the next.
    Input::KeyDown(KeyCode::Space);
    Input::KeyUp(KeyCode::Space);
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));

    // Losing the window: everything held lets go, a key pressed in the same gap included (next frame).
    Input::KeyDown(KeyCode::D);
    Input::ReleaseAll();
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::D));

    // Buttons outside the range are never held.
    Input::SetMouseButton(7, true);
    Input::SetMouseButton(-1, true);
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButton(-1));
}

TEST_F(InputPolledTest, TheBackKeyStillReadsAsEscapeDown) {
    Input::PressBack();
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputPolledTest, KeyAxesRampTowardTheHeldKeysAndBackAtAFixedRate) {
    // At 1/60 s a frame the axis moves 0.05 a frame: full after 20 frames.
    const float perFrame = Input::kAxisRate / 60.0f;
    struct Case {
        const char* name;
        std::vector<KeyCode> keys;
        float horizontal;
        float vertical;
    };
    const Case cases[] = {
        {"D", {KeyCode::D}, 1.0f, 0.0f},
        {"right arrow", {KeyCode::ArrowRight}, 1.0f, 0.0f},
        {"A", {KeyCode::A}, -1.0f, 0.0f},
        {"left arrow", {KeyCode::ArrowLeft}, -1.0f, 0.0f},
        {"W", {KeyCode::W}, 0.0f, 1.0f},
        {"up arrow", {KeyCode::ArrowUp}, 0.0f, 1.0f},
        {"S", {KeyCode::S}, 0.0f, -1.0f},
        {"down arrow", {KeyCode::ArrowDown}, 0.0f, -1.0f},
        {"A with D", {KeyCode::A, KeyCode::D}, 0.0f, 0.0f},
        {"W with D", {KeyCode::W, KeyCode::D}, 1.0f, 1.0f},
        {"another key", {KeyCode::Space}, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (KeyCode k : c.keys) Input::KeyDown(k);
        Frames(5);
        EXPECT_NEAR(Input::GetAxis(KeyAxis::Horizontal), c.horizontal * 5.0f * perFrame, 1e-5f);
        EXPECT_NEAR(Input::GetAxis(KeyAxis::Vertical), c.vertical * 5.0f * perFrame, 1e-5f);
        Frames(20);
        EXPECT_EQ(Input::GetAxis(KeyAxis::Horizontal), c.horizontal);
        EXPECT_EQ(Input::GetAxis(KeyAxis::Vertical), c.vertical);
        for (KeyCode k : c.keys) Input::KeyUp(k);
        Frames(2);
        EXPECT_NEAR(Input::GetAxis(KeyAxis::Horizontal), c.horizontal * (1.0f - 2.0f * perFrame), 1e-5f);
        Frames(20);
        EXPECT_EQ(Input::GetAxis(KeyAxis::Horizontal), 0.0f);
        EXPECT_EQ(Input::GetAxis(KeyAxis::Vertical), 0.0f);
    }
}

TEST_F(InputPolledTest, KeyAxesRunOnWhileTheGameIsPaused) {
    Time::SetTimeScale(0.0f);
    Input::KeyDown(KeyCode::D);
    Frames(10);
    EXPECT_NEAR(Input::GetAxis(KeyAxis::Horizontal), 0.5f, 1e-5f);
}

TEST_F(InputPolledTest, AResetForgetsEverythingHeld) {
    Input::KeyDown(KeyCode::D);
    Input::TouchDown({1, 1});
    Input::SetMouseButton(0, true);
    Frames(3);
    Engine::Reset();
    Frame::UseFixedStep();
    EXPECT_FALSE(Input::GetKey(KeyCode::D));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetAxis(KeyAxis::Horizontal), 0.0f);
}
