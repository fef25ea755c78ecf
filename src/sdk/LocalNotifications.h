#pragma once
// The device's notification centre, offline: channels and scheduled notifications kept in memory and
// mirrored to "notifications.json" in the data folder after every change, so that what would remind
// the player can be read there.
#include <cstdint>
#include <string>
#include <vector>

namespace sdk {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    // The platform's importance scale; 3 is its default level.
    int32_t importance = 3;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = true;
};

struct LocalNotification {
    // Given by Schedule.
    std::string id;
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string group;
    bool groupSummary = false;
    // "BigText" or "Default".
    std::string style = "Default";
    bool autoCancel = false;
    // Seconds from the moment it was scheduled.
    int64_t delaySeconds = 0;
    // The device-clock time it is due, in the round-trip form.
    std::string fireTime;
};

class LocalNotifications {
  public:
    static constexpr const char* kFileName = "notifications.json";

    // The centre is there unless a test switched it off.
    static bool IsAvailable();
    static void SetAvailable(bool available);

    // A later registration of the same id replaces the channel.
    static void RegisterChannel(const NotificationChannel& channel);
    // Answers the notification's id; an empty id when the centre is not available or the channel is
    // not registered (the notification is then dropped, as the platform does).
    static std::string Schedule(LocalNotification notification);
    static void Cancel(const std::string& id);
    // Displayed, pending and scheduled alike.
    static void CancelAll();

    static const std::vector<NotificationChannel>& Channels();
    static const std::vector<LocalNotification>& Scheduled();

    // Forgets everything (the engine reset calls it); the file is left as it was.
    static void Reset();

  private:
    static void Write();
};

}  // namespace sdk
