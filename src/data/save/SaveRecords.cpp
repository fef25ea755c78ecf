/*
 * Stamps the player record with the running build's version numbers beside its token, and starts
 * and reads named countdowns.
 */
#include "data/save/PlayerInfo.h"
#include "data/save/TimeInfo.h"
#include "engine/values/DeviceClock.h"
#include "framework/startup/GameStarter.h"

void PlayerInfo::Set(const std::string& token) {
    firbaseToken = token;
    gameVersion = GameStarter::GameVersion;
    subVersion = GameStarter::SubBuildNumber;
}

TimeInfo::TimeInfo(std::string key, int32_t maxT)
    : timerKey(std::move(key)), saveDateTime(engine::DeviceClock::Now()), maxTime(maxT) {}

double TimeInfo::GetElapsedTime() const {
    // With maxTime 60 and 45 seconds passed, 15 comes back.
    return maxTime - (engine::DeviceClock::Now() - saveDateTime).TotalSeconds();
}
