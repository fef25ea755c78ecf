#pragma once
// The economy harness's run: per seed a fresh data folder and a whole in-process boot to the lobby with
// tutorials skipped, then the seeded actions drawn by weight, every invariant checked after each. The
// run is the actions' Context; the clock, restart, reload and crash actions reach its boot through the
// Host part below.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Actions.h"
#include "Invariants.h"
#include "Report.h"
#include "engine/values/DateTime.h"

namespace testkit {
class Harness;
}

namespace econ {

// Fault switches of the self-test: each breaks the economy in one way the named invariant must catch.
#define EconFault_LIST(X)                                                                                    \
    X(None, "", "")                                                                                          \
    X(GrantTwice, "grant-twice", "one-grant-per-transaction") X(DropBox, "drop-box", "no-box-lost")          \
        X(NegativeCurrency, "negative-currency", "no-negative")                                              \
            X(PassDailyLimit, "pass-daily-limit", "daily-limit") X(LoseRobot, "lose-robot", "no-robot-lost") \
                X(CorruptSave, "corrupt-save", "reload-equal")
enum class Fault {
#define X(name, flag, invariant) name,
    EconFault_LIST(X)
#undef X
};
// The switch's command-line word ("grant-twice") and the invariant it must trip.
const char* FaultFlag(Fault fault);
const char* FaultInvariant(Fault fault);
// The fault of a word; nothing for an unknown one.
std::optional<Fault> FaultOfFlag(const std::string& flag);

struct RunOptions {
    uint32_t firstSeed = 1;
    uint32_t lastSeed = 1;
    // Seeds run after the range (the seed list of past findings: "--seeds 1-3,78,163").
    std::vector<uint32_t> extraSeeds;
    int actions = 100;
    bool trace = false;
    Fault fault = Fault::None;
    // Per-seed data folders are made under it; empty for the system's temporary folder.
    std::filesystem::path dataRoot;
    bool playBattles = true;
    double battleStep = 1.0 / 60.0;
    // The stored document is read back after every n-th write (1: every write).
    int reloadSample = 1;
};

// Runs every seed of the options into the report; the exit code is the report's.
void RunSeeds(const RunOptions& options, Report& report);

// What the harness's own actions (clock, restart, reload, crash) use beyond the Context.
class Host : public Context {
  public:
    // The instant the device clock would show if nobody had touched it (the clock actions move the
    // device's reading away from it and back).
    virtual engine::DateTime TrueNow() const = 0;
    // Moves the device clock's reading (the game is not told, as on a device).
    virtual void SetDeviceClock(engine::DateTime localNow) = 0;
    // Drops the whole in-process state and boots again from prefs.db and store.json on the same data
    // folder, the device clock at `clock`; the load-time steps run. False when the lobby did not come.
    virtual bool Relaunch(engine::DateTime clock) = 0;
    // Boots again but stops at the first popup on the title when it is the clock-check box (146);
    // true when that box stands.
    virtual bool RelaunchToClockBox(engine::DateTime clock) = 0;
    // Arms a crash after the k-th store commit of the next action: later commits fail, and after the
    // action the whole state is dropped and reloaded as it stood at that commit.
    virtual void ArmCrash(int commit) = 0;
    // What the document in memory holds of value now.
    virtual Snapshot Balances() = 0;
    // The stored state read (reader alone) just before the last relaunch; null when none was read.
    virtual const Snapshot* LastStored() const = 0;
    // Midnight comes inside the next dungeon battle (MidBattle does it).
    virtual void ArmMidnight() = 0;
};

}  // namespace econ
