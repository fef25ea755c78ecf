// The weapon look: type and rarity from the save document's first weapon slot, kept until an
// equipment change re-derives it or a sign-out clears it.
#include "forces/character/CharacterAsset.h"

#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "testkit/framework/GameManagerTestFixture.h"

namespace {

using DLL_Datatables::eCharacterAttackType;
using DLL_Datatables::eEquipmentGroupType;
using DLL_Datatables::eItemType;
using DLL_Datatables::eRarityType;

EquipItemData Slot(eEquipmentGroupType group, eItemType item, eRarityType rarity) {
    EquipItemData slot;
    slot.slotType = group;
    slot.itemType = item;
    slot.rarity = rarity;
    return slot;
}

// The look lives in static members of CharacterAsset, so it outlasts a test; the fixture clears it
// before and after each one. Its mapping table covers Weapon_1 and Weapon_6 only, which leaves
// Weapon_11 as the item without a row.
class CharacterAssetTest : public GameManagerFixture {
  protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        auto tables = std::make_unique<TableManager>();
        // Weapon_6 has two rows, Railgun before Flame, so the order of this list matters: a lookup
        // that took the last match would give Flame.
        for (auto [item, type] : {std::pair{eItemType::IT_Weapon_1, eCharacterAttackType::CAT_Gatling},
                                  std::pair{eItemType::IT_Weapon_6, eCharacterAttackType::CAT_Railgun},
                                  std::pair{eItemType::IT_Weapon_6, eCharacterAttackType::CAT_Flame}}) {
            DLL_Datatables::cEquipment_CostumeMapping row;
            row.EquipmentType = item;
            row.CharacterAttackType = type;
            tables->Equipment_DataTable.Equipment_CostumeMapping.push_back(row);
        }
        TableManager::SetInstance(std::move(tables));
        // Leaves type and rarity at None, which the sign-out test checks before it derives
        // anything.
        CharacterAsset::InitAsset();
    }
    // Undoes SetUp in reverse order, with the base fixture going last.
    void TearDown() override {
        CharacterAsset::InitAsset();
        TableManager::ResetInstance();
        GameManagerFixture::TearDown();
    }

    // A save document whose equipment slots are these.
    void Equip(std::vector<EquipItemData> slots) {
        // Each call puts in a whole new document instead of editing the old one. That alone leaves
        // the look as it was; a test must call OnChangeData or Init afterwards to have the slots
        // read.
        auto doc = std::make_shared<EnterLobbyData>();
        doc->equipItems->equipItemSlots = std::move(slots);
        Manager().enterLobby = doc;
    }
};

TEST_F(CharacterAssetTest, TheFirstWeaponSlotGivesTypeAndRarity) {
    struct Case {
        const char* what;
        std::optional<std::vector<EquipItemData>> slots;  // none: no save document
        eCharacterAttackType type;
        eRarityType rarity;
    };
    // The first slot of the weapon group decides. In the first-row case the RT_5 armour is passed
    // over, Weapon_6 with RT_3 is taken and the later Weapon_1 is ignored. Type and rarity fall
    // back separately: the unmapped Weapon_11 becomes Gatling but keeps its RT_2, while an empty
    // weapon slot gives Gatling and RT_1.
    const Case cases[] = {
        {"no save document", std::nullopt, eCharacterAttackType::CAT_Gatling, eRarityType::RT_1},
        {"no weapon slot",
         std::vector{Slot(eEquipmentGroupType::EGT_Armor, eItemType::IT_Weapon_6, eRarityType::RT_4)},
         eCharacterAttackType::CAT_Gatling, eRarityType::RT_1},
        {"empty weapon slot",
         std::vector{Slot(eEquipmentGroupType::EGT_Weapon, eItemType::IT_None, eRarityType::RT_None)},
         eCharacterAttackType::CAT_Gatling, eRarityType::RT_1},
        {"first mapping row wins",
         std::vector{Slot(eEquipmentGroupType::EGT_Armor, eItemType::IT_None, eRarityType::RT_5),
                     Slot(eEquipmentGroupType::EGT_Weapon, eItemType::IT_Weapon_6, eRarityType::RT_3),
                     Slot(eEquipmentGroupType::EGT_Weapon, eItemType::IT_Weapon_1, eRarityType::RT_2)},
         eCharacterAttackType::CAT_Railgun, eRarityType::RT_3},
        {"item without a mapping row",
         std::vector{Slot(eEquipmentGroupType::EGT_Weapon, eItemType::IT_Weapon_11, eRarityType::RT_2)},
         eCharacterAttackType::CAT_Gatling, eRarityType::RT_2},
    };
    for (const auto& c : cases) {
        if (c.slots)
            Equip(*c.slots);
        else
            Manager().enterLobby.reset();
        // Re-derives even when a look is already set, so the cases need no clearing between them:
        // the last one has to replace the Railgun and RT_3 of the case before.
        CharacterAsset::OnChangeData();
        EXPECT_EQ(CharacterAsset::weaponType, c.type) << c.what;
        EXPECT_EQ(CharacterAsset::weaponRarity, c.rarity) << c.what;
    }
}

TEST_F(CharacterAssetTest, InitDerivesOnlyUntilSignOutClearsTheLook) {
    EXPECT_EQ(CharacterAsset::weaponType, eCharacterAttackType::CAT_None);
    EXPECT_EQ(CharacterAsset::weaponRarity, eRarityType::RT_None);
    Equip({Slot(eEquipmentGroupType::EGT_Weapon, eItemType::IT_Weapon_6, eRarityType::RT_4)});
    CharacterAsset::Init();
    EXPECT_EQ(CharacterAsset::weaponType, eCharacterAttackType::CAT_Railgun);

    // A change unseen by OnChangeData keeps the look.
    Equip({Slot(eEquipmentGroupType::EGT_Weapon, eItemType::IT_Weapon_1, eRarityType::RT_1)});
    // The document now holds Weapon_1 with RT_1, but Init leaves a look that is already set alone;
    // reading the slots again would give Gatling and RT_1.
    CharacterAsset::Init();
    EXPECT_EQ(CharacterAsset::weaponType, eCharacterAttackType::CAT_Railgun);
    EXPECT_EQ(CharacterAsset::weaponRarity, eRarityType::RT_4);

    CharacterAsset::InitAsset();
    EXPECT_EQ(CharacterAsset::weaponType, eCharacterAttackType::CAT_None);
    EXPECT_EQ(CharacterAsset::weaponRarity, eRarityType::RT_None);
    // Clearing the look did not touch the document, so Init now derives from the Weapon_1 equipped
    // above.
    CharacterAsset::Init();
    EXPECT_EQ(CharacterAsset::weaponType, eCharacterAttackType::CAT_Gatling);
    EXPECT_EQ(CharacterAsset::weaponRarity, eRarityType::RT_1);
}

}  // namespace

namespace {

TEST_F(CharacterAssetTest, AWeaponWithoutAMappingRowIsAGatlingLoggedOncePerItem) {
    Equip({Slot(eEquipmentGroupType::EGT_Weapon, eItemType::IT_Weapon_11, eRarityType::RT_2)});
    // The capture has to begin before the first OnChangeData, because the two repeats after it log
    // nothing more for this item.
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) CharacterAsset::OnChangeData();
    EXPECT_EQ(CharacterAsset::weaponType, eCharacterAttackType::CAT_Gatling);
    // Counts over the whole capture on each call, so the totals add up: 1 after three derivations,
    // 2 after the one that follows the clearing.
    auto unmapped = [&] {
        int n = 0;
        for (const auto& e : log.Entries())
            n += e.text.find("no costume mapping for IT_Weapon_11") != std::string::npos;
        return n;
    };
    EXPECT_EQ(unmapped(), 1);
    // Signing out forgets what was reported.
    CharacterAsset::InitAsset();
    CharacterAsset::OnChangeData();
    EXPECT_EQ(unmapped(), 2);
}

}  // namespace
