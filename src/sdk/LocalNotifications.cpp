/*
 * Keeps channels and scheduled notifications in one shared state and rewrites the whole JSON
 * mirror when either list changes through a call. A channel must be registered before Schedule
 * accepts a notification for it. Nothing here fires or expires: an entry stays in the list after
 * its due time until it is cancelled or the state is reset. Availability gates Schedule alone, so
 * channels can be registered and entries cancelled while the centre is switched off.
 */
#include "sdk/LocalNotifications.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/values/DeviceClock.h"
#include "sdk/SdkFiles.h"

namespace sdk {

namespace {

struct State {
    bool available = true;
    // Counts accepted notifications only and is not wound back by a cancel, so an id is not reused
    // before a reset: after "1" and "2", cancelling "2" still makes the next one "3".
    int64_t nextId = 1;
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;
};

State& St() {
    static State state;
    static const int resetHook = engine::Engine::AddResetHook([] { LocalNotifications::Reset(); });
    (void)resetHook;
    return state;
}

}  // namespace

bool LocalNotifications::IsAvailable() {
    return St().available;
}

void LocalNotifications::SetAvailable(bool available) {
    St().available = available;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto& channels = St().channels;
    auto it = std::find_if(channels.begin(), channels.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (it != channels.end())
        *it = channel;
    else
        channels.push_back(channel);
    Write();
}

std::string LocalNotifications::Schedule(LocalNotification notification) {
    State& st = St();
    // Both refusals come before the id is drawn and before any write, so a dropped notification
    // leaves no trace.
    if (!st.available) return std::string();
    const bool known = std::any_of(st.channels.begin(), st.channels.end(), [&](const NotificationChannel& c) {
        return c.id == notification.channel;
    });
    if (!known) return std::string();
    // The caller's id and fireTime are overwritten. With a delay of 90 at 12:00:00 on the device
    // clock, fireTime is 12:01:30; it is fixed here and does not follow later clock changes.
    notification.id = std::to_string(st.nextId++);
    notification.fireTime =
        engine::DeviceClock::Now().AddSeconds(static_cast<double>(notification.delaySeconds)).ToString("O");
    st.scheduled.push_back(notification);
    Write();
    return notification.id;
}

void LocalNotifications::Cancel(const std::string& id) {
    auto& scheduled = St().scheduled;
    const size_t before = scheduled.size();
    std::erase_if(scheduled, [&](const LocalNotification& n) { return n.id == id; });
    // An unknown or already cancelled id changes nothing, so the file is not rewritten.
    if (scheduled.size() != before) Write();
}

void LocalNotifications::CancelAll() {
    // Channels stay registered, so scheduling can go on at once.
    St().scheduled.clear();
    Write();
}

const std::vector<NotificationChannel>& LocalNotifications::Channels() {
    return St().channels;
}

const std::vector<LocalNotification>& LocalNotifications::Scheduled() {
    return St().scheduled;
}

void LocalNotifications::Reset() {
    State& st = St();
    // Besides emptying both lists, this makes the centre available again and restarts the ids at
    // "1".
    st = State();
}

void LocalNotifications::Write() {
    const auto file = DataFile(kFileName);
    if (file.empty()) return;
    // The ordered variant keeps keys in the order they are added; plain nlohmann::json would sort
    // them by name.
    nlohmann::ordered_json doc;
    // Set up as an array first, so that an empty list is written as [] and the key is present even
    // with no entries.
    doc["channels"] = nlohmann::ordered_json::array();
    for (const auto& c : St().channels)
        doc["channels"].push_back({{"id", c.id},
                                   {"name", c.name},
                                   {"description", c.description},
                                   {"importance", c.importance},
                                   {"canBypassDnd", c.canBypassDnd},
                                   {"canShowBadge", c.canShowBadge},
                                   {"enableLights", c.enableLights},
                                   {"enableVibration", c.enableVibration}});
    doc["scheduled"] = nlohmann::ordered_json::array();
    for (const auto& n : St().scheduled)
        doc["scheduled"].push_back({{"id", n.id},
                                    {"channel", n.channel},
                                    {"title", n.title},
                                    {"text", n.text},
                                    {"delaySeconds", n.delaySeconds},
                                    {"fireTime", n.fireTime},
                                    {"smallIcon", n.smallIcon},
                                    {"largeIcon", n.largeIcon},
                                    {"group", n.group},
                                    {"groupSummary", n.groupSummary},
                                    {"style", n.style},
                                    {"autoCancel", n.autoCancel}});
    WriteWhole(file, doc.dump(2) + "\n");
}

}  // namespace sdk
