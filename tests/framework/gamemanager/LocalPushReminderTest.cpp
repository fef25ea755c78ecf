// The reminders scheduled while in the background: the one-hour minimum, the push switch and the
// push service's readiness.
#include <gtest/gtest.h>

#include "data/localization/NuvLocalization.h"
#include "engine/platform/Prefs.h"
#include "framework/gamemanager/GameManager.h"
#include "sdk/LocalNotifications.h"
#include "sdk/PushMessaging.h"
#include "services/NuvFCM.h"
#include "testkit/Harness.h"
#include "testkit/save/SaveTestFixture.h"

namespace {

class LocalPushReminderTest : public testkit::EngineFixture {};

// Zero and negative times give 0, a positive time under 3600 seconds is raised to 3600, and longer
// times pass unchanged: 1200 becomes 3600, 7200 stays.
TEST_F(LocalPushReminderTest, MinimumTimeIsAnHourAndZeroStaysZero) {
    GameManager* gm = GameManager::Instance();
    struct Case {
        double in, out;
    };
    for (const Case c : {Case{0, 0}, Case{-5, 0}, Case{1200, 3600}, Case{3599.5, 3600}, Case{7200, 7200}})
        EXPECT_DOUBLE_EQ(gm->GetLocalPushMinTimeSec(c.in), c.out) << c.in;
}

TEST_F(LocalPushReminderTest, PushServiceSchedulesAndCancelsThroughItsChannel) {
    NuvFCM* fcm = NuvFCM::Instance();
    fcm->InitializePush();
    // Initialization finishes some frames later, so the test waits for the flag, and stops here if
    // it never comes.
    ASSERT_TRUE(H().RunUntil([] { return NuvFCM::bNuvFCMInit; }, 120));
    EXPECT_FALSE(NuvFCM::PushToken.empty());
    const std::string id = fcm->SendLocalNotification("t", "x", 900);
    ASSERT_EQ(sdk::LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(sdk::LocalNotifications::Scheduled()[0].id, id);
    EXPECT_EQ(sdk::LocalNotifications::Scheduled()[0].channel, "A_D_Channel");
    EXPECT_EQ(sdk::LocalNotifications::Scheduled()[0].smallIcon, "notiicon_small");

    GameManager* gm = GameManager::Instance();
    // Subscribed by hand so that DeleteLocalPush has a topic to remove as well as the notification
    // scheduled above.
    sdk::PushMessaging::Subscribe("/topics/Notice");
    gm->DeleteLocalPush();
    EXPECT_TRUE(sdk::LocalNotifications::Scheduled().empty());
    EXPECT_TRUE(sdk::PushMessaging::Topics().empty());
}

// With a player document, so the switch is what decides (without one nothing is scheduled anyway).
class LocalPushWithPlayerTest : public savetest::SaveFixture {};

TEST_F(LocalPushWithPlayerTest, NothingWithoutDocumentOrWithTheSwitchOff) {
    GameManager* gm = GameManager::Instance();
    NuvFCM::Instance()->InitializePush();
    ASSERT_TRUE(H().RunUntil([] { return NuvFCM::bNuvFCMInit; }, 120));
    // The push service is ready by now, so the missing document alone accounts for the empty topic
    // list below.
    ASSERT_FALSE(gm->enterLobby);
    gm->SetLocalPush();
    EXPECT_TRUE(sdk::PushMessaging::Topics().empty());

    NewPlayer();
    gm->SetLocalPush();
    EXPECT_EQ(sdk::PushMessaging::Topics().count("/topics/Notice"), 1u) << "the switch is on by default";
    // Clears the subscription the default switch just made; left in place, it would hide what the
    // last SetLocalPush does.
    gm->DeleteLocalPush();
    ASSERT_TRUE(sdk::PushMessaging::Topics().empty());

    // The switch is stored as text, not as a number or a boolean.
    engine::Prefs::SetString("PushNotice", "FALSE");
    gm->SetLocalPush();
    EXPECT_TRUE(sdk::PushMessaging::Topics().empty());
    EXPECT_TRUE(sdk::LocalNotifications::Scheduled().empty());
}

}  // namespace
