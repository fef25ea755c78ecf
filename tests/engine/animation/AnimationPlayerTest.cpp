/*
 * Drives the Animation and Animator components frame by frame and checks play state, clock and
 * pose against values worked out by hand. The shared fixture resets the engine, fixes the step at
 * 1/60 s and builds one object with three clips, so a frame count converts directly to seconds.
 * Tests start a state, step frames, then compare its running time with the time last posed, which
 * differ once a clip wraps or ends. WrapClipTime is also tested alone, without any engine objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Reset runs on both sides of each test, so objects and time settings do not leak between tests.
// The fixed step must be set after the reset and before any frame runs.
class AnimationPlayer : public testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        Frame::UseFixedStep(1.0 / 60.0);
        run = AnimationClip::Make("Run", 1.0f, WrapMode::Loop);
        // Made without a wrap mode; the play-once cases below rely on this clip ending by itself.
        attack = AnimationClip::Make("Attack_01", 0.5f);
        die = AnimationClip::Make("Die", 2.0f, WrapMode::Once);
        GameObject* go = GameObject::Create("Enemy");
        anim = go->AddComponent<Animation>();
        anim->AddClip(run);
        anim->AddClip(attack);
        anim->AddClip(die);
    }
    void TearDown() override { Engine::Reset(); }

    // Frames (1/60 s) until the state stops playing.
    int FramesUntilStopped(const std::string& name, int limit = 1000) {
        // A looping state never stops by itself, so the limit ends the loop; a result equal to the
        // limit can mean that the state was still playing.
        int frames = 0;
        while (anim->IsPlaying(name) && frames < limit) {
            Frame::Step();
            ++frames;
        }
        return frames;
    }

    // The fixture keeps its own handles, so a clip removed from the player can be added again or
    // used to remove states by clip.
    std::shared_ptr<AnimationClip> run, attack, die;
    Animation* anim = nullptr;
};

TEST_F(AnimationPlayer, PlayStopsTheOthersAndStartsAtZero) {
    ASSERT_TRUE(anim->Play("Run"));
    Frame::RunFrames(30);
    EXPECT_NEAR((*anim)["Run"]->time, 0.5f, 1e-4f);
    ASSERT_TRUE(anim->Play("Attack_01"));
    EXPECT_FALSE(anim->IsPlaying("Run"));
    // Being stopped by another Play also rewinds: Run falls from 0.5 back to 0.
    EXPECT_EQ((*anim)["Run"]->time, 0.0f);
    EXPECT_EQ((*anim)["Attack_01"]->time, 0.0f);
    Frame::RunFrames(6);
    // Playing the playing state again lets it run on.
    anim->Play("Attack_01");
    EXPECT_NEAR((*anim)["Attack_01"]->time, 0.1f, 1e-4f);
    // A state stopped and replayed starts over; a time set after Play sticks.
    anim->Play("Run");
    // Playing Run in between stopped and rewound this state, so it starts at 0 and does not run on
    // from 0.1.
    anim->Play("Attack_01");
    EXPECT_EQ((*anim)["Attack_01"]->time, 0.0f);
    (*anim)["Attack_01"]->time = 0.08f;
    Frame::Step();
    EXPECT_NEAR((*anim)["Attack_01"]->time, 0.08f + 1.0f / 60.0f, 1e-4f);
    // Unknown names change nothing.
    EXPECT_FALSE(anim->Play("Fly_Loop"));
    EXPECT_TRUE(anim->IsPlaying("Attack_01"));
}

TEST_F(AnimationPlayer, StopRewindsEveryState) {
    anim->Play("Run");
    Frame::RunFrames(20);
    (*anim)["Die"]->time = 1.5f;  // set on a stopped state, then lost to the Stop
    anim->Stop();
    // Covers states that were never played as well, such as Die with its hand-set time.
    for (AnimationState& s : *anim) {
        EXPECT_FALSE(s.enabled()) << s.name();
        EXPECT_EQ(s.time, 0.0f) << s.name();
    }
    EXPECT_FALSE(anim->IsPlaying());
}

// A clip that plays once stops after length / |speed| (to the frame), and rewinds.
struct OnceCase {
    const char* name;
    float speed;
    bool startAtEnd;  // backwards play starts from the end, set after Play
    int frames;
};

class AnimationOnce : public AnimationPlayer, public testing::WithParamInterface<OnceCase> {};

// A finished state shows two different times: `time` is rewound to 0, while `sampledTime` keeps
// the end that was last posed. Frames are 0.5 s / |speed| * 60, so speed 2 gives 15; the tolerance
// of one frame absorbs rounding in the summed steps. Backwards from 0, the first step already
// passes the start, so it ends after one frame.
TEST_P(AnimationOnce, IsPlayingTurnsFalseAfterLengthOverSpeed) {
    const OnceCase& c = GetParam();
    AnimationState* s = (*anim)["Attack_01"];
    s->speed = c.speed;
    anim->Play("Attack_01");
    if (c.startAtEnd) s->time = s->length();
    const int frames = FramesUntilStopped("Attack_01");
    EXPECT_NEAR(frames, c.frames, 1) << "expected about " << 0.5f / std::fabs(c.speed) << " s";
    EXPECT_EQ(s->time, 0.0f);
    EXPECT_FLOAT_EQ(s->sampledTime(), c.speed > 0 ? 0.5f : 0.0f);  // the last pose is the end it ran to
}

INSTANTIATE_TEST_SUITE_P(Animation, AnimationOnce,
                         testing::Values(OnceCase{"Normal", 1.0f, false, 30},
                                         OnceCase{"Double", 2.0f, false, 15},
                                         OnceCase{"Half", 0.5f, false, 60},
                                         OnceCase{"Backwards", -1.0f, true, 30},
                                         OnceCase{"BackwardsFromZeroEndsAtOnce", -1.0f, false, 1}),
                         [](const testing::TestParamInfo<OnceCase>& i) { return std::string(i.param.name); });

TEST_F(AnimationPlayer, NegativeSpeedRunsBackwardsAndLoopsWrapThePose) {
    AnimationState* s = (*anim)["Run"];
    s->speed = -1.5f;
    anim->Play("Run");
    Frame::RunFrames(20);  // 1/3 s at -1.5: half a clip back from 0
    // The running time is not wrapped and may go negative; only the sampled time is brought into
    // the clip, here 1 - 0.5 = 0.5.
    EXPECT_NEAR(s->time, -0.5f, 1e-4f);
    EXPECT_NEAR(s->sampledTime(), 0.5f, 1e-4f);
    EXPECT_TRUE(anim->IsPlaying("Run"));
}

struct WrapCase {
    WrapMode mode;
    float time;
    float pose;
    bool finished;
};

class AnimationWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(AnimationWrap, PoseTime) {
    const WrapCase& c = GetParam();
    const ClipTime t = WrapClipTime(c.time, 2.0f, 1.0f, c.mode);
    EXPECT_NEAR(t.poseTime, c.pose, 1e-5f);
    EXPECT_EQ(t.finished, c.finished);
}

// With a length of 2, Loop at -0.5 gives 2 - 0.5 = 1.5. PingPong has a period of 4, so 2.5 is on
// the way back at 4 - 2.5 = 1.5, and 4.5 is 0.5 into the next round. Once is finished exactly at
// the length, ClampForever holds the end without finishing, and Default ends as Once does.
INSTANTIATE_TEST_SUITE_P(Animation, AnimationWrap,
                         testing::Values(WrapCase{WrapMode::Loop, 2.5f, 0.5f, false},
                                         WrapCase{WrapMode::Loop, -0.5f, 1.5f, false},
                                         WrapCase{WrapMode::PingPong, 2.5f, 1.5f, false},
                                         WrapCase{WrapMode::PingPong, 4.5f, 0.5f, false},
                                         WrapCase{WrapMode::ClampForever, 7.0f, 2.0f, false},
                                         WrapCase{WrapMode::Once, 1.0f, 1.0f, false},
                                         WrapCase{WrapMode::Once, 2.0f, 2.0f, true},
                                         WrapCase{WrapMode::Default, 2.1f, 2.0f, true}));

TEST_F(AnimationPlayer, SamplePosesAtASetTimeAndTimeFollowsTheScale) {
    // A clip turning the child "Anchor" a full turn about y per second.
    auto turn = AnimationClip::Make("Turn", 1.0f, WrapMode::Loop);
    // The path names a child of the animated object, so Anchor has to be created under its
    // transform. The angle is 360 * time, which makes 0.25 s a quarter turn.
    turn->AddCurve("Anchor", AnimatedProperty::LocalEulerAngles, {{0.0f, {0, 0, 0}}, {1.0f, {0, 360, 0}}});
    GameObject* anchor = GameObject::Create("Anchor", anim->transform());
    anim->AddClip(turn);
    anim->Play("Turn");
    AnimationState* s = (*anim)["Turn"];

    Time::SetTimeScale(0.0f);
    Frame::RunFrames(10);
    EXPECT_EQ(s->time, 0.0f);  // frozen at scale 0
    s->time = 0.25f;
    // Poses at once, without a frame; at scale 0 the time stays where it was set.
    anim->Sample();
    EXPECT_FLOAT_EQ(s->sampledTime(), 0.25f);
    EXPECT_NEAR(anchor->transform()->localEulerAngles().y, 90.0f, 0.01f);

    Time::SetTimeScale(2.0f);
    // 6 frames / 60 * 2 = 0.2 s on top of 0.25 s gives 0.45 s, and 0.45 * 360 = 162 degrees.
    Frame::RunFrames(6);  // 0.2 s of scaled time
    EXPECT_NEAR(s->time, 0.45f, 1e-4f);
    EXPECT_NEAR(anchor->transform()->localEulerAngles().y, 162.0f, 0.05f);
}

TEST_F(AnimationPlayer, ClipsAddedAndRemovedAtRunTime) {
    EXPECT_EQ(anim->GetClipCount(), 3);
    anim->Play("Die");
    // Removing a state that is playing also ends its play, so nothing counts as playing
    // afterwards.
    anim->RemoveClip("Die");
    EXPECT_EQ(anim->GetClipCount(), 2);
    EXPECT_EQ(anim->GetState("Die"), nullptr);
    EXPECT_FALSE(anim->IsPlaying("Die"));
    EXPECT_FALSE(anim->IsPlaying());

    // Replacing a set: every clip removed, the default cleared, another set added under its names.
    for (const std::string name : {"Run", "Attack_01"}) anim->RemoveClip(name);
    anim->SetClip(nullptr);
    EXPECT_EQ(anim->GetClipCount(), 0);
    auto fly = AnimationClip::Make("Fly_Loop", 0.8f, WrapMode::Loop);
    anim->AddClip(attack, "Attack_01");
    anim->AddClip(fly);
    anim->AddClip(run, "Attack_01");  // same name: replaced in place
    std::vector<std::string> names;
    for (const AnimationState& s : *anim) names.push_back(s.name() + ":" + s.clip()->name);
    // The replaced state keeps its first place and its name but now holds the clip called Run, so
    // state name and clip name differ.
    EXPECT_EQ(names, (std::vector<std::string>{"Attack_01:Run", "Fly_Loop:Fly_Loop"}));
    EXPECT_EQ(anim->GetClip("Fly_Loop"), fly);
    EXPECT_FALSE(anim->Play());  // no default clip
    // A ClipPtr argument removes by clip, not by state name: the run clip sits under "Attack_01",
    // so that state goes and Fly_Loop is left.
    anim->RemoveClip(ClipPtr(run));
    EXPECT_EQ(anim->GetClipCount(), 1);
}

TEST_F(AnimationPlayer, DefaultClipPlaysOnActivation) {
    // The tutorial's trick: deactivate, change the default clip, reactivate.
    anim->SetClip((*anim)["Die"]->clip());
    anim->gameObject()->SetActive(false);
    anim->gameObject()->SetActive(true);
    EXPECT_TRUE(anim->IsPlaying("Die"));
    anim->playAutomatically = false;
    // Stopped first, so that anything playing after the reactivation could only have been started
    // by it. With playAutomatically off nothing starts, yet an explicit Play() still finds the
    // default clip.
    anim->Stop();
    anim->gameObject()->SetActive(false);
    anim->gameObject()->SetActive(true);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_TRUE(anim->Play());
    EXPECT_TRUE(anim->IsPlaying("Die"));
}

TEST_F(AnimationPlayer, ClipLengthsComeFromResourcesAndClonesCopyStates) {
    Resources::Register("Anim/Spawn", AnimationClip("Spawn", 1.25f));
    auto spawn = Resources::LoadShared<AnimationClip>("Anim/Spawn");
    ASSERT_TRUE(spawn);
    anim->AddClip(spawn);
    (*anim)["Spawn"]->speed = 2.0f;
    anim->Play("Spawn");
    GameObject* copy = Instantiate(anim->gameObject());
    auto* copied = copy->GetComponent<Animation>();
    ASSERT_NE(copied, nullptr);
    // The three clips from SetUp plus Spawn.
    EXPECT_EQ(copied->GetClipCount(), 4);
    EXPECT_FLOAT_EQ((*copied)["Spawn"]->length(), 1.25f);
    EXPECT_FLOAT_EQ((*copied)["Spawn"]->speed, 2.0f);
    // The copy was made during play, so it takes over the playing flag as well as the speed.
    EXPECT_TRUE(copied->IsPlaying("Spawn"));
    copied->Stop();
    EXPECT_TRUE(anim->IsPlaying("Spawn"));  // the states are the copy's own
    Resources::Unregister("Anim/Spawn");
}

TEST_F(AnimationPlayer, DisabledOrInactivePlayersDoNotAdvance) {
    anim->Play("Run");
    anim->SetEnabled(false);
    Frame::RunFrames(5);
    EXPECT_EQ((*anim)["Run"]->time, 0.0f);
    anim->SetEnabled(true);
    Frame::RunFrames(6);
    // 0.1 s is the six enabled frames alone: the five disabled ones are not made up for. The state
    // stayed marked as playing, so no second Play was needed.
    EXPECT_NEAR((*anim)["Run"]->time, 0.1f, 1e-4f);
}

// Borrows the fixture for its reset and fixed step; the test builds its own object with an
// Animator.
class AnimatorPlayer : public AnimationPlayer {};

TEST_F(AnimatorPlayer, PlayAtNormalisedTimeAndAdvance) {
    auto spin = AnimationClip::Make("PlanetTurn", 2.0f, WrapMode::Loop);
    // An empty path aims the curve at the animated object itself. One turn takes 2 s, so a
    // normalised time of 0.25 is 0.5 s and 90 degrees.
    spin->AddCurve("", AnimatedProperty::LocalEulerAngles, {{0.0f, {0, 0, 0}}, {2.0f, {0, 360, 0}}});
    auto idle = AnimationClip::Make("Idle", 1.0f);
    GameObject* point = GameObject::Create("SpawnPoint");
    auto* animator = point->AddComponent<Animator>();
    animator->AddState("Idle", idle);
    animator->AddState("PlanetTurn", spin);
    // The first state added is current before any Play.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    animator->Play("PlanetTurn", 0, 0.25f);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("PlanetTurn"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    // Play with a given time poses at once; no frame has run yet.
    EXPECT_NEAR(point->transform()->localEulerAngles().y, 90.0f, 0.01f);

    Frame::RunFrames(60);  // one second: half a turn more
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-4f);
    animator->speed = 2.0f;
    Frame::RunFrames(30);
    // 30 frames at speed 2 are 1 s, half the clip: 0.75 + 0.5 = 1.25. The normalised time counts
    // on past 1 for a loop, while the pose wraps to 0.25, again 90 degrees.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f, 1e-4f);
    EXPECT_NEAR(point->transform()->localEulerAngles().y, 90.0f, 0.05f);

    // Without a time the current state runs on; an unknown state is logged and ignored.
    animator->Play("PlanetTurn");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f, 1e-4f);
    LogCapture log;
    animator->Play("Missing", 0, 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("PlanetTurn"));
    // An index without a state behind it gives an info with an empty name.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(3).name, "");
}

}  // namespace
