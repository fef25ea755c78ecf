// The joystick character: it faces the pad's direction turned by the camera's yaw and runs forward
// while the pad is pushed; hits count down to its disappearance; a portal holds it and sends it home.
#include "forces/joystick/CharacterActionTTTTT.h"

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "testkit/forces/JoystickSceneFixture.h"

using engine::Vector2;
using engine::Vector3;

class CharacterActionTTTTTTest : public JoystickSceneFixture {
  protected:
    engine::Transform* Body() { return Character()->transform(); }

    // Holds a finger pushed from the pad's centre by `push` UI units (pressed and moved, two frames).
    void Push(Vector2 push) {
        FingerDown({0.0f, 0.0f});
        Frame();
        FingerMove(push);
        Frame();
    }

    // Brings the object onto the character until the contact is seen, then takes it away again.
    void Touch(engine::GameObject* other) {
        const Vector3 away = other->transform()->position();
        other->transform()->SetPosition(Body()->position());
        Frames(3);
        other->transform()->SetPosition(away);
        Frames(3);
    }

    engine::GameObject* Hazard() { return engine::GameObject::Find("Hazard_0"); }
    engine::GameObject* Portal() { return engine::GameObject::Find("portal_01_effect"); }
};

TEST_F(CharacterActionTTTTTTest, ItFacesThePadTurnedByTheCameraAndRunsForward) {
    struct Case {
        float cameraYaw;
        Vector2 push;
        Vector3 heading;
    };
    const Case cases[] = {
        {0.0f, {100.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},    {0.0f, {0.0f, 30.0f}, {0.0f, 0.0f, 1.0f}},
        {0.0f, {-50.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}},   {90.0f, {0.0f, 100.0f}, {1.0f, 0.0f, 0.0f}},
        {180.0f, {0.0f, 100.0f}, {0.0f, 0.0f, -1.0f}}, {-90.0f, {100.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},
    };
    engine::Transform* cam = Character()->MainCam->transform();
    const float pitch = cam->eulerAngles().x;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.cameraYaw << " push " << c.push.x << "," << c.push.y);
        cam->SetRotation(engine::Quaternion::Euler(pitch, c.cameraYaw, 0.0f));
        Body()->SetPosition(Vector3::zero());
        Push(c.push);
        const Vector3 from = Body()->position();
        Frames(30);
        EXPECT_VEC3_NEAR(Body()->forward(), c.heading);
        // Half a second at 5 units a second.
        EXPECT_VEC3_NEAR(Body()->position() - from, c.heading * 2.5f);
        EXPECT_TRUE(Character()->Anim->IsPlaying("Run"));
        FingerUp(c.push);
        Frames(2);
        EXPECT_TRUE(Character()->Anim->IsPlaying("Battle_Idle"));
        const Vector3 rest = Body()->position();
        Frames(5);
        EXPECT_EQ(Body()->position(), rest);
    }
}

TEST_F(CharacterActionTTTTTTest, HeldKeysSteerItToo) {
    engine::Input::KeyDown(engine::KeyCode::W);
    Frames(60);
    EXPECT_VEC3_NEAR(Body()->forward(), Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_GT(Body()->position().z, 3.0f);
}

TEST_F(CharacterActionTTTTTTest, FiveContactsThatAreNoPortalsHideItAndItNeitherMovesNorTurns) {
    for (int hit = 1; hit <= 4; ++hit) {
        SCOPED_TRACE(hit);
        Touch(Hazard());
        EXPECT_EQ(Character()->DieHitCount, 5 - hit);
        EXPECT_EQ(EffectsOut("death_effect"), hit);
        EXPECT_TRUE(Character()->gameObject()->activeSelf());
    }
    EXPECT_EQ(EffectsOut("InstantDeath_effect"), 0);
    Touch(Hazard());
    EXPECT_EQ(Character()->DieHitCount, 0);
    EXPECT_TRUE(Character()->IsDie);
    EXPECT_FALSE(Character()->gameObject()->activeSelf());
    EXPECT_EQ(EffectsOut("death_effect"), 5);
    // The effects stand in the world, not under the hidden character.
    EXPECT_EQ(EffectsOut("InstantDeath_effect"), 1);

    const Vector3 pos = Body()->position();
    const engine::Quaternion rot = Body()->rotation();
    Push({100.0f, 0.0f});
    Frames(30);
    EXPECT_EQ(Body()->position(), pos);
    EXPECT_EQ(Body()->rotation(), rot);
    // Shown again by other means, it still stays dead until its count is reset.
    Character()->gameObject()->SetActive(true);
    Frames(30);
    Character()->UpdateJoystickMove(5.0f);
    EXPECT_EQ(Body()->position(), pos);
    EXPECT_EQ(Body()->rotation(), rot);

    Character()->InitDieCount();
    EXPECT_EQ(Character()->DieHitCount, 5);
    EXPECT_FALSE(Character()->IsDie);
    Frames(10);
    EXPECT_VEC3_NEAR(Body()->forward(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_GT(Body()->position().x, pos.x);
}

TEST_F(CharacterActionTTTTTTest, APortalHoldsItForASecondAndSendsItBackToItsStart) {
    EXPECT_EQ(Character()->StartPos, Vector3::zero());
    Body()->SetPosition({2.0f, 0.0f, 5.0f});
    Push({0.0f, 100.0f});
    Touch(Portal());
    EXPECT_EQ(Character()->State, CharacterActionTTTTT::CharacterState::Wait);
    EXPECT_EQ(Character()->DieHitCount, 5);
    EXPECT_EQ(EffectsOut("portal_03_effect"), 1);
    EXPECT_EQ(EffectsOut("death_effect"), 0);
    // Waiting, it stands still though the pad is pushed.
    const Vector3 held = Body()->position();
    Frames(30);
    EXPECT_EQ(Body()->position(), held);
    Frames(30);
    EXPECT_EQ(Character()->State, CharacterActionTTTTT::CharacterState::None);
    // Home again, and running from there.
    EXPECT_LT(Body()->position().z, 1.0f);
    EXPECT_GE(Body()->position().z, 0.0f);
}

TEST_F(CharacterActionTTTTTTest, SetMoveMovesInItsOwnSpaceOnlyWhileShown) {
    Body()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    Character()->SetMove({0.0f, 0.0f, 2.0f});
    EXPECT_VEC3_NEAR(Body()->position(), Vector3(2.0f, 0.0f, 0.0f));
    Character()->gameObject()->SetActive(false);
    Character()->SetMove({0.0f, 0.0f, 2.0f});
    EXPECT_VEC3_NEAR(Body()->position(), Vector3(2.0f, 0.0f, 0.0f));
}
