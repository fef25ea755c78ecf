#pragma once
// The analytics service and the two attribution services, offline: every event is appended as one
// JSON line to "analytics.jsonl" in the data folder ({"service", "event", "params", "time"}) and kept
// in memory for tests. Nothing reaches the network.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk {

struct AnalyticsEvent {
    std::string service;
    std::string name;
    // In the order sent.
    std::vector<std::pair<std::string, std::string>> params;
    // Device-clock time in the round-trip form.
    std::string time;

    // The parameter's value; empty when the event has none of that name.
    std::string Param(std::string_view key) const;
};

class Analytics {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    // The service names written into each line.
    static constexpr const char* kAnalytics = "analytics";
    static constexpr const char* kAttribution = "attribution";
    static constexpr const char* kAttributionSdk = "attribution_sdk";

    // The analytics service: a named event without parameters.
    static void LogEvent(const std::string& name);
    // The analytics service: a named event with text parameters, kept in the given order.
    static void LogEvent(const std::string& name, std::vector<std::pair<std::string, std::string>> params);
    // The first attribution service: a named event with text parameters.
    static void LogAttributionEvent(const std::string& name,
                                    const std::map<std::string, std::string>& params);
    // The second attribution service: a named event without parameters.
    static void LogAttributionSdkEvent(const std::string& name);

    // Every event sent since the last reset, in order.
    static const std::vector<AnalyticsEvent>& Sent();
    static void Reset();

  private:
    static void Record(AnalyticsEvent event);
};

}  // namespace sdk
