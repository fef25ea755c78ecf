#pragma once
// The economy harness's actions: what an action is, what it may use while it runs (the context) and what
// it tells the harness where the game's state alone cannot tell (the ledger). The loop draws actions by
// weight from a seeded stream; each runs to its end (its taps, frames and answers), then the harness
// checks every invariant. Actions start and end in the lobby.
//
// Three files register actions: ShopActions.cpp (RegisterShopActions), LobbyActions.cpp
// (RegisterLobbyActions), BaseActions.cpp (RegisterBaseActions). An action taps where the player taps;
// a tap on something hidden or locked is a valid action that must change nothing (ExpectUnchanged).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/values/Random.h"
#include "sdk/Ads.h"
#include "ui/Driver.h"

class EnterLobbyData;

namespace econ {

// What the actions report and the invariants compare with the game's state. Counters only grow, except
// the daily ones, which the harness clears at each daily reset it sees.
struct Ledger {
    // ---- Purchases (one-grant-per-transaction) -------------------------------------------------------

    // A transaction the store issued, the script word it answered and the grants it calls for: one for
    // "purchased", "duplicate" and "deferred" (the deferred one at the next launch). Cancelled and failed
    // purchases issue no transaction; ScriptStore counts them.
    struct Transaction {
        std::string productId;
        std::string word;
    };
    // Transaction id -> what issued it. The harness fills it from the store after every purchase.
    std::map<std::string, Transaction> transactions;
    // The word of a transaction whose missing grant was reported once already.
    static constexpr const char* kReported = "reported";

    // ---- Ads (one-grant-per-transaction, as one grant per ad that delivered a reward) -----------------

    // Rewards the ads shown should have delivered: one per "complete", "double-reward" and
    // "reward-after-hidden" show, none for "skip" and "display-fail". The harness adds them itself from
    // the shows that really happened during the action (and one per ScriptAd with the no-ads pass).
    int64_t adRewardsExpected = 0;
    // Rewards the action saw arrive (by the change it knows to look at: a key, a box, a currency).
    int64_t adRewardsDelivered = 0;

    // ---- Boxes (no-box-lost): granted = in slots + opened -----------------------------------------

    // Time boxes given by any action (a dungeon's reward, a package, a pass row, an ad slot ...).
    int64_t boxesGranted = 0;
    // Time boxes opened (taken, accelerated to their end and taken).
    int64_t boxesOpened = 0;

    // ---- Robots (no-robot-lost): before - merged in + results + drawn + granted = after ---------

    int64_t robotsDrawn = 0;
    int64_t robotsMergedIn = 0;
    int64_t robotsMergeResults = 0;
    int64_t robotsGranted = 0;
    // Robots the game may take away on purpose (a demolition that returns its robots to no slot is not
    // one; keep 0 unless the game's rules remove robots).
    int64_t robotsRemoved = 0;

    // ---- Daily limits (daily-limit), counted per daily reset --------------------------------------

    struct DailyCounter {
        int64_t used = 0;
        int64_t limit = 0;
    };
    // Name ("stamina-shop/3", "dollar-shop/2", "stamina-instant", "attendance") -> uses since the last
    // daily reset the harness saw, and the limit that holds for it.
    std::map<std::string, DailyCounter> daily;
    // One more use of a daily-limited row; the invariant fails when used passes limit.
    void DailyUse(const std::string& name, int64_t limit, int64_t count = 1) {
        DailyCounter& c = daily[name];
        c.used += count;
        c.limit = limit;
    }
};

// Per-run settings an action may read.
struct RunSettings {
    // Dungeon battles: skipped (the enter tap is still made and must be refused or change nothing
    // before the battle starts) or played at this fixed frame step.
    bool playBattles = true;
    double battleStep = 1.0 / 60.0;
    // Write a line per action and per Note.
    bool trace = false;
};

// What an action may use. The harness implements it; actions hold no state of their own across calls
// (everything they need lives in the game or in the ledger), so a reload between two actions is safe.
class Context {
  public:
    virtual ~Context() = default;

    // The seeded stream of this seed's draws (not the game's own streams).
    virtual engine::Random& Rng() = 0;
    // A draw in [0, n) (0 for n <= 1), and a chance in [0, 1].
    int Below(int n) { return n <= 1 ? 0 : Rng().Range(0, n); }
    bool Chance(float p) { return Rng().value() < p; }

    virtual Ledger& TheLedger() = 0;
    virtual const RunSettings& Settings() const = 0;
    // The seed being run and the 1-based number of the action running.
    virtual uint32_t Seed() const = 0;
    virtual int ActionNumber() const = 0;

    // The game's save document (GameManager::Instance()->enterLobby); valid during the action.
    virtual EnterLobbyData& Doc() = 0;

    // A tap through the headless driver and the frames that deliver it, then frames until the screen
    // settles (store and ad answers, popup moves; at most `settleSeconds` of game time).
    virtual engine::ui::TapResult Tap(const std::string& path, double settleSeconds = 0.5) = 0;
    // Frames for this much unscaled time (at least one).
    virtual void Seconds(double seconds) = 0;
    // Frames until the condition holds (checked after each frame); false when it never did.
    virtual bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600) = 0;
    // The lobby is the top popup of the lobby scene and nothing is loading.
    virtual bool InLobby() = 0;
    // Closes whatever stands above the lobby (popups, notices, the reward popup) and, from a battle
    // or the base scene, goes back to the lobby; false when the lobby could not be reached.
    virtual bool BackToLobby() = 0;

    // The store's answer to the next purchase ("purchased", "cancelled", "failed", "duplicate",
    // "deferred"), counted in the per-script counts. Set it just before the tap that buys.
    virtual void ScriptStore(const std::string& word) = 0;
    // Draws one store word by the harness's weights and sets it; returns it.
    virtual std::string ScriptStoreRandom() = 0;
    // The answer of every ad shown until the action ends, counted in the per-script counts. Set it just
    // before the tap that shows it. The expected rewards come from the shows that really happen; with
    // `noAdsPass` (the pass is owned, the tap takes the reward without a show) one reward is expected
    // at once.
    virtual void ScriptAd(sdk::AdAnswer answer, bool noAdsPass = false) = 0;
    // Draws one ad answer by the harness's weights and sets it; returns it.
    virtual sdk::AdAnswer ScriptAdRandom(bool noAdsPass = false) = 0;

    // The action's tap was refused or landed on something locked: the harness checks that the
    // currencies (the base's ores and dollars may only rise), boxes, robots and granted purchases did
    // not move during the WHOLE action (not checked when a launch came inside it). Call it only for an
    // action that ends without effect.
    virtual void ExpectUnchanged(const std::string& why) = 0;
    // One line in the trace (printed with --trace only).
    virtual void Note(const std::string& line) = 0;
    // A check of the action's own failed: reported as a VIOLATION of this seed and action.
    virtual void Violation(const std::string& invariant, const std::string& expected,
                           const std::string& actual) = 0;
    // One check of the action's own ran (passed or failed), for the summary's count.
    virtual void CountCheck() = 0;

    // The clock action "midnight inside a dungeon battle" arms this; the dungeon action calls it once
    // the battle runs (a no-op when not armed).
    virtual void MidBattle() = 0;
};

using ActionRun = std::function<void(Context&)>;

struct Action {
    // The name in the per-kind counts and the VIOLATION line ("shop-diamond", "timebox-open", ...).
    std::string kind;
    // Relative weight of its draw; 0 never draws it.
    int weight = 1;
    ActionRun run;
};

// What the three registration functions fill.
struct Registry {
    std::vector<Action> actions;
    // Runs once per seed after the boot, before the first action and before the harness reads its
    // baseline (a seeded starting progress or stock); saves the document itself when it changes it.
    std::vector<ActionRun> prepare;

    void Add(std::string kind, int weight, ActionRun run) {
        actions.push_back({std::move(kind), weight, std::move(run)});
    }
};

void RegisterShopActions(Registry& registry);
void RegisterLobbyActions(Registry& registry);
void RegisterBaseActions(Registry& registry);

}  // namespace econ
