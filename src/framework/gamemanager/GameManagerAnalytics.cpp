// The three analytics wrappers and the first-day play-time marks.
#include <algorithm>

#include "engine/platform/Debug.h"
#include "engine/values/DeviceClock.h"
#include "engine/values/Format.h"
#include "engine/platform/Prefs.h"
#include "framework/startup/ApplicationData.h"
#include "framework/gamemanager/GameManager.h"
#include "sdk/Analytics.h"

namespace {

// Gates the three wrappers below: on SmallMarket they return before the debug line and before the
// SDK call.
bool IsAnalyticsOff() {
    return ApplicationData::MarketType == MarketType::SmallMarket;
}

}  // namespace

void GameManager::SetAnalyticsLogEvent(const std::string& eName) {
    if (IsAnalyticsOff()) return;
    engine::Debug::Log("SetAnalyticsLogEvent : " + eName);
    sdk::Analytics::LogEvent(eName);
}

void GameManager::SetAttributionLogEvent(const std::string& eName,
                                         const std::map<std::string, std::string>& param) {
    if (IsAnalyticsOff()) return;
    engine::Debug::Log("SetAttributionLogEvent : " + eName);
    sdk::Analytics::LogAttributionEvent(eName, param);
}

void GameManager::SetAttributionSDKEvent(const std::string& eName) {
    if (IsAnalyticsOff()) return;
    engine::Debug::Log("SetAttributionSDKEvent : " + eName);
    sdk::Analytics::LogAttributionSdkEvent(eName);
}

// Runs only while the clock is before the stored end of the first day. A missing key, an
// unreadable date or an appPlayTime of zero ends it without a mark.
void GameManager::SaveTime() {
    if (!engine::Prefs::HasKey("FirstLaunchTimeAfterDay")) return;
    const auto endOfFirstDay = engine::DateTime::Parse(engine::Prefs::GetString("FirstLaunchTimeAfterDay"));
    if (!endOfFirstDay || engine::DeviceClock::Now() >= *endOfFirstDay || appPlayTime <= 0.0f) return;
    // One mark per full ten minutes, capped at 12 (120 minutes): 1500 seconds give 25 minutes, 2.5
    // cut to 2, so marks 010 and 020.
    const int32_t marks = std::min(12, static_cast<int32_t>(GetDayTotalPlayTime() / 60.0 / 10.0));
    for (int32_t i = 1; i <= marks; ++i) {
        const std::string name = engine::Format("B_DayPlayTime_{0:D3}_minutes", i * 10);
        // The event name doubles as the prefs key, so a mark already stored is not sent again,
        // while marks skipped since the last call are caught up by the loop.
        if (engine::Prefs::HasKey(name)) continue;
        engine::Debug::Log("save = " + name);
        engine::Prefs::SetInt(name, 1);
        SaveTotalPlayTime();
        SetAnalyticsLogEvent(name);
    }
}
