#pragma once
// The push-messaging wrapper; local notifications go through it too.
#include <string>

#include "engine/core/Engine.h"
#include "framework/gamemanager/SingletonManager.h"

class NuvFCM : public SingletonManager<NuvFCM> {
  public:
    static constexpr const char* kChannelId = "A_D_Channel";

    // The push token has arrived.
    static inline bool bNuvFCMInit = false;
    static inline std::string PushToken;

    void InitManager() override;

    // Once: the push handlers and the notification channel, then the wait for the token.
    void InitializePush();
    // Schedules a notification in the channel for now + sec seconds; answers its id.
    std::string SendLocalNotification(const std::string& title, const std::string& text, int sec);
    // The displayed, pending and scheduled notifications, when the notification centre is there.
    void CancelAllLocalNotification();
    // "/topics/{0}".
    void Subscribe(const std::string& topic);
    void Unsubscribe(const std::string& topic);

  private:
    engine::Routine WaitPushToken();
    bool initStarted = false;
    std::string receivedToken;
};
