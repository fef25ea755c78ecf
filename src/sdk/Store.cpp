/*
 * Plays a store from one process-wide state object and a JSON ledger on disk. A purchase takes its
 * scripted word, pays by writing a transaction to the ledger, and queues an answer that a
 * per-frame poll counts down and hands to the listener. A paid transaction stays pending until it
 * is finished, whether or not its answer was heard. A reset empties the memory but not the file,
 * so the next access reads the ledger again as a new launch would. Nothing here takes a lock, so
 * calls belong on the thread that runs the frame phases.
 */
#include "sdk/Store.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Frame.h"
#include "engine/platform/Debug.h"
#include "sdk/SdkFiles.h"
#include "sdk/SdkScript.h"

namespace sdk {

namespace {

using Json = nlohmann::ordered_json;

struct Answer {
    // Polls still to go; the answer leaves at the one that brings this to zero.
    int framesLeft = 0;
    StoreAnswer answer;
};

struct Ledger {
    // Becomes the id of the next payment. It is saved with the lists so that numbering continues
    // in the next launch.
    int64_t nextTransaction = 1;
    std::vector<StoreTransaction> pending;
    // Every transaction paid, in payment order: the store's purchase history.
    std::vector<StoreTransaction> issued;
};

struct State {
    std::map<std::string, std::string> products;
    std::function<void(const StoreAnswer&)> listener;
    // Empty until first needed and emptied again by Reset; TheLedger fills it from the file.
    std::optional<Ledger> ledger;
    // Transactions deferred in this launch: stored, but not listed until the next launch.
    std::set<std::string> deferred;
    std::vector<Answer> answers;
    // Also the index into sdk.json's purchase words, so failed and cancelled requests count too.
    int purchases = 0;
    // Set by SetScriptedWord: overrides sdk.json's words.
    std::string scriptedWord;
};

State& St() {
    static State state;
    // Runs once, at the first use of the store, so no start-up call is needed to get polled. The
    // hooks may only be registered here, not called: Reset and Poll enter St() again, and
    // re-entering a static's initialisation is undefined.
    static const int hooks = [] {
        engine::Engine::AddResetHook([] { Store::Reset(); });
        engine::Frame::AddPhaseHandler(engine::FramePhase::AppEvents, [] { Store::Poll(); });
        return 0;
    }();
    (void)hooks;
    return state;
}

// An unreadable ledger is set aside whole, so the purchases it still lists are not lost.
void SetAside(const std::filesystem::path& file, const std::string& why) {
    std::filesystem::path bad = file.parent_path() / Store::kBadFileName;
    std::error_code ec;
    std::filesystem::rename(file, bad, ec);
    engine::Debug::LogWarning("store: " + file.string() + " " + why + "; kept as " + bad.string() +
                              " and started empty");
}

// Without a data path or a file that opens, the ledger starts fresh with no warning, as on a first
// launch. Damage to the counter or the pending list rejects the whole file; damage to the history
// costs only the history.
Ledger ReadLedger() {
    Ledger ledger;
    const std::filesystem::path file = DataFile(Store::kFileName);
    if (file.empty()) return ledger;
    std::ifstream in(file, std::ios::binary);
    if (!in) return ledger;
    const std::string text(std::istreambuf_iterator<char>(in), {});
    // Closed before SetAside may rename it, since Windows can refuse to rename an open file.
    in.close();
    // With exceptions turned off, broken text comes back as a discarded value, which the check
    // below catches.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("nextTransaction") ||
        !doc["nextTransaction"].is_number_integer() || !doc.contains("pending") ||
        !doc["pending"].is_array()) {
        SetAside(file, "is not a store ledger");
        return Ledger{};
    }
    ledger.nextTransaction = doc["nextTransaction"].get<int64_t>();
    for (const Json& p : doc["pending"]) {
        if (!p.is_object() || !p.contains("transactionId") || !p["transactionId"].is_string() ||
            !p.contains("productId") || !p["productId"].is_string()) {
            SetAside(file, "lists a purchase it cannot read");
            // A new ledger, because the local one already holds the entries read before the bad
            // one.
            return Ledger{};
        }
        ledger.pending.push_back({p["transactionId"].get<std::string>(), p["productId"].get<std::string>()});
    }
    // The history is only read back, never acted on: a damaged one is dropped, the pending list kept.
    if (doc.contains("issued")) {
        const Json& issued = doc["issued"];
        bool readable = issued.is_array();
        // Stops at the first bad entry. If the third of five is bad, two are already in the list,
        // hence the clear below.
        for (size_t i = 0; readable && i < issued.size(); ++i) {
            const Json& t = issued[i];
            readable = t.is_object() && t.contains("transactionId") && t["transactionId"].is_string() &&
                       t.contains("productId") && t["productId"].is_string();
            if (readable)
                ledger.issued.push_back(
                    {t["transactionId"].get<std::string>(), t["productId"].get<std::string>()});
        }
        if (!readable) {
            ledger.issued.clear();
            engine::Debug::LogWarning("store: " + file.string() +
                                      " has a purchase history it cannot read; dropped");
        }
    }
    return ledger;
}

Ledger& TheLedger() {
    State& st = St();
    if (!st.ledger) st.ledger = ReadLedger();
    return *st.ledger;
}

// Rewrites the whole file from memory, so every change to the ledger must be followed by this call
// to last. With an empty data path the ledger lives in memory only.
void WriteLedger() {
    const Ledger& ledger = TheLedger();
    Json doc;
    doc["nextTransaction"] = ledger.nextTransaction;
    doc["pending"] = Json::array();
    for (const StoreTransaction& t : ledger.pending)
        doc["pending"].push_back({{"transactionId", t.transactionId}, {"productId", t.productId}});
    doc["issued"] = Json::array();
    for (const StoreTransaction& t : ledger.issued)
        doc["issued"].push_back({{"transactionId", t.transactionId}, {"productId", t.productId}});
    const std::filesystem::path file = DataFile(Store::kFileName);
    if (!file.empty()) WriteWhole(file, doc.dump(2) + "\n");
}

// The payment: a new transaction, stored before anyone hears of it.
StoreTransaction Pay(const std::string& productId) {
    Ledger& ledger = TheLedger();
    // With nextTransaction at 5 the id is "5", and 6 is what gets saved.
    StoreTransaction t{std::to_string(ledger.nextTransaction++), productId};
    ledger.pending.push_back(t);
    ledger.issued.push_back(t);
    WriteLedger();
    return t;
}

void Queue(StoreAnswer answer) {
    St().answers.push_back({Store::kAnswerFrames, std::move(answer)});
}

}  // namespace

// The new list is built aside and replaces the old one whole. A missing file therefore leaves no
// products, and every purchase fails as unknown until a list is set.
void Store::LoadProducts(const std::filesystem::path& file) {
    std::map<std::string, std::string> products;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Debug::LogWarning("store: no price list at " + file.string());
        St().products = std::move(products);
        return;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // A file with Windows line ends keeps its '\r' after getline; left in, it would spoil the
        // header comparison and end up in the prices.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The first line is dropped even when it is not the expected header, so a product placed
        // there is not read.
        if (lineNo == 1) {
            if (line != "ProductId\tPrice")
                engine::Debug::LogWarning("store: " + file.string() + " has an unexpected header");
            continue;
        }
        if (line.empty()) continue;
        const size_t tab = line.find('\t');
        // Both sides must be non-empty: "gem" plus a tab has its tab at 3 and a size of 4, so 3 +
        // 1 >= 4 skips it.
        if (tab == std::string::npos || tab == 0 || tab + 1 >= line.size()) {
            engine::Debug::LogWarning("store: " + file.string() + " line " + std::to_string(lineNo) +
                                      " is not \"id<TAB>price\"; skipped");
            continue;
        }
        // Splits at the first tab, so later tabs stay in the price. A repeated id keeps its last
        // price.
        products[line.substr(0, tab)] = line.substr(tab + 1);
    }
    St().products = std::move(products);
}

void Store::SetProducts(std::map<std::string, std::string> products) {
    St().products = std::move(products);
}

const std::map<std::string, std::string>& Store::Products() {
    return St().products;
}

void Store::SetListener(std::function<void(const StoreAnswer&)> listener) {
    St().listener = std::move(listener);
}

void Store::Purchase(const std::string& productId) {
    State& st = St();
    const std::string word = !st.scriptedWord.empty() ? st.scriptedWord
                                                      : SdkScript::Nth(SdkScript::Current().store.purchases,
                                                                       static_cast<size_t>(st.purchases));
    // Counted before the product check, so an unknown product uses up a word too. With the words
    // "failed", "purchased", a first request for an unknown id leaves "purchased" for the second.
    ++st.purchases;
    StoreAnswer answer;
    if (!st.products.count(productId)) {
        engine::Debug::LogWarning("store: no price for \"" + productId + "\"");
        answer.result = StorePurchaseResult::Failed;
        answer.code = kFailedUnknownProduct;
        Queue(answer);
        return;
    }
    if (word == "cancelled") {
        answer.result = StorePurchaseResult::Cancelled;
    } else if (word == "failed") {
        answer.result = StorePurchaseResult::Failed;
        answer.code = kFailedScripted;
    } else if (word == "deferred") {
        // Paid now; the store tells the game only at its next launch.
        st.deferred.insert(Pay(productId).transactionId);
        // No answer is queued, and the deferred set hides the transaction from PendingPurchases
        // until a reset clears it.
        return;
    } else {
        // Any word not handled above pays, "purchased" and "duplicate" among them.
        answer.result = StorePurchaseResult::Purchased;
        answer.transaction = Pay(productId);
        // Both copies carry the same transaction id and fall due in the same Poll, so a listener
        // must recognise an id it has already delivered.
        if (word == "duplicate") Queue(answer);
    }
    Queue(answer);
}

// An id that is unknown or already finished changes nothing and writes nothing, so a second call
// after a duplicate answer does no harm. The history keeps the transaction.
void Store::Finish(const std::string& transactionId) {
    Ledger& ledger = TheLedger();
    for (auto it = ledger.pending.begin(); it != ledger.pending.end(); ++it) {
        if (it->transactionId != transactionId) continue;
        ledger.pending.erase(it);
        St().deferred.erase(transactionId);
        WriteLedger();
        return;
    }
}

std::vector<StoreTransaction> Store::PendingPurchases() {
    std::vector<StoreTransaction> out;
    for (const StoreTransaction& t : TheLedger().pending)
        if (!St().deferred.count(t.transactionId)) out.push_back(t);
    return out;
}

std::vector<StoreTransaction> Store::Issued() {
    return TheLedger().issued;
}

int Store::PurchaseCount() {
    return St().purchases;
}

void Store::SetScriptedWord(const std::string& word) {
    St().scriptedWord = word;
}

// Answers still queued are lost, but those already paid for remain pending in the file.
void Store::Reset() {
    State& st = St();
    st.products.clear();
    st.listener = nullptr;
    st.ledger.reset();
    st.deferred.clear();
    st.answers.clear();
    st.purchases = 0;
    st.scriptedWord.clear();
}

// An answer queued with 3 frames goes to 2, 1, 0 and is delivered at the third Poll, in purchase
// order. With no listener set it is dropped, though a paid transaction stays pending.
void Store::Poll() {
    State& st = St();
    std::vector<StoreAnswer> due;
    for (auto it = st.answers.begin(); it != st.answers.end();) {
        if (--it->framesLeft <= 0) {
            due.push_back(std::move(it->answer));
            it = st.answers.erase(it);
        } else {
            ++it;
        }
    }
    // A listener may purchase again: each answer runs after it has left the queue.
    for (const StoreAnswer& a : due)
        if (st.listener) st.listener(a);
}

}  // namespace sdk
