// A purchase paid in an earlier launch and never delivered (store.json still lists it) is granted at the
// next launch's first lobby entry, once: a later launch and a ledger listing it twice credit nothing more.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "testkit/app/ShippedScriptRun.h"

namespace {

using testkit::ShippedScriptRun;

int64_t StoredDia(const ShippedScriptRun& run) {
    const auto doc = nlohmann::json::parse(run.StoredDocument());
    return doc["financeAsset"]["FT_Dia"].get<int64_t>();
}

nlohmann::json Ledger(const ShippedScriptRun& run) {
    return nlohmann::json::parse(testkit::ReadBytes(run.data.Path() / "store.json"));
}

void WritePending(const ShippedScriptRun& run, int next, const std::vector<std::string>& ids) {
    nlohmann::json doc{{"nextTransaction", next}, {"pending", nlohmann::json::array()}};
    for (const std::string& id : ids)
        doc["pending"].push_back({{"transactionId", id}, {"productId", "starhold.iap.101"}});
    testkit::WriteBytes(run.data.Path() / "store.json", doc.dump());
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

TEST(IapPendingRunTest, APendingPurchaseIsGrantedOnceAcrossLaunchesAndDuplicateListings) {
    ASSERT_TRUE(std::filesystem::exists(testkit::StarholdBinary())) << "build the starhold target";
    ShippedScriptRun run{ShippedScriptRun::NoScript{}};
    run.RunOptions({"--seconds", "10"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    const int64_t start = StoredDia(run);

    WritePending(run, 2, {"1"});
    run.RunOptions({"--seconds", "10"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(StoredDia(run), start + 200);
    EXPECT_TRUE(Ledger(run)["pending"].empty());
    const std::string analytics = testkit::ReadBytes(run.data.Path() / "analytics.jsonl");
    EXPECT_EQ(Count(analytics, "\"Unique_pu\""), 1u) << analytics;
    EXPECT_EQ(Count(analytics, "\"IAP_101\""), 1u) << analytics;

    run.RunOptions({"--seconds", "10"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(StoredDia(run), start + 200);

    // The same transaction listed twice, as a store that redelivers it would: one credit (the bonus is
    // paid already, so 100), both entries finished.
    WritePending(run, 3, {"2", "2"});
    run.RunOptions({"--seconds", "10"});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(StoredDia(run), start + 300);
    EXPECT_TRUE(Ledger(run)["pending"].empty());
}

}  // namespace
