#pragma once
// The economy's invariants: a snapshot of what the save document holds of value (currencies, second
// currencies, stamina, boxes, robots, ad quotas, granted purchases) and the checks that compare two
// snapshots and the ledger. Each failed check names its invariant the way the report prints it.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "Actions.h"

namespace econ {

struct Snapshot {
    // financeAsset by finance type name ("FT_Dia").
    std::map<std::string, int64_t> finance;
    // secondFinance by item type name ("IT_Stamina", keys).
    std::map<std::string, int64_t> second;
    int64_t stamina = 0;
    int64_t boxesInSlots = 0;
    int64_t robots = 0;
    // Ad placement name -> (cur, max).
    std::map<std::string, std::pair<int32_t, int32_t>> adQuotas;
    // Transaction ids in "IapTransactions"; parsed false when the entry does not parse.
    std::set<std::string> grantedIds;
    bool grantedParsed = true;
    // The local date of the device clock when taken (days since 0001-01-01).
    int64_t localDay = 0;

    // The value-bearing part as one line, for traces and violation texts.
    std::string Balances() const;
};

// What the document in memory holds now (the granted ids from the preference store).
Snapshot TakeSnapshot(const EnterLobbyData& doc);
// The same for a document read elsewhere, with the text of its "IapTransactions" entry.
Snapshot TakeSnapshot(const EnterLobbyData& doc, const std::string& grantedText);

// The running expectations the ledger is compared with: the counts at the last baseline.
struct Baseline {
    int64_t boxes = 0;
    int64_t boxesGranted = 0;
    int64_t boxesOpened = 0;
    int64_t robots = 0;
    int64_t robotsIn = 0;
    int64_t robotsOut = 0;
};
Baseline MakeBaseline(const Snapshot& now, const Ledger& ledger);

// Reports a failed check: invariant, expected, actual.
using ViolationSink = std::function<void(const std::string&, const std::string&, const std::string&)>;

// The invariants after an action; returns how many checks ran. `grantBroadcasts` is the number of
// purchase grants the game announced during the action.
struct ActionFacts {
    // Negative when a launch came inside the action (its grants run before anyone listens).
    int64_t grantBroadcasts = 0;
    // Deferred purchases a launch has come after: they are due.
    std::set<std::string> dueDeferred;
    // Transactions the store still holds unfinished (paid, not delivered).
    std::set<std::string> storePending;
};
int CheckAfterAction(const Snapshot& before, const Snapshot& after, const Ledger& ledger,
                     const Baseline& base, const ActionFacts& facts, const ViolationSink& fail);

// An action that declared its tap refused: nothing of value moved (stamina may regenerate, a daily
// reset may refill a quota). Returns the checks run.
int CheckUnchanged(const Snapshot& before, const Snapshot& after, const std::string& why,
                   const ViolationSink& fail);

// The load-time steps alone: the document as stored (read by the reader only) against the one a real
// load made of it. Nothing of value is lost; diamonds move only by purchases granted at the launch;
// boxes, robots and granted purchases stay. Returns the checks run.
int CheckLoadSteps(const Snapshot& stored, const Snapshot& loaded, const ViolationSink& fail);

}  // namespace econ
