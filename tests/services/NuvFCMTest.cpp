// The push wrapper: the ten-second token wait, a token that comes too late, and the channel and
// notification it sets up.
#include "services/NuvFCM.h"

#include <gtest/gtest.h>

#include "engine/values/DeviceClock.h"
#include "sdk/LocalNotifications.h"
#include "sdk/PushMessaging.h"
#include "sdk/SdkScript.h"
#include "testkit/Harness.h"

namespace {

// Scripts when a push token arrives, lets simulated seconds pass, and checks what the wrapper
// leaves in its static token and ready flag and in the notification SDK. Each test sets the script
// before InitializePush starts the wait. A token at 9.5 s falls inside the ten-second wait, one at
// 12 s misses it, and in the last test none comes.
class NuvFCMTest : public testkit::EngineFixture {
  protected:
    void Script(const char* token, float seconds) {
        sdk::SdkScript s;
        s.push.token = token;
        s.push.tokenSeconds = seconds;
        sdk::SdkScript::Set(s);
    }
};

TEST_F(NuvFCMTest, ATokenWithinTenSecondsStartsThePushOnceAndAgainNothingIsRegistered) {
    Script("after", 9.5f);
    NuvFCM* fcm = NuvFCM::Instance();
    fcm->InitializePush();
    EXPECT_EQ(fcm->Group, "com.qv.quelor");
    ASSERT_EQ(sdk::LocalNotifications::Channels().size(), 1u);
    // Copied by value, because the Reset below empties the channel list and this copy is
    // registered again afterwards.
    const sdk::NotificationChannel channel = sdk::LocalNotifications::Channels()[0];
    EXPECT_EQ(channel.id, "A_D_Channel");
    EXPECT_EQ(channel.importance, 3);
    EXPECT_TRUE(channel.canShowBadge);
    EXPECT_TRUE(channel.enableVibration);
    EXPECT_FALSE(channel.enableLights);
    EXPECT_FALSE(channel.canBypassDnd);

    Seconds(10.0);
    EXPECT_TRUE(NuvFCM::bNuvFCMInit);
    EXPECT_FALSE(NuvFCM::PushToken.empty());

    // Without this clearing, the channel from the first start would still be listed and hide
    // whether the second start added one.
    sdk::LocalNotifications::Reset();
    fcm->InitializePush();
    EXPECT_TRUE(sdk::LocalNotifications::Channels().empty()) << "a second start registers nothing";

    // An hour on, in local time, as a big-text notification of the group.
    sdk::LocalNotifications::RegisterChannel(channel);
    const std::string id = fcm->SendLocalNotification("Box", "Ready", 3600);
    ASSERT_FALSE(id.empty());
    const sdk::LocalNotification& n = sdk::LocalNotifications::Scheduled().back();
    // Compared as text, so the device clock must read the same here as at the send; no frame runs
    // in between.
    EXPECT_EQ(n.fireTime, engine::DeviceClock::Now().AddSeconds(3600).ToString("O"));
    EXPECT_EQ(n.group, "com.qv.quelor");
    EXPECT_TRUE(n.groupSummary);
    EXPECT_TRUE(n.autoCancel);
    EXPECT_EQ(n.style, "BigText");
}

TEST_F(NuvFCMTest, ALateTokenIsKeptButCountsOnlyAtTheNextStart) {
    Script("after", 12.0f);
    NuvFCM* fcm = NuvFCM::Instance();
    fcm->InitializePush();
    // Eleven seconds is past the wait but short of the token at 12 s; the next two reach 13 s.
    Seconds(11.0);
    EXPECT_FALSE(NuvFCM::bNuvFCMInit);
    Seconds(2.0);
    EXPECT_FALSE(NuvFCM::PushToken.empty()) << "stored when it came";
    EXPECT_FALSE(NuvFCM::bNuvFCMInit) << "the wait had ended";

    fcm->InitializePush();  // the next start-up finds it at once
    Frame();
    EXPECT_TRUE(NuvFCM::bNuvFCMInit);
}

TEST_F(NuvFCMTest, NoTokenLeavesThePushOff) {
    Script("never", 0.5f);
    NuvFCM::Instance()->InitializePush();
    Seconds(30.0);
    EXPECT_FALSE(NuvFCM::bNuvFCMInit);
    EXPECT_TRUE(NuvFCM::PushToken.empty());
}

}  // namespace
