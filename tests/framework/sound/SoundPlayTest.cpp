/*
 * Plays sounds through the channel list of SoundPlay, the music object SoundBGM and the
 * SoundPlayer components, then checks which channels sound, how loud and for how long. Time moves
 * only when a test steps frames or seconds through the fixture, so a result that depends on a
 * delay or a component start needs such a step first. The tests look straight into PlayResources,
 * where a stopped channel keeps its record, so the number of records and the number of sounding
 * channels are checked apart. Clips are found by short name through the path data that the fixture
 * extends before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Prefs.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/pooling/ObjectPoolManager.h"
#include "framework/sound/SoundBGM.h"
#include "framework/sound/SoundPlay.h"
#include "framework/sound/SoundPlayer.h"
#include "services/NuvAdvertisement.h"
#include "testkit/Harness.h"

namespace {

// Adds a long clip and a pooled object that plays it to the usual engine fixture. The clip lasts
// five seconds, longer than any test lets it run, so a count of playing channels drops only
// because something stopped or destroyed one.
class SoundTest : public testkit::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterFrameworkTemplates();
        engine::Resources::Register("Test/Sound/Long", engine::AudioClip{"Long", 5.0f});
        // The template builds a new object on every call, so each pooled copy owns its own
        // SoundPlayer and sound list.
        engine::Resources::RegisterTemplate("Test/Sound/Beeper", [] {
            engine::GameObject* go = engine::GameObject::Create("Beeper");
            SoundPlayer* player = go->AddComponent<SoundPlayer>();
            SoundSource beep;
            beep.SoundName = "Long";
            // With this rule every start leaves one more channel playing, which lets the pooling
            // test read the number of starts from PlayingCount.
            beep.SoundType = Sound_Type::Can_Overlap_All;
            player->Sounds.push_back(beep);
            return go;
        });
        // Works on a copy of the default path data, so the shipped names such as "Touch" and the
        // music tracks stay available beside the two added ones. The result is dereferenced
        // unchecked, so the default file has to load.
        ObjectPathData data = *ObjectPathData::LoadFile(ObjectPathData::DefaultFile()).data;
        data.SoundPathList.push_back({"Long", "Test/Sound/Long"});
        data.ObjectPathList.push_back({"Beeper", "Test/Sound/Beeper"});
        engine::Resources::Register(ObjectPathData::kResourcePath, data);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        RegisterFrameworkTemplates();
    }

    static SoundPlay& Player() { return *SoundPlay::instance(); }
    // Counts records with this exact name whose source still exists and is playing. Ordered sounds
    // carry a number in their name, so "Long0" does not count as "Long".
    static int PlayingCount(const std::string& name) {
        int n = 0;
        for (const SoundResource& r : Player().PlayResources)
            if (r._SoundName == name && r._SoundSource && r._SoundSource->isPlaying()) ++n;
        return n;
    }
    // Gives volumes in the order of the channel list and leaves out stopped channels, so comparing
    // it with a literal vector also checks how many are playing.
    static std::vector<float> PlayingVolumes() {
        std::vector<float> out;
        for (const SoundResource& r : Player().PlayResources)
            if (r._SoundSource && r._SoundSource->isPlaying()) out.push_back(r._SoundSource->volume);
        return out;
    }
};

// One row of the rule table: a series of plays of the same clip under one rule, and the channels
// it should leave behind.
struct OverlapCase {
    const char* label;
    Sound_Type type;
    float overlapDelay;
    // Seconds between one play and the next.
    std::vector<double> gaps;
    // Channels still sounding at the end; channels below also counts stopped records, so the two
    // differ whenever a rule stops a sound without reusing its record.
    int playing;
    int channels;
    // Left empty when the row makes no claim about volume, and the check is then skipped.
    std::vector<float> volumes;
};

class SoundOverlapRules : public SoundTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(SoundOverlapRules, LeaveTheExpectedChannelsPlaying) {
    const OverlapCase& c = GetParam();
    // The first play has no gap before it, so a row with n gaps makes n + 1 plays.
    Player().Play(true, "Long", c.type, 0.0f, c.overlapDelay, 1.0f);
    for (double gap : c.gaps) {
        Seconds(gap);
        Player().Play(true, "Long", c.type, 0.0f, c.overlapDelay, 1.0f);
    }
    EXPECT_EQ(PlayingCount("Long"), c.playing);
    EXPECT_EQ(static_cast<int>(Player().PlayResources.size()), c.channels);
    if (!c.volumes.empty()) {
        EXPECT_EQ(PlayingVolumes(), c.volumes);
    }
    if (c.type == Sound_Type::Can_Overlap_Two) {
        // The survivors are the two latest starts: both younger than the gap before the last play.
        for (const SoundResource& r : Player().PlayResources) {
            if (r._SoundSource->isPlaying()) {
                // With gaps of 0.1 and 0.1 the three plays are 0.2, 0.1 and 0 seconds old here.
                // The limit of 0.15 lies between the two oldest, so it fails if the first play
                // survived in place of the second.
                EXPECT_LT(r._SoundSource->time(), 0.15f);
            }
        }
    }
}

// The rows differ in what a further play does to the earlier ones. With a delay of 0.5, a play
// after 0.3 seconds is dropped and one after 0.6 gets a second channel. Under Can_Overlap_Two the
// third play stops the oldest sound but takes over its record, so two records remain rather than
// three. Under Can_Overlap_VolumeDown all three go on at 0.5 each, including the ones already
// started.
INSTANTIATE_TEST_SUITE_P(
    Rules, SoundOverlapRules,
    ::testing::Values(
        OverlapCase{"NotOverlapReusesTheStoppedChannel", Sound_Type::Not_Overlap, 0.0f, {0.1}, 1, 1, {1.0f}},
        OverlapCase{"OverlapTwoKeepsTheTwoLatest", Sound_Type::Can_Overlap_Two, 0.0f, {0.1, 0.1}, 2, 2, {}},
        OverlapCase{"OverlapAllStopsNothing", Sound_Type::Can_Overlap_All, 0.0f, {0.1, 0.1}, 3, 3, {}},
        OverlapCase{"OverlapDelayDropsAnEarlyPlay", Sound_Type::Overlap_Delay, 0.5f, {0.3}, 1, 1, {}},
        OverlapCase{"OverlapDelayPlaysALateOne", Sound_Type::Overlap_Delay, 0.5f, {0.6}, 2, 2, {}},
        OverlapCase{"VolumeDownSharesTheVolume",
                    Sound_Type::Can_Overlap_VolumeDown,
                    0.0f,
                    {0.1, 0.1},
                    3,
                    3,
                    {0.5f, 0.5f, 0.5f}}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.label); });

TEST_F(SoundTest, AtMostElevenChannelsAndTheOldestGivesWay) {
    for (int i = 0; i < 11; ++i) Player().Play(true, "Long", Sound_Type::Can_Overlap_All);
    ASSERT_EQ(Player().PlayResources.size(), 11u);
    // These references turn false once their object is destroyed, which is how the test can ask
    // about a channel that has left the list.
    engine::Ref<engine::AudioSource> oldest = Player().PlayResources.front()._SoundSource;
    engine::Ref<engine::AudioSource> second = Player().PlayResources[1]._SoundSource;
    ASSERT_TRUE(oldest->isPlaying());
    // The twelfth play uses another name, so no record can be reused and the list has to drop its
    // front entry to stay at eleven. The former second entry moves to the front and the new sound
    // goes to the back.
    Player().Play(true, "Touch", Sound_Type::Not_Overlap);
    EXPECT_EQ(Player().PlayResources.size(), 11u);
    EXPECT_FALSE(oldest) << "destroyed although still playing";
    EXPECT_EQ(Player().PlayResources.front()._SoundSource, second);
    EXPECT_EQ(Player().PlayResources.back()._SoundName, "Touch");
}

TEST_F(SoundTest, AReusedChannelTakesTheRuleOfItsNewPlay) {
    Player().Play(true, "Long", Sound_Type::Can_Overlap_All);
    // Stopping keeps the record, and the next play of the same name picks it up instead of adding
    // a second one.
    Player().Stop("Long");
    Player().Play(true, "Long", Sound_Type::Not_Overlap);
    ASSERT_EQ(Player().PlayResources.size(), 1u);
    // If the reused record kept Can_Overlap_All, the next Not_Overlap play would be judged against
    // a stale rule.
    EXPECT_EQ(Player().PlayResources[0]._SoundType, Sound_Type::Not_Overlap);
    Frames(3);
    // A second play under the same rule sees the first, stops it and reuses its channel.
    Player().Play(true, "Long", Sound_Type::Not_Overlap);
    EXPECT_EQ(Player().PlayResources.size(), 1u);
    EXPECT_EQ(PlayingCount("Long"), 1);
}

TEST_F(SoundTest, UnknownNamesPlayNothing) {
    Player().Play(true, "NoSuchClip", Sound_Type::Not_Overlap);
    // A known clip is also refused when the first argument is false, and neither call may leave an
    // empty record behind.
    Player().Play(false, "Long", Sound_Type::Not_Overlap);
    EXPECT_TRUE(Player().PlayResources.empty());
}

// The delay of 0.5 counts scaled time. Two seconds at scale zero add nothing, 0.4 seconds at
// normal scale are still too few, and the next 0.2 bring the total to 0.6, past the delay.
TEST_F(SoundTest, TimerPlayWaitsInGameTime) {
    Player().TimerPlay(true, "Long", Sound_Type::Not_Overlap, 0.5f);
    engine::Time::SetTimeScale(0.0f);
    Seconds(2.0);
    EXPECT_EQ(PlayingCount("Long"), 0) << "frozen while paused";
    engine::Time::SetTimeScale(1.0f);
    Seconds(0.4);
    EXPECT_EQ(PlayingCount("Long"), 0);
    Seconds(0.2);
    EXPECT_EQ(PlayingCount("Long"), 1);
}

TEST_F(SoundTest, LoopsStopAndVolume) {
    Player().Play(true, "Touch", Sound_Type::Not_Overlap, 2.0f, 0.0f, 1.0f);
    // Refers into the channel list, so it is read only before the later play that may change that
    // list.
    const SoundResource& loop = Player().PlayResources[0];
    EXPECT_TRUE(loop._IsLoopType);
    EXPECT_FLOAT_EQ(loop._LoopTime, 2.0f);
    Seconds(3.0);
    EXPECT_EQ(PlayingCount("Touch"), 1) << "a loop runs until stopped";
    // Changing the volume reaches channels that are already sounding, not just later plays.
    Player().SetVolume(0.3f);
    EXPECT_EQ(PlayingVolumes(), std::vector<float>{0.3f});
    Player().Stop("Touch");
    EXPECT_EQ(PlayingCount("Touch"), 0);
    EXPECT_EQ(Player().PlayResources.size(), 1u);

    // Reused for a one-shot: no loop, though the record keeps its loop mark.
    Player().Play(true, "Touch", Sound_Type::Not_Overlap);
    EXPECT_FALSE(Player().PlayResources[0]._SoundSource->loop);
    EXPECT_TRUE(Player().PlayResources[0]._IsLoopType);
    EXPECT_FLOAT_EQ(Player().PlayResources[0]._SoundSource->volume, 0.3f);
}

// The counter belongs to the name without its trailing digits. Four calls with a count of three
// give 0, 1, 2 and 0 again, so the next number is 1; "Step7" has the same stem and takes that 1,
// appended to its full name, giving "Step71".
TEST_F(SoundTest, OrderedNamesRotatePerStem) {
    SoundSource step;
    step.SoundName = "Step";
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) names.push_back(Player().GetCurSoundOrderName(step, 3));
    EXPECT_EQ(names, (std::vector<std::string>{"Step0", "Step1", "Step2", "Step0"}));
    SoundSource numbered;
    numbered.SoundName = "Step7";
    EXPECT_EQ(Player().GetCurSoundOrderName(numbered, 3), "Step71") << "shares the stem \"Step\"";
}

TEST_F(SoundTest, VolumesComeFromTheStoredSettings) {
    // Has to come before the first use of Player(), because reading the setting also stores the
    // default of 1.0 under its key.
    ASSERT_FALSE(engine::Prefs::HasKey("Sound_Effect"));
    EXPECT_FLOAT_EQ(Player().SoundVolume, 1.0f);
    EXPECT_TRUE(engine::Prefs::HasKey("Sound_Effect")) << "an absent setting is written with its default";
    EXPECT_FLOAT_EQ(SoundBGM::Instance()->SoundVolume, 1.0f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Sound_BGM", -1.0f), 1.0f);

    engine::Prefs::SetFloat("Sound_Effect", 0.25f);
    engine::Prefs::SetFloat("Sound_BGM", 0.6f);
    // Saving, closing and opening again makes the values come back from the store itself. The
    // engine reset must follow, so that the next access builds sound objects that read them anew;
    // the old ones would still hold 1.0.
    ASSERT_TRUE(engine::Prefs::Save());
    engine::Prefs::Close();
    engine::Prefs::Open(H().DataDir());
    engine::Engine::Reset();
    EXPECT_FLOAT_EQ(Player().SoundVolume, 0.25f);
    Player().Play(true, "Long", Sound_Type::Not_Overlap);
    EXPECT_EQ(PlayingVolumes(), std::vector<float>{0.25f});
    EXPECT_FLOAT_EQ(SoundBGM::Instance()->SoundVolume, 0.6f);
}

TEST_F(SoundTest, MusicKeepsItsTrackAndTheBattleHalfVolume) {
    SoundBGM& bgm = *SoundBGM::Instance();
    bgm.Play("BGM_Lobby");
    ASSERT_TRUE(bgm.SoundSource->isPlaying());
    EXPECT_TRUE(bgm.SoundSource->loop);
    Seconds(1.0);
    const float position = bgm.SoundSource->time();
    bgm.Play("BGM_Lobby");
    EXPECT_FLOAT_EQ(bgm.SoundSource->time(), position) << "the same track is not restarted";

    struct Case {
        const char* track;
        float setting;
        float channel;
    };
    // The two battle tracks play at half the setting, 0.8 giving 0.4 and 0.6 giving 0.3, while the
    // lobby track plays at the full setting.
    const Case cases[] = {
        {"BGM_Ingame_00", 0.8f, 0.4f}, {"BGM_Ingame_Dungeon_00", 0.6f, 0.3f}, {"BGM_Lobby", 0.8f, 0.8f}};
    for (const Case& c : cases) {
        // At a setting of 1.0 the channel volume equals the factor of the track, so the check
        // after Play sees the factor alone.
        bgm.SetVolume(1.0f);
        bgm.Play(c.track);
        EXPECT_EQ(bgm.NowSoundName, c.track);
        EXPECT_FLOAT_EQ(bgm.SoundSource->volume, SoundBGM::VolumeFactor(c.track));
        bgm.SetVolume(c.setting);
        EXPECT_FLOAT_EQ(bgm.SoundSource->volume, c.channel) << c.track;
        // SoundVolume keeps the setting without the track factor; were the factor stored here, it
        // would be applied again on each change.
        EXPECT_FLOAT_EQ(bgm.SoundVolume, c.setting);
    }

    // Back from the background the music resumes, unless an ad on screen holds the sound; a placement
    // left pending by an ad closed without reward does not.
    bgm.SoundSource->Stop();
    NuvAdvertisement::Instance()->isShowingAD = true;
    engine::AppEvents::SendPause(false);
    EXPECT_FALSE(bgm.SoundSource->isPlaying());
    NuvAdvertisement::Instance()->isShowingAD = false;
    // A pending placement is set with no ad showing, so only isShowingAD may decide whether the
    // music resumes.
    NuvAdvertisement::Instance()->eADCallback = DLL_Datatables::eAdsType::ADT_TimeBox;
    engine::AppEvents::SendPause(false);
    EXPECT_TRUE(bgm.SoundSource->isPlaying());

    // An unknown track clears the clip and stops the music rather than letting the previous track
    // play on.
    bgm.Play("NoSuchTrack");
    EXPECT_EQ(bgm.SoundSource->clip(), nullptr);
    EXPECT_FALSE(bgm.SoundSource->isPlaying());
}

TEST_F(SoundTest, PooledSoundPlayersSoundOncePerTripOut) {
    GameManager& gm = *GameManager::Instance();
    // Made on demand: sounds at its first start.
    ObjectPoolReturn* first = gm.MakeObject("Beeper", engine::Vector3::zero());
    EXPECT_EQ(PlayingCount("Long"), 0);
    // The component's start runs with the next frame, which is why the count is still zero right
    // after the object is made.
    Frame();
    EXPECT_EQ(PlayingCount("Long"), 1);
    // Reused: sounds when shown, and its start (already run) adds nothing.
    first->ForcedReturnPool();
    gm.MakeObject("Beeper", engine::Vector3::zero());
    Frame();
    EXPECT_EQ(PlayingCount("Long"), 2);
    // Asked to stay silent.
    gm.MakeObject("Beeper", engine::Vector3::zero(), 0.0f, nullptr, false);
    Frame();
    EXPECT_EQ(PlayingCount("Long"), 2);

    // Preloaded: silent while made, once when first handed out.
    ObjectPoolManager::Instance()->PreLoad("Beeper", false, 3, LoadType::Effect);
    // Three copies now exist and have been through two frames, yet the count stays at 2.
    Frames(2);
    EXPECT_EQ(PlayingCount("Long"), 2);
    gm.MakeObject("Beeper", engine::Vector3::zero());
    // A second frame would bring out a late start that plays the sound again after the one for
    // being shown.
    Frames(2);
    EXPECT_EQ(PlayingCount("Long"), 3);
}

TEST_F(SoundTest, OrderedPlayersTakeTurnsAndMayStopOnHide) {
    for (int i = 0; i < 2; ++i) {
        const std::string name = "Long" + std::to_string(i);
        engine::Resources::Register("Test/Sound/" + name, engine::AudioClip{name, 5.0f});
    }
    // Extends the copy registered by the fixture, so the plain "Long" entry stays beside the two
    // numbered ones.
    ObjectPathData data = *engine::Resources::Load<ObjectPathData>(ObjectPathData::kResourcePath);
    data.SoundPathList.push_back({"Long0", "Test/Sound/Long0"});
    data.SoundPathList.push_back({"Long1", "Test/Sound/Long1"});
    engine::Resources::Register(ObjectPathData::kResourcePath, data);

    auto makePlayer = [](const char* name, bool ordered) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // Kept inactive while its fields are filled, so the component first becomes active with
        // its sound list and order settings in place.
        go->SetActive(false);
        SoundPlayer* player = go->AddComponent<SoundPlayer>();
        SoundSource sound;
        sound.SoundName = "Long";
        sound.SoundType = Sound_Type::Can_Overlap_All;
        player->Sounds.push_back(sound);
        player->IsOrderPlay = ordered;
        player->OrderCount = 2;
        player->IsDisableStop = true;
        go->SetActive(true);
        return player;
    };
    SoundPlayer* ordered = makePlayer("Steps", true);
    Frame();
    EXPECT_EQ(PlayingCount("Long0"), 1) << "an unpooled player sounds at its start";
    // The start already took number 0, so these two calls play "Long1" and then "Long0" again.
    ordered->PlaySound();
    ordered->PlaySound();
    EXPECT_EQ(PlayingCount("Long1"), 1);
    EXPECT_EQ(PlayingCount("Long0"), 2);
    EXPECT_EQ(PlayingCount("Long"), 0) << "ordered names carry the counter";

    SoundPlayer* plain = makePlayer("Engine", false);
    Frame();
    EXPECT_EQ(PlayingCount("Long"), 1);
    plain->gameObject()->SetActive(false);
    EXPECT_EQ(PlayingCount("Long"), 0) << "hiding stops the sounds of its list";
    // Hiding stops sounds by the names in the player's own list, so the numbered sounds of the
    // other player go on.
    EXPECT_EQ(PlayingCount("Long0"), 2);
    plain->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(PlayingCount("Long"), 0) << "an unpooled player sounds only the first time";
    engine::Resources::Unregister("Test/Sound/Long0");
    engine::Resources::Unregister("Test/Sound/Long1");
}

TEST_F(SoundTest, SoundSourceDelaysAndClicks) {
    SoundSource delayed;
    delayed.SoundName = "Long";
    delayed.SoundDelay = 0.5f;
    delayed.PlaySound();
    // Playing with a delay also copies that delay into OverlapDelay.
    EXPECT_FLOAT_EQ(delayed.OverlapDelay, 0.5f);
    EXPECT_EQ(PlayingCount("Long"), 0);
    Seconds(0.6);
    EXPECT_EQ(PlayingCount("Long"), 1);

    SoundSource empty;
    empty.PlaySound();
    // A source without a name adds no record; the single one belongs to the delayed sound above.
    EXPECT_EQ(Player().PlayResources.size(), 1u);

    engine::GameObject* button = engine::GameObject::Create("Button");
    SoundPlayerOnClick* click = button->AddComponent<SoundPlayerOnClick>();
    SoundSource touch;
    touch.SoundName = "Touch";
    click->Sounds.push_back(touch);
    // The handler is called directly, so no touch input or frame is needed before the sound counts
    // as playing.
    click->OnTouchClick();
    EXPECT_EQ(PlayingCount("Touch"), 1);
}

TEST_F(SoundTest, BulletSounds) {
    using DLL_Datatables::eCharacterAttackType;
    GameManager& gm = *GameManager::Instance();
    EXPECT_EQ(gm.GetBulletSoundName(eCharacterAttackType::CAT_Gatling), "IT_Costume_G_Attack");
    EXPECT_EQ(gm.GetBulletSoundName(eCharacterAttackType::CAT_Railgun), "IT_Costume_L_Attack");
    EXPECT_EQ(gm.GetBulletSoundName(eCharacterAttackType::CAT_Mechanic), "IT_Costume_M_Attack");
    // Attack types without a shot sound give an empty name, which SoundSource plays as nothing.
    EXPECT_EQ(gm.GetBulletSoundName(eCharacterAttackType::CAT_Flame), "");
    EXPECT_EQ(gm.GetBulletSoundName(eCharacterAttackType::CAT_None), "");
}

}  // namespace
