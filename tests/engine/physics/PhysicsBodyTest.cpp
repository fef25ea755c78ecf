/*
 * Checks how rigid bodies move: when a push wakes them, which bodies a step leaves alone, and how
 * forces, gravity, spin and teleports show up in the transform. Most tests call Physics::Step
 * directly and compare against 0.02 s of motion per step. The last group drives whole frames of
 * 1/60 s instead and counts the physics steps they run. The shared fixture resets the engine
 * before and after each test, so bodies and time settings do not carry over.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

class PhysicsBodies : public testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        // The steps-per-frame cases rest on this: 60 frames of 1/60 s make one second before
        // scaling.
        Frame::UseFixedStep(1.0 / 60.0);
    }
    void TearDown() override { Engine::Reset(); }

    static Rigidbody* Body(Vector3 at = {}) {
        GameObject* go = GameObject::Create("Body");
        go->transform()->SetPosition(at);
        return go->AddComponent<Rigidbody>();
    }
};

// A velocity change or impulse wakes a sleeping body and does nothing to a kinematic one.
struct WakeCase {
    const char* name;
    bool kinematic;
    ForceMode mode;
    bool wakes;
    float speedAfter;  // along x, after the push
};

class PhysicsWake : public PhysicsBodies, public testing::WithParamInterface<WakeCase> {};

// The body is put to sleep before it is made kinematic, and the assert confirms that this switch
// alone does not wake it. Both modes expect the same speed of 2, which for the impulse means a
// default mass of 1. One step then moves a woken body 2 * 0.02 = 0.04 and a kinematic one not at
// all.
TEST_P(PhysicsWake, PushOnSleepingBody) {
    const WakeCase& c = GetParam();
    Rigidbody* b = Body();
    b->useGravity = false;
    b->Sleep();
    b->isKinematic = c.kinematic;
    ASSERT_TRUE(b->IsSleeping());
    b->AddForce({2, 0, 0}, c.mode);
    EXPECT_EQ(!b->IsSleeping(), c.wakes);
    EXPECT_FLOAT_EQ(b->velocity().x, c.speedAfter);
    Physics::Step();
    EXPECT_FLOAT_EQ(b->transform()->position().x, c.speedAfter * 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsWake,
    testing::Values(WakeCase{"VelocityChangeWakes", false, ForceMode::VelocityChange, true, 2.0f},
                    WakeCase{"ImpulseWakes", false, ForceMode::Impulse, true, 2.0f},
                    WakeCase{"KinematicIgnoresVelocityChange", true, ForceMode::VelocityChange, false, 0.0f},
                    WakeCase{"KinematicIgnoresImpulse", true, ForceMode::Impulse, false, 0.0f}),
    [](const testing::TestParamInfo<WakeCase>& i) { return std::string(i.param.name); });

TEST_F(PhysicsBodies, SleepingAndKinematicBodiesStayPut) {
    Rigidbody* sleeping = Body({0, 5, 0});
    sleeping->Sleep();
    Rigidbody* kinematic = Body({1, 5, 0});
    kinematic->isKinematic = true;
    // A kinematic body may hold a velocity, but steps must not apply it: over the ten steps below,
    // 3 units per second would carry it 0.6 along x.
    kinematic->SetVelocity({3, 0, 0});
    for (int i = 0; i < 10; ++i) Physics::Step();
    EXPECT_EQ(sleeping->transform()->position(), Vector3(0, 5, 0));
    EXPECT_EQ(kinematic->transform()->position(), Vector3(1, 5, 0));
    sleeping->WakeUp();
    Physics::Step();
    EXPECT_LT(sleeping->transform()->position().y, 5.0f);
    // A parked body zeroed while kinematic starts from rest when made dynamic again.
    kinematic->SetVelocity({});
    kinematic->isKinematic = false;
    // With gravity off, any movement in the next step could only come from leftover velocity.
    kinematic->useGravity = false;
    Physics::Step();
    EXPECT_EQ(kinematic->transform()->position(), Vector3(1, 5, 0));
}

TEST_F(PhysicsBodies, SemiImplicitEulerOrder) {
    // Gravity changes the velocity first, and the new velocity moves the body in the same step.
    Rigidbody* b = Body();
    b->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    Physics::Step();
    // The velocity becomes -0.1962 and y becomes -0.003924. Moving the body before applying
    // gravity would leave y at 0 after this first step.
    const float vy = -9.81f * 0.02f;
    EXPECT_FLOAT_EQ(b->velocity().y, vy);
    EXPECT_FLOAT_EQ(b->transform()->position().y, vy * 0.02f);
    EXPECT_FLOAT_EQ(b->transform()->position().x, 0.02f);
    // A force acts over the next step only.
    b->useGravity = false;
    // Clears the fall and the sideways push, so the force is measured from rest: 50 * 0.02 gives a
    // speed of 1. The second step must leave it at 1, which shows the force was used up.
    b->SetVelocity({});
    b->AddForce({0, 50, 0}, ForceMode::Force);
    Physics::Step();
    EXPECT_FLOAT_EQ(b->velocity().y, 1.0f);
    Physics::Step();
    EXPECT_FLOAT_EQ(b->velocity().y, 1.0f);
}

TEST_F(PhysicsBodies, WritingTheTransformTeleports) {
    Rigidbody* b = Body();
    b->useGravity = false;
    b->SetVelocity({0, 0, 10});
    Physics::Step();
    // The first step reached z = 0.2, and this write puts z back to 0. The next step must start
    // from the written position and end at z = 0.2; a body that kept its own copy would end at
    // 0.4. The velocity survives the teleport.
    b->transform()->SetPosition({7, 0, 0});
    Physics::Step();
    EXPECT_EQ(b->transform()->position(), Vector3(7, 0, 0.2f));
    EXPECT_FLOAT_EQ(b->velocity().z, 10.0f);
}

TEST_F(PhysicsBodies, AngularVelocityTurnsAboutWorldAxis) {
    Rigidbody* b = Body();
    b->useGravity = false;
    b->angularDrag = 0.0f;
    b->SetAngularVelocity({0, Mathf::PI / 2.0f, 0});  // a quarter turn per second
    // Fifty steps of 0.02 s make one second, hence 90 degrees; drag is zero above because it would
    // shorten the turn.
    for (int i = 0; i < 50; ++i) Physics::Step();
    EXPECT_NEAR(b->transform()->eulerAngles().y, 90.0f, 0.01f);
}

// A jump by impulse under gravity lands after 2 v / g, to the resolution of one step.
class PhysicsJump : public PhysicsBodies, public testing::WithParamInterface<float> {};

TEST_P(PhysicsJump, LandsWhenTheFormulaSays) {
    const float jump = 5.0f * GetParam();  // jumpForce x Jump_Multiple_Value
    Rigidbody* b = Body();
    // Parks the body asleep and kinematic, then releases it. The impulse has to come after
    // isKinematic is cleared, since a kinematic body ignores it.
    b->isKinematic = true;
    b->Sleep();
    b->isKinematic = false;
    // Starts just above zero so that the loop condition holds before the first step.
    b->transform()->SetPosition({0, 0.01f, 0});
    b->AddForce(Vector3::up() * jump, ForceMode::Impulse);
    b->WakeUp();
    int steps = 0;
    // With a jump of 5 the height first drops below zero on step 51, so landed is 1.02 s against
    // 10 / 9.81 = 1.019 s. The cap of 1000 ends the loop if the body never comes down.
    while (b->transform()->position().y > 0.0f && steps < 1000) {
        Physics::Step();
        ++steps;
    }
    const float landed = static_cast<float>(steps) * Time::fixedDeltaTime();
    EXPECT_NEAR(landed, 2.0f * jump / 9.81f, 0.02f + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsJump, testing::Values(0.5f, 1.0f, 1.5f),
                         [](const testing::TestParamInfo<float>& i) {
                             return "Multiple" + std::to_string(static_cast<int>(i.param * 10.0f)) + "Tenths";
                         });

// Steps per frame follow scaled time: none at scale 0, several above 1.
struct StepCase {
    float timeScale;
    int stepsIn60Frames;
    int maxPerFrame;
};

class PhysicsStepsPerFrame : public PhysicsBodies, public testing::WithParamInterface<StepCase> {};

TEST_P(PhysicsStepsPerFrame, CountMatchesScaledTime) {
    const StepCase& c = GetParam();
    Body();  // installs the physics phase
    Time::SetTimeScale(c.timeScale);
    const int64_t before = Physics::StepCount();
    int most = 0;
    for (int i = 0; i < 60; ++i) {
        Frame::Step();
        most = std::max(most, Frame::PhysicsStepsThisFrame());
    }
    // One step of slack allows for the remainder of time left between frames and for rounding.
    EXPECT_NEAR(static_cast<double>(Physics::StepCount() - before), c.stepsIn60Frames, 1.0);
    EXPECT_LE(most, c.maxPerFrame);
    // At 1.5, 75 steps in 60 frames force some frame to run two. At 1.2 each frame lasts 0.02 s,
    // so one step per frame can be enough and two are allowed but not required.
    if (c.timeScale >= 1.5f) {
        EXPECT_GE(most, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsStepsPerFrame,
                         testing::Values(StepCase{0.0f, 0, 0}, StepCase{1.0f, 50, 1}, StepCase{1.2f, 60, 2},
                                         StepCase{1.5f, 75, 2}, StepCase{3.0f, 150, 3}),
                         [](const testing::TestParamInfo<StepCase>& i) {
                             // Test names may not contain a dot, so 1.2 becomes Scale12Tenths.
                             return "Scale" + std::to_string(static_cast<int>(i.param.timeScale * 10.0f)) +
                                    "Tenths";
                         });

}  // namespace
