/*
 * Flattens the save document into plain counts and balances, then compares such snapshots with
 * each other and with the running ledger. After an action, boxes and robots are judged by how far
 * they and the ledger moved since a baseline, while purchases and ad quotas are judged against the
 * snapshot taken just before. Refused actions and reloads are compared snapshot to snapshot,
 * without the ledger. The checks keep no state: a failure goes to the sink and checking carries
 * on, and the returned number counts checks run, not failures.
 */
#include "Invariants.h"

#include <string>

#include "data/save/EnterLobbyData.h"
#include "engine/values/DeviceClock.h"
#include "engine/values/Enum.h"
#include "framework/gamemanager/GameManager.h"
#include "nlohmann/json.hpp"
#include "services/NuvIAP.h"

namespace econ {

namespace {

std::string N(int64_t v) {
    return std::to_string(v);
}

}  // namespace

// The maps iterate in name order, so lines from two snapshots line up. Grants appear as a count,
// and ad quotas are left out.
std::string Snapshot::Balances() const {
    std::string out;
    for (const auto& [name, v] : finance) out += name + "=" + N(v) + " ";
    for (const auto& [name, v] : second) out += name + "=" + N(v) + " ";
    out += "stamina=" + N(stamina) + " boxes=" + N(boxesInSlots) + " robots=" + N(robots) +
           " granted=" + N(static_cast<int64_t>(grantedIds.size()));
    return out;
}

Snapshot TakeSnapshot(const EnterLobbyData& doc) {
    GameManager* gm = GameManager::Instance();
    // Without a GameManager the text is empty, which reads as no grants rather than as an
    // unreadable entry.
    return TakeSnapshot(doc, gm ? gm->LoadString(NuvIAP::kTransactionsKey, "", true) : std::string());
}

Snapshot TakeSnapshot(const EnterLobbyData& doc, const std::string& grantedText) {
    Snapshot s;
    for (const auto& [type, amount] : doc.financeAsset)
        if (type != DLL_Datatables::eFinanceType::FT_None) s.finance[engine::EnumName(type)] = amount;
    // Values are assigned, not summed: if a type is listed twice, the later entry stands.
    if (doc.secondFinance)
        for (const auto& info : doc.secondFinance->list) s.second[engine::EnumName(info.fTtype)] = info.value;
    s.stamina = doc.staminaInfo ? doc.staminaInfo->value : 0;
    if (doc.boxInfo)
        for (const auto& slot : doc.boxInfo->slots)
            if (slot.boxType != DLL_Datatables::eItemType::IT_None) ++s.boxesInSlots;
    // A robot slot without a robot type holds none.
    if (doc.buildInfo && doc.buildInfo->robotList)
        for (const auto& robot : *doc.buildInfo->robotList)
            if (robot.robotType != DLL_Datatables::eItemType::IT_None) ++s.robots;
    if (doc.adInfo)
        for (const auto& [type, count] : doc.adInfo->dicAdsChecker)
            s.adQuotas[engine::EnumName(type)] = {count.cur, count.max};
    if (!grantedText.empty()) {
        // The false turns off exceptions: malformed text gives a discarded value, which is not an
        // array and so ends in the else branch, as does valid JSON of another kind. Non-string
        // elements are skipped, and repeated ids collapse in the set.
        const nlohmann::json ids = nlohmann::json::parse(grantedText, nullptr, false);
        if (ids.is_array()) {
            for (const auto& id : ids)
                if (id.is_string()) s.grantedIds.insert(id.get<std::string>());
        } else {
            s.grantedParsed = false;
        }
    }
    // The division drops the time of day, so snapshots taken either side of midnight differ by
    // one.
    s.localDay = engine::DeviceClock::Now().Ticks() / engine::TimeSpan::TicksPerDay;
    return s;
}

// The ledger's totals keep running, so they are stored beside the counts to be subtracted later.
// Snapshot and ledger must belong to the same moment, and the two robot sums must use the same
// terms as those in CheckAfterAction.
Baseline MakeBaseline(const Snapshot& now, const Ledger& ledger) {
    Baseline b;
    b.boxes = now.boxesInSlots;
    b.boxesGranted = ledger.boxesGranted;
    b.boxesOpened = ledger.boxesOpened;
    b.robots = now.robots;
    b.robotsIn = ledger.robotsDrawn + ledger.robotsMergeResults + ledger.robotsGranted;
    b.robotsOut = ledger.robotsMergedIn + ledger.robotsRemoved;
    return b;
}

int CheckAfterAction(const Snapshot& before, const Snapshot& after, const Ledger& ledger,
                     const Baseline& base, const ActionFacts& facts, const ViolationSink& fail) {
    int checks = 0;
    // ---- no-negative
    for (const auto& [name, v] : after.finance) {
        ++checks;
        if (v < 0) fail("no-negative", "financeAsset." + name + ">=0", N(v));
    }
    for (const auto& [name, v] : after.second) {
        ++checks;
        if (v < 0) fail("no-negative", "secondFinance." + name + ">=0", N(v));
    }
    ++checks;
    if (after.stamina < 0) fail("no-negative", "stamina>=0", N(after.stamina));

    // ---- daily-limit: the ledger's rows, and the ad quotas (a table that lowered max is let pass)
    for (const auto& [name, c] : ledger.daily) {
        ++checks;
        if (c.used > c.limit) fail("daily-limit", name + "<=" + N(c.limit), N(c.used));
    }
    for (const auto& [name, q] : after.adQuotas) {
        ++checks;
        auto was = before.adQuotas.find(name);
        const bool maxLowered = was != before.adQuotas.end() && q.second < was->second.second;
        // A quota above its maximum passes only if the maximum fell and the count did not grow.
        // From 3 of 5, a maximum lowered to 2 lets 3 of 2 pass but not 4 of 2. A placement absent
        // before counts as grown, so it gets no such allowance.
        const bool grew = was == before.adQuotas.end() || q.first > was->second.first;
        if (q.first > q.second && !(maxLowered && !grew))
            fail("daily-limit", "ad." + name + ".cur<=" + N(q.second), N(q.first));
    }

    // ---- one-grant-per-transaction
    ++checks;
    if (!after.grantedParsed) fail("one-grant-per-transaction", "IapTransactions parses", "unreadable");
    int64_t newlyGranted = 0;
    for (const std::string& id : after.grantedIds) {
        if (!before.grantedIds.count(id)) ++newlyGranted;
        ++checks;
        if (!ledger.transactions.count(id))
            fail("one-grant-per-transaction", "granted id issued by the store", id);
    }
    ++checks;
    // Granting one transaction twice leaves a single id in the set, so the broadcast count is what
    // reveals it: 2 broadcasts against 1 new id fails.
    if (facts.grantBroadcasts >= 0 && facts.grantBroadcasts != newlyGranted)
        fail("one-grant-per-transaction", "grants=" + N(newlyGranted) + " (new transaction ids)",
             N(facts.grantBroadcasts));
    for (const auto& [id, t] : ledger.transactions) {
        // These carry no demand to be granted, yet their ids still count as issued by the store in
        // the loop above.
        if (t.word == Ledger::kReported) continue;
        ++checks;
        const bool granted = after.grantedIds.count(id) > 0;
        const bool pending = facts.storePending.count(id) > 0;
        // A deferred purchase waits for the next launch; every other paid one is granted in its action.
        const bool due = t.word != "deferred" || facts.dueDeferred.count(id) > 0;
        if (due && !granted)
            fail("one-grant-per-transaction", "transaction " + id + " (" + t.word + ") granted",
                 pending ? "pending" : "never");
        ++checks;
        // A grant made during this action may still be pending; it is reported once the id was
        // already granted before the action.
        if (granted && pending && before.grantedIds.count(id))
            fail("one-grant-per-transaction", "transaction " + id + " finished after its grant",
                 "still pending");
    }
    ++checks;
    if (ledger.adRewardsDelivered != ledger.adRewardsExpected)
        fail("one-grant-per-transaction", "ad rewards=" + N(ledger.adRewardsExpected),
             N(ledger.adRewardsDelivered));

    // ---- no-box-lost: granted = in slots + opened
    ++checks;
    // With 2 boxes at a baseline of 10 granted and 8 opened, a ledger now at 11 and 8 wants 2 + 1
    // - 0 = 3. The match is exact, so a surplus box fails as well as a missing one.
    const int64_t boxesWanted =
        base.boxes + (ledger.boxesGranted - base.boxesGranted) - (ledger.boxesOpened - base.boxesOpened);
    if (after.boxesInSlots != boxesWanted)
        fail("no-box-lost", "boxes in slots=" + N(boxesWanted), N(after.boxesInSlots));

    // ---- no-robot-lost: before - merged in + results + drawn + granted = after
    ++checks;
    const int64_t robotsIn = ledger.robotsDrawn + ledger.robotsMergeResults + ledger.robotsGranted;
    const int64_t robotsOut = ledger.robotsMergedIn + ledger.robotsRemoved;
    // A merge moves both sums: from 10 robots, 3 merged in and 1 result want 10 + 1 - 3 = 8.
    const int64_t robotsWanted = base.robots + (robotsIn - base.robotsIn) - (robotsOut - base.robotsOut);
    if (after.robots != robotsWanted) fail("no-robot-lost", "robots=" + N(robotsWanted), N(after.robots));
    return checks;
}

int CheckUnchanged(const Snapshot& before, const Snapshot& after, const std::string& why,
                   const ViolationSink& fail) {
    int checks = 0;
    const std::string expected = "unchanged (" + why + ")";
    for (const auto& [name, v] : before.finance) {
        ++checks;
        auto it = after.finance.find(name);
        // A currency gone from the later snapshot counts as 0, so it fails only if it held
        // something.
        const int64_t now = it == after.finance.end() ? 0 : it->second;
        // The base's ores and dollars flow in with time; a refused tap must still not spend or pay.
        const bool flows =
            name == "FT_Tin" || name == "FT_Tungsten" || name == "FT_Helium3" || name == "FT_Dollar";
        // Tin going from 100 to 130 passes and to 90 fails; for a currency outside the four,
        // either change fails.
        if (flows ? now < v : now != v)
            fail("locked-no-change", expected + " financeAsset." + name + "=" + N(v), N(now));
    }
    ++checks;
    if (after.boxesInSlots != before.boxesInSlots)
        fail("locked-no-change", expected + " boxes=" + N(before.boxesInSlots), N(after.boxesInSlots));
    ++checks;
    if (after.robots != before.robots)
        fail("locked-no-change", expected + " robots=" + N(before.robots), N(after.robots));
    ++checks;
    // The sets themselves are compared but the message prints their sizes, so one id swapped for
    // another fails with equal numbers shown.
    if (after.grantedIds != before.grantedIds)
        fail("locked-no-change", expected + " granted=" + N(static_cast<int64_t>(before.grantedIds.size())),
             N(static_cast<int64_t>(after.grantedIds.size())));
    return checks;
}

int CheckLoadSteps(const Snapshot& stored, const Snapshot& loaded, const ViolationSink& fail) {
    int checks = 0;
    // A larger set of ids is taken as the sign of a purchase granted during the load, and it lifts
    // the exact diamond match below.
    const bool grantedAtLaunch = loaded.grantedIds.size() > stored.grantedIds.size();
    for (const auto& [name, v] : stored.finance) {
        ++checks;
        auto it = loaded.finance.find(name);
        const int64_t now = it == loaded.finance.end() ? 0 : it->second;
        // Gains pass because load steps may credit something. This floor holds for diamonds too,
        // even when a launch grant lifts the exact match.
        if (now < v) fail("reload-conserves", "financeAsset." + name + ">=" + N(v), N(now));
        // Diamonds have no load-time source but a purchase granted at the launch.
        ++checks;
        // Without a launch grant, lost diamonds are reported twice, here and by the floor above;
        // gained ones only here.
        if (name == "FT_Dia" && !grantedAtLaunch && now != v)
            fail("reload-conserves", "financeAsset.FT_Dia=" + N(v), N(now));
    }
    ++checks;
    if (loaded.boxesInSlots < stored.boxesInSlots)
        fail("reload-conserves", "boxes>=" + N(stored.boxesInSlots), N(loaded.boxesInSlots));
    ++checks;
    if (loaded.robots < stored.robots)
        fail("reload-conserves", "robots>=" + N(stored.robots), N(loaded.robots));
    // Counted as one check however many ids are stored, though each dropped id is reported
    // separately.
    ++checks;
    for (const std::string& id : stored.grantedIds)
        if (!loaded.grantedIds.count(id))
            fail("reload-conserves", "granted transaction " + id + " kept", "dropped");
    return checks;
}

}  // namespace econ
