/*
 * Obtains the push token and schedules local notifications. InitializePush registers the token
 * handler and the notification channel, then WaitPushToken polls the static PushToken and sets
 * bNuvFCMInit once it is filled. The other methods pass notifications and topic changes on to the
 * services.
 */
#include "services/NuvFCM.h"

#include "data/localization/NuvLocalization.h"
#include "engine/platform/Debug.h"
#include "engine/values/DeviceClock.h"
#include "engine/values/Format.h"
#include "sdk/LocalNotifications.h"
#include "sdk/PushMessaging.h"

void NuvFCM::InitManager() {
    // The token belongs to the engine's run; a reset starts without one.
    static const int resetHook = engine::Engine::AddResetHook([] {
        bNuvFCMInit = false;
        PushToken.clear();
    });
    (void)resetHook;
}

void NuvFCM::InitializePush() {
    // Until a token has been seen in time, a further call repeats the whole setup and starts a new
    // wait.
    if (bNuvFCMInit) return;
    // The handler only stores the text; the wait below reads it on the main loop. Messages are ignored.
    sdk::PushMessaging::Initialize([](const std::string& token) { PushToken = token; });
    const std::string about = NuvLocalization::Format("UI_Lobby", 339);
    sdk::NotificationChannel channel;
    channel.id = kChannelId;
    channel.name = about;
    channel.description = about;
    sdk::LocalNotifications::RegisterChannel(channel);
    Group = kGroup;
    // The wait is a coroutine on this object, so it is started only while the object is active.
    if (gameObject()->ActiveInHierarchy()) StartCoroutine(WaitPushToken());
}

engine::Routine NuvFCM::WaitPushToken() {
    const engine::DateTime start = engine::DeviceClock::Now();
    while (true) {
        // The token is tested before the time, so one that arrives in the very last frame still
        // counts, and one already there ends the wait in the first pass.
        if (!PushToken.empty()) {
            bNuvFCMInit = true;
            engine::Debug::Log("NuvFCM : push token received");
            co_return;
        }
        if ((engine::DeviceClock::Now() - start).TotalSeconds() > kTokenWaitSeconds) co_return;
        co_await engine::NextFrame();
    }
}

std::string NuvFCM::SendLocalNotification(const std::string& title, const std::string& text, int sec) {
    sdk::LocalNotification n;
    n.channel = kChannelId;
    n.title = title;
    n.text = text;
    n.smallIcon = "notiicon_small";
    n.largeIcon = "notiicon_large";
    n.style = "BigText";
    n.autoCancel = true;
    // Group is filled by InitializePush; before that the notification goes out with an empty
    // group.
    n.group = Group;
    n.groupSummary = true;
    n.delaySeconds = sec;
    return sdk::LocalNotifications::Schedule(n);
}

void NuvFCM::CancelAllLocalNotification() {
    if (!sdk::LocalNotifications::IsAvailable()) return;
    sdk::LocalNotifications::CancelAll();
}

void NuvFCM::Subscribe(const std::string& topic) {
    // The topic "news" becomes "/topics/news"; Unsubscribe must build the same path to hit the
    // same subscription.
    const std::string path = engine::Format("/topics/{0}", topic);
    sdk::PushMessaging::Subscribe(path);
    engine::Debug::Log("NuvFCM : subscribed to " + path);
}

void NuvFCM::Unsubscribe(const std::string& topic) {
    const std::string path = engine::Format("/topics/{0}", topic);
    sdk::PushMessaging::Unsubscribe(path);
    engine::Debug::Log("NuvFCM : unsubscribed from " + path);
}
