/*
 * Funnels the differently named event calls into Record, which stamps the device-clock time, keeps
 * the event in one shared list and, when there is a data folder, appends it to the log. Sent hands
 * out that list itself, so a reference taken earlier also sees later events and is emptied by a
 * reset. The engine reset clears memory alone; lines already written stay in the file.
 */
#include "sdk/Analytics.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/values/DeviceClock.h"
#include "sdk/SdkFiles.h"

namespace sdk {

namespace {

std::vector<AnalyticsEvent>& Events() {
    static std::vector<AnalyticsEvent> events;
    static const int resetHook = engine::Engine::AddResetHook([] { Analytics::Reset(); });
    (void)resetHook;
    return events;
}

}  // namespace

std::string AnalyticsEvent::Param(std::string_view key) const {
    for (const auto& [k, v] : params)
        if (k == key) return v;
    return {};
}

void Analytics::LogEvent(const std::string& name) {
    Record(AnalyticsEvent{kAnalytics, name, {}, {}});
}

void Analytics::LogEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> params) {
    Record(AnalyticsEvent{kAnalytics, name, std::move(params), {}});
}

void Analytics::LogAttributionEvent(const std::string& name,
                                    const std::map<std::string, std::string>& params) {
    // A map iterates in key order, so these parameters are stored sorted by name, whatever order
    // the caller added them in.
    Record(AnalyticsEvent{kAttribution, name, {params.begin(), params.end()}, {}});
}

void Analytics::LogAttributionSdkEvent(const std::string& name) {
    Record(AnalyticsEvent{kAttributionSdk, name, {}, {}});
}

const std::vector<AnalyticsEvent>& Analytics::Sent() {
    return Events();
}

void Analytics::Reset() {
    Events().clear();
}

void Analytics::Record(AnalyticsEvent event) {
    event.time = engine::DeviceClock::Now().ToString("O");
    nlohmann::ordered_json line;
    line["service"] = event.service;
    line["event"] = event.name;
    line["params"] = nlohmann::ordered_json::object();
    // A key given twice stays twice in memory but once in the line, with the later value.
    for (const auto& [key, value] : event.params) line["params"][key] = value;
    line["time"] = event.time;
    // Moved only now because the line above still had to read the event's strings.
    Events().push_back(std::move(event));
    if (auto file = DataFile(kFileName); !file.empty()) AppendLine(file, line.dump());
}

}  // namespace sdk
