// The back key and queued touches take effect inside the next frame; audio channels keep their
// state in real time.
#include <gtest/gtest.h>

#include "engine/platform/Audio.h"
#include "engine/platform/Input.h"
#include "engine/core/Resources.h"
#include "testkit/ui/UiFixture.h"

using namespace engine;

// Steps the engine frame by frame and checks when queued input becomes visible and how far an
// audio channel has moved. Phase hooks record what a given part of the frame sees, so the tests
// pin order as well as outcome. The audio tests count frames of 1/60 s, which turns frame counts
// into clip positions.
class InputTest : public testkit::EngineFixture {};

TEST_F(InputTest, BackKeyIsDownForExactlyTheNextFrame) {
    std::vector<bool> seenInUpdate;
    H().OnPhase(FramePhase::UiStep, [&] { seenInUpdate.push_back(Input::GetBackKeyDown()); });
    Input::PressBack();
    // A press is only queued, so it cannot be seen until a frame has begun.
    EXPECT_FALSE(Input::GetBackKeyDown());
    Frames(2);
    EXPECT_EQ(seenInUpdate, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputTest, TouchesQueuedBetweenFramesReachListenersInTheUiInputPhase) {
    std::vector<std::string> log;
    int id =
        Input::AddTouchListener([&](const TouchEvent& t) { log.push_back("touch " + EnumName(t.phase)); });
    H().OnPhase(FramePhase::Input, [&] { log.push_back("input phase"); });
    H().OnPhase(FramePhase::UiStep, [&] { log.push_back("ui step"); });
    Input::TouchDown(Vector2(10, 10));
    Input::TouchUp(Vector2(10, 10));
    EXPECT_EQ(Input::PendingTouchCount(), 2);
    Frame();
    // The listener refers to the local log, so it has to be removed before the test ends.
    Input::RemoveTouchListener(id);
    // Both touches arrive within one frame, after the Input phase and before the UI step.
    EXPECT_EQ(log, (std::vector<std::string>{"input phase", "touch Began", "touch Ended", "ui step"}));
    EXPECT_EQ(Input::PendingTouchCount(), 0);
}

class AudioTest : public testkit::EngineFixture {
  protected:
    AudioSource* MakeSource() {
        GameObject* go = GameObject::Create("Sound");
        return go->AddComponent<AudioSource>();
    }
};

TEST_F(AudioTest, ChannelAdvancesInRealTimeAndStopsAtTheClipsEnd) {
    Resources::Register("Sound/Touch", AudioClip{"Touch", 0.5f});
    AudioSource* a = MakeSource();
    a->SetClip(Resources::Load<AudioClip>("Sound/Touch"));
    a->volume = 0.4f;
    a->Play();
    Time::SetTimeScale(0.0f);
    Frames(15);
    EXPECT_TRUE(a->isPlaying());
    // 15 frames are 0.25 s although the time scale is 0; the next 15 reach the clip's end at 0.5
    // s.
    EXPECT_NEAR(a->time(), 0.25f, 1e-4f);
    Frames(15);
    EXPECT_FALSE(a->isPlaying());
    // Running out rewinds to 0 but keeps clip and volume.
    EXPECT_EQ(a->time(), 0.0f);
    EXPECT_EQ(a->clip()->name, "Touch");
    EXPECT_FLOAT_EQ(a->volume, 0.4f);
    Resources::Unregister("Sound/Touch");
}

TEST_F(AudioTest, LoopPitchPauseOneShotsAndDisabledSources) {
    AudioClip bgm{"BGM_Ingame_00", 1.0f};
    AudioClip hit{"Hit", 0.2f};
    AudioSource* a = MakeSource();
    a->SetClip(&bgm);
    a->loop = true;
    a->pitch = 2.0f;
    a->Play();
    Frames(45);  // 0.75 s at pitch 2: one and a half turns
    EXPECT_TRUE(a->isPlaying());
    EXPECT_NEAR(a->time(), 0.5f, 1e-3f);
    a->Pause();
    Frames(10);
    EXPECT_NEAR(a->time(), 0.5f, 1e-3f);
    a->UnPause();
    a->Stop();
    EXPECT_FALSE(a->isPlaying());

    a->pitch = 1.0f;
    a->PlayOneShot(&hit);
    EXPECT_TRUE(a->isPlaying());
    // The clip lasts 12 frames; the thirteenth carries it clearly past the end.
    Frames(13);
    EXPECT_FALSE(a->isPlaying());

    LogCapture log;
    // An inactive object makes Play() log its message and leave the source stopped.
    a->gameObject()->SetActive(false);
    a->Play();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(log.Contains("Can not play a disabled audio source"));
}
