// The equipment page driven by the shipped script: the start weapon equipped from its popup and every
// start item levelled, in the stored document and on the pictured page.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "testkit/app/ShippedScriptRun.h"

namespace {

using testkit::RunResult;

TEST(EquipmentScriptTest, TheStartWeaponIsEquippedAndEveryStartItemLevelledWithItsCopy) {
    ASSERT_TRUE(std::filesystem::exists(testkit::StarholdBinary())) << "build the starhold target";
    testkit::ShippedScriptRun run("equipment.script");
    const RunResult& r = run.result;
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const std::string doc = run.StoredDocument();
    const auto equip = nlohmann::json::parse(doc)["equipItems"];
    bool weaponSlot = false;
    for (const auto& slot : equip["equipItemSlots"])
        if (slot["slotType"] == 1) {  // EGT_Weapon
            weaponSlot = true;
            EXPECT_EQ(slot["itemType"], 1200);  // IT_Weapon_1
            EXPECT_EQ(slot["lv"], 2);
            EXPECT_EQ(slot["cnt"], 0);
        }
    EXPECT_TRUE(weaponSlot) << doc;
    ASSERT_EQ(equip["haveItems"].size(), 3u) << doc;
    for (const auto& item : equip["haveItems"]) {
        EXPECT_EQ(item["lv"], 2) << item.dump();
        EXPECT_EQ(item["cnt"], 0) << item.dump();
    }
    EXPECT_TRUE(run.ShotIsPng());
    // The page as pictured: slots, rows and the four stat rows.
    EXPECT_NE(r.out.find("Page_Equip/equipmentSlots/EquipItemSlotList/btn/TopRVal Label \"Lv.2\""),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Page_Equip/haveItemGrid/EquipItemSlotList/btn/TopRVal Label \"Lv.2\""),
              std::string::npos);
    EXPECT_NE(r.out.find("Page_Equip/statusList/CharacterStatusList[3]/value Label"), std::string::npos);
}

}  // namespace
