// The equipment item popup: what it shows for an item, equipping into the group's slot, levelling
// with the held copies (the popup stays and redraws), and the battle that follows reading the sums.
#include "lobby/popups/PopupEquipItemInfo.h"

#include <string>

#include <gtest/gtest.h>

#include "battle/IngameData.h"
#include "testkit/lobby/EquipFixture.h"

namespace {

using namespace DLL_Datatables;
using engine::ui::Driver;

// Drives the popup through its widget tree: a test sets the owned item's copies, level or slot
// first, then Open creates and fills the popup, and labels, sprites and buttons are read back by
// path. The state has to be set before Open wherever the first draw is checked. Buttons are tapped
// by path, and their effect is checked in the popup, the live document and the saved text.
constexpr const char* kBtns = "PopupEquipItemInfo/Board/btnGrid/";

class PopupEquipItemInfoTest : public lobbytest::EquipFixture {
  protected:
    // Uses EXPECT because gtest's ASSERT macros need a void function. A failed creation returns
    // null, while an item that is not owned returns an unfilled popup and marks the test failed.
    // The two frames run before any caller reads the widgets.
    PopupEquipItemInfo* Open(eItemType type) {
        auto* popup = Popups().MakePopup<PopupEquipItemInfo>(ePopupType::EquipItemInfo, false, true,
                                                             ::PopupState::None);
        EXPECT_TRUE(popup);
        if (!popup) return nullptr;
        const EquipItemData* item = Owned(type);
        EXPECT_TRUE(item);
        if (item) popup->InitEquipItemInfo(*item);
        Frames(2);
        return popup;
    }
    static bool Shown(const std::string& button) { return Driver::IsVisible(std::string(kBtns) + button); }
    static std::string Board(const std::string& rest) { return TextAt("PopupEquipItemInfo/Board/" + rest); }
};

TEST_F(PopupEquipItemInfoTest, ItShowsTheItemItsGaugeAndItsTwoEffects) {
    // With no copies the gauge reads 0 of the 1 needed, which also keeps LvUpBtn hidden.
    Owned(eItemType::IT_Weapon_1)->cnt = 0;
    ASSERT_TRUE(Open(eItemType::IT_Weapon_1));
    EXPECT_EQ(Board("itemName"), "Common Gatling Gun");
    EXPECT_EQ(Board("lv"), "Lv.1");
    EXPECT_EQ(Board("progress/lvGauge"), "0/1");
    EXPECT_EQ(Driver::SpriteName("PopupEquipItemInfo/Board/progress/fill"), "gauge_level_01");
    // Equip ET_ATK_D 5 and retention ET_AttackRate_2 0.01, each times 100 with one decimal.
    EXPECT_EQ(Board("equipOption/equipOptionVal"), "Attack +500.0");
    EXPECT_EQ(Board("haveOption/haveOptionVal"), "Attack +1.0%");
    EXPECT_TRUE(Shown("EquipBtn"));
    EXPECT_FALSE(Shown("EquipedBtn"));
    EXPECT_FALSE(Shown("LvUpBtn"));
    EXPECT_FALSE(Driver::IsVisible("PopupEquipItemInfo/Board/itemList/btn/TopRVal"));
}

TEST_F(PopupEquipItemInfoTest, AnEquippedItemShowsTheEquippedSignAndAMaxedOneNoLevelUp) {
    EquipItemData* armor = Owned(eItemType::IT_Armor_1);
    ASSERT_TRUE(armor);
    armor->lv = GM().GetEquipItemMaxLv(armor->rarity);
    // Fifty copies rule out a shortage, so only the maximum level can be what hides the level-up.
    armor->cnt = 50;
    Equip().SetEquipItem(SlotOf(eEquipmentGroupType::EGT_Armor).slotIdx, *armor);
    PopupEquipItemInfo* popup = Open(eItemType::IT_Armor_1);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(Shown("EquipedBtn"));
    EXPECT_FALSE(Shown("EquipBtn"));
    EXPECT_FALSE(Shown("LvUpBtn"));
    EXPECT_FALSE(popup->isLvUpPossible);
    EXPECT_EQ(Board("progress/lvGauge"), "MAX");
    EXPECT_EQ(Driver::Value("PopupEquipItemInfo/Board/progress"), 1.0f);
    // The level-up call does nothing without the button.
    popup->OnClickLvUp_EquipItem();
    EXPECT_EQ(Owned(eItemType::IT_Armor_1)->cnt, 50);
}

TEST_F(PopupEquipItemInfoTest, LevellingUpSpendsTheCopiesAndThePopupRedrawsInPlace) {
    // Rarity 1 steps: levels 1 and 2 cost one copy each, level 3 two; three copies reach level 3.
    Owned(eItemType::IT_Helmet_1)->cnt = 3;
    PopupEquipItemInfo* popup = Open(eItemType::IT_Helmet_1);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(Shown("LvUpBtn"));
    EXPECT_EQ(Driver::SpriteName("PopupEquipItemInfo/Board/progress/fill"), "gauge_level_02");
    // One tap climbs as far as the copies go: 3 - 1 - 1 leaves 1 at level 3, and since the next
    // step costs 2, the gauge shows 1/2 and the button goes away.
    ASSERT_TRUE(Driver::Tap(std::string(kBtns) + "LvUpBtn"));
    EXPECT_EQ(Owned(eItemType::IT_Helmet_1)->lv, 3);
    EXPECT_EQ(Owned(eItemType::IT_Helmet_1)->cnt, 1);
    // The same pointer means the popup was kept, not closed and made again.
    ASSERT_EQ(ItemPopup(), popup);
    EXPECT_EQ(Board("lv"), "Lv.3");
    EXPECT_EQ(Board("progress/lvGauge"), "1/2");
    EXPECT_FALSE(Shown("LvUpBtn"));
    EXPECT_EQ(Notice(), "Level Up");
    EXPECT_NE(Stored().find("\"lv\":3"), std::string::npos);
    // The record counts levels gained, not taps: one tap gave two.
    EXPECT_EQ(Doc().mission->records.GetCount(eUserActionType::UAT_EquipmentLevelUp), 2);
}

TEST_F(PopupEquipItemInfoTest, ABattleStartedAfterEquippingReadsTheEquipValues) {
    ASSERT_TRUE(Open(eItemType::IT_Weapon_1));
    ASSERT_TRUE(Driver::Tap(std::string(kBtns) + "EquipBtn"));
    EXPECT_FALSE(ItemPopup());
    EXPECT_EQ(SlotOf(eEquipmentGroupType::EGT_Weapon).itemType, eItemType::IT_Weapon_1);
    EXPECT_EQ(Notice(), "Equipped");
    // Long enough for the notice to run out by itself.
    Seconds(4.5);
    EXPECT_EQ(Notice(), "");

    Doc().ingameCacheData->mainSatageInfo->chapterIdx = 1;
    IngameData& battle = *IngameData::Instance();
    battle.InitManager(nullptr);
    // The battle gets the raw sum, 5.0, where the popup shows the same effect as 500.0.
    EXPECT_FLOAT_EQ(battle.GetPassiveValue(eEffectType::ET_ATK_D), 5.0f);
    EXPECT_FLOAT_EQ(battle.GetPassiveValue(eEffectType::ET_AttackRate_2), 0.01f);
    EXPECT_FLOAT_EQ(battle.GetPassiveValue(eEffectType::ET_MaxHPRate_2), 0.01f);
}

}  // namespace
