// The equipment inventory on small tables: the first-run grant, crediting and levelling by copies,
// equipping, the effect sums and the best-item choice, and what a stored document brings back.
#include "lobby/EquipItemInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/save/EnterLobbyData.h"
#include "data/save/SaveJson.h"
#include "data/tables/TableManager.h"
#include "data/tables/queries/Equipment_DataTableQueries.h"
#include "engine/platform/Debug.h"
#include "testkit/framework/GameManagerTestFixture.h"

namespace {

using namespace DLL_Datatables;

// Runs the inventory on tables small enough to work out each expected value by hand. SetUp fills
// the tables, installs them, creates a fresh document and only then calls Init, because the
// first-run grant reads the installed tables.
class EquipItemInfoTest : public GameManagerFixture {
  protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        building_ = std::make_unique<TableManager>();
        TableManager* tables = building_.get();
        auto& eq = tables->Equipment_DataTable;
        int32_t slot = 1;
        for (auto group : {eEquipmentGroupType::EGT_Weapon, eEquipmentGroupType::EGT_Armor,
                           eEquipmentGroupType::EGT_Helmet}) {
            cEquipment_Slot row;
            // Gives the indices 10, 20 and 30. They differ from the list positions 0, 1 and 2, so
            // code that mixes up the two fails.
            row.SlotIDX = 10 * slot++;
            row.EquipmentGroupType = group;
            eq.Equipment_Slot.push_back(row);
        }
        // IT_Armor_3 owns no status row at any level; IT_Armor_4 has no attribute row at all.
        Item(eItemType::IT_Weapon_1, eEquipmentGroupType::EGT_Weapon, eRarityType::RT_1, 5.0f, 0.01f);
        // The only RT_2 item, and stronger than Weapon_1 at the same level. The sorting test and
        // the rule that weapons have no best item depend on this.
        Item(eItemType::IT_Weapon_2, eEquipmentGroupType::EGT_Weapon, eRarityType::RT_2, 9.0f, 0.02f);
        Item(eItemType::IT_Armor_1, eEquipmentGroupType::EGT_Armor, eRarityType::RT_1, 50.0f, 0.01f);
        Item(eItemType::IT_Armor_2, eEquipmentGroupType::EGT_Armor, eRarityType::RT_1, 50.0f, 0.01f);
        Item(eItemType::IT_Armor_3, eEquipmentGroupType::EGT_Armor, eRarityType::RT_1, 0.0f, 0.0f, false);
        Item(eItemType::IT_Helmet_1, eEquipmentGroupType::EGT_Helmet, eRarityType::RT_1, 1.0f, 0.01f);
        // Levels 1..5 of both rarities: 2, 3, 4 copies, then 4 to the top.
        for (auto rarity : {eRarityType::RT_1, eRarityType::RT_2})
            for (auto [lv, need] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 4}, {5, 0}}) {
                // NeedCount is the price of leaving level Lv. Going from 1 to 3 therefore costs 2
                // + 3 = 5 copies, and the 0 at level 5 marks the top.
                cEquipment_Lvup up;
                up.RarityType = rarity;
                up.Lv = lv;
                up.NeedCount = need;
                eq.Equipment_Lvup.push_back(up);
            }
        for (auto [type, value] : {std::pair{eItemType::IT_Gold, 500.0f},
                                   {eItemType::IT_Weapon_1, 1.0f},
                                   {eItemType::IT_Armor_1, 1.0f},
                                   {eItemType::IT_Helmet_1, 1.9f}}) {
            // Gold is among the start items on purpose: the grant has to pick out equipment by use
            // type, so only three of these four rows become owned entries.
            cInit_Item init;
            init.ItemType = type;
            init.Value = value;
            tables->Init_DataTable.Init_Item.push_back(init);
        }
        cItem_Attribute gold;
        gold.ItemType = eItemType::IT_Gold;
        gold.ItemUseType = eItemUseType::IUT_Finance;
        tables->Item_DataTable.Item_Attribute.push_back(gold);
        // Ownership of the tables moves to TableManager here and building_ becomes null, so Item()
        // must not be called after this line.
        TableManager::SetInstance(std::move(building_));
        Manager().enterLobby = std::make_shared<EnterLobbyData>();
        // The inventory is empty at this point, so this Init makes the three slots and grants the
        // start items to each test.
        Equip().Init();
    }
    void TearDown() override {
        // The small tables are removed before the base fixture is torn down, so they do not carry
        // over into a later test.
        TableManager::ResetInstance();
        GameManagerFixture::TearDown();
    }

    // Adds the rows that make a type known as equipment, then one status row per level. Values
    // grow in line with the level: Weapon_1, with 5 and 0.01, has 15 and 0.03 at level 3.
    void Item(eItemType type, eEquipmentGroupType group, eRarityType rarity, float equip, float have,
              bool withStatus = true) {
        auto& eq = building_->Equipment_DataTable;
        cEquipment_Attribute attr;
        attr.EquipmentType = type;
        attr.EquipmentGroupType = group;
        attr.RarityType = rarity;
        eq.Equipment_Attribute.push_back(attr);
        cItem_Attribute item;
        item.ItemType = type;
        item.ItemUseType = eItemUseType::IUT_Equipment;
        building_->Item_DataTable.Item_Attribute.push_back(item);
        // Leaves the type with its attribute rows only, so it can be credited and owned but has no
        // effect values at any level.
        if (!withStatus) return;
        for (int32_t lv = 1; lv <= 5; ++lv) {
            cEquipment_Status st;
            st.EquipmentType = type;
            st.Lv = lv;
            // Armour and helmets share the same two effects. A helmet's retention therefore adds
            // to the same sum as the armour's, which the expected totals below include.
            st.Equip_EffectType =
                group == eEquipmentGroupType::EGT_Weapon ? eEffectType::ET_ATK_D : eEffectType::ET_HP_D;
            st.Equip_EffectValue = equip * static_cast<float>(lv);
            st.Retention_EffectType = group == eEquipmentGroupType::EGT_Weapon ? eEffectType::ET_AttackRate_2
                                                                               : eEffectType::ET_MaxHPRate_2;
            st.Retention_EffectValue = have * static_cast<float>(lv);
            eq.Equipment_Status.push_back(st);
        }
    }

    static EquipItemInfo& Equip() { return *Manager().enterLobby->equipItems; }
    // Returns a reference into haveItems, so a test can set levels and copies directly. It holds
    // only until the list grows or is sorted, which is why the tests look the item up again each
    // time.
    static EquipItemData& Owned(eItemType type) {
        for (auto& d : Equip().haveItems)
            if (d.itemType == type) return d;
        ADD_FAILURE() << "not owned: " << engine::EnumName(type);
        static EquipItemData none;
        return none;
    }
    // An unknown group gives a default entry without reporting a failure, unlike Owned, so the
    // checks on its fields have to catch it.
    static EquipItemData& SlotOf(eEquipmentGroupType group) {
        for (auto& d : Equip().equipItemSlots)
            if (d.slotType == group) return d;
        static EquipItemData none;
        return none;
    }
    // Equips an owned item as the item popup does.
    static void Wear(eItemType type) {
        // The slot is found by the item's group and addressed by its slotIdx, not its position.
        // SyncOptionData must follow, because the tests read the sums right after equipping.
        const EquipItemData& item = Owned(type);
        Equip().SetEquipItem(SlotOf(item.slotType).slotIdx, item);
        Equip().SyncOptionData();
    }

    // The tables while SetUp fills them.
    std::unique_ptr<TableManager> building_;
};

TEST_F(EquipItemInfoTest, ANewPlayerOwnsTheStartItemsAtLevelOneWithNothingEquipped) {
    // Gold is not equipment; the helmet's 1.9 is truncated.
    ASSERT_EQ(Equip().haveItems.size(), 3u);
    for (const EquipItemData& item : Equip().haveItems) {
        EXPECT_EQ(item.lv, 1) << engine::EnumName(item.itemType);
        EXPECT_EQ(item.cnt, 1) << engine::EnumName(item.itemType);
        // An owned entry never refers to a slot here; the slots keep their own index and a copy of
        // the item.
        EXPECT_EQ(item.slotIdx, -1);
        EXPECT_FALSE(Equip().IsEquiped(item.itemType));
    }
    ASSERT_EQ(Equip().equipItemSlots.size(), 3u);
    const eEquipmentGroupType groups[] = {eEquipmentGroupType::EGT_Weapon, eEquipmentGroupType::EGT_Armor,
                                          eEquipmentGroupType::EGT_Helmet};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Equip().equipItemSlots[i].slotType, groups[i]);
        // Position i holds index 10 x (i + 1), so the slots come in the order of the table rows.
        EXPECT_EQ(Equip().equipItemSlots[i].slotIdx, static_cast<int32_t>(10 * (i + 1)));
        EXPECT_EQ(Equip().equipItemSlots[i].itemType, eItemType::IT_None);
        EXPECT_EQ(Equip().equipItemSlots[i].lv, 0);
    }
    // A second load neither grants again nor adds slots.
    Equip().Init();
    EXPECT_EQ(Equip().haveItems.size(), 3u);
    EXPECT_EQ(Equip().equipItemSlots.size(), 3u);
    EXPECT_FALSE(Equip().IsEquiped(nullptr));
    // The three empty slots hold IT_None, so a plain search by type would find a match. The query
    // must still answer false.
    EXPECT_FALSE(Equip().IsEquiped(eItemType::IT_None));
}

TEST_F(EquipItemInfoTest, CopiesRaiseAnItemAsFarAsTheyReachAndNeverPastTheMaximum) {
    struct Case {
        int32_t lv, cnt;
        int32_t planLv, planNeed;  // the plan; 0, 0 when nothing is reached
        bool possible;
    };
    // From level 1, 6 copies pay 2 + 3 = 5 and reach level 3; the copy left over cannot pay the 4
    // for level 4. From level 4, 100 copies pay just 4, since level 5 is the top. needCnt is the
    // cost as a negative number, ready to be added to the count.
    const Case cases[] = {
        {1, 6, 3, -5, true},   {1, 1, 0, 0, false},   {1, 2, 2, -2, true},
        {4, 100, 5, -4, true}, {5, 100, 0, 0, false}, {5, 0, 0, 0, false},
    };
    const auto& table = TableManager::Instance()->Equipment_DataTable;
    EXPECT_EQ(Manager().GetEquipItemMaxLv(eRarityType::RT_1), 5);
    // No level rows exist for this rarity, so the maximum is 0 and not an error.
    EXPECT_EQ(Manager().GetEquipItemMaxLv(eRarityType::RT_6), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lv " << c.lv << " cnt " << c.cnt);
        EquipItemData& item = Owned(eItemType::IT_Weapon_1);
        item.lv = c.lv;
        item.cnt = c.cnt;
        // The item, its type and its group have to give the same answer. Weapon_1 is the only
        // weapon owned, so the group's answer rests on it alone.
        EXPECT_EQ(item.IsLevelUpPossible(), c.possible);
        EXPECT_EQ(Equip().IsLevelUpPossible(eItemType::IT_Weapon_1), c.possible);
        EXPECT_EQ(Equip().IsLevelUpPossible(eEquipmentGroupType::EGT_Weapon), c.possible);
        const auto plan =
            GetMaxAchievableLvData(table, eRarityType::RT_1, eItemType::IT_Weapon_1, c.lv, c.cnt);
        EXPECT_EQ(plan.lv, c.planLv);
        EXPECT_EQ(plan.needCnt, c.planNeed);
        // When no level is reached the plan stays at its defaults, so IT_None is how a caller can
        // tell an empty plan from a real one.
        EXPECT_EQ(plan.itemType, c.planLv ? eItemType::IT_Weapon_1 : eItemType::IT_None);
    }
    EXPECT_FALSE(Equip().IsLevelUpPossible(eItemType::IT_None));
    EXPECT_FALSE(Equip().IsLevelUpPossible(eItemType::IT_Weapon_2));  // not owned
}

TEST_F(EquipItemInfoTest, ALevelUpSpendsTheCopiesInTheOwnedEntryAndItsSlotAndCountsTheLevels) {
    // Set before equipping, because the slot takes its own copy of the level and count at that
    // moment.
    Owned(eItemType::IT_Weapon_1).cnt = 6;
    Wear(eItemType::IT_Weapon_1);
    EXPECT_EQ(SlotOf(eEquipmentGroupType::EGT_Weapon).cnt, 6);
    const auto plan = GetMaxAchievableLvData(TableManager::Instance()->Equipment_DataTable, eRarityType::RT_1,
                                             eItemType::IT_Weapon_1, 1, 6);
    // Applies level 3 and -5 to both places, so 6 copies become 1 in the owned entry and in the
    // slot. If the slot were left out, it would still show level 1.
    Equip().SetLvUp(plan);
    EXPECT_EQ(Owned(eItemType::IT_Weapon_1).lv, 3);
    EXPECT_EQ(Owned(eItemType::IT_Weapon_1).cnt, 1);
    EXPECT_EQ(SlotOf(eEquipmentGroupType::EGT_Weapon).lv, 3);
    EXPECT_EQ(SlotOf(eEquipmentGroupType::EGT_Weapon).cnt, 1);
    // The record counts levels and not calls: one call from level 1 to 3 adds 2.
    EXPECT_EQ(Manager().enterLobby->mission->records.GetCount(eUserActionType::UAT_EquipmentLevelUp), 2);

    // A record of an item not owned changes nothing.
    GameManager::EquipLevelUp stray;
    stray.itemType = eItemType::IT_Weapon_2;
    stray.lv = 4;
    stray.needCnt = -3;
    Equip().SetLvUp(stray);
    EXPECT_EQ(Equip().FindHaveItem(eItemType::IT_Weapon_2), nullptr);
    EXPECT_EQ(Manager().enterLobby->mission->records.GetCount(eUserActionType::UAT_EquipmentLevelUp), 2);
}

TEST_F(EquipItemInfoTest, CreditsReachTheEquippedSlotAndNeverLeaveACountBelowZero) {
    Wear(eItemType::IT_Armor_1);
    // The held copy plus 4 makes 5, and the worn copy in the slot has to follow at once.
    Equip().AddHaveItem(eItemType::IT_Armor_1, 4);
    EXPECT_EQ(Owned(eItemType::IT_Armor_1).cnt, 5);
    EXPECT_EQ(SlotOf(eEquipmentGroupType::EGT_Armor).cnt, 5);

    struct Case {
        const char* what;
        eItemType type;
        int32_t value;
        size_t owned;     // entries afterwards
        int32_t cnt;      // the type's count afterwards, -1 when not owned
        const char* log;  // the error logged, or none
    };
    // The cases share one inventory and depend on their order. The debit takes 5 - 9 = -4 to 0 and
    // keeps the entry; the last case adds INT32_MAX to the 2 copies just credited, so it must stop
    // at the limit instead of wrapping to a negative count.
    const Case cases[] = {
        {"a debit past the held copies", eItemType::IT_Armor_1, -9, 3, 0, "haveItems[i].cnt < 0"},
        {"a debit of a type never owned", eItemType::IT_Armor_2, -1, 3, -1, "haveItems[i].cnt < 0"},
        {"a type without an equipment row", eItemType::IT_Armor_4, 3, 3, -1,
         "not Find EquipmentAttr itemType = IT_Armor_4"},
        {"a first credit", eItemType::IT_Weapon_2, 2, 4, 2, nullptr},
        {"a credit past the count's range", eItemType::IT_Weapon_2, INT32_MAX, 4, INT32_MAX, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so an error logged by an earlier one cannot satisfy the
        // check.
        engine::LogCapture logs;
        Equip().AddHaveItem(c.type, c.value);
        EXPECT_EQ(Equip().haveItems.size(), c.owned);
        const EquipItemData* item = Equip().FindHaveItem(c.type);
        // -1 stands for not owned, which keeps it apart from an owned item with 0 copies.
        EXPECT_EQ(item ? item->cnt : -1, c.cnt);
        if (c.log) {
            EXPECT_TRUE(logs.Contains(c.log));
        }
    }
    // Armor_1 is still worn, so the debit from the first case has to show in its slot as well.
    EXPECT_EQ(SlotOf(eEquipmentGroupType::EGT_Armor).cnt, 0);
    // A new entry starts at level 1 with the row's group and rarity.
    EXPECT_EQ(Owned(eItemType::IT_Weapon_2).lv, 1);
    EXPECT_EQ(Owned(eItemType::IT_Weapon_2).rarity, eRarityType::RT_2);
    EXPECT_EQ(Owned(eItemType::IT_Weapon_2).slotType, eEquipmentGroupType::EGT_Weapon);
}

TEST_F(EquipItemInfoTest, EquippingReplacesTheSlotItemAndTheSumsCountEquipOnceAndRetentionPerOwnedItem) {
    Wear(eItemType::IT_Armor_1);
    Equip().AddHaveItem(eItemType::IT_Armor_2, 1);
    // Level 2 makes the new armour differ from the old one, so the slot's level shows which item
    // it took.
    Owned(eItemType::IT_Armor_2).lv = 2;
    Wear(eItemType::IT_Armor_2);
    // The slot takes the new item's level and count and keeps its index; the old item stays owned.
    EXPECT_EQ(SlotOf(eEquipmentGroupType::EGT_Armor).itemType, eItemType::IT_Armor_2);
    EXPECT_EQ(SlotOf(eEquipmentGroupType::EGT_Armor).lv, 2);
    EXPECT_EQ(SlotOf(eEquipmentGroupType::EGT_Armor).slotIdx, 20);
    EXPECT_FALSE(Equip().IsEquiped(eItemType::IT_Armor_1));
    EXPECT_TRUE(Equip().IsEquiped(&Owned(eItemType::IT_Armor_2)));
    // No slot with that index: nothing happens.
    Equip().SetEquipItem(99, Owned(eItemType::IT_Weapon_1));
    EXPECT_FALSE(Equip().IsEquiped(eItemType::IT_Weapon_1));

    // An owned item without a status row adds nothing.
    Equip().AddHaveItem(eItemType::IT_Armor_3, 1);
    Equip().SyncOptionData();
    const EquipItemOption& opt = *Equip().option;
    // 50 x 2 = 100. Armor_1 and the helmet have the same equip effect but are not worn, so neither
    // adds its value.
    EXPECT_FLOAT_EQ(opt.GetTotalValue(eEffectType::ET_HP_D), 100.0f);  // IT_Armor_2 at level 2, once
    // Retention of both armours and the helmet (these tables give it the same effect).
    EXPECT_FLOAT_EQ(opt.GetHaveValue(eEffectType::ET_MaxHPRate_2), 0.01f + 0.02f + 0.01f);
    EXPECT_FLOAT_EQ(opt.GetHaveValue(eEffectType::ET_AttackRate_2), 0.01f);
    EXPECT_FLOAT_EQ(opt.GetTotalValue(eEffectType::ET_ATK_D), 0.0f);  // the weapon is not worn
    // Every effect type answers after a sync.
    EXPECT_EQ(opt.dicOptions.Count(), static_cast<int>(engine::EnumEntries<eEffectType>().size()));
}

TEST_F(EquipItemInfoTest, TheBestItemIsTheHighestEquipValueNeverAWeaponAndTheFirstOnATie) {
    // A second and stronger weapon is owned, so the IT_None expected for weapons cannot come from
    // a lack of choice.
    Equip().AddHaveItem(eItemType::IT_Weapon_2, 1);
    Equip().AddHaveItem(eItemType::IT_Armor_2, 1);
    Equip().AddHaveItem(eItemType::IT_Armor_3, 1);
    Equip().SyncOptionData();
    // The first of equal items wins, so the outcome of a tie depends on the order and the list has
    // to be sorted before the question is asked.
    Equip().SetDefaultSort();
    EXPECT_EQ(Equip().TheBestItem(eEquipmentGroupType::EGT_Weapon), eItemType::IT_None);
    // IT_Armor_1 and _2 tie; _2 sorts first (higher type). _3 has no status row and is passed over.
    EXPECT_EQ(Equip().TheBestItem(eEquipmentGroupType::EGT_Armor), eItemType::IT_Armor_2);
    // At level 3 Armor_1 gives 50 x 3 = 150 against 50 for Armor_2, so value now decides and its
    // later place in the order no longer matters.
    Owned(eItemType::IT_Armor_1).lv = 3;
    Equip().SyncOptionData();
    EXPECT_EQ(Equip().TheBestItem(eEquipmentGroupType::EGT_Armor), eItemType::IT_Armor_1);
    EXPECT_EQ(Equip().TheBestItem(eEquipmentGroupType::EGT_Helmet), eItemType::IT_Helmet_1);
    EXPECT_EQ(Equip().TheBestItem(eEquipmentGroupType::EGT_None), eItemType::IT_None);

    // The page's marks: armour levels up once its copies suffice; the best helmet is not worn.
    EXPECT_EQ(
        Manager().IsEquipItemNewMark(),
        (std::vector<eEquipmentGroupType>{eEquipmentGroupType::EGT_Armor, eEquipmentGroupType::EGT_Helmet}));
    // With both best items worn no mark is left, as no owned item has enough copies: Armor_1 holds
    // 1 of the 4 needed at level 3, and the others 1 of the 2 needed at level 1.
    Wear(eItemType::IT_Armor_1);
    Wear(eItemType::IT_Helmet_1);
    EXPECT_TRUE(Manager().IsEquipItemNewMark().empty());
    // The second copy meets the need of 2 at level 1. This is the only way a weapon gets its group
    // marked here, since weapons have no best item.
    Equip().AddHaveItem(eItemType::IT_Weapon_1, 1);
    EXPECT_EQ(Manager().IsEquipItemNewMark(),
              std::vector<eEquipmentGroupType>{eEquipmentGroupType::EGT_Weapon});
}

TEST_F(EquipItemInfoTest, TheDefaultOrderIsRarityThenTypeDescending) {
    // The two credits arrive in an order that differs from the expected one, so the result has to
    // come from the sort. Weapon_2 leads by rarity; the other four are all RT_1 and are ordered by
    // type alone.
    Equip().AddHaveItem(eItemType::IT_Armor_2, 1);
    Equip().AddHaveItem(eItemType::IT_Weapon_2, 1);
    Equip().SetDefaultSort();
    std::vector<eItemType> order;
    for (const auto& d : Equip().haveItems) order.push_back(d.itemType);
    EXPECT_EQ(order,
              (std::vector<eItemType>{eItemType::IT_Weapon_2, eItemType::IT_Weapon_1, eItemType::IT_Armor_2,
                                      eItemType::IT_Armor_1, eItemType::IT_Helmet_1}));
}

TEST_F(EquipItemInfoTest, TheStoredRecordRoundTripsAndALoadRebuildsTheSumsAndDropsCostumes) {
    // A worn item with an unusual count puts values other than the defaults into both the owned
    // entry and the slot, so a field lost on the way changes the text.
    Owned(eItemType::IT_Weapon_1).cnt = 7;
    Wear(eItemType::IT_Weapon_1);
    const std::string text = SaveJson::Dump(SaveJson::ToJson(Equip()));
    EquipItemInfo back;
    SaveJson::ReadLog log;
    SaveJson::FromJson(SaveJson::Json::parse(text), back, log, "equipItems");
    // Comparing the two texts covers every field that is written, without naming each one here.
    EXPECT_EQ(SaveJson::Dump(SaveJson::ToJson(back)), text);

    // A whole document: a stored option claims other sums and a stored costume inventory is not empty.
    EnterLobbyData doc;
    doc.equipItems.emplace(Equip());
    // A value that no table row gives. If the load trusted the stored sums, 999 would show up in
    // the total below.
    doc.equipItems->option->dicOptions[eEffectType::ET_ATK_D].equipValue = 999.0f;
    CostumeItemData costume;
    costume.itemType = eItemType::IT_Costume_1;
    costume.cnt = 3;
    doc.costume->haveCostumes.push_back(costume);
    // The document goes through JSON and is read into a new object, then made current. Only the
    // Init that follows rebuilds the sums and empties the costumes; reading alone does neither.
    SaveJson::Json stored = SaveJson::ToJson(doc);
    EnterLobbyData loaded;
    SaveJson::FromJson(stored, loaded, log, "enterLobby");
    Manager().enterLobby = std::make_shared<EnterLobbyData>(loaded);
    Manager().enterLobby->Init();
    const EnterLobbyData& now = *Manager().enterLobby;
    // Weapon_1 is worn at level 1, so the rebuilt sum is its table value of 5.
    EXPECT_FLOAT_EQ(now.equipItems->option->GetTotalValue(eEffectType::ET_ATK_D), 5.0f);
    EXPECT_TRUE(now.costume->haveCostumes.empty());
    EXPECT_FALSE(Manager().IsCostumeItemNewMark());
    // Even with 3 copies held, a costume reports no level-up, so it cannot raise a mark.
    EXPECT_FALSE(costume.IsLevelUpPossible());
    PresetSlotInfo preset;
    EXPECT_TRUE(preset.IsEmpty());
    // A costume alone is enough to make the preset count as filled, and SetEmpty has to clear it
    // again.
    preset.costume = costume;
    EXPECT_FALSE(preset.IsEmpty());
    EXPECT_TRUE(preset.IsEquip(eItemType::IT_Costume_1));
    preset.SetEmpty();
    EXPECT_TRUE(preset.IsEmpty());
}

}  // namespace
