// The lobby's actions: time-box slots and their accelerations, the idle and instant rewards, mission,
// attendance and pass takes, the mission-pass restart, and the daily dungeons (enter, sweep, ad key).
// Each taps where the player taps, from the main page, and tells the ledger what the screen promised
// (the boxes a take hands over, the rewards an ad should deliver, the uses of a daily-limited row);
// a tap that is refused or lands on something hidden or locked must change nothing.
#include "Actions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "LobbySteps.h"
#include "battle/AbilityBaseInfo.h"
#include "content/AttendanceData.h"
#include "content/DungeonInfo.h"
#include "content/FastChargeReward.h"
#include "content/MissionData.h"
#include "content/SpacePassInfo.h"
#include "content/TimeBoxInfo.h"
#include "data/constants/GameConst.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "engine/values/DeviceClock.h"
#include "framework/gamemanager/GameManager.h"
#include "lobby/dungeon/PopupDailyDungeonJoin.h"
#include "lobby/main/TimeBoxList.h"
#include "lobby/missions/AttendanceItemList.h"
#include "lobby/missions/AttendanceItemSmallList.h"
#include "lobby/missions/MissionCenterInfoList.h"
#include "lobby/missions/PopupMissionCenter.h"
#include "lobby/pass/PopupSpacePass.h"
#include "lobby/pass/SpaceChapterPassList.h"
#include "lobby/pass/SpaceMissionPassList.h"
#include "lobby/popups/PopupFastOfflineRewardInfo.h"
#include "lobby/popups/PopupOfflineRewardInfo.h"

using namespace DLL_Datatables;
using engine::ui::Driver;
using engine::ui::TapResult;

namespace econ {

namespace {

using lobby::FindPopup;
using lobby::Have;
using lobby::Main;
using lobby::OnTop;

// ---- Paths ----------------------------------------------------------------------------------------------

constexpr const char* kBoxInfoAd = "PopupTimeBoxInfo/Board/bottomUI/adBtn";
constexpr const char* kBoxInfoReduce = "PopupTimeBoxInfo/Board/bottomUI/reduceObj/reduceBtn";
constexpr const char* kItemAccUse = "PopupAcceleration/Board/useBtn";
constexpr const char* kItemAccTriggers = "PopupAcceleration/Board/triggerList/trigger";
constexpr const char* kCrystalAccUse = "PopupCrystalAcceleration/Board/useBtn";
constexpr const char* kIdleTake = "PopupOfflineRewardInfo/Board/btnGrid/takeBtn";
constexpr const char* kIdleFast = "PopupOfflineRewardInfo/Board/btnGrid/fastBtn";
constexpr const char* kInstantStamina = "PopupFastOfflineRewardInfo/Board/btnGrid/staminaBtn";
constexpr const char* kInstantAd = "PopupFastOfflineRewardInfo/Board/btnGrid/adBtn";
constexpr const char* kCenterTabs = "PopupMissionCenter/Board/tabs/tabToggles";
constexpr const char* kDailyScroll = "PopupMissionCenter/Board/dailyScroll";
constexpr const char* kAchieveScroll = "PopupMissionCenter/Board/achieveScroll";
constexpr const char* kAttendanceSmall = "PopupMissionCenter/Board/attendance/grid/AttendanceItemSmallList";
constexpr const char* kAttendanceLast =
    "PopupMissionCenter/Board/attendance/lastDayPos/AttendanceItemList/buyBtn";
constexpr const char* kPassMissionTab = "PopupSpacePass/Board/missionTab";
constexpr const char* kPassChapterScroll = "PopupSpacePass/Board/chapterPage/chapterPassScroll";
constexpr const char* kPassMissionScroll = "PopupSpacePass/Board/missionPage/missionPassScroll";
constexpr const char* kPassReset = "PopupSpacePass/Board/missionPage/buyBtn/missionPassResetBtn";
constexpr const char* kPassBuyReset = "PopupSpacePass_MissionBuy/Board/resetBtn";
constexpr const char* kPassBuyClose = "PopupSpacePass_MissionBuy/Board/closeBtn";
constexpr const char* kDungeonRows = "PopupDailyEventInfo/Board/scrollView/grid/DailyDungeonInfoList";
constexpr const char* kJoinLeft = "PopupDailyDungeonJoin/Board/stage/leftBtn";
constexpr const char* kJoinRight = "PopupDailyDungeonJoin/Board/stage/rightBtn";
constexpr const char* kJoinEnter = "PopupDailyDungeonJoin/Board/normalObj/startBtn";
constexpr const char* kJoinSweep = "PopupDailyDungeonJoin/Board/sweepObj/startBtn";
constexpr const char* kJoinAd = "PopupDailyDungeonJoin/Board/adObj/adBtn";

// A running box this close to its end is let finish before its slot is tapped, so the tap meets the
// state read here and not the one the slot's one-second tick is about to make.
constexpr double kFinishMargin = 2.0;
// An ad acceleration on a box ending sooner than this would be answered after the box finished,
// which pays nothing by design; such boxes are left to run out.
constexpr double kAdMargin = 30.0;

std::string Slot(int k, const std::string& tail) {
    return Main("timeBoxGrid/TimeBoxList[" + std::to_string(k) + "]/" + tail);
}

std::string Indexed(const std::string& path, int k) {
    return path + "[" + std::to_string(k) + "]";
}

// The slot shown by the k-th time-box widget of the main page, or null.
BoxSlot* SlotOfWidget(Context& ctx, int k) {
    engine::GameObject* go = Driver::Find(Main("timeBoxGrid/TimeBoxList[" + std::to_string(k) + "]"));
    const TimeBoxList* row = go ? go->GetComponent<TimeBoxList>() : nullptr;
    if (!row || !ctx.Doc().boxInfo) return nullptr;
    return ctx.Doc().boxInfo->GetSlot(row->boxSlot.slotIdx);
}

double Remaining(const BoxSlot& slot) {
    const cTimeBox_Attribute* attr = TimeBoxInfo::FindAttribute(slot.boxType);
    if (!attr) return 0.0;
    return attr->OpenTimeSec - (engine::DeviceClock::Now() - slot.saveDateTime).TotalSeconds();
}

// The widget index of a running box far enough from its end, or -1.
int RunningWidget(Context& ctx, double margin) {
    std::vector<int> running;
    for (int k = 0; k < GameConst::BoxSlotCount; ++k)
        if (const BoxSlot* slot = SlotOfWidget(ctx, k); slot && slot->boxType != eItemType::IT_None &&
                                                        slot->state == BoxActiveState::Active &&
                                                        Remaining(*slot) > margin)
            running.push_back(k);
    return running.empty() ? -1 : running[static_cast<size_t>(ctx.Below(static_cast<int>(running.size())))];
}

// The main page's idle button and, when asked, the instant reward behind it; the popup reached on top,
// or None when the button is hidden or locked (the tap then changed nothing).
ePopupType OpenIdle(Context& ctx, bool instant) {
    if (!lobby::OpenMainPage(ctx)) return ePopupType::None;
    if (!ctx.Tap(Main("rightGrid/offRewardBtn"))) return ePopupType::None;
    if (instant && OnTop(ePopupType::OfflineRewardInfo) && !ctx.Tap(kIdleFast)) return ePopupType::None;
    for (ePopupType type : {ePopupType::FastOfflineRewardInfo, ePopupType::OfflineRewardInfo})
        if (OnTop(type)) return type;
    return ePopupType::None;
}

PopupMissionCenter* OpenCenter(Context& ctx, int tab) {
    if (!lobby::OpenMainPage(ctx)) return nullptr;
    (void)ctx.Tap(Main("leftGrid/missionCenterBtn"));
    if (!OnTop(ePopupType::MissionCenter)) return nullptr;
    (void)ctx.Tap(Indexed(kCenterTabs, tab));
    // Found again after the tap: the frames it runs may close the popup (a day change restarts the game).
    return OnTop(ePopupType::MissionCenter) ? FindPopup<PopupMissionCenter>(ePopupType::MissionCenter)
                                            : nullptr;
}

PopupSpacePass* OpenPass(Context& ctx, bool missionTab) {
    if (!lobby::OpenMainPage(ctx)) return nullptr;
    (void)ctx.Tap(Main("leftGrid/spacePassBtn"));
    if (!OnTop(ePopupType::SpacePass)) return nullptr;
    if (missionTab) (void)ctx.Tap(kPassMissionTab);
    return OnTop(ePopupType::SpacePass) ? FindPopup<PopupSpacePass>(ePopupType::SpacePass) : nullptr;
}

// The dungeon list, one dungeon's row and a few moves of its stage arrows; the stage popup, or null
// when the list or the dungeon is still locked.
PopupDailyDungeonJoin* OpenDungeon(Context& ctx) {
    if (!lobby::OpenMainPage(ctx)) return nullptr;
    (void)ctx.Tap(Main("leftGrid/dailyDungeonBtn"));
    if (!OnTop(ePopupType::DailyEventInfo)) return nullptr;
    (void)ctx.Tap(Indexed(kDungeonRows, ctx.Below(2)) + "/btn");
    for (int moves = ctx.Below(4); moves > 0 && OnTop(ePopupType::DailyDungeonJoin); --moves)
        (void)ctx.Tap(ctx.Chance(0.5f) ? kJoinLeft : kJoinRight);
    auto* join = OnTop(ePopupType::DailyDungeonJoin)
                     ? FindPopup<PopupDailyDungeonJoin>(ePopupType::DailyDungeonJoin)
                     : nullptr;
    return join && join->dungeonData ? join : nullptr;
}

// What a sweep hands over: the clear reward of the stage cleared last, whatever stage is selected.
std::vector<cFixReward> SweepRewards(Context& ctx, eDungeonGroupType group) {
    if (!ctx.Doc().dungeonInfo) return {};
    const int32_t stage = ctx.Doc().dungeonInfo->GetClearChapter(group);
    if (const TableManager* tables = TableManager::Instance())
        for (const cDungeon_Stage& row : tables->Dungeon_DataTable.Dungeon_Stage)
            if (row.DungeonGroupType == group && row.Stage == stage)
                return lobby::FixRewards(row.ClearReward);
    return {};
}

// A refused or locked step: nothing may have changed, and the action ends in the lobby.
void EndUnchanged(Context& ctx, const std::string& why) {
    ctx.ExpectUnchanged(why);
    (void)ctx.BackToLobby();
}

// ---- Time boxes ----------------------------------------------------------------------------------------

// A tap on one slot, whatever it holds: an empty slot does nothing, a waiting box starts, a running one
// shows its information, a ready one opens (one box leaves the slots).
void TimeBoxSlotTap(Context& ctx) {
    if (!lobby::OpenMainPage(ctx)) return;
    const int k = ctx.Below(GameConst::BoxSlotCount);
    BoxSlot* slot = SlotOfWidget(ctx, k);
    if (!slot) return;
    if (slot->boxType != eItemType::IT_None && slot->state == BoxActiveState::Active &&
        Remaining(*slot) <= kFinishMargin)
        ctx.Seconds(kFinishMargin + 0.5);
    slot = SlotOfWidget(ctx, k);
    if (!slot) return;
    const BoxSlot before = *slot;
    const TapResult tap = ctx.Tap(Slot(k, "btn"));
    // Opened means shown opened: a slot emptied without its reward popup is a box lost, not opened.
    if (before.boxType != eItemType::IT_None && before.state == BoxActiveState::Finish && tap &&
        OnTop(ePopupType::TimeBoxRewardInfo)) {
        ctx.TheLedger().boxesOpened += 1;
        ctx.Note("box opened from slot " + std::to_string(before.slotIdx));
    } else {
        ctx.ExpectUnchanged(before.boxType == eItemType::IT_None     ? "an empty time-box slot"
                            : before.state == BoxActiveState::None   ? "a box's timer starts; nothing is paid"
                            : before.state == BoxActiveState::Active ? "a running box shows its information"
                                                                     : "the ready box's tap did not land");
    }
    (void)ctx.BackToLobby();
}

// The information popup's ad on a running box: each delivered reward moves its start earlier by the
// box's ad time.
void TimeBoxAd(Context& ctx) {
    if (!lobby::OpenMainPage(ctx)) return;
    const int k = RunningWidget(ctx, kAdMargin);
    if (k < 0) {
        // Only hidden ad buttons: a tap on one changes nothing.
        (void)ctx.Tap(Slot(ctx.Below(GameConst::BoxSlotCount), "adBtn"));
        return EndUnchanged(ctx, "no running box offers an ad");
    }
    (void)ctx.Tap(Slot(k, ctx.Chance(0.5f) ? "adBtn" : "btn"));
    if (!OnTop(ePopupType::TimeBoxInfo)) return EndUnchanged(ctx, "the box's information did not open");
    BoxSlot* slot = SlotOfWidget(ctx, k);
    const cTimeBox_Attribute* attr = slot ? TimeBoxInfo::FindAttribute(slot->boxType) : nullptr;
    if (!slot || !attr) return;
    const BoxSlot before = *slot;
    const eAdsType adType = GameManager::GetAdsType(before.slotIdx);
    const int32_t leftBefore = ctx.Doc().GetAdPossibleCount(adType);
    const bool offered = Driver::IsVisible(kBoxInfoAd);
    std::optional<lobby::ScriptedAd> ad;
    if (offered) ad.emplace(ctx);
    (void)ctx.Tap(kBoxInfoAd);
    if (ad) ad->End();
    slot = ctx.Doc().boxInfo ? ctx.Doc().boxInfo->GetSlot(before.slotIdx) : nullptr;
    int64_t delivered = 0;
    if (slot && slot->state == BoxActiveState::Active && attr->AdsReduceTimeSec > 0) {
        const double moved = (before.saveDateTime - slot->saveDateTime).TotalSeconds();
        delivered = std::llround(moved / attr->AdsReduceTimeSec);
    } else {
        // Finished by the ad itself: the slot's count of views tells how often it paid.
        delivered = std::max<int64_t>(0, leftBefore - ctx.Doc().GetAdPossibleCount(adType));
    }
    ctx.TheLedger().adRewardsDelivered += delivered;
    if (!ad || !ad->Rewarding())
        ctx.ExpectUnchanged(offered ? "an ad without a reward" : "the slot's ads are used up");
    (void)ctx.BackToLobby();
}

// The information popup's item or diamond acceleration on a running box (the item popup when
// acceleration items are held, else the diamond one).
void TimeBoxAcceleration(Context& ctx) {
    if (!lobby::OpenMainPage(ctx)) return;
    const int k = RunningWidget(ctx, 0.0);
    if (k < 0) {
        (void)ctx.Tap(kBoxInfoReduce);
        return EndUnchanged(ctx, "no running box to accelerate");
    }
    (void)ctx.Tap(Slot(k, "btn"));
    (void)ctx.Tap(kBoxInfoReduce);
    bool used = false;
    if (OnTop(ePopupType::Acceleration)) {
        for (int presses = ctx.Below(4); presses > 0; --presses)
            (void)ctx.Tap(Indexed(kItemAccTriggers, ctx.Below(4)));
        used = ctx.Chance(0.85f) && ctx.Tap(kItemAccUse).ok();
    } else if (OnTop(ePopupType::CrystalAcceleration)) {
        used = ctx.Chance(0.85f) && ctx.Tap(kCrystalAccUse).ok();
    }
    // A use pays and moves the start; closing the popup unused changes nothing.
    if (!used) ctx.ExpectUnchanged("the acceleration closed unused");
    (void)ctx.BackToLobby();
}

// ---- Idle and instant rewards -------------------------------------------------------------------------

// The idle reward taken from its popup: what the popup shows is credited once and the period restarts,
// so a take with nothing accumulated pays nothing.
void IdleTake(Context& ctx) {
    const ePopupType open = OpenIdle(ctx, false);
    auto* popup = FindPopup<PopupOfflineRewardInfo>(ePopupType::OfflineRewardInfo);
    if (open != ePopupType::OfflineRewardInfo || !popup)
        return EndUnchanged(ctx, open == ePopupType::None
                                     ? "the idle reward is locked or hidden"
                                     : "nothing accumulated: only the instant reward opens");
    const std::vector<cRandomReward> rows = popup->offRewards;
    const lobby::Purse purse = lobby::Purse::Now();
    const lobby::Purse promised = lobby::Promised(rows, RewardTakePlace::OffReward);
    const TapResult tap = ctx.Tap(kIdleTake);
    if (tap && !rows.empty()) {
        ctx.TheLedger().boxesGranted += lobby::BoxesIn(rows);
        lobby::ExpectCredited(ctx, purse, promised, 1, "the idle reward shown");
    } else
        ctx.ExpectUnchanged(tap ? "an idle take with nothing accumulated" : "the idle take did not land");
    (void)ctx.BackToLobby();
}

// The instant reward paid with stamina: at most three a day; a use left without the stamina leads to
// the stamina shop and spends nothing.
void InstantStamina(Context& ctx) {
    const ePopupType open = OpenIdle(ctx, true);
    auto* popup = FindPopup<PopupFastOfflineRewardInfo>(ePopupType::FastOfflineRewardInfo);
    if (open != ePopupType::FastOfflineRewardInfo || !popup)
        return EndUnchanged(ctx, "the instant reward is locked or hidden");
    const std::vector<cRandomReward> rows = popup->offRewards;
    const int64_t stamina = Have(eItemType::IT_Stamina);
    const lobby::Purse purse = lobby::Purse::Now();
    const lobby::Purse promised = lobby::Promised(rows, RewardTakePlace::FastOffReward);
    const TapResult tap = ctx.Tap(kInstantStamina);
    // A regeneration tick may land inside the action; the price is 15.
    const bool paid =
        tap && stamina - Have(eItemType::IT_Stamina) >= GameConst::NeedStamina_InstantChargeReward_Value - 1;
    if (paid) {
        ctx.TheLedger().DailyUse("stamina-instant", GameConst::Max_Daily_InstantChargeReward_Value);
        ctx.TheLedger().boxesGranted += lobby::BoxesIn(rows);
        lobby::ExpectCredited(ctx, purse, promised, 1, "the instant reward shown");
    } else {
        ctx.ExpectUnchanged(tap ? "the instant reward refused (no use or too little stamina)"
                                : "no stamina use left: the button is hidden");
    }
    (void)ctx.BackToLobby();
}

// The instant reward paid with an ad: the popup's one roll is credited once per delivered reward.
void InstantAd(Context& ctx) {
    const ePopupType open = OpenIdle(ctx, true);
    auto* popup = FindPopup<PopupFastOfflineRewardInfo>(ePopupType::FastOfflineRewardInfo);
    if (open != ePopupType::FastOfflineRewardInfo || !popup)
        return EndUnchanged(ctx, "the instant reward is locked or hidden");
    const std::vector<cRandomReward> rows = popup->offRewards;
    const lobby::Purse purse = lobby::Purse::Now();
    const lobby::Purse promised = lobby::Promised(rows, RewardTakePlace::FastOffReward);
    const int32_t leftBefore = ctx.Doc().GetAdPossibleCount(eAdsType::ADT_InstantChargeReward);
    const bool offered = Driver::IsVisible(kInstantAd);
    std::optional<lobby::ScriptedAd> ad;
    if (offered) ad.emplace(ctx);
    (void)ctx.Tap(kInstantAd);
    if (ad) ad->End();
    // Each delivered reward counts one view and credits the popup's one roll.
    const int64_t delivered =
        std::max<int64_t>(0, leftBefore - ctx.Doc().GetAdPossibleCount(eAdsType::ADT_InstantChargeReward));
    ctx.TheLedger().adRewardsDelivered += delivered;
    ctx.TheLedger().boxesGranted += delivered * lobby::BoxesIn(rows);
    lobby::ExpectCredited(ctx, purse, promised, delivered, "the instant reward shown, once per ad reward");
    if (!ad || !ad->Rewarding()) ctx.ExpectUnchanged(offered ? "an ad without a reward" : "no ad use left");
    (void)ctx.BackToLobby();
}

// ---- Missions and attendance -----------------------------------------------------------------------------

const DailyMission* FindDaily(const EnterLobbyData& doc, int32_t idx) {
    if (!doc.mission) return nullptr;
    for (const DailyMission& d : doc.mission->daily)
        if (d.idx == idx) return &d;
    return nullptr;
}

const Achievement* FindAchieve(const EnterLobbyData& doc, eUserActionType uAT) {
    if (!doc.mission) return nullptr;
    for (const Achievement& a : doc.mission->achieve)
        if (a.uAT == uAT) return &a;
    return nullptr;
}

// A daily or achievement row's take button: a reached reward is credited once (a box only with a free
// slot); any other row's take is hidden.
void MissionTake(Context& ctx) {
    const bool daily = ctx.Chance(0.6f);
    PopupMissionCenter* center = OpenCenter(ctx, daily ? 1 : 2);
    const auto& rows = center ? (daily ? center->dailyInfoList : center->achieveInfoList)
                              : std::vector<engine::Ref<MissionCenterInfoList>>{};
    if (rows.empty()) return EndUnchanged(ctx, center ? "no mission rows" : "the mission center is locked");
    MissionCenterInfoList* row = rows[static_cast<size_t>(ctx.Below(static_cast<int>(rows.size())))].Get();
    if (!row) return;
    const std::optional<cFixReward> reward = row->fixReward;
    std::optional<DailyMission> dailyBefore;
    if (row->dailyData)
        if (const DailyMission* d = FindDaily(ctx.Doc(), row->dailyData->idx)) dailyBefore = *d;
    std::optional<Achievement> achieveBefore;
    if (row->achieveData)
        if (const Achievement* a = FindAchieve(ctx.Doc(), row->achieveData->uAT)) achieveBefore = *a;
    const std::string rowPath = Driver::PathOf(row->gameObject());
    const lobby::Purse purse = lobby::Purse::Now();
    const lobby::Purse promised =
        reward ? lobby::Promised(std::vector<cFixReward>{*reward}, RewardTakePlace::Mission) : lobby::Purse{};
    (void)lobby::TapAny(ctx, rowPath + "/btnObjs[1]", daily ? kDailyScroll : kAchieveScroll);
    bool taken = false;
    if (dailyBefore) {
        const DailyMission* now = FindDaily(ctx.Doc(), dailyBefore->idx);
        taken = now && now->isTake && !dailyBefore->isTake;
    } else if (achieveBefore) {
        const Achievement* now = FindAchieve(ctx.Doc(), achieveBefore->uAT);
        taken = now && (now->step != achieveBefore->step || now->idx != achieveBefore->idx ||
                        now->isTake != achieveBefore->isTake);
    }
    if (taken && reward) {
        ctx.TheLedger().boxesGranted += lobby::BoxesIn(std::vector<cFixReward>{*reward});
        lobby::ExpectCredited(ctx, purse, promised, 1, "the mission row's reward");
    } else if (!taken)
        ctx.ExpectUnchanged("a mission row not takeable, or refused for want of a box slot");
    (void)ctx.BackToLobby();
}

// One attendance day's take: a reached day is credited once; today's day counts once per daily reset.
void AttendanceTake(Context& ctx) {
    PopupMissionCenter* center = OpenCenter(ctx, 0);
    const int day = 1 + ctx.Below(7);
    if (!center || !ctx.Doc().attendance) return EndUnchanged(ctx, "the mission center is locked");
    std::vector<cFixReward> rows;
    std::string path = kAttendanceLast;
    if (day < 7) {
        path = Indexed(kAttendanceSmall, day - 1) + "/buyBtn";
        engine::GameObject* go = Driver::Find(Indexed(kAttendanceSmall, day - 1), true);
        const auto* small = go ? go->GetComponent<AttendanceItemSmallList>() : nullptr;
        if (small && small->fixReward) rows.push_back(*small->fixReward);
    } else if (engine::GameObject* go =
                   Driver::Find("PopupMissionCenter/Board/attendance/lastDayPos/AttendanceItemList", true)) {
        if (const auto* last = go->GetComponent<AttendanceItemList>()) rows = last->fixRewards;
    }
    const AttendanceData before = *ctx.Doc().attendance;
    ctx.Note("attendance day " + std::to_string(day) + ", days open " + std::to_string(before.possibleDay));
    const AttendanceDayInfo* info = before.dic7DayAttendance.Find(day);
    const bool wasTaken = info && info->isTake;
    const lobby::Purse purse = lobby::Purse::Now();
    const lobby::Purse promised = lobby::Promised(rows, RewardTakePlace::Attendence);
    (void)ctx.Tap(path);
    const AttendanceDayInfo* now =
        ctx.Doc().attendance ? ctx.Doc().attendance->dic7DayAttendance.Find(day) : nullptr;
    if (now && now->isTake && !wasTaken) {
        ctx.TheLedger().boxesGranted += lobby::BoxesIn(rows);
        lobby::ExpectCredited(ctx, purse, promised, 1, "the attendance day's reward");
        // Earlier days left untaken stay takeable; the day the latest reset opened counts once a reset.
        if (day == before.possibleDay) ctx.TheLedger().DailyUse("attendance", 1);
    } else {
        ctx.ExpectUnchanged("an attendance day locked, taken or refused for want of a box slot");
    }
    (void)ctx.BackToLobby();
}

// ---- Passes ----------------------------------------------------------------------------------------------

// The stored entry of a pass step, or null.
const SpacePassData* PassEntry(const EnterLobbyData& doc, eSpacePassType type, int32_t step) {
    if (!doc.passInfo) return nullptr;
    const SpacePassInfo::StepList& list =
        type == eSpacePassType::SPT_ChapterPass ? doc.passInfo->chapterPass : doc.passInfo->missionPass;
    if (!list) return nullptr;
    for (const SpacePassData& d : *list)
        if (d.step == step) return &d;
    return nullptr;
}

// A pass row's free or paid take: a reached, untaken reward is credited once (the paid one only with
// the pass owned, a box only with a free slot).
void PassTake(Context& ctx) {
    const bool mission = ctx.Chance(0.4f);
    PopupSpacePass* pass = OpenPass(ctx, mission);
    std::vector<SpacePassList*> rows;
    if (pass) {
        if (mission)
            for (const auto& r : pass->missionPassList) rows.push_back(r.Get());
        else
            for (const auto& r : pass->chapterPassList) rows.push_back(r.Get());
        std::erase(rows, nullptr);
    }
    if (rows.empty()) return EndUnchanged(ctx, pass ? "no pass rows" : "the passes are locked");
    SpacePassList* row = rows[static_cast<size_t>(ctx.Below(static_cast<int>(rows.size())))];
    const bool free = ctx.Chance(0.5f);
    const eSpacePassType type = row->PassType();
    const int32_t step = row->StepKey();
    std::vector<cFixReward> rewards;
    if (free && row->hasFreeReward && !row->takeRewards.empty()) rewards.push_back(row->takeRewards.front());
    if (!free)
        rewards.assign(row->takeRewards.begin() + (row->hasFreeReward && !row->takeRewards.empty() ? 1 : 0),
                       row->takeRewards.end());
    const SpacePassData* entry = PassEntry(ctx.Doc(), type, step);
    const bool wasTaken = entry && (free ? entry->isFreeTake : entry->isPaidTake);
    const lobby::Purse purse = lobby::Purse::Now();
    const lobby::Purse promised = lobby::Promised(rewards, RewardTakePlace::Pass);
    (void)lobby::TapAny(ctx, Driver::PathOf(row->gameObject()) + (free ? "/freeTakeBtn" : "/paidTakeBtn"),
                        mission ? kPassMissionScroll : kPassChapterScroll);
    entry = PassEntry(ctx.Doc(), type, step);
    if (entry && !wasTaken && (free ? entry->isFreeTake : entry->isPaidTake)) {
        ctx.TheLedger().boxesGranted += lobby::BoxesIn(rewards);
        lobby::ExpectCredited(ctx, purse, promised, 1, "the pass row's reward");
    } else
        ctx.ExpectUnchanged("a pass reward locked, taken, not owned or refused for want of a box slot");
    (void)ctx.BackToLobby();
}

// The mission pass's restart, with or without the pass (then through its offer popup, declined): the
// ladder and the points start over and no balance moves.
void PassRestart(Context& ctx) {
    PopupSpacePass* pass = OpenPass(ctx, true);
    if (pass) {
        (void)ctx.Tap(kPassReset);
        if (OnTop(ePopupType::SpacePass_MissionBuy))
            (void)ctx.Tap(ctx.Chance(0.8f) ? kPassBuyReset : kPassBuyClose);
    }
    ctx.ExpectUnchanged(pass ? "restarting the mission pass moves no balance" : "the passes are locked");
    (void)ctx.BackToLobby();
}

// ---- Dungeons --------------------------------------------------------------------------------------------

// An uncleared stage entered with a key: the battle is played to its result (a key is spent only on a
// win). With battles off, only the enter taps that are refused are made.
void DungeonEnter(Context& ctx) {
    PopupDailyDungeonJoin* join = OpenDungeon(ctx);
    if (!join) return EndUnchanged(ctx, "the dungeons or this dungeon are locked");
    const eDungeonGroupType group = join->dungeonData->DungeonGroupType;
    const bool offered = Driver::IsVisible(kJoinEnter);
    if (offered && !ctx.Settings().playBattles) {
        ctx.Note("dungeon battle skipped by the run's settings");
        return EndUnchanged(ctx, "browsing the stages only");
    }
    const TapResult tap = ctx.Tap(kJoinEnter);
    if (!tap || !lobby::PlayDungeonBattle(ctx, group))
        ctx.ExpectUnchanged("the enter button is hidden (cleared stage or no key)");
    (void)ctx.BackToLobby();
}

// A cleared stage's sweep: one key, the last cleared stage's clear reward once, no battle.
void DungeonSweep(Context& ctx) {
    PopupDailyDungeonJoin* join = OpenDungeon(ctx);
    if (!join) return EndUnchanged(ctx, "the dungeons or this dungeon are locked");
    const eDungeonGroupType group = join->dungeonData->DungeonGroupType;
    const eItemType key = join->dungeonData->SecondFinance;
    const std::vector<cFixReward> rewards = SweepRewards(ctx, group);
    const lobby::Purse purse = lobby::Purse::Now();
    const lobby::Purse promised = lobby::Promised(rewards, RewardTakePlace::Sweep);
    const int64_t keys = Have(key);
    const TapResult tap = ctx.Tap(kJoinSweep);
    if (tap && keys - Have(key) == 1) {
        ctx.TheLedger().boxesGranted += lobby::BoxesIn(rewards);
        lobby::ExpectCredited(ctx, purse, promised, 1, "the last cleared stage's clear reward");
    } else
        ctx.ExpectUnchanged("the sweep is hidden (uncleared stage or no key)");
    (void)ctx.BackToLobby();
}

// The ad for a key when none is held: one key per delivered reward, then the stage is entered at once
// (a cleared one swept, which spends that key again).
void DungeonAdKey(Context& ctx) {
    PopupDailyDungeonJoin* join = OpenDungeon(ctx);
    if (!join) return EndUnchanged(ctx, "the dungeons or this dungeon are locked");
    const cDungeon_Attribute row = *join->dungeonData;
    const bool cleared =
        ctx.Doc().dungeonInfo && ctx.Doc().dungeonInfo->IsClear(row.DungeonGroupType, join->selectChapter);
    const bool offered = Driver::IsVisible(kJoinAd);
    if (offered && !cleared && !ctx.Settings().playBattles) {
        ctx.Note("the ad would start a battle; battles are off for this run");
        return EndUnchanged(ctx, "browsing the stages only");
    }
    const int32_t leftBefore = ctx.Doc().GetAdPossibleCount(row.TicketChargeAdsType);
    const std::vector<cFixReward> rewards = SweepRewards(ctx, row.DungeonGroupType);
    const lobby::Purse purse = lobby::Purse::Now();
    const lobby::Purse promised = lobby::Promised(rewards, RewardTakePlace::Sweep);
    // With the day's views used up the tap only says so: no ad is shown, the pass grants nothing.
    const bool watchable = offered && leftBefore > 0;
    std::optional<lobby::ScriptedAd> ad;
    if (watchable) ad.emplace(ctx);
    (void)ctx.Tap(kJoinAd);
    if (ad) ad->End();
    const int64_t delivered =
        std::max<int64_t>(0, leftBefore - ctx.Doc().GetAdPossibleCount(row.TicketChargeAdsType));
    ctx.TheLedger().adRewardsDelivered += delivered;
    if (delivered > 0 && cleared) {
        // Every key the ads gave is spent again on a sweep at once.
        ctx.TheLedger().boxesGranted += delivered * lobby::BoxesIn(rewards);
        lobby::ExpectCredited(ctx, purse, promised, delivered, "a sweep per key the ad gave");
    }
    if (delivered > 0 && !cleared) (void)lobby::PlayDungeonBattle(ctx, row.DungeonGroupType);
    if (!ad || !ad->Rewarding())
        ctx.ExpectUnchanged(!offered     ? "a key is held: no ad offered"
                            : !watchable ? "the day's ad views are used up"
                                         : "an ad without a reward");
    (void)ctx.BackToLobby();
}

// ---- Hidden and locked ------------------------------------------------------------------------------------

// A tap on one of the main page's lobby buttons that may be locked or hidden (or opens a screen that is
// closed again): nothing changes.
void LockedTap(Context& ctx) {
    if (!lobby::OpenMainPage(ctx)) return;
    const int k = ctx.Below(GameConst::BoxSlotCount);
    const std::string paths[] = {Main("leftGrid/missionCenterBtn"),
                                 Main("leftGrid/spacePassBtn"),
                                 Main("leftGrid/dailyDungeonBtn"),
                                 Main("rightGrid/offRewardBtn"),
                                 Slot(k, "adBtn"),
                                 Slot(k, "boxInfoObj/infoBtn")};
    const std::string& path = paths[static_cast<size_t>(ctx.Below(static_cast<int>(std::size(paths))))];
    const TapResult tap = ctx.Tap(path);
    ctx.Note(tap.message);
    (void)ctx.BackToLobby();
    ctx.ExpectUnchanged("a lobby button that is locked, hidden or only opens a screen");
}

// ---- Starting stock
// -----------------------------------------------------------------------------------------

// Some seeds start with boxes waiting in their slots, diamonds for the diamond acceleration,
// acceleration items, top gold abilities and cleared dungeon stages, so the actions get past their
// refusals and some battles are won.
void PrepareLobbyStock(Context& ctx) {
    EnterLobbyData& doc = ctx.Doc();
    GameManager* gm = GameManager::Instance();
    const TableManager* tables = TableManager::Instance();
    bool changed = false;
    if (doc.boxInfo && tables && !tables->TimeBox_DataTable.TimeBox_Attribute.empty() && ctx.Chance(0.6f)) {
        const auto& kinds = tables->TimeBox_DataTable.TimeBox_Attribute;
        for (int n = 1 + ctx.Below(GameConst::BoxSlotCount); n > 0; --n)
            doc.boxInfo->AddBox(
                kinds[static_cast<size_t>(ctx.Below(std::min<int>(4, static_cast<int>(kinds.size()))))]
                    .ItemType);
        // The main page binds its slots as the lobby opens; this rebinds them.
        gm->Notify_OnActiveTimerBox();
        changed = true;
    }
    if (ctx.Chance(0.4f)) {
        gm->AddFinanceData(eFinanceType::FT_Dia, 2000 + 1000 * ctx.Below(20));
        changed = true;
    }
    if (ctx.Chance(0.3f)) {
        gm->AddRewardData(eItemUseType::IUT_SecondFinance, eItemType::IT_Acc5m,
                          static_cast<float>(5 + ctx.Below(40)), true);
        changed = true;
    }
    // Gold abilities bought to their top level, so that some dungeon battles are won (the key is spent
    // and the first-clear rewards credited only then).
    if (doc.mainAbility && tables && ctx.Chance(0.4f)) {
        for (const cAbility_Attribute& row : tables->Tower_DataTable.Ability_Attribute)
            if (row.GoldMaxLv > 0) doc.mainAbility->SetLv(row.AbilityType, row.GoldMaxLv);
        changed = true;
    }
    // Cleared dungeon stages, so that sweeps and the ad key's sweep have a reward to hand over.
    if (doc.dungeonInfo && ctx.Chance(0.5f)) {
        for (eDungeonGroupType group : {eDungeonGroupType::DGT_Gold, eDungeonGroupType::DGT_Dia}) {
            const int32_t last = std::min(DungeonInfo::GetLastChapter(group), 1 + ctx.Below(5));
            for (int32_t stage = DungeonInfo::GetFirstChapter(group); stage <= last; ++stage)
                doc.dungeonInfo->SetClearChapter(group, stage);
        }
        changed = true;
    }
    if (changed) gm->SaveEnterLobby();
}

}  // namespace

void RegisterLobbyActions(Registry& registry) {
    registry.prepare.push_back(PrepareLobbyStock);
    registry.Add("timebox-slot", 8, TimeBoxSlotTap);
    registry.Add("timebox-ad", 3, TimeBoxAd);
    registry.Add("timebox-acceleration", 3, TimeBoxAcceleration);
    registry.Add("idle-take", 3, IdleTake);
    registry.Add("instant-stamina", 3, InstantStamina);
    registry.Add("instant-ad", 3, InstantAd);
    registry.Add("mission-take", 5, MissionTake);
    registry.Add("attendance-take", 3, AttendanceTake);
    registry.Add("pass-take", 4, PassTake);
    registry.Add("pass-restart", 1, PassRestart);
    registry.Add("dungeon-enter", 2, DungeonEnter);
    registry.Add("dungeon-sweep", 3, DungeonSweep);
    registry.Add("dungeon-ad-key", 2, DungeonAdKey);
    registry.Add("lobby-locked-tap", 2, LockedTap);
}

}  // namespace econ
