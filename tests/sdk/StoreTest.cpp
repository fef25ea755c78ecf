// The offline store: prices, scripted answers a few frames later, and the ledger of paid purchases
// that outlives a kill.
#include "sdk/Store.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/SdkScript.h"
#include "testkit/Harness.h"

namespace {

// Drives the static sdk::Store through purchases, frames and relaunches. What the listener hears
// is gathered in answers, while the ledger file in the harness's data directory carries state from
// one launch to the next. A test scripts its words before it buys, then runs kAnswerFrames frames
// before it looks at the answers.
class StoreTest : public testkit::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Two products have a price here. A test that needs a product the store does not know uses
        // an id outside this list.
        sdk::Store::SetProducts({{"p.gems", "$0.99"}, {"p.pack", "$4.99"}});
        sdk::Store::SetListener([this](const sdk::StoreAnswer& a) { answers.push_back(a); });
    }
    // The script is replaced as a whole. Its words are used up one per purchase, and the last one
    // goes on answering once the list runs out.
    void Script(std::vector<std::string> purchases) {
        sdk::SdkScript s;
        s.store.purchases = std::move(purchases);
        sdk::SdkScript::Set(s);
    }
    // A new launch: the ledger is read again from the file, nothing else survives.
    void Relaunch() {
        // Reset drops the price list and the listener, so both are set again. The SdkScript is
        // kept apart from the store and still applies after this call.
        sdk::Store::Reset();
        sdk::Store::SetProducts({{"p.gems", "$0.99"}, {"p.pack", "$4.99"}});
        sdk::Store::SetListener([this](const sdk::StoreAnswer& a) { answers.push_back(a); });
    }
    // A missing file reads as an empty text, on which nlohmann::json::parse throws.
    std::string LedgerText() {
        std::ifstream in(H().DataDir() / sdk::Store::kFileName);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> PendingIds() {
        std::vector<std::string> ids;
        for (const sdk::StoreTransaction& t : sdk::Store::PendingPurchases()) ids.push_back(t.transactionId);
        return ids;
    }
    // Relaunch does not clear this, so indices run on across launches unless a test clears the
    // list itself.
    std::vector<sdk::StoreAnswer> answers;
};

TEST_F(StoreTest, EachScriptWordAnswersAfterAFewFramesAndOnlyAPaymentIsKept) {
    Script({"purchased", "cancelled", "failed", "duplicate", "deferred"});
    for (int i = 0; i < 5; ++i) sdk::Store::Purchase("p.gems");
    // The five purchases are made in the same frame and fall due together. One frame short of the
    // wait nothing may have arrived, and the next frame brings the lot.
    Frames(sdk::Store::kAnswerFrames - 1);
    EXPECT_TRUE(answers.empty());
    Frame();

    // By word: purchased 1, cancelled 1, failed 1, duplicate 2, deferred 0, which makes 5.
    ASSERT_EQ(answers.size(), 5u);  // the deferred one is silent, the duplicate comes twice
    EXPECT_EQ(answers[0].result, sdk::StorePurchaseResult::Purchased);
    EXPECT_EQ(answers[0].transaction.productId, "p.gems");
    EXPECT_EQ(answers[1].result, sdk::StorePurchaseResult::Cancelled);
    EXPECT_EQ(answers[2].result, sdk::StorePurchaseResult::Failed);
    EXPECT_EQ(answers[2].code, sdk::Store::kFailedScripted);
    EXPECT_EQ(answers[3].result, sdk::StorePurchaseResult::Purchased);
    // Both answers of a duplicate carry the same transaction id, which is how a listener can tell
    // a repeat from a second payment.
    EXPECT_EQ(answers[4].transaction.transactionId, answers[3].transaction.transactionId);
    EXPECT_NE(answers[0].transaction.transactionId, answers[3].transaction.transactionId);

    // The last word repeats: a sixth purchase is deferred too.
    sdk::Store::Purchase("p.pack");
    Frames(sdk::Store::kAnswerFrames);
    EXPECT_EQ(answers.size(), 5u);

    // Paid four times; the deferred payments are not told of until the next launch.
    EXPECT_EQ(PendingIds(), (std::vector<std::string>{answers[0].transaction.transactionId,
                                                      answers[3].transaction.transactionId}));
    Relaunch();
    // The two payments already listed, plus the fifth and sixth purchases, which were deferred.
    EXPECT_EQ(PendingIds().size(), 4u);
}

TEST_F(StoreTest, APurchaseSurvivesAKillUntilFinishedAndTheFileIsWrittenWhole) {
    sdk::Store::Purchase("p.pack");
    Frames(sdk::Store::kAnswerFrames);
    ASSERT_EQ(answers.size(), 1u);
    const std::string id = answers[0].transaction.transactionId;

    nlohmann::json doc = nlohmann::json::parse(LedgerText());
    // Numbering starts at 1, so after one payment the stored counter already holds the number for
    // the next.
    EXPECT_EQ(doc["nextTransaction"], 2);
    ASSERT_EQ(doc["pending"].size(), 1u);
    EXPECT_EQ(doc["pending"][0]["transactionId"], id);
    EXPECT_EQ(doc["pending"][0]["productId"], "p.pack");

    Relaunch();  // killed before the goods were delivered
    ASSERT_EQ(PendingIds(), std::vector<std::string>{id});
    // Finish takes the id out of the pending list at once. The relaunch that follows shows that
    // the removal also reached the file.
    sdk::Store::Finish(id);
    EXPECT_TRUE(PendingIds().empty());
    Relaunch();
    EXPECT_TRUE(PendingIds().empty());
    // Transaction numbers are never reused.
    sdk::Store::Purchase("p.gems");
    Frames(sdk::Store::kAnswerFrames);
    ASSERT_EQ(answers.size(), 2u);
    // The pending list was empty at the last launch, so the new number can't come from it; it
    // comes from the stored counter.
    EXPECT_NE(answers[1].transaction.transactionId, id);
    EXPECT_FALSE(std::filesystem::exists(H().DataDir() / "store.json.tmp"));
}

TEST_F(StoreTest, AProcessKilledBetweenThePaymentAndItsFinishLeavesThePurchasePending) {
    // The child gets a copy of the store's memory but shares the data directory. Its purchase can
    // therefore reach the parent through the ledger file alone.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child buys, hears of the payment and dies before it finishes the transaction.
        bool heard = false;
        // The child needs to know the moment of payment, so it replaces the fixture's listener
        // with one that sets a local flag.
        sdk::Store::SetListener(
            [&](const sdk::StoreAnswer& a) { heard = a.result == sdk::StorePurchaseResult::Purchased; });
        sdk::Store::Purchase("p.gems");
        for (int i = 0; i < sdk::Store::kAnswerFrames && !heard; ++i) Frame();
        // SIGKILL can't be caught, so no destructor or exit handler runs and no buffer is flushed.
        // What the parent finds must have been written before the listener was told.
        if (heard) kill(getpid(), SIGKILL);
        // Reached when no payment was heard. A plain exit makes WIFSIGNALED false in the parent,
        // and _exit keeps the child from running on into the rest of the test program.
        _exit(1);
    }
    int status = 0;
    // Waiting for the child's end means the ledger is not read while it may still be written.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    Relaunch();
    const std::vector<sdk::StoreTransaction> pending = sdk::Store::PendingPurchases();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].productId, "p.gems");
}

TEST_F(StoreTest, TheHistoryListsEveryPaymentOnceAcrossFinishesAndLaunches) {
    auto ids = [] {
        std::vector<std::string> out;
        for (const sdk::StoreTransaction& t : sdk::Store::Issued())
            out.push_back(t.transactionId + ":" + t.productId);
        return out;
    };
    // Traced by purchase: the first pays as 1, the cancelled one takes no number, the duplicate
    // pays as 2, the deferred one as 3, and the failed one takes none.
    Script({"purchased", "cancelled", "duplicate", "deferred", "failed"});
    sdk::Store::Purchase("p.gems");
    sdk::Store::Purchase("p.pack");
    sdk::Store::Purchase("p.pack");
    sdk::Store::Purchase("p.gems");
    sdk::Store::Purchase("p.gems");
    Frames(sdk::Store::kAnswerFrames);
    // A cancel and a failure pay nothing; a duplicate answer is one payment; a deferred one is paid now.
    const std::vector<std::string> paid{"1:p.gems", "2:p.pack", "3:p.gems"};
    EXPECT_EQ(ids(), paid);
    sdk::Store::Finish("1");
    sdk::Store::Finish("2");
    Relaunch();
    EXPECT_EQ(ids(), paid);
    // Finishing 1 and 2 removed them from the pending list but not from the history. Number 3 was
    // never finished.
    EXPECT_EQ(PendingIds(), std::vector<std::string>{"3"});

    // A damaged history is dropped; the pending purchases it came with are still delivered.
    nlohmann::json doc = nlohmann::json::parse(LedgerText());
    // A bare number is not a transaction entry. This one bad element costs the whole history, the
    // three good entries included.
    doc["issued"].push_back(7);
    // The temporary stream closes at the end of this statement, so the text is on file before
    // Relaunch reads it.
    std::ofstream(H().DataDir() / sdk::Store::kFileName) << doc.dump();
    Relaunch();
    EXPECT_TRUE(ids().empty());
    EXPECT_EQ(PendingIds(), std::vector<std::string>{"3"});
    // Damage to the history alone does not count as an unreadable ledger, so no copy is set aside.
    EXPECT_FALSE(std::filesystem::exists(H().DataDir() / sdk::Store::kBadFileName));
}

TEST_F(StoreTest, AScriptedWordAnswersEveryLaterPurchaseUntilClearedOrReset) {
    Script({"cancelled"});
    // The single word takes precedence over the script's list, which would have cancelled both
    // purchases.
    sdk::Store::SetScriptedWord("duplicate");
    sdk::Store::Purchase("p.gems");
    sdk::Store::Purchase("p.gems");
    Frames(sdk::Store::kAnswerFrames);
    ASSERT_EQ(answers.size(), 4u);  // two duplicates, each answered twice
    for (const sdk::StoreAnswer& a : answers) EXPECT_EQ(a.result, sdk::StorePurchaseResult::Purchased);

    // Cleared, sdk.json's words answer again, counted from the purchases already made.
    answers.clear();
    sdk::Store::SetScriptedWord("");
    sdk::Store::Purchase("p.gems");
    Frames(sdk::Store::kAnswerFrames);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, sdk::StorePurchaseResult::Cancelled);

    // A reset (a new launch) forgets the word.
    sdk::Store::SetScriptedWord("failed");
    Relaunch();
    answers.clear();
    sdk::Store::Purchase("p.gems");
    Frames(sdk::Store::kAnswerFrames);
    ASSERT_EQ(answers.size(), 1u);
    // The script outlives the relaunch, so its own word answers again in place of the forgotten
    // "failed".
    EXPECT_EQ(answers[0].result, sdk::StorePurchaseResult::Cancelled);
}

TEST_F(StoreTest, AProductWithoutAPriceFailsAndPaysNothing) {
    sdk::Store::Purchase("p.unknown");
    Frames(sdk::Store::kAnswerFrames);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, sdk::StorePurchaseResult::Failed);
    // The code tells an unpriced product from a scripted failure, which reports kFailedScripted
    // with the same result.
    EXPECT_EQ(answers[0].code, sdk::Store::kFailedUnknownProduct);
    EXPECT_TRUE(PendingIds().empty());
}

TEST_F(StoreTest, AnUnreadableLedgerIsSetAsideWithItsPurchases) {
    // The transaction id is a number here, where the store writes text. One such pending entry
    // makes the whole ledger unreadable, unlike a bad entry in the history.
    const std::string spoiled = "{\"nextTransaction\": 4, \"pending\": [{\"transactionId\": 3}]}";
    std::ofstream(H().DataDir() / sdk::Store::kFileName) << spoiled;
    Relaunch();
    EXPECT_TRUE(PendingIds().empty());
    std::ifstream bad(H().DataDir() / sdk::Store::kBadFileName);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bad), {}), spoiled);
}

TEST_F(StoreTest, ThePriceListSkipsBadLines) {
    const std::filesystem::path file = H().DataDir() / "products.tsv";
    // The header, the line without a tab and the line with an empty id are skipped. The last line
    // ends in a carriage return, which must not become part of the price.
    std::ofstream(file) << "ProductId\tPrice\np.a\t$1.99\nbroken line\n\tno id\np.b\t$2.99\r\n";
    sdk::Store::LoadProducts(file);
    // The products from SetUp are gone: loading a file replaces the list and does not add to it.
    EXPECT_EQ(sdk::Store::Products(),
              (std::map<std::string, std::string>{{"p.a", "$1.99"}, {"p.b", "$2.99"}}));
}

}  // namespace
