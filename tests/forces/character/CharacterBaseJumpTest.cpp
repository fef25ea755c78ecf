/*
 * Runs a character's jump through real frames and checks what it does to the rest of the battle.
 * StartJump or SetJump puts the battle's jState to Jump and hands the character to its rigidbody;
 * landing or GameEnd brings the state back to None. Between those points targets, shots and the
 * resting pose are held off. The tests install the tables first, then start a chapter, and only
 * then fetch the main character.
 */
#include "forces/character/CharacterBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data/constants/GameConst.h"
#include "testkit/forces/CharacterScene.h"

using namespace DLL_Datatables;
using chartest::ShotProbe;

namespace {

class CharacterJump : public CharacterSceneFixture {};

// The jump rises for up.y × 5 × 1 ÷ 9.8 s under an impulse, spins, lands at the anchor's height with
// only its yaw kept, and fires nothing meanwhile, not even a shot begun just before it.
TEST_F(CharacterJump, RisesUnderTheImpulseAndLandsAtTheAnchorFiringNothing) {
    T().Install();
    IngameData& battle = StartChapter();
    Character_Range* c = Main();
    c->transform()->SetEulerAngles({10.0f, 30.0f, 0.0f});
    EnemyBase* e = EnemyInRange();
    c->SetTarget({engine::Ref<EnemyBase>(e)});
    ASSERT_TRUE(c->timer.Exist(AnimationType::Attack));
    // Taking a target can turn the character, so the tilt is set again just before the jump. With
    // a 10 degree pitch up.y is about 0.985, which makes the rise about 0.985 × 5 ÷ 9.8 = 0.50 s.
    c->transform()->SetEulerAngles({10.0f, 30.0f, 0.0f});

    battle.StartJump();
    EXPECT_EQ(battle.jState, IngameData::JumpState::Jump);
    EXPECT_FLOAT_EQ(c->harfJumpTimeSec,
                    c->transform()->up().y * 5.0f * GameConst::Jump_Multiple_Value / 9.8f);
    EXPECT_EQ(c->curJumpTimeSec, 0.0f);
    EXPECT_TRUE(c->IsPlayAnimation(AnimationType::Jump));
    EXPECT_FLOAT_EQ(State(c, "Jump")->speed, 0.5f);
    EXPECT_FALSE(c->rb->isKinematic);
    EXPECT_TRUE(c->rb->useGravity);
    EXPECT_TRUE(c->parts->obj->activeSelf());

    // Moves the jump clock off zero so that a restart by the second SetJump would show. It goes
    // back to zero afterwards, or the flight would be timed 0.3 s short.
    c->curJumpTimeSec = 0.3f;
    c->SetJump();
    EXPECT_EQ(c->curJumpTimeSec, 0.3f) << "a jump while jumping changes nothing";
    c->curJumpTimeSec = 0.0f;

    float highest = c->transform()->position().y;
    bool spun = false;
    const float yaw0 = c->transform()->eulerAngles().y;
    int frames = 0;
    // The cap of 240 frames is 4 s, about four times the expected flight, so a jump that never
    // lands fails the check below instead of hanging.
    while (battle.jState == IngameData::JumpState::Jump && frames < 240) {
        Frame();
        ++frames;
        highest = std::max(highest, c->transform()->position().y);
        spun = spun || std::fabs(c->transform()->eulerAngles().y - yaw0) > 1.0f;
    }
    ASSERT_EQ(battle.jState, IngameData::JumpState::None);
    // Up and down take about 1.0 s together, or some 60 frames; the tolerance allows three frames
    // either way.
    EXPECT_NEAR(frames / 60.0f, 2.0f * c->harfJumpTimeSec, 0.05f);
    // A launch at about 4.92 for 0.50 s climbs roughly 4.92 × 0.50 ÷ 2 = 1.24, so a full jump
    // clears 1 with little to spare.
    EXPECT_GT(highest, anchor->position().y + 1.0f);
    EXPECT_TRUE(spun);
    EXPECT_TRUE(ShotProbe::firedAt.empty()) << "nothing fires while jumping";
    const engine::Vector3 p = c->transform()->position();
    // Stepped physics would rarely stop exactly here, so landing has to place the character on the
    // anchor.
    EXPECT_FLOAT_EQ(p.y, anchor->position().y);
    EXPECT_FLOAT_EQ(p.x, anchor->position().x);
    EXPECT_FLOAT_EQ(p.z, anchor->position().z);
    EXPECT_NEAR(c->transform()->eulerAngles().x, 0.0f, 1e-3f);
    EXPECT_NEAR(c->transform()->eulerAngles().z, 0.0f, 1e-3f);
    EXPECT_TRUE(c->rb->isKinematic);
    EXPECT_FALSE(c->rb->useGravity);
    EXPECT_TRUE(c->rb->IsSleeping());
    EXPECT_EQ(c->rb->velocity(), engine::Vector3::zero());
}

// While jumping, target lists are ignored and the resting pose is not forced.
TEST_F(CharacterJump, AJumpIgnoresTargetsAndTheRestingPose) {
    T().Install();
    IngameData& battle = StartChapter();
    Character_Range* c = Main();
    c->SetJump();
    const float yaw = c->transform()->eulerAngles().y;
    // The enemy stands off to the side, so obeying the target would show as a change of yaw.
    c->SetTarget({engine::Ref<EnemyBase>(Enemy({5.0f, 0.0f, 0.0f}))});
    EXPECT_FALSE(c->timer.Exist(AnimationType::Attack));
    EXPECT_EQ(c->transform()->eulerAngles().y, yaw);
    c->SetBattleIdle(false);
    EXPECT_TRUE(c->IsPlayAnimation(AnimationType::Jump));
    // The flag forces the pose: true replaces the jump clip, yet the jump itself goes on, as
    // jState shows.
    c->SetBattleIdle(true);
    EXPECT_TRUE(c->IsPlayAnimation(AnimationType::Battle_Idle));
    EXPECT_EQ(battle.jState, IngameData::JumpState::Jump);
}

// A win ends in Idle in both modes. A loss plays Die in the main stage but Run in DGT_Dia.
TEST_F(CharacterJump, TheEndPoseDependsOnTheResultAndTheMode) {
    T().Install();
    const struct {
        eDungeonGroupType mode;
        bool win;
        const char* clip;
    } cases[] = {
        {eDungeonGroupType::DGT_MainStage, true, "Idle"},
        {eDungeonGroupType::DGT_MainStage, false, "Die"},
        {eDungeonGroupType::DGT_Dia, true, "Idle"},
        {eDungeonGroupType::DGT_Dia, false, "Run"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << engine::EnumName(k.mode) << " win " << k.win);
        IngameData& battle = StartChapter(k.mode);
        Character_Range* c = Main();
        c->SetJump();
        c->SetRunMode(1.0f);
        // Stands in for an effect left on the muzzle. No frame runs between GameEnd and the
        // checks, so the child must be gone when the call returns.
        engine::GameObject::Create("Flame", c->bulletStarter.Get());
        c->GameEnd(k.win);
        EXPECT_EQ(battle.jState, IngameData::JumpState::None);
        EXPECT_EQ(c->bulletStarter->childCount(), 0);
        EXPECT_TRUE(c->IsPlayAnimation(std::string(k.clip)));
        if (k.mode == eDungeonGroupType::DGT_Dia && k.win) {
            EXPECT_FALSE(c->parts->obj->activeSelf());
        }
    }
}

}  // namespace
