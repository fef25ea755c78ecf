/*
 * Rate-limits the warnings about frame limits: a map shared by both functions remembers, for each
 * limit name, the frame last logged and the hits held back since.
 */
#include "engine/core/PassLimits.h"

#include <map>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Debug.h"

namespace engine::detail {

namespace {

struct Report {
    int lastFrame = 0;
    int unreported = 0;
};

std::map<std::string, Report, std::less<>>& Reports() {
    static std::map<std::string, Report, std::less<>> reports;
    return reports;
}

}  // namespace

void ReportLimit(std::string_view limit, std::string_view what) {
    const int frame = Time::frameCount();
    auto& reports = Reports();
    auto it = reports.find(limit);
    if (it != reports.end() && frame - it->second.lastFrame < kLimitReportFrames) {
        ++it->second.unreported;
        return;
    }
    std::string line = std::string(limit) + " limit reached: " + std::string(what);
    if (it != reports.end() && it->second.unreported > 0)
        line += " (and " + std::to_string(it->second.unreported) + " times since the last report)";
    Debug::LogWarning(line);
    // Clears the count just printed and opens a new window: after a report at frame 100, hits up
    // to frame 399 are only counted, and one at frame 400 logs again.
    reports[std::string(limit)] = Report{frame, 0};
}

void ResetLimitReports() {
    Reports().clear();
}

}  // namespace engine::detail
