#include "Clock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Harness.h"
#include "data/constants/GameConst.h"
#include "data/save/EnterLobbyData.h"
#include "engine/core/Scene.h"
#include "engine/values/DeviceClock.h"
#include "framework/gamemanager/GameManager.h"

namespace econ {

namespace {

constexpr double kHour = 3600.0;
// The two zones the zone change moves between: UTC+09:00 and UTC-05:00.
constexpr int kZoneEast = 9 * 60;
constexpr int kZoneWest = -5 * 60;

Host& H(Context& ctx) {
    // Every context the loop hands out is the harness's own.
    return static_cast<Host&>(ctx);
}

double MaxRemain(EnterLobbyData& doc) {
    return doc.boxInfo ? doc.boxInfo->GetMaxRemainTime() : 0.0;
}

// The time the device clock may carry the timers and stamina: real seconds elapsed plus one frame.
struct TimeWatch {
    engine::DateTime startTrue;
    int64_t stamina = 0;
    double remain = 0.0;
};

TimeWatch Watch(Host& host) {
    return {host.TrueNow(), host.Doc().staminaInfo ? host.Doc().staminaInfo->value : 0,
            MaxRemain(host.Doc())};
}

void CheckNoJump(Host& host, const TimeWatch& w, const std::string& when) {
    const double elapsed = static_cast<double>(host.TrueNow().UtcTicks() - w.startTrue.UtcTicks()) /
                           engine::TimeSpan::TicksPerSecond;
    const int64_t stamina = host.Doc().staminaInfo ? host.Doc().staminaInfo->value : 0;
    const double period = static_cast<double>(DLL_Datatables::GameConst::Stamina1_ChargeTime_Sec);
    // A period may end inside the span however short it is: one more than the whole periods.
    const int64_t allowed = static_cast<int64_t>(std::floor(elapsed / period)) + 1;
    host.CountCheck();
    if (stamina - w.stamina > allowed)
        host.Violation("zone-change-no-jump", "stamina +" + std::to_string(allowed) + " at most " + when,
                       "+" + std::to_string(stamina - w.stamina));
    const double remain = MaxRemain(host.Doc());
    host.CountCheck();
    // A timer that ends leaves the running set, so only a running one's drop is compared.
    if (remain > 0.0 && w.remain - remain > elapsed + 1.0)
        host.Violation(
            "zone-change-no-jump",
            "box timers advance by " + std::to_string(static_cast<int64_t>(elapsed)) + " s " + when,
            std::to_string(static_cast<int64_t>(w.remain - remain)) + " s");
}

void ForwardEight(Context& ctx) {
    engine::DeviceClock::Advance(8 * kHour);
    ctx.Note("clock +8 h");
    ctx.Seconds(1.0);
}

// Set back one hour before the last connection and relaunched: the clock-check box stands and nothing
// is credited while it does; then the game is started again from the store at the true time.
void BackOneHour(Context& ctx) {
    Host& host = H(ctx);
    const engine::DateTime last = host.Doc().lastConnectDay;
    const engine::DateTime now = engine::DeviceClock::Now();
    // In the zone in force, so the step back is the clock's only change.
    const engine::DateTime target =
        (last.Ticks() > 0 ? last.ToOffset(now.OffsetMinutes()) : now).AddHours(-1.0);
    const engine::DateTime truth = host.TrueNow();
    host.SetDeviceClock(target);
    ctx.Note("clock set to " + target.ToString() + " (last connection " + last.ToString() + ")");
    const bool box = host.RelaunchToClockBox(target);
    host.CountCheck();
    if (!box) {
        host.Violation("clock-back-no-credit",
                       "the clock-check box (146) at a clock before the last connection", "no box");
    } else if (const Snapshot* stored = host.LastStored()) {
        GameManager* gm = GameManager::Instance();
        if (gm && gm->enterLobby) {
            const Snapshot up = host.Balances();
            host.CountCheck();
            if (up.finance != stored->finance || up.boxesInSlots != stored->boxesInSlots ||
                up.stamina != stored->stamina || up.grantedIds != stored->grantedIds)
                host.Violation("clock-back-no-credit",
                               "nothing credited while the box is up: " + stored->Balances(), up.Balances());
        }
    }
    // The true time went on while the box stood.
    const double spent = static_cast<double>(engine::DeviceClock::Now().UtcTicks() - target.UtcTicks()) /
                         engine::TimeSpan::TicksPerSecond;
    host.Relaunch(truth.AddSeconds(std::max(0.0, spent)));
}

// The zone moves between UTC+09:00 and UTC-05:00, the instant unchanged: no timer or stamina moves
// beyond the real time elapsed, in the running game and across a launch.
void ZoneChange(Context& ctx) {
    Host& host = H(ctx);
    const int offset = engine::DeviceClock::OffsetMinutes() == kZoneEast ? kZoneWest : kZoneEast;
    TimeWatch w = Watch(host);
    engine::DeviceClock::SetFakeOffset(offset);
    ctx.Note("time zone UTC" + std::to_string(offset / 60));
    ctx.Seconds(2.0);
    CheckNoJump(host, w, "in the running game");
    w = Watch(host);
    host.Relaunch(engine::DeviceClock::Now());
    CheckNoJump(host, w, "across a launch");
}

void MidnightInBattle(Context& ctx) {
    H(ctx).ArmMidnight();
    ctx.Note("midnight armed for the next dungeon battle");
}

void YearLater(Context& ctx) {
    Host& host = H(ctx);
    const engine::DateTime now = engine::DeviceClock::Now();
    const double seconds =
        static_cast<double>(now.AddYears(1).Ticks() - now.Ticks()) / engine::TimeSpan::TicksPerSecond;
    engine::DeviceClock::Advance(seconds);
    ctx.Note("a year later, same date");
    host.Relaunch(engine::DeviceClock::Now());
}

void Restart(Context& ctx) {
    GameManager::Instance()->RestartGame();
    ctx.RunUntil([] { return engine::SceneManager::ActiveSceneName() == "GameStarter"; }, 600);
    ctx.RunUntil([&ctx] { return ctx.InLobby(); }, 1800);
}

void Reload(Context& ctx) {
    H(ctx).Relaunch(engine::DeviceClock::Now());
}

void CrashNext(Context& ctx) {
    const int k = 1 + ctx.Below(3);
    H(ctx).ArmCrash(k);
    ctx.Note("crash after commit " + std::to_string(k) + " of the next action");
}

}  // namespace

void RegisterClockActions(Registry& registry) {
    registry.Add("clock-forward-8h", 2, ForwardEight);
    registry.Add("clock-back-1h", 1, BackOneHour);
    registry.Add("clock-zone-change", 1, ZoneChange);
    registry.Add("clock-midnight-battle", 1, MidnightInBattle);
    registry.Add("clock-year-later", 1, YearLater);
    registry.Add("game-restart", 1, Restart);
    registry.Add("process-reload", 1, Reload);
    registry.Add("crash-next-commit", 1, CrashNext);
}

}  // namespace econ
