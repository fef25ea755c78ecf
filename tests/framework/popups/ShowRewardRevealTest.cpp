/*
 * Checks the reward popup and its icons against a small hand-built set of item tables. The fixture
 * installs those tables before a test body runs, Show opens the popup and starts its reveal, and
 * Icons reads back what the grid holds at that moment. Time moves only when a test steps frames,
 * so pauses are measured in frames of 1/60 s. Later tests build a single icon without the popup,
 * to check amount text, ribbon, boost mark and a missing table row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testkit/framework/PopupTestFixture.h"
#include "data/save/EnterLobbyData.h"
#include "data/tables/TableManager.h"
#include "framework/popups/Icon_ETC.h"
#include "framework/popups/PopupShowReward.h"

namespace {

using DLL_Datatables::cItem_Attribute;
using DLL_Datatables::cRandomReward;
using DLL_Datatables::eItemType;
using DLL_Datatables::eItemUseType;
using DLL_Datatables::eRarityType;
using engine::ui::Driver;

// Rows made here share the background "item_bg", so an icon showing another background must have
// taken it from somewhere else, as the RT_5 weapon does.
cItem_Attribute Item(eItemType type, eItemUseType use, const std::string& icon) {
    cItem_Attribute row;
    row.ItemType = type;
    row.ItemUseType = use;
    row.IconImageSmall = icon;
    row.BackGroundImg = "item_bg";
    return row;
}

// The sign of value matters: a negative amount stands for a cost, which the popup leaves out.
cRandomReward Reward(eItemType type, float value) {
    cRandomReward row;
    row.ItemType = type;
    row.ItemValue = value;
    return row;
}

class ShowRewardTest : public PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // The tables are filled through references into this object and handed over at the end of
        // SetUp; the popup and icon code reads them through TableManager.
        auto tables = std::make_unique<TableManager>();
        auto& items = tables->Item_DataTable.Item_Attribute;
        // IT_Stamina has no row here on purpose of the missing-row check in
        // IconRibbonX2AndMissingRows. Adding one would make that lookup succeed and the test fail.
        items.push_back(Item(eItemType::IT_Gold, eItemUseType::IUT_Finance, "gold_icon"));
        items.push_back(Item(eItemType::IT_Dia, eItemUseType::IUT_Finance, "dia_icon"));
        items.push_back(Item(eItemType::IT_Dollar, eItemUseType::IUT_Finance, "dollar_icon"));
        items.push_back(Item(eItemType::IT_Tin, eItemUseType::IUT_SecondFinance, "tin_icon"));
        items.push_back(Item(eItemType::IT_Weapon_1, eItemUseType::IUT_Equipment, "weapon_1"));
        items.push_back(Item(eItemType::IT_Helmet_1, eItemUseType::IUT_Equipment, "helmet_1"));
        auto& equipment = tables->Equipment_DataTable;
        DLL_Datatables::cEquipment_Attribute weapon;
        weapon.EquipmentType = eItemType::IT_Weapon_1;
        // The two rarities differ so that one reveal covers both paths: the RT_5 weapon gets a
        // glow and a rarity background, the RT_2 helmet gets no glow.
        weapon.RarityType = eRarityType::RT_5;
        DLL_Datatables::cEquipment_Attribute helmet;
        helmet.EquipmentType = eItemType::IT_Helmet_1;
        helmet.RarityType = eRarityType::RT_2;
        equipment.Equipment_Attribute = {weapon, helmet};
        DLL_Datatables::cEquipment_Rarity rt5;
        rt5.RarityType = eRarityType::RT_5;
        rt5.BackGroundImg = "rarity_bg_5";
        equipment.Equipment_Rarity = {rt5};
        TableManager::SetInstance(std::move(tables));
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the tables go first, then the popup environment
        // beneath them.
        TableManager::ResetInstance();
        PopupFixture::TearDown();
    }

    // InitReward starts the reveal itself, so the first icon can already be in the grid when this
    // returns. The result is null when the popup did not open.
    PopupShowReward* Show(const std::vector<cRandomReward>& rows, bool boost = false) {
        auto* popup = Open<PopupShowReward>(ePopupType::ShowReward);
        if (popup) popup->InitReward(boost, rows);
        return popup;
    }

    // Reads the grid's direct children in child order and skips those without an Icon_ETC, so an
    // index in the result is the icon's place in the reveal. The list is a snapshot and must be
    // taken again after frames have run.
    static std::vector<Icon_ETC*> Icons(PopupShowReward* popup) {
        std::vector<Icon_ETC*> out;
        for (engine::Transform* child : popup->itemGrid->transform()->children())
            if (auto* icon = child->gameObject()->GetComponent<Icon_ETC>()) out.push_back(icon);
        return out;
    }
};

// Rows of one item type are merged into the place where that type first came up: five rows give
// four icons, and the second gold row adds to the first.
TEST_F(ShowRewardTest, RevealsGroupsInOrderOfFirstAppearanceWithTheirPauses) {
    PopupShowReward* popup = Show({Reward(eItemType::IT_Gold, 100), Reward(eItemType::IT_Dia, 50),
                                   Reward(eItemType::IT_Weapon_1, 1), Reward(eItemType::IT_Gold, 30),
                                   Reward(eItemType::IT_Helmet_1, 2)});
    ASSERT_NE(popup, nullptr);

    // The frame (at 60 per second) in which each icon appeared.
    std::vector<int> appeared;
    int frame = 0;
    size_t seen = Icons(popup).size();
    // Icons present before any frame has run count as frame 0.
    for (size_t i = 0; i < seen; ++i) appeared.push_back(0);
    double endedAt = -1.0;
    // The 200-frame limit keeps a reveal that never ends from hanging the test; endedAt then stays
    // at -1 and the final time check fails.
    while (frame < 200 && endedAt < 0.0) {
        Frame();
        ++frame;
        // An icon gets its own entry even when several arrive in one frame, so the list always has
        // as many entries as icons seen.
        for (size_t now = Icons(popup).size(); seen < now; ++seen) appeared.push_back(frame);
        if (!popup->isPlayAni) endedAt = frame / 60.0;
    }
    // A pause ends on the first frame at or past its length. 0.028 s is 1.68 frames, so 2; 0.628 s
    // is 37.68 frames, so 38, which puts the helmet at 4 + 38 = 42.
    ASSERT_EQ(appeared.size(), 4u);
    // Gold at once, diamonds 0.028 s later (2 frames), the RT_5 weapon 0.028 s after that, and the
    // helmet 0.028 + 0.6 s after the weapon (38 frames).
    EXPECT_EQ(appeared, std::vector<int>({0, 2, 4, 42}));
    // 0.5 s after the helmet's own 0.028 s pause.
    EXPECT_NEAR(endedAt, (42 + 2 + 30) / 60.0, 1.5 / 60.0);

    const std::vector<Icon_ETC*> icons = Icons(popup);
    ASSERT_EQ(icons.size(), 4u);
    // 100 + 30 from the two gold rows.
    EXPECT_EQ(icons[0]->val->text(), "130");
    EXPECT_EQ(icons[0]->img->spriteName, "gold_icon");
    EXPECT_EQ(icons[1]->val->text(), "50");
    // The weapon's background comes from the Equipment_Rarity row for RT_5, which takes the place
    // of the item's own "item_bg".
    EXPECT_EQ(icons[2]->bg->spriteName, "rarity_bg_5");
    EXPECT_EQ(icons[2]->rarity, eRarityType::RT_5);
    EXPECT_NE(icons[2]->transform()->Find("Icon_ETC_BG_Effect_RT_5"), nullptr) << "rare equipment glows";
    EXPECT_EQ(icons[3]->transform()->Find("Icon_ETC_BG_Effect_RT_5"), nullptr);
    EXPECT_EQ(popup->effectList.size(), 5u) << "one opening effect per icon and one glow";
}

// The diamond row is negative and must leave no icon, not even an empty one. The 0.7 s wait is
// longer than the reveal of what remains.
TEST_F(ShowRewardTest, CostsAreNotShown) {
    PopupShowReward* popup = Show({Reward(eItemType::IT_Dia, -20), Reward(eItemType::IT_Helmet_1, 5)});
    Seconds(0.7);
    const std::vector<Icon_ETC*> icons = Icons(popup);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->itemAttr->ItemType, eItemType::IT_Helmet_1);
    EXPECT_EQ(icons[0]->val->text(), "5");
}

// One icon keeps the popup busy for 0.028 + 0.5 s, about 32 frames. At 0.3 s both ways of closing
// are refused; after another 0.3 s the back key works, and the listener has then been told exactly
// once.
TEST_F(ShowRewardTest, BackKeyAndOkWaitForTheRevealThenTheLobbyContinues) {
    AutoPopupListener* listener = engine::GameObject::Create("Listener")->AddComponent<AutoPopupListener>();
    Show({Reward(eItemType::IT_Gold, 10)});
    Seconds(0.3);
    PressBack();
    ASSERT_TRUE(Driver::Tap("PopupShowReward/Board/OkBtn"));
    EXPECT_EQ(Popups().GetPopupStackCount(), 1) << "refused during the reveal and its last 0.5 s";
    Seconds(0.3);
    PressBack();
    EXPECT_EQ(Popups().GetPopupStackCount(), 0);
    EXPECT_EQ(listener->count, 1);
}

TEST_F(ShowRewardTest, ARevealAgainReplacesTheIconsAndReturnsTheEffects) {
    PopupShowReward* popup = Show({Reward(eItemType::IT_Gold, 10), Reward(eItemType::IT_Dia, 5)});
    Seconds(0.7);
    // Zero in the pool means both opening effects are still held by their icons, even though the
    // reveal is over.
    EXPECT_EQ(GameManager::Instance()->GetObjectCount("Icon_ETC_Open_Effect"), 0);
    popup->StartReawrdEffect();
    // The first icon is placed inside the call, with no frame run, so the count is already 1 and
    // not 0.
    EXPECT_EQ(Icons(popup).size(), 1u) << "old icons are detached at once";
    // Both opening effects went back to their pool; the new first icon took one of them again.
    EXPECT_EQ(GameManager::Instance()->GetObjectCount("Icon_ETC_Open_Effect"), 1);
    Seconds(0.7);
    EXPECT_EQ(Icons(popup).size(), 2u);
    EXPECT_EQ(GameManager::Instance()->GetObjectCount("Icon_ETC_Open_Effect"), 0);
    // After the second reveal the list must hold only live effects, each hanging directly under an
    // icon. The handle is asserted first because the next check goes through it.
    for (const auto& effect : popup->effectList) {
        ASSERT_TRUE(effect);
        EXPECT_NE(effect->transform()->parent()->gameObject()->GetComponent<Icon_ETC>(), nullptr);
    }
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct IconCase {
    const char* name;
    eItemType type;
    float count;
    const char* text;
};

// ShowRewardTest is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in testing::Test a second time.
class IconEtcTextTest : public ShowRewardTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(IconEtcTextTest, AmountText) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    auto* icon = GameManager::Instance()->MakeIcon<Icon_ETC>(parent, "Icon_ETC", false);
    ASSERT_NE(icon, nullptr);
    icon->Set(GetParam().type, GetParam().count);
    EXPECT_EQ(icon->val->text(), GetParam().text);
}

// Gold is cut to a whole number and never shortened at these sizes (12.9 gives "12", 2500 gives
// "2500"), while dollars and tin go through the short format (2500 gives "2.50k").
INSTANTIATE_TEST_SUITE_P(Cases, IconEtcTextTest,
                         ::testing::Values(IconCase{"GoldPlain", eItemType::IT_Gold, 2500.0f, "2500"},
                                           IconCase{"GoldTruncated", eItemType::IT_Gold, 12.9f, "12"},
                                           IconCase{"DollarsFormatted", eItemType::IT_Dollar, 2500.0f,
                                                    "2.50k"},
                                           IconCase{"TinFormatted", eItemType::IT_Tin, 1500.0f, "1.50k"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShowRewardTest, IconRibbonX2AndMissingRows) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    auto* icon = GameManager::Instance()->MakeIcon<Icon_ETC>(parent, "Icon_ETC", false);
    ASSERT_NE(icon, nullptr);
    icon->Set(eItemType::IT_Gold, 10.0f);
    icon->SetRibbon("");
    EXPECT_TRUE(icon->ribbonObj->activeSelf());
    EXPECT_EQ(icon->ribbonLb->text(), "Special");

    icon->OnSyncX2();
    EXPECT_FALSE(icon->x2Obj->activeSelf()) << "no save document, no boost";
    auto lobby = std::make_shared<EnterLobbyData>();
    // buyShopInfo starts out empty and has to be given a value before a purchase can be recorded
    // in it.
    lobby->buyShopInfo.emplace();
    lobby->buyShopInfo->OnUpdateBuyData(ShopType::NormalCashPackage, 1, eBuyType::BT_Infinity,
                                        DLL_Datatables::eActiveFunctionType::AFT_SpecialGoldx2);
    GameManager::Instance()->enterLobby = lobby;
    icon->OnSyncX2();
    EXPECT_TRUE(icon->x2Obj->activeSelf());
    // Set alone switches the mark off, so OnSyncX2 has to be called again after a Set for a
    // boosted icon to show it.
    icon->Set(eItemType::IT_Dia, 10.0f);
    EXPECT_FALSE(icon->x2Obj->activeSelf()) << "each Set redraws the icon";
    // The boost is still in the save here; the mark stays off because the icon now shows diamonds.
    icon->OnSyncX2();
    EXPECT_FALSE(icon->x2Obj->activeSelf()) << "only gold is boosted";

    // The capture must exist before the failing Set to catch its message. With no row for the
    // type, Set logs an error and keeps the previous itemAttr.
    engine::LogCapture log;
    icon->Set(eItemType::IT_Stamina, 3.0f);
    EXPECT_TRUE(log.Contains("IT_Stamina attr error"));
    EXPECT_EQ(icon->itemAttr->ItemType, eItemType::IT_Dia) << "left as it was";
}

// Uses AFT_Goldx2, where the icon test uses AFT_SpecialGoldx2: either purchase marks gold. The
// save is put in place before Show because the gold icon is created during that call.
TEST_F(ShowRewardTest, BoostedRevealMarksGold) {
    auto lobby = std::make_shared<EnterLobbyData>();
    lobby->buyShopInfo.emplace();
    lobby->buyShopInfo->OnUpdateBuyData(ShopType::NormalCashPackage, 1, eBuyType::BT_Infinity,
                                        DLL_Datatables::eActiveFunctionType::AFT_Goldx2);
    GameManager::Instance()->enterLobby = lobby;
    PopupShowReward* popup = Show({Reward(eItemType::IT_Gold, 10), Reward(eItemType::IT_Dia, 5)}, true);
    Seconds(0.7);
    const std::vector<Icon_ETC*> icons = Icons(popup);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_TRUE(icons[0]->x2Obj->activeSelf());
    EXPECT_FALSE(icons[1]->x2Obj->activeSelf());
    // The boost changes the mark only; the amount stays 10 and is not doubled to 20.
    EXPECT_EQ(icons[0]->val->text(), "10") << "the popup shows the values it was given";
}

}  // namespace
