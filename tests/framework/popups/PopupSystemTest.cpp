/*
 * Works the settings, review and system-check popups through taps and the back key, then reads the
 * results from the stored preferences, the opened addresses, the notice text and the popup stack.
 * Preferences, the device state and the server kind are global, and a test sets them before
 * opening a popup whose first state depends on them. Each test starts with a network, and the
 * offline cases cut it after the settings are open. Tests that use the cloud save or delete the
 * account sign in first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/save/EnterLobbyData.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/popups/PopupCommon.h"
#include "framework/popups/PopupReview.h"
#include "framework/popups/PopupSetting.h"
#include "framework/popups/PopupSystemCheck.h"
#include "framework/sound/SoundBGM.h"
#include "framework/startup/ApplicationData.h"
#include "sdk/GamesService.h"
#include "sdk/SdkScript.h"
#include "services/NuvAuth.h"
#include "testkit/framework/PopupTestFixture.h"

namespace {

using engine::ui::Driver;

class PopupSystemTest : public PopupFixture {
  protected:
    // The base set-up runs first, and the network is then switched on, so a test is offline only
    // from the point where it says so.
    void SetUp() override {
        PopupFixture::SetUp();
        engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    // Opening alone does not fill in the rows; InitSetting does that, and the two frames let the
    // result settle before taps. The pointer is null if the popup did not open, which is why
    // callers check it.
    PopupSetting* OpenSetting() {
        auto* setting = Open<PopupSetting>(ePopupType::Setting);
        if (setting) setting->InitSetting();
        Frames(2);
        return setting;
    }

    // A real sign-in through the offline games and authentication services.
    void SignIn() {
        NuvAuth::Instance()->InitAuth();
        // A failed ASSERT ends only this helper, so the calling test goes on and meets the failure
        // in its own checks.
        ASSERT_TRUE(H().RunUntil([] { return NuvAuth::Instance()->authState == eInitStatus::Success; }, 20));
    }

    static bool Opened(const std::string& url) {
        const auto& urls = engine::Device::OpenedUrls();
        return std::find(urls.begin(), urls.end(), url) != urls.end();
    }

    // Gives a readable text when no notice is up, so that a missing notice fails as a plain
    // mismatch and not as a null access.
    static std::string NoticeText() {
        PopupAlarm* alarm = PopupManager::Instance()->AlarmPopup.Get();
        return alarm ? alarm->NoticeTexts[1]->text() : std::string("(no notice)");
    }
};

struct RoundCase {
    float stored;
    float shown;
};

class PopupSettingRoundTest : public PopupSystemTest, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(PopupSettingRoundTest, StoredVolumesAreShownAndStoredRoundedToTwoDecimals) {
    // The values must be stored before the popup opens, because the sliders take them from there.
    engine::Prefs::SetFloat("Sound_BGM", GetParam().stored);
    engine::Prefs::SetFloat("Sound_Effect", GetParam().stored);
    ASSERT_NE(OpenSetting(), nullptr);
    EXPECT_FLOAT_EQ(*Driver::Value("PopupSetting/Board/grid/BgmRow/soundBgmSlider"), GetParam().shown);
    EXPECT_FLOAT_EQ(*Driver::Value("PopupSetting/Board/grid/EffectRow/SoundEffectSlider"), GetParam().shown);
    // Nothing has been tapped, so opening the settings is what writes the rounded value back. The
    // default of -1 lies outside the volume range and makes a missing key fail.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Sound_BGM", -1.0f), GetParam().shown);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Sound_Effect", -1.0f), GetParam().shown);
    EXPECT_FLOAT_EQ(SoundBGM::Instance()->SoundVolume, GetParam().shown);
    EXPECT_EQ(*Driver::Value("PopupSetting/Board/grid/BgmRow/soundBgmToggle"),
              GetParam().shown > 0.0f ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PopupSettingRoundTest,
                         ::testing::Values(RoundCase{0.456f, 0.46f}, RoundCase{0.125f, 0.12f},
                                           RoundCase{0.135f, 0.14f}, RoundCase{0.0f, 0.0f},
                                           RoundCase{1.0f, 1.0f}));

// The volume from before the switch-off is not remembered: 0.6 becomes 0, and switching on again
// gives 1.0, not 0.6.
TEST_F(PopupSystemTest, MusicSwitchedOffThenOnComesBackAtFullVolume) {
    engine::Prefs::SetFloat("Sound_BGM", 0.6f);
    ASSERT_NE(OpenSetting(), nullptr);
    ASSERT_TRUE(Driver::Tap("PopupSetting/Board/grid/BgmRow/soundBgmToggle"));
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Sound_BGM", -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(*Driver::Value("PopupSetting/Board/grid/BgmRow/soundBgmSlider"), 0.0f);
    ASSERT_TRUE(Driver::Tap("PopupSetting/Board/grid/BgmRow/soundBgmToggle"));
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Sound_BGM", -1.0f), 1.0f);
    EXPECT_FLOAT_EQ(*Driver::Value("PopupSetting/Board/grid/BgmRow/soundBgmSlider"), 1.0f);

    // A tap on the slider's middle sets half volume and keeps the switch on.
    ASSERT_TRUE(Driver::Tap("PopupSetting/Board/grid/EffectRow/SoundEffectSlider"));
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Sound_Effect", -1.0f), 0.5f);
    EXPECT_EQ(*Driver::Value("PopupSetting/Board/grid/EffectRow/SoundEffectToggle"), 1.0f);
}

// The setting is stored as the words TRUE and FALSE, and the label and the button sprite change
// together with it.
TEST_F(PopupSystemTest, PushSwitchStartsOnAndFlips) {
    ASSERT_NE(OpenSetting(), nullptr);
    EXPECT_EQ(engine::Prefs::GetString("PushNotice"), "TRUE") << "absent counts as on and is written so";
    EXPECT_EQ(Driver::Text("PopupSetting/Board/grid/PushRow/pushBtn/pushLabel"), "ON");
    EXPECT_EQ(Driver::SpriteName("PopupSetting/Board/grid/PushRow/pushBtn"), "popup_button_03");
    ASSERT_TRUE(Driver::Tap("PopupSetting/Board/grid/PushRow/pushBtn"));
    EXPECT_EQ(engine::Prefs::GetString("PushNotice"), "FALSE");
    EXPECT_EQ(Driver::Text("PopupSetting/Board/grid/PushRow/pushBtn/pushLabel"), "OFF");
    EXPECT_EQ(Driver::SpriteName("PopupSetting/Board/grid/PushRow/pushBtn"), "popup_button_01");
}

TEST_F(PopupSystemTest, SettingsHasNoOpeningBlockAndHidesTestRowsInLiveBuilds) {
    ApplicationData::ServerID = GameStarter::ServerUriType::Live;
    ASSERT_NE(OpenSetting(), nullptr);
    // The server kind is static and would outlast this test, so it is put back at once. The test
    // row is still hidden afterwards, which shows that the popup settled it while opening.
    ApplicationData::ServerID = GameStarter::ServerUriType::Devloper;
    EXPECT_FALSE(Driver::IsVisible("PopupSetting/Board/grid/TestRow/ADTestBtn"));
    // Only two frames have passed since the opening, so the key would have no effect if this popup
    // blocked it at first.
    PressBack();
    EXPECT_EQ(Popups().GetPopupStackCount(), 0);
}

TEST_F(PopupSystemTest, LinksOpenOnlyWithANetwork) {
    ASSERT_NE(OpenSetting(), nullptr);
    ASSERT_TRUE(Driver::Tap("PopupSetting/Board/grid/LinkRow/TermsBtn"));
    ASSERT_TRUE(Driver::Tap("PopupSetting/Board/grid/LinkRow/PrivacyBtn"));
    EXPECT_TRUE(Opened("https://starhold.example/terms"));
    EXPECT_TRUE(Opened("https://starhold.example/privacy"));

    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(Driver::Tap("PopupSetting/Board/grid/AccountRow/LogoutBtn"));
    ASSERT_EQ(Popups().CurrentPopup()->PopupType, ePopupType::Common);
    EXPECT_EQ(Driver::Text("PopupCommon/Board/MainText"),
              "Please check your network connection and try again.");
    // The count is still the two links opened earlier, so the offline tap opened a message box and
    // no page.
    EXPECT_EQ(engine::Device::OpenedUrls().size(), 2u);
}

struct UploadCase {
    const char* name;
    eSavedGameStatus answer;
    const char* notice;
};

class PopupSettingUploadTest : public PopupSystemTest, public ::testing::WithParamInterface<UploadCase> {};

// The lobby data to upload and the scripted commit answer are both in place before the sign-in and
// the tap. The script takes the answer by its enum name.
TEST_P(PopupSettingUploadTest, TheUploadNoticeTellsTheAnswer) {
    GameManager::Instance()->enterLobby = std::make_shared<EnterLobbyData>();
    sdk::SdkScript script;
    script.games["commit"] = engine::EnumName(GetParam().answer);
    sdk::SdkScript::Set(script);
    SignIn();
    ASSERT_NE(OpenSetting(), nullptr);
    ASSERT_TRUE(Driver::Tap("PopupSetting/Board/grid/SaveRow/SaveBtn"));
    Frames(3);  // the open and the commit answer a frame each
    EXPECT_EQ(NoticeText(), GetParam().notice);
    // Compares two booleans, so the row that fails must also leave no saved game behind.
    EXPECT_EQ(sdk::GamesService::Exists(GameManager::EnterLobbyKey),
              GetParam().answer == eSavedGameStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PopupSettingUploadTest,
    ::testing::Values(UploadCase{"Saved", eSavedGameStatus::Success, "Your game data has been saved."},
                      UploadCase{"Failed", eSavedGameStatus::TimeoutError,
                                 "The upload failed. Your data was not saved to the cloud."}),
    [](const auto& info) { return std::string(info.param.name); });

// There is one notice slot, so the second text can be read only if the offline notice has replaced
// the one about ads.
TEST_F(PopupSystemTest, CloudSaveOfflineAndAdTestBeforeTheAdServiceShowNotices) {
    ASSERT_NE(OpenSetting(), nullptr);
    ASSERT_TRUE(Driver::Tap("PopupSetting/Board/grid/TestRow/ADTestBtn"));
    EXPECT_EQ(NoticeText(), "The ad service is not ready yet. Please try again later.");
    engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(Driver::Tap("PopupSetting/Board/grid/SaveRow/SaveBtn"));
    EXPECT_EQ(NoticeText(), "No network connection.");
}

TEST_F(PopupSystemTest, DeleteAccountAsksThenRestartsAsANewPlayer) {
    SignIn();
    // Only the presence of the key matters here: it must outlast the question and be gone after
    // the OK.
    engine::Prefs::SetString("player_token", "abc");
    ASSERT_NE(OpenSetting(), nullptr);
    ASSERT_TRUE(Driver::Tap("PopupSetting/Board/grid/AccountRow/DeleteBtn"));
    Seconds(0.3);
    EXPECT_EQ(Driver::Text("PopupCommon/Board/TitleText"), "Delete Account");
    EXPECT_TRUE(engine::Prefs::HasKey("player_token")) << "nothing happens before the OK";
    ASSERT_TRUE(Driver::Tap("PopupCommon/Board/TwoButton/OkBtn"));
    Frame();  // the saved game's open answers
    EXPECT_FALSE(engine::Prefs::HasKey("player_token"));
    Frames(3);
    EXPECT_EQ(Popups().GetPopupStackCount(), 0) << "the restart empties the stack";
}

// Leaving through the review button opens the store and sets GoReviewMarket, but writes no close
// mark for chapter 3 and does not reach the listener. Leaving by the back key does both. One
// listener serves both halves, so its count of 1 comes from the second.
TEST_F(PopupSystemTest, ReviewButtonOpensTheStoreWithoutTheCloseSteps) {
    AutoPopupListener* listener = engine::GameObject::Create("Listener")->AddComponent<AutoPopupListener>();
    auto* review = Open<PopupReview>(ePopupType::Review);
    ASSERT_NE(review, nullptr);
    review->InitReview(3);
    Frames(2);
    ASSERT_TRUE(Driver::Tap("PopupReview/Board/ReviewBtn"));
    EXPECT_TRUE(Opened("https://store.example/starhold/android"));
    EXPECT_EQ(engine::Prefs::GetInt("GoReviewMarket", 0), 1);
    EXPECT_FALSE(engine::Prefs::HasKey("PopupReviewClose_Chapter_3"));
    EXPECT_EQ(listener->count, 0);
    EXPECT_EQ(Popups().GetPopupStackCount(), 0);

    review = Open<PopupReview>(ePopupType::Review);
    review->InitReview(3);
    PressBack();
    EXPECT_EQ(engine::Prefs::GetInt("PopupReviewClose_Chapter_3", 0), 1);
    EXPECT_EQ(listener->count, 1);
}

TEST_F(PopupSystemTest, ExitQuestionFromTheLobbyQuitsOrCloses) {
    Open(ePopupType::Lobby);
    // The lobby has to be past its opening block before the back key can bring up the exit
    // question.
    Seconds(0.6);
    PressBack();
    auto* exit = Popups().Get<PopupSystemCheck>(ePopupType::SystemCheck);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->state, SystemCheckState::Exit);
    Frames(2);
    EXPECT_EQ(Driver::Text("PopupSystemCheck/Board/titleLb"), "Do you want to quit the game?");
    EXPECT_EQ(Driver::Text("PopupSystemCheck/Board/OkBtn/okLb"), "OK");
    ASSERT_TRUE(Driver::Tap("PopupSystemCheck/Board/CancelBtn"));
    EXPECT_EQ(Popups().GetPopupStackCount(), 1);
    EXPECT_FALSE(engine::Device::IsQuitRequested());

    PressBack();
    ASSERT_EQ(Popups().GetPopupStackCount(), 2);
    // The question has an opening block of its own, so the wait is needed again before the back
    // key. Taps do without it: two frames are enough for Cancel above and OK below.
    Seconds(0.6);
    PressBack();
    EXPECT_EQ(Popups().GetPopupStackCount(), 1) << "the back key closes it after its opening block";

    PressBack();
    Frames(2);
    ASSERT_TRUE(Driver::Tap("PopupSystemCheck/Board/OkBtn"));
    EXPECT_TRUE(engine::Device::IsQuitRequested());
}

// Both ways out are called directly on the popup. In the Inspection state neither closes it nor
// asks the device to quit, unlike the Exit state, where OK quits.
TEST_F(PopupSystemTest, OtherSystemChecksRefuseToClose) {
    auto* check = Open<PopupSystemCheck>(ePopupType::SystemCheck);
    check->InitSystemCheck(SystemCheckState::Inspection);
    check->ClosePopup();
    check->OnClickOK();
    EXPECT_EQ(Popups().GetPopupStackCount(), 1);
    EXPECT_FALSE(engine::Device::IsQuitRequested());
}

}  // namespace
