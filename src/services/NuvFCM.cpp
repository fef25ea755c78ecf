#include "services/NuvFCM.h"

#include "data/localization/NuvLocalization.h"
#include "engine/platform/Debug.h"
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
    if (initStarted) return;
    initStarted = true;
    const std::string about = NuvLocalization::Format("UI_Lobby", 339);
    sdk::LocalNotifications::RegisterChannel(sdk::NotificationChannel{kChannelId, about, about});
    // A handle: the service may answer after this wrapper is gone. The token is only stored here; the
    // waiting routine takes it up on the main loop.
    engine::Ref<NuvFCM> self(this);
    sdk::PushMessaging::Initialize([self](const std::string& token) {
        if (self) self->receivedToken = token;
    });
    if (gameObject()->ActiveInHierarchy()) StartCoroutine(WaitPushToken());
}

engine::Routine NuvFCM::WaitPushToken() {
    while (receivedToken.empty()) co_await engine::NextFrame();
    PushToken = receivedToken;
    bNuvFCMInit = true;
    engine::Debug::Log("NuvFCM : push token received");
}

std::string NuvFCM::SendLocalNotification(const std::string& title, const std::string& text, int sec) {
    sdk::LocalNotification n;
    n.channel = kChannelId;
    n.title = title;
    n.text = text;
    n.smallIcon = "notiicon_small";
    n.largeIcon = "notiicon_large";
    n.group = "starhold";
    n.delaySeconds = sec;
    return sdk::LocalNotifications::Schedule(n);
}

void NuvFCM::CancelAllLocalNotification() {
    if (!sdk::LocalNotifications::IsAvailable()) return;
    sdk::LocalNotifications::CancelAll();
}

void NuvFCM::Subscribe(const std::string& topic) {
    sdk::PushMessaging::Subscribe(engine::Format("/topics/{0}", topic));
}

void NuvFCM::Unsubscribe(const std::string& topic) {
    sdk::PushMessaging::Unsubscribe(engine::Format("/topics/{0}", topic));
}
