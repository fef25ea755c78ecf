// The rewarded-ad service over the ad stand-in: start-up, loads and their retries, the one-action-a-frame
// queue, shows with every scripted ending, the notices, the ad pass and the revenue event.
#include "services/NuvAdvertisement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/BuyShopInfo.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "engine/core/Time.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Device.h"
#include "framework/popups/PopupAlarm.h"
#include "framework/startup/GameStarter.h"
#include "sdk/Ads.h"
#include "sdk/Analytics.h"
#include "sdk/SdkScript.h"
#include "testkit/framework/PopupTestFixture.h"

namespace {

using DLL_Datatables::eAD_Kind;
using DLL_Datatables::eAdsType;

// Keeps the purpose of each granted reward, so a test can check both how many came and for which
// placement.
class AdListener : public GameNotification {
  public:
    std::vector<eAdsType> successes;
    void OnSuccessShowAD(eAdsType callState) override { successes.push_back(callState); }
};

// Unlike a fixture that starts the service in SetUp, this one leaves that to the tests, since
// several of them need the service before it has started or with a script of their own. Start
// brings it to a loaded ad. After that Show, the action queue and the ad callbacks meet in
// eADCallback, the load state and the listener.
class NuvAdvertisementTest : public PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // Show refuses when the device is offline, so the network is forced on here and released
        // in TearDown.
        engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        listener = engine::GameObject::Create("Listener")->AddComponent<AdListener>();
    }
    void TearDown() override {
        engine::Device::SetInternetReachability(std::nullopt);
        PopupFixture::TearDown();
    }

    static NuvAdvertisement& Ads() { return *NuvAdvertisement::Instance(); }

    // Starts the service with that script and runs until the rewarded ad is loaded.
    void Start(sdk::SdkScript script = {}) {
        // Overrides whatever the caller asked for, so shows end after a few frames. A test that
        // needs a longer show sets the script again after Start.
        script.ads.showSeconds = 0.0f;
        // Set before the service starts, so that the first load already follows it.
        sdk::SdkScript::Set(script);
        Ads().InitAdvertisement();
        for (int i = 0; i < 10 && !Ads().IsLoadAD(eAD_Kind::Reward); ++i) Frame();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(Ads().IsLoadAD(eAD_Kind::Reward));
    }

    static bool Sent(const std::string& name) {
        for (const auto& e : sdk::Analytics::Sent())
            if (e.name == name) return true;
        return false;
    }

    static std::string AlarmText() {
        PopupAlarm* notice = PopupManager::Instance()->AlarmPopup.Get();
        // Both a closed notice and one without texts give an empty string.
        if (!notice || notice->NoticeTexts.empty()) return "";
        return notice->NoticeTexts[0]->text();
    }

    AdListener* listener = nullptr;
};

TEST_F(NuvAdvertisementTest, FailedLoadsRetryAfterGrowingWaitsOfGameTimeAndASuccessResetsThem) {
    sdk::SdkScript script;
    // Eight loads fail and the ninth succeeds, which is enough to reach the longest wait and
    // repeat it.
    script.ads.rewardedLoadFailures = 8;
    sdk::SdkScript::Set(script);
    // The capture starts before the service does, so the first failure is in it.
    engine::Debug::BeginCapture();
    Ads().InitAdvertisement();

    // Each failure's retry text and the game time it was logged at.
    std::vector<std::string> retries;
    std::vector<double> at;
    // Index of the first log line not yet looked at. It lives outside the frame loop so that no
    // failure is counted twice.
    size_t seen = 0;
    // The bound is 400 seconds at 60 frames a second. The eighth failure comes after about
    // 2+4+8+16+32+64+64 = 190 seconds, so the loop normally stops on the count.
    for (int i = 0; i < 60 * 400 && retries.size() < 8; ++i) {
        Frame();
        const auto& log = engine::Debug::Captured();
        for (; seen < log.size(); ++seen) {
            const std::string& text = log[seen].text;
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (text.rfind("OnRewardedAdFailedEvent Err : ", 0) != 0) continue;
            // "Retrying in " is 12 characters long, so what is kept starts at the number, as in
            // "2s...".
            retries.push_back(text.substr(text.find("Retrying in ") + 12));
            at.push_back(engine::Time::timeAsDouble());
        }
    }
    ASSERT_EQ(retries, (std::vector<std::string>{"2s...", "4s...", "8s...", "16s...", "32s...", "64s...",
                                                 "64s...", "64s..."}));
    // Each retry waits its delay (plus the frames of a load and of the queue).
    for (size_t i = 1; i < at.size(); ++i) {
        // The gap before entry i is 2 to the power i: 2 for i = 1, 64 for i = 6. For i = 7 the
        // power is 128 and the limit brings it back to 64.
        const double expected = std::min(64.0, std::pow(2.0, static_cast<double>(i)));
        EXPECT_NEAR(at[i] - at[i - 1], expected, 0.1) << i;
    }

    // Paused time holds the next retry back; the ninth load succeeds and resets the count.
    engine::Time::SetTimeScale(0.0f);
    // 70 seconds of frames exceed the 64 second wait, yet no load follows, because the wait counts
    // game time and that stands still.
    Frames(60 * 70);
    EXPECT_FALSE(Ads().IsLoadAD(eAD_Kind::Reward));
    engine::Time::SetTimeScale(1.0f);
    // The eighth failure was noticed in the frame it was logged, so nearly the full 64 seconds
    // remain. 65 leaves about a second for the load.
    Frames(60 * 65);
    EXPECT_TRUE(Ads().IsLoadAD(eAD_Kind::Reward));
    // With the count back at zero, a later failure would wait 2 seconds again, not 64.
    EXPECT_EQ(Ads().dicADLoadState[eAD_Kind::Reward].retryCnt, 0);
    const auto& log = engine::Debug::Captured();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const engine::LogEntry& e) { return e.text == "OnRewardedAdLoadedEvent"; }));
    engine::Debug::EndCapture();
}

TEST_F(NuvAdvertisementTest, StoredRetryCountsAboveSixReadAsSix) {
    MaxAdInfo info;
    info.retryCnt = 9;
    EXPECT_EQ(info.RetryCnt(), 6);
    // The getter writes the limit back into the field, so reading it changes the stored value. Six
    // gives the longest wait, 2 to the power 6 = 64 seconds.
    EXPECT_EQ(info.retryCnt, 6);
    info.retryCnt = 3;
    EXPECT_EQ(info.RetryCnt(), 3);
}

TEST_F(NuvAdvertisementTest, QueuedActionsRunOnePerFrameInArrivalOrder) {
    // The queue must have run empty first, or an action left from the load would take the frame
    // expected for the first one here.
    Start();
    std::vector<int> ran;
    Ads().Enqueue([&] { ran.push_back(1); });
    Ads().Enqueue([&] { ran.push_back(2); });
    Frame();
    // Both actions were queued in the same frame, and still the second has to wait.
    EXPECT_EQ(ran, std::vector<int>{1});
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(NuvAdvertisementTest, EachScriptedEndingGrantsAtMostOnceAndFreesTheBackKey) {
    struct Case {
        const char* word;
        int successes;
    };
    const Case cases[] = {
        {"complete", 1}, {"double-reward", 1}, {"reward-after-hidden", 1}, {"skip", 0}, {"display-fail", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        sdk::Ads::Reset();
        listener->successes.clear();
        // Puts the service back before its start-up, so that Start runs it again with this round's
        // script.
        Ads().eInitState = eSDK_InitState::None;
        sdk::SdkScript script;
        script.ads.shows = {c.word};
        Start(script);

        Ads().Show(eAD_Kind::Reward, eAdsType::ADT_TimeBox);
        EXPECT_TRUE(GameManager::Instance()->IsScreenLock());
        EXPECT_TRUE(Ads().IsShowingAD());
        // The extra frames leave room for callbacks that go through the queue one per frame, such
        // as a reward that follows the closing.
        Frames(sdk::Ads::kAnswerFrames + 4);
        // A double reward still grants once: the first clears the pending placement, and a reward
        // without one is ignored.
        EXPECT_EQ(static_cast<int>(listener->successes.size()), c.successes);
        EXPECT_FALSE(Ads().IsShowingAD()) << "the back key and the music wait no longer";
        EXPECT_FALSE(GameManager::Instance()->IsScreenLock());
        EXPECT_FALSE(sdk::Ads::IsShowing());
        // Without a reward the placement stays pending until the next show.
        EXPECT_EQ(Ads().eADCallback, c.successes ? eAdsType::ADT_None : eAdsType::ADT_TimeBox);
        EXPECT_EQ(Sent("RV_finish"), c.successes > 0);
        // The next ad is loaded again.
        Frames(4);
        EXPECT_TRUE(Ads().IsLoadAD(eAD_Kind::Reward));
        // Events pile up over the rounds. Without this, RV_finish from a rewarded round would
        // still be found in the skipped one.
        sdk::Analytics::Reset();
    }
}

TEST_F(NuvAdvertisementTest, AShownAdIsAnOverlayAboveEverythingAndNeverAPopup) {
    sdk::SdkScript script;
    Start(script);
    script.ads.showSeconds = 3.0f;
    // Start has set the show length to zero, so the three seconds take effect only by setting the
    // script again here.
    sdk::SdkScript::Set(script);
    const size_t popups = PopupManager::Instance()->PopupStack.size();
    Ads().Show(eAD_Kind::Reward, eAdsType::ADT_Revival);
    Frame();
    EXPECT_TRUE(sdk::Ads::IsShowing());
    // The popup stack keeps its size while the ad is on screen.
    EXPECT_EQ(PopupManager::Instance()->PopupStack.size(), popups);
    // 2.5 seconds is short of the 3 second show; the further 0.6 makes 3.1 and passes its end.
    Seconds(2.5);
    EXPECT_TRUE(listener->successes.empty());
    Seconds(0.6);
    EXPECT_EQ(listener->successes, std::vector<eAdsType>{eAdsType::ADT_Revival});
    EXPECT_FALSE(sdk::Ads::IsShowing());
}

TEST_F(NuvAdvertisementTest, ARewardWithNoPlacementPendingIsIgnored) {
    Start();
    Ads().Enqueue([] {});  // keeps the queue busy so the reward below runs in its own frame
    sdk::Ads::SetHoldAnswers(true);
    Ads().Show(eAD_Kind::Reward, eAdsType::ADT_Revival);
    // The placement is cleared by hand while the ad is still open, so the reward arrives with
    // nothing to pay out.
    Ads().eADCallback = eAdsType::ADT_None;
    sdk::Ads::AnswerPending(sdk::AdAnswer::Complete);
    Frames(4);
    EXPECT_TRUE(listener->successes.empty());
}

TEST_F(NuvAdvertisementTest, WithoutNetworkServiceOrLoadedAdANoticeOpensAndNothingIsLocked) {
    struct Case {
        const char* name;
        int key;
        // No capture is possible through a plain function pointer, so each lambda changes global
        // state.
        void (*arrange)();
    };
    const Case cases[] = {
        {"offline", 227,
         [] { engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable); }},
        {"not started", 228, [] { NuvAdvertisement::Instance()->eInitState = eSDK_InitState::None; }},
        {"no ad loaded", 229,
         [] { NuvAdvertisement::Instance()->dicADLoadState[eAD_Kind::Reward].loadState = eLoadState::None; }},
    };
    // The service is started once. The rounds then set its state fields directly and do not load
    // again.
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Each round begins with a service that is ready to show, so the notice can come only from
        // the condition that arrange breaks.
        Ads().eInitState = eSDK_InitState::InitSuccess;
        Ads().dicADLoadState[eAD_Kind::Reward].loadState = eLoadState::Finish;
        c.arrange();
        const int shows = sdk::Ads::ShowCount();

        Ads().Show(eAD_Kind::Reward, eAdsType::ADT_Revival);
        EXPECT_EQ(AlarmText(), NuvLocalization::Format("ui_lobby", c.key));
        EXPECT_EQ(sdk::Ads::ShowCount(), shows);
        // The refusal comes before the placement is stored, so a later reward would have nothing
        // to grant.
        EXPECT_EQ(Ads().eADCallback, eAdsType::ADT_None);
        EXPECT_FALSE(GameManager::Instance()->IsScreenLock());
        Frames(sdk::Ads::kAnswerFrames + 1);
        EXPECT_TRUE(listener->successes.empty());
    }
}

TEST_F(NuvAdvertisementTest, TheNoAdsPassGrantsAtOnceAndRecordsThePassEvent) {
    GameManager* gm = GameManager::Instance();
    gm->enterLobby = std::make_shared<EnterLobbyData>();
    gm->enterLobby->buyShopInfo.emplace();
    gm->enterLobby->buyShopInfo->Init();
    // Checked before the purchase, so that the pass seen afterwards is known to come from it.
    EXPECT_FALSE(gm->IsADPass());
    gm->enterLobby->buyShopInfo->OnUpdateBuyData(ShopType::NormalCashPackage, 202, eBuyType::BT_Infinity,
                                                 DLL_Datatables::eActiveFunctionType::AFT_NoAds2);
    ASSERT_TRUE(gm->IsADPass());

    // Start was not called. The reward is still granted, so the pass is looked at before the
    // checks that would otherwise open the "not started" notice.
    Ads().Show(eAD_Kind::Reward, eAdsType::ADT_Revival);
    // Granted inside Show, with no frame in between and no ad shown.
    EXPECT_EQ(listener->successes, std::vector<eAdsType>{eAdsType::ADT_Revival});
    EXPECT_EQ(sdk::Ads::ShowCount(), 0);
    std::ifstream in(H().DataDir() / sdk::Analytics::kFileName);
    const std::string lines(std::istreambuf_iterator<char>(in), {});
    // The quotes are part of the search, so a longer event name that merely contains this one does
    // not match.
    EXPECT_NE(lines.find("\"ADPass_ADT_Revival\""), std::string::npos);
}

TEST_F(NuvAdvertisementTest, RevenueIsReportedWithItsSixParametersInOrder) {
    Start();
    // No frame follows: the revenue event has been sent by the time Show returns.
    Ads().Show(eAD_Kind::Reward, eAdsType::ADT_TimeBox);
    const sdk::AnalyticsEvent* impression = nullptr;
    for (const auto& e : sdk::Analytics::Sent())
        if (e.name == "ad_impression") impression = &e;
    // Stops here when the event is missing, since the lines below follow the pointer.
    ASSERT_NE(impression, nullptr);
    std::vector<std::string> keys;
    for (const auto& [k, v] : impression->params) keys.push_back(k);
    // Compared as a list, so a changed order fails as well as a missing or extra parameter.
    EXPECT_EQ(keys, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format",
                                              "value", "currency"}));
    EXPECT_EQ(impression->Param("ad_unit_name"), Ads().rAdUnitId);
    EXPECT_EQ(impression->Param("currency"), "USD");
}

TEST_F(NuvAdvertisementTest, TheShippedSettingsHaveTheServicesShapes) {
    // This checks the form of the built-in settings, not whether the ad service accepts them.
    EXPECT_TRUE(NuvAdvertisement::IsSdkKeyShape(GameStarter::AdSdkKey));
    EXPECT_TRUE(NuvAdvertisement::IsAdUnitIdShape(GameStarter::AdInterstitialUnitId));
    EXPECT_TRUE(NuvAdvertisement::IsAdUnitIdShape(GameStarter::AdRewardedUnitId));
    EXPECT_FALSE(NuvAdvertisement::IsAdUnitIdShape("00000000000000g1"));
    // 85 letters are refused, and so are the 86 characters of the next line, which end in an
    // exclamation mark.
    EXPECT_FALSE(NuvAdvertisement::IsSdkKeyShape(std::string(85, 'a')));
    EXPECT_FALSE(NuvAdvertisement::IsSdkKeyShape(std::string(85, 'a') + "!"));
}

TEST_F(NuvAdvertisementTest, TheTestModeOpensTheDebuggerOnceReady) {
    Ads().SetTestMode();
    // Before start-up the request ends in the same notice as a show without the service.
    EXPECT_EQ(AlarmText(), NuvLocalization::Format("ui_lobby", 228));
    Start();
    Ads().SetTestMode();
    // One opening after two calls: the early request was dropped, not kept for later.
    EXPECT_EQ(sdk::Ads::DebuggerCount(), 1);
}

}  // namespace
