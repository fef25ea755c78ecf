// The on-screen pad: a finger, the mouse or the keys steer it; the axis is the press's offset in UI
// units while the knob stays within 60 units of the base; when nothing presses, all goes back to rest.
#include "forces/joystick/PlayerController.h"

#include <gtest/gtest.h>

#include "testkit/forces/JoystickSceneFixture.h"

using engine::Vector2;
using engine::Vector3;

class PlayerControllerTest : public JoystickSceneFixture {};

TEST_F(PlayerControllerTest, SetUpMeasuresTheScreenAndRestsTheBase) {
    PlayerController* pad = Pad();
    EXPECT_TRUE(pad->IsActive);
    EXPECT_FALSE(pad->IsAutoJoyPad);
    EXPECT_EQ(pad->Y_Rate, 1920.0f);
    EXPECT_EQ(pad->X_Rate, 1080.0f);
    EXPECT_EQ(pad->TouchRect, engine::Rect(-540.0f, -960.0f, 1080.0f, 1920.0f));
    EXPECT_EQ(pad->JoyStickStartPosition, Vector3(0.0f, -600.0f, 0.0f));
    EXPECT_TRUE(Shown(pad->JoyStickButton) && Shown(pad->StickObject) && Shown(pad->JoyStickBackground));
    EXPECT_FALSE(pad->GetIsTouched());
}

TEST_F(PlayerControllerTest, AFingerDraggedGivesItsOffsetAndTheKnobStopsAtSixty) {
    struct Case {
        Vector2 drag;
        Vector3 knob;
    };
    const Case cases[] = {
        {{100.0f, 0.0f}, {60.0f, 0.0f, 0.0f}},      {{30.0f, 40.0f}, {30.0f, 40.0f, 0.0f}},
        {{-36.0f, 48.0f}, {-36.0f, 48.0f, 0.0f}},   {{0.0f, -200.0f}, {0.0f, -60.0f, 0.0f}},
        {{-300.0f, 400.0f}, {-36.0f, 48.0f, 0.0f}},
    };
    const Vector2 start(-200.0f, 100.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "drag " << c.drag.x << "," << c.drag.y);
        FingerDown(start, 3);
        Frame();
        // The press starts under the finger: the base jumps there, the axis is still zero.
        EXPECT_TRUE(Pad()->IsPressStart);
        EXPECT_EQ(Pad()->nTouchFingerID, 3);
        EXPECT_VEC3_NEAR(Base(), Vector3(start.x, start.y, 0.0f));
        EXPECT_EQ(Pad()->GetAxis(), Vector3::zero());
        EXPECT_FALSE(Pad()->GetIsTouched());

        FingerMove(start + c.drag, 3);
        Frame();
        EXPECT_VEC3_NEAR(Pad()->GetAxis(), Vector3(c.drag.x, c.drag.y, 0.0f));
        EXPECT_VEC3_NEAR(Knob(), c.knob);
        EXPECT_TRUE(Pad()->GetIsTouched());

        // The lifting frame still reads the finger; the frame after, all is back at rest.
        FingerUp(start + c.drag, 3);
        Frames(2);
        EXPECT_FALSE(Pad()->IsPressStart);
        EXPECT_EQ(Pad()->GetAxis(), Vector3::zero());
        EXPECT_EQ(Base(), Vector3(0.0f, -600.0f, 0.0f));
        EXPECT_EQ(Knob(), Vector3::zero());
    }
}

TEST_F(PlayerControllerTest, ALockedStartMeasuresFromTheRestPlace) {
    Pad()->IsLockStartPosition = true;
    FingerDown({300.0f, 500.0f});
    Frame();
    EXPECT_EQ(Base(), Vector3(0.0f, -600.0f, 0.0f));
    FingerMove({100.0f, -600.0f});
    Frame();
    EXPECT_VEC3_NEAR(Pad()->GetAxis(), Vector3(100.0f, 0.0f, 0.0f));
    EXPECT_VEC3_NEAR(Knob(), Vector3(60.0f, 0.0f, 0.0f));
    EXPECT_EQ(Base(), Vector3(0.0f, -600.0f, 0.0f));
}

TEST_F(PlayerControllerTest, OnlyTheSteeringFingerCountsAndPressesStartOnScreenOnly) {
    FingerDown({0.0f, 0.0f}, 1);
    Frame();
    FingerDown({400.0f, 400.0f}, 2);
    FingerMove({0.0f, 50.0f}, 1);
    Frame();
    EXPECT_EQ(Pad()->nTouchFingerID, 1);
    EXPECT_VEC3_NEAR(Pad()->GetAxis(), Vector3(0.0f, 50.0f, 0.0f));
    FingerUp({0.0f, 50.0f}, 1);
    FingerUp({400.0f, 400.0f}, 2);
    Frames(2);
    EXPECT_FALSE(Pad()->IsPressStart);

    // Beyond the screen's edge (the rectangle's high edges excluded) no press starts.
    for (Vector2 outside : {Vector2(540.0f, 0.0f), Vector2(0.0f, 960.0f), Vector2(-541.0f, 0.0f)}) {
        SCOPED_TRACE(testing::Message() << outside.x << "," << outside.y);
        FingerDown(outside, 5);
        Frame();
        EXPECT_FALSE(Pad()->IsPressStart);
        FingerUp(outside, 5);
        Frames(2);
    }
    EXPECT_TRUE(Pad()->IsRectPosition({-540.0f, -960.0f, 0.0f}));
}

TEST_F(PlayerControllerTest, HeldKeysSteerFromTheRestPlaceByTheirRampedAxes) {
    engine::Input::KeyDown(engine::KeyCode::D);
    Frames(5);
    EXPECT_TRUE(Pad()->IsKeyPressStart);
    EXPECT_NEAR(Pad()->GetAxis().x, 0.25f, 1e-5f);
    EXPECT_NEAR(Knob().x, 12.5f, 1e-4f);
    Frames(60);
    EXPECT_EQ(Pad()->GetAxis(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(Knob(), Vector3(50.0f, 0.0f, 0.0f));
    EXPECT_EQ(Base(), Vector3(0.0f, -600.0f, 0.0f));
    EXPECT_TRUE(Pad()->GetIsTouched());

    // Diagonals stay inside the knob's radius.
    engine::Input::KeyDown(engine::KeyCode::W);
    Frames(60);
    EXPECT_EQ(Pad()->GetAxis(), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_NEAR(Knob().magnitude(), 60.0f, 1e-4f);

    // Letting go drops the pad at once, whatever the axes' ramp back.
    engine::Input::KeyUp(engine::KeyCode::W);
    engine::Input::KeyUp(engine::KeyCode::D);
    Frame();
    EXPECT_FALSE(Pad()->IsKeyPressStart);
    EXPECT_EQ(Pad()->GetAxis(), Vector3::zero());
    EXPECT_GT(engine::Input::GetAxis(engine::KeyAxis::Horizontal), 0.0f);

    // The arrows move the axes but do not steer the pad.
    engine::Input::KeyDown(engine::KeyCode::ArrowRight);
    Frames(30);
    EXPECT_FALSE(Pad()->IsKeyPressStart);
    EXPECT_EQ(Pad()->GetAxis(), Vector3::zero());
}

TEST_F(PlayerControllerTest, TheHeldMouseSteersLikeAFinger) {
    MouseDown({-100.0f, -100.0f});
    Frame();
    EXPECT_TRUE(Pad()->IsMousePressStart);
    EXPECT_VEC3_NEAR(Base(), Vector3(-100.0f, -100.0f, 0.0f));
    MouseMove({0.0f, -100.0f});
    Frame();
    EXPECT_VEC3_NEAR(Pad()->GetAxis(), Vector3(100.0f, 0.0f, 0.0f));
    EXPECT_VEC3_NEAR(Knob(), Vector3(60.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Pad()->GetIsTouched());
    MouseUp();
    Frame();
    EXPECT_FALSE(Pad()->IsMousePressStart);
    EXPECT_EQ(Pad()->GetAxis(), Vector3::zero());

    // Held off the screen, the mouse starts nothing and leaves the pad as it is.
    MouseDown({-600.0f, 0.0f});
    Frame();
    EXPECT_FALSE(Pad()->IsMousePressStart);
    EXPECT_EQ(Base(), Vector3(0.0f, -600.0f, 0.0f));
}

TEST_F(PlayerControllerTest, AFingerThatLiftsWhileKeysAreHeldHandsOverAFrameLater) {
    FingerDown({0.0f, 0.0f});
    Frame();
    engine::Input::KeyDown(engine::KeyCode::A);
    FingerUp({0.0f, 0.0f});
    Frame();
    // The lifting frame: the finger still steers.
    EXPECT_TRUE(Pad()->IsPressStart);
    Frame();
    // The finger is gone: only the mouse is looked at, so this frame rests.
    EXPECT_FALSE(Pad()->IsPressStart);
    EXPECT_FALSE(Pad()->IsKeyPressStart);
    Frame();
    EXPECT_TRUE(Pad()->IsKeyPressStart);
    EXPECT_LT(Pad()->GetAxis().x, 0.0f);
}

TEST_F(PlayerControllerTest, AnInactivePadRestsAndAnAutoPadShowsItsKnobOnlyWhilePressed) {
    Pad()->SetJoyPad(false);
    EXPECT_FALSE(Shown(Pad()->JoyStickButton) || Shown(Pad()->StickObject) ||
                 Shown(Pad()->JoyStickBackground));
    FingerDown({0.0f, 0.0f});
    Frame();
    FingerMove({100.0f, 0.0f});
    Frame();
    EXPECT_FALSE(Pad()->IsPressStart);
    EXPECT_EQ(Pad()->GetAxis(), Vector3::zero());
    FingerUp({100.0f, 0.0f});
    Frames(2);

    Pad()->SetAutoJoyPad();
    EXPECT_TRUE(Pad()->IsActive && Pad()->IsAutoJoyPad);
    EXPECT_TRUE(Shown(Pad()->JoyStickButton) && Shown(Pad()->JoyStickBackground));
    EXPECT_FALSE(Shown(Pad()->StickObject));
    FingerDown({0.0f, 0.0f});
    Frame();
    EXPECT_TRUE(Shown(Pad()->StickObject) && Shown(Pad()->JoyStickBackground));
    FingerUp({0.0f, 0.0f});
    Frames(2);
    EXPECT_FALSE(Shown(Pad()->StickObject) || Shown(Pad()->JoyStickBackground));
    EXPECT_TRUE(Shown(Pad()->JoyStickButton));
}
