// The reminders scheduled while the app is in the background, and the remaining-time texts.
#include <algorithm>
#include <cmath>

#include "data/constants/GameConst.h"
#include "data/localization/NuvLocalization.h"
#include "data/save/EnterLobbyData.h"
#include "data/save/SaveDates.h"
#include "data/tables/TableManager.h"
#include "engine/platform/Debug.h"
#include "engine/values/DeviceClock.h"
#include "framework/gamemanager/GameManager.h"
#include "framework/helpers/GameUtils.h"
#include "services/NuvFCM.h"

using namespace DLL_Datatables;

namespace {

double SecondsSince(const engine::DateTime& since) {
    return (engine::DeviceClock::Now() - since).TotalSeconds();
}

}  // namespace

// Turns a remaining time into a reminder delay: zero or less means no reminder, anything under an
// hour is raised to an hour. So 600 becomes 3600, while 5400 stays.
double GameManager::GetLocalPushMinTimeSec(double time) {
    if (time <= 0.0) {
        engine::Debug::Log("LocalPush Time Zero");
        return 0.0;
    }
    if (time < 3600.0) {
        engine::Debug::Log("LocalPushMinTime = " + std::to_string(3600));
        return 3600.0;
    }
    engine::Debug::Log("LocalPushTime = " + std::to_string(static_cast<int64_t>(time)));
    return time;
}

// Schedules up to four reminders: the box, the off reward, one building and the offline reward
// cap. The lifecycle handlers call DeleteLocalPush first, so a new set replaces the old one
// instead of adding to it.
void GameManager::SetLocalPush() {
    if (!IsPushNoticeOn() || !enterLobby) return;
    const TableManager* tables = TableManager::Instance();
    const double a = GetLocalPushMinTimeSec(
        enterLobby->boxInfo ? std::max(0.0, enterLobby->boxInfo->GetMaxRemainTime()) : 0.0);
    const double b = GetLocalPushMinTimeSec(GetOffRewardMaxRemainTimeSec());
    if (!NuvFCM::bNuvFCMInit) return;
    NuvFCM* fcm = NuvFCM::Instance();
    fcm->Subscribe("Notice");
    if (a > 0.0) {
        fcm->SendLocalNotification(NuvLocalization::Format("UI_Lobby", 343),
                                   NuvLocalization::Format("UI_Lobby", 344), static_cast<int>(a));
        engine::Debug::Log("SetLocalPush TimeBox " + std::to_string(static_cast<int64_t>(a)));
    }
    if (b > 0.0) {
        fcm->SendLocalNotification(NuvLocalization::Format("UI_Lobby", 346),
                                   NuvLocalization::Format("UI_Lobby", 347), static_cast<int>(b));
        engine::Debug::Log("SetLocalPush OffReward " + std::to_string(static_cast<int64_t>(b)));
    }

    const auto& base = enterLobby->buildInfo;
    // The remaining two reminders need the mining base; the two above do not.
    if (!tables || !base) return;
    if (enterLobby->IsClearChapter(GameConst::Space_Mining_Open_Chapter)) {
        const BuildingInfo* building = nullptr;
        // Only one construction gets a reminder. The command center takes precedence, otherwise
        // the first building in list order that is under construction and has a real type.
        if (base->commandCenter && base->commandCenter->state == BuildState::Constructing) {
            building = &*base->commandCenter;
        } else {
            if (base->buildings)
                for (const BuildingInfo& b2 : *base->buildings) {
                    if (b2.state == BuildState::Constructing && b2.eBtype != eBuildingType::BT_None) {
                        building = &b2;
                        break;
                    }
                }
        }
        const cBuilding_Attribute* attr = nullptr;
        const cBuilding_Lv* next = nullptr;
        if (building) {
            for (const auto& row : tables->MiningBuilding_DataTable.Building_Attribute)
                if (row.BuildingType == building->eBtype) {
                    attr = &row;
                    break;
                }
            // The construction time stands in the row of the level being built, so a building at
            // level 3 reads row 4. At the top level no row matches and no reminder is sent.
            for (const auto& row : tables->MiningBuilding_DataTable.Building_Lv)
                if (row.BuildingType == building->eBtype && row.BuildingLv == building->lv + 1) {
                    next = &row;
                    break;
                }
        }
        if (attr && next) {
            // Time still to run: 7200 seconds of construction begun 1800 seconds ago leave 5400.
            // The one-hour minimum is not applied here, and a finished construction gives no
            // reminder.
            const double c = next->BuildingConstructionTime - SecondsSince(building->startTime);
            if (c > 0.0) {
                const std::string name =
                    GameUtils::RemoveBBCodeTag(NuvLocalization::Format("ui_name", attr->BuildingName));
                fcm->SendLocalNotification(NuvLocalization::Format("UI_Lobby", 522),
                                           NuvLocalization::Format("UI_Lobby", 373, name),
                                           static_cast<int>(c));
            }
        }
    }

    // A missing command center counts as level 0. This part does not depend on the chapter check
    // above.
    const int32_t ccLv = base->commandCenter ? base->commandCenter->lv : 0;
    if (ccLv < GameConst::Offline_Instant_Reward_CommandCenter_Lv ||
        base->offRewardTimeSec >= GameConst::Offline_Reward_Max_Time_Sec)
        return;
    // Fires when the reward reaches its cap: with a cap of 36000 and 20000 already gathered, the
    // delay is 16000 seconds.
    fcm->SendLocalNotification(NuvLocalization::Format("UI_Lobby", 523),
                               NuvLocalization::Format("UI_Lobby", 374),
                               GameConst::Offline_Reward_Max_Time_Sec - base->offRewardTimeSec);
}

// Cancelling does not depend on the notice setting, so reminders scheduled before the player
// switched it off are removed too. Only the topic subscription made by SetLocalPush is tied to it.
void GameManager::DeleteLocalPush() {
    if (!NuvFCM::bNuvFCMInit || NuvFCM::PushToken.empty()) return;
    NuvFCM* fcm = NuvFCM::Instance();
    if (IsPushNoticeOn()) fcm->Unsubscribe("Notice");
    fcm->CancelAllLocalNotification();
}

// ---- Time texts ----------------------------------------------------------------------------------

namespace {

struct TimeParts {
    int64_t days, hours, minutes, seconds;
};

// Cuts fractions and splits the rest, with hours, minutes and seconds each kept within their unit:
// 93784 becomes 1 day, 2 hours, 3 minutes, 4 seconds.
TimeParts Split(double remain) {
    const int64_t total = static_cast<int64_t>(std::trunc(remain));
    return TimeParts{total / 86400, (total / 3600) % 24, (total / 60) % 60, total % 60};
}

// The arguments are positional, so their order has to match the placeholders of the ui_lobby text.
std::string Row(int key, const LocalizeArgs& args) {
    return NuvLocalization::Format("ui_lobby", key, args);
}

}  // namespace

// Shows the two largest units from hours down: 3725 gives 1 and 2 in row 67, 125 gives 2 and 5 in
// row 68, 45 uses row 69 alone.
std::string GameManager::TimeToString(double RemainTime) {
    const TimeParts t = Split(RemainTime);
    if (t.hours > 0) return Row(67, {t.hours, t.minutes});
    if (t.minutes <= 0) return Row(69, {t.seconds});
    return Row(68, {t.minutes, t.seconds});
}

// Differs from TimeToString only from one hour up, where the seconds are kept: 3725 gives 1, 2, 5.
std::string GameManager::TimeToString_Hour_Minute_Seconds(double RemainTime) {
    const TimeParts t = Split(RemainTime);
    if (t.hours > 0) return Row(520, {t.hours, t.minutes, t.seconds});
    if (t.minutes <= 0) return Row(69, {t.seconds});
    return Row(68, {t.minutes, t.seconds});
}

// Drops the seconds once a day or more remains. Under an hour the minutes stay even at zero, so 45
// gives 0 and 45.
std::string GameManager::TimeToString_Build(double RemainTime) {
    const TimeParts t = Split(RemainTime);
    if (t.days > 0) return Row(380, {t.days, t.hours, t.minutes});
    if (t.hours <= 0) return Row(482, {t.minutes, t.seconds});
    return Row(381, {t.hours, t.minutes, t.seconds});
}

// Shows the largest unit alone, rounded down: 7199 seconds read as 1 hour.
std::string GameManager::TimeToString_One(double RemainTime) {
    const TimeParts t = Split(RemainTime);
    if (t.hours > 0) return Row(88, {t.hours});
    if (t.minutes > 0) return Row(89, {t.minutes});
    return Row(69, {t.seconds});
}

// Below a minute only the seconds are passed, with row 130; 75 gives 1 and 15 in row 129.
std::string GameManager::TimeToString_OnlyNumber(double RemainTime) {
    const TimeParts t = Split(RemainTime);
    if (t.minutes <= 0) return Row(130, {t.seconds});
    return Row(129, {t.minutes, t.seconds});
}
