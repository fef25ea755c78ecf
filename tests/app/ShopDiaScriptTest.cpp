// The shop's diamond offers driven by the shipped scripts: the second tab lists the six offers with the
// store's price texts; the first purchase pays the first-purchase bonus as well, the next one does not.
#include <filesystem>
#include <regex>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "testkit/app/ShippedScriptRun.h"

namespace {

using testkit::RunResult;

constexpr const char* kRows =
    "Page_Shop/verticalScrollView/assetShopTable/DiaStoreNameList/listGrid/DiaStoreItemList";
// Init_Item's diamonds for a new player.
constexpr int64_t kStartDia = 100;

int64_t StoredDia(const testkit::ShippedScriptRun& run) {
    const auto doc = nlohmann::json::parse(run.StoredDocument());
    return doc["financeAsset"]["FT_Dia"].get<int64_t>();
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

TEST(ShopDiaScriptTest, TheDiamondTabListsSixOffersAndTheFirstPurchasePaysItsBonus) {
    ASSERT_TRUE(std::filesystem::exists(testkit::StarholdBinary())) << "build the starhold target";
    testkit::ShippedScriptRun run("shop_dia.script");
    const RunResult& r = run.result;
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(StoredDia(run), kStartDia + 200);

    const std::string row = std::string(kRows);
    for (const char* price : {"$0.99", "$4.99", "$9.99", "$19.99", "$49.99", "$99.99"})
        EXPECT_NE(r.out.find("/buyBtn/costValue Label \"" + std::string(price) + "\""), std::string::npos)
            << price << "\n"
            << r.out;
    EXPECT_EQ(Count(r.out, row + "/buyBtn/costValue Label"), 1u);
    EXPECT_EQ(Count(r.out, row + "[5]/buyBtn/costValue Label"), 1u);
    // The bought row lost its bonus look; the others keep it.
    EXPECT_EQ(r.out.find(row + "/bonusObj"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(row + "[1]/bonusObj"), std::string::npos);
}

TEST(ShopDiaScriptTest, ASecondPurchaseOfTheSameOfferAddsOnlyItsDiamonds) {
    ASSERT_TRUE(std::filesystem::exists(testkit::StarholdBinary())) << "build the starhold target";
    testkit::ShippedScriptRun run("shop_dia_twice.script");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_EQ(StoredDia(run), kStartDia + 200 + 100);
}

}  // namespace
