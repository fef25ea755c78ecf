#pragma once
// The push-messaging wrapper: the push token and topics, and the local reminders the framework
// schedules when the game leaves the foreground.
#include <string>

#include "engine/core/Engine.h"
#include "framework/gamemanager/SingletonManager.h"

class NuvFCM : public SingletonManager<NuvFCM> {
  public:
    static constexpr const char* kChannelId = "A_D_Channel";
    static constexpr const char* kGroup = "com.qv.quelor";
    // How long the start waits for the token.
    static constexpr double kTokenWaitSeconds = 10.0;

    // The device's push token, stored whenever the service hands it over; empty until then.
    static inline std::string PushToken;
    // A token was there within the wait after InitializePush; until then no reminder is scheduled.
    static inline bool bNuvFCMInit = false;
    // The group of every local notification; set by InitializePush.
    std::string Group;

    void InitManager() override;

    // Once a token has come, nothing. Else the token and message handlers, the channel, the group and
    // the token wait (10 s on the device clock).
    void InitializePush();
    // Schedules a notification in the channel for now + sec seconds; answers its id as decimal text.
    std::string SendLocalNotification(const std::string& title, const std::string& text, int sec);
    // The displayed, pending and scheduled notifications, when the notification centre is there.
    void CancelAllLocalNotification();
    // "/topics/{0}".
    void Subscribe(const std::string& topic);
    void Unsubscribe(const std::string& topic);

  private:
    engine::Routine WaitPushToken();
};
