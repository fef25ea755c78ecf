// A rewarded ad from the request to the listeners, over the ad service's offline stand-in.
#include "services/NuvAdvertisement.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/localization/NuvLocalization.h"
#include "engine/platform/Device.h"
#include "framework/popups/PopupAlarm.h"
#include "sdk/Ads.h"
#include "sdk/Analytics.h"
#include "testkit/framework/PopupTestFixture.h"

namespace {

using DLL_Datatables::eAD_Kind;
using DLL_Datatables::eAdsType;

// Records the purpose of each granted reward, in order. An empty list means that nothing was
// granted.
class AdListener : public GameNotification {
  public:
    std::vector<eAdsType> successes;
    void OnSuccessShowAD(eAdsType callState) override { successes.push_back(callState); }
};

// Follows Show through the screen lock, the stored purpose in eADCallback and the listener. SetUp
// makes the network reachable and starts the service, so a plain Show gets through. Answers then
// come by frame count, or by hand when they are held.
class NuvAdvertisementShowTest : public PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Ads().InitAdvertisement();
        listener = engine::GameObject::Create("Listener")->AddComponent<AdListener>();
    }
    void TearDown() override {
        // The reachability is global, so the forced value is taken back before the next test.
        engine::Device::SetInternetReachability(std::nullopt);
        PopupFixture::TearDown();
    }

    static NuvAdvertisement& Ads() { return *NuvAdvertisement::Instance(); }

    // Tells that an event was sent at least once, not how many times.
    static bool Sent(const std::string& name) {
        for (const auto& e : sdk::Analytics::Sent())
            if (e.name == name) return true;
        return false;
    }

    static std::string AlarmText() {
        PopupAlarm* notice = PopupManager::Instance()->AlarmPopup.Get();
        // With no notice open the text is empty, so a comparison fails cleanly and no null is
        // followed.
        if (!notice || notice->NoticeTexts.empty()) return "";
        return notice->NoticeTexts[0]->text();
    }

    AdListener* listener = nullptr;
};

TEST_F(NuvAdvertisementShowTest, AWatchedAdRewardsItsPurposeAfterAFewFramesAndClearsTheCallback) {
    Ads().Show(eAD_Kind::Reward, eAdsType::ADT_Revival);
    // The purpose is stored when the show starts, because the reward arrives later and is matched
    // to it.
    EXPECT_EQ(Ads().eADCallback, eAdsType::ADT_Revival);
    EXPECT_TRUE(GameManager::Instance()->IsScreenLock());

    // One frame before the answer is due nothing may be granted; the single frame after it brings
    // the reward.
    Frames(sdk::Ads::kAnswerFrames - 1);
    EXPECT_TRUE(listener->successes.empty());
    Frame();
    EXPECT_EQ(listener->successes, std::vector<eAdsType>{eAdsType::ADT_Revival});
    EXPECT_EQ(Ads().eADCallback, eAdsType::ADT_None);
    EXPECT_FALSE(GameManager::Instance()->IsScreenLock());
    EXPECT_TRUE(Sent("Show_ADT_Revival"));
    EXPECT_TRUE(Sent("RV_finish"));

    // Answers come once per show.
    Frames(10);
    EXPECT_EQ(listener->successes.size(), 1u);
}

TEST_F(NuvAdvertisementShowTest, AnAdClosedEarlyOrNotDisplayedGrantsNothingAndReleasesTheScreen) {
    // Both endings run on the same service, and the purpose left by the first is still set when
    // the second show begins.
    for (sdk::AdAnswer answer : {sdk::AdAnswer::Skip, sdk::AdAnswer::Fail}) {
        SCOPED_TRACE(engine::EnumName(answer));
        sdk::Ads::SetAnswer(answer);
        Ads().Show(eAD_Kind::Reward, eAdsType::ADT_TimeBox);
        Frames(sdk::Ads::kAnswerFrames + 2);
        EXPECT_TRUE(listener->successes.empty());
        EXPECT_FALSE(GameManager::Instance()->IsScreenLock());
        // The purpose stays until the next show replaces it.
        EXPECT_EQ(Ads().eADCallback, eAdsType::ADT_TimeBox);
    }
}

TEST_F(NuvAdvertisementShowTest, HeldAnswersArriveWhenTheTestGivesThem) {
    sdk::Ads::SetHoldAnswers(true);
    Ads().Show(eAD_Kind::Reward, eAdsType::ADT_ChangePickSkill);
    // Well past the usual wait, to show that a held answer does not come by itself.
    Frames(30);
    EXPECT_TRUE(listener->successes.empty());
    EXPECT_EQ(sdk::Ads::PendingCount(), 1);
    sdk::Ads::AnswerPending(sdk::AdAnswer::Complete);
    // No frame runs between the answer and this check: the listener is told inside AnswerPending.
    EXPECT_EQ(listener->successes, std::vector<eAdsType>{eAdsType::ADT_ChangePickSkill});
    EXPECT_EQ(sdk::Ads::PendingCount(), 0);
}

TEST_F(NuvAdvertisementShowTest, WithoutNetworkServiceOrLoadedAdANoticeOpensAndNothingIsShown) {
    struct Case {
        const char* name;
        int key;
        // A plain function pointer, so the lambdas below can't capture and must reach the service
        // through globals.
        void (*arrange)();
    };
    const Case cases[] = {
        {"offline", 227,
         [] { engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable); }},
        {"not started", 228, [] { NuvAdvertisement::Instance()->isInitialized = false; }},
        {"no ad loaded", 229, [] { sdk::Ads::SetRewardedAdReady(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three conditions are restored first, so that the one broken by arrange is the sole
        // reason for the refusal.
        engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Ads().isInitialized = true;
        sdk::Ads::SetRewardedAdReady(true);
        Ads().eADCallback = eAdsType::ADT_None;
        c.arrange();
        // The count is compared with its value before the call, so shows from earlier rounds would
        // not matter.
        const int shows = sdk::Ads::ShowCount();

        Ads().Show(eAD_Kind::Reward, eAdsType::ADT_Revival);
        EXPECT_EQ(AlarmText(), NuvLocalization::Format("ui_lobby", c.key));
        EXPECT_EQ(sdk::Ads::ShowCount(), shows);
        EXPECT_EQ(Ads().eADCallback, eAdsType::ADT_None);
        EXPECT_FALSE(GameManager::Instance()->IsScreenLock());
        // Runs past the normal answer time, so a reward that came late would be caught too.
        Frames(sdk::Ads::kAnswerFrames + 1);
        EXPECT_TRUE(listener->successes.empty());
    }
}

}  // namespace
