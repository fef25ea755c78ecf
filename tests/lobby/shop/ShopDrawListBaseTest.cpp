// Equipment draws on the shipped draw tables: levels reached inside a batch, refusals that charge
// nothing, the row's paid and ad draws, and the mission count only the shop's own draw adds.
#include "lobby/shop/ShopDrawListBase.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "data/save/EnterLobbyData.h"
#include "data/tables/queries/Draw_DataTableQueries.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Debug.h"
#include "framework/popups/PopupManager.h"
#include "framework/sound/SoundPlay.h"
#include "lobby/popups/PopupDrawReward.h"
#include "lobby/popups/PopupDrawRewardAD.h"
#include "lobby/popups/PopupEquipmentDrawShowAD.h"
#include "testkit/lobby/ShopFixture.h"

namespace {

using namespace DLL_Datatables;
using Cost = ShopDrawListBase::cDrawCostInfo;

// Path inside the shop page, as TapPage takes it, with a button's own suffix appended. The popup
// paths given to Driver::Tap start at the popup's name instead.
constexpr const char* kRow = "verticalScrollView/drawShopTable/ShopDrawList_Equipment";

// The helpers work on the shared table instance and the live save document, so a test has to make
// its edits before the draw that should see them. Some tests call BuyDraw directly, others tap the
// page or a popup, and both kinds read the results back through these helpers.
class ShopDrawListBaseTest : public lobbytest::ShopFixture {
  protected:
    // Builds the cost by hand so BuyDraw can run without a page: Paid(10, 450) is ten equipment
    // items for 450 diamonds.
    static Cost Paid(int32_t count, int32_t price) {
        Cost c;
        c.DrawType = eDrawType::DT_Equipment;
        c.DrawCount = count;
        c.NeedItemType = eItemType::IT_Dia;
        c.ItemValue = price;
        return c;
    }
    // Leaves weight only on the rarity group of `rarity` at that level.
    static void OnlyRarityAt(int32_t lv, eRarityType rarity) {
        // Iterates by reference because the weights are changed in the shared table itself. A
        // group's index is 21000 plus the rarity's value, so RT_6 is 21006. Rows of other levels
        // and draw types keep their weights, hence one call per level.
        for (auto& g : TableManager::Instance()->Draw_DataTable.Draw_GroupRate)
            if (g.DrawType == eDrawType::DT_Equipment && g.DrawLv == lv)
                g.DrawGroupRate = g.RandomFixRewardIDX == 21000 + static_cast<int32_t>(rarity) ? 1.0f : 0.0f;
    }
    // A draw result carries an item type and no rarity, so the rarity is looked up in the
    // attribute table. An item without a row there gives RT_None, which fails the comparison with
    // an expected rarity.
    static eRarityType RarityOf(eItemType item) {
        for (const auto& row : Tables().Equipment_DataTable.Equipment_Attribute)
            if (row.EquipmentType == item) return row.RarityType;
        return eRarityType::RT_None;
    }
    // Draws needed at `lv` to reach the next level. Gives 0 when the level has no row.
    static int32_t NeedAt(int32_t lv) {
        for (const auto& row : Tables().Draw_DataTable.Draw_Lv)
            if (row.DrawType == eDrawType::DT_Equipment && row.DrawLv == lv) return row.DrawCount;
        return 0;
    }
    static void SetShowCount(int32_t count) {
        Doc().adInfo->dicAdsChecker[eAdsType::ADT_EquipmentDraw].showCnt = count;
    }
    static int64_t Summons() { return Doc().mission->GetRecordCount(eUserActionType::UAT_EquipmentSummon); }
};

// With experience one short of level 2, the first of ten draws uses the level 1 weights and
// completes the level, and the other nine use the level 2 weights. Giving each level a single
// possible rarity makes the switch visible without depending on the random values.
TEST_F(ShopDrawListBaseTest, ALevelUpInsideABatchAppliesToTheRestOfIt) {
    OnlyRarityAt(1, eRarityType::RT_1);
    OnlyRarityAt(2, eRarityType::RT_6);
    EquipLevel().lv = 1;
    EquipLevel().exp = NeedAt(1) - 1;
    SetDia(1000);

    const auto list = ShopDrawListBase::BuyDraw(Paid(10, 450));
    ASSERT_TRUE(list);
    // Ten items plus the cost, which comes first as a negative diamond entry.
    ASSERT_EQ(list->size(), 11u);
    EXPECT_EQ((*list)[0].ItemType, eItemType::IT_Dia);
    EXPECT_EQ((*list)[0].ItemValue, -450.0f);
    EXPECT_EQ(RarityOf((*list)[1].ItemType), eRarityType::RT_1);
    // Starts at 2 because entry 0 is the cost and entry 1 is the draw made at level 1.
    for (size_t k = 2; k < list->size(); ++k)
        EXPECT_EQ(RarityOf((*list)[k].ItemType), eRarityType::RT_6) << k;
    EXPECT_EQ(Dia(), 550);
    EXPECT_EQ(EquipLevel().lv, 2);
    // Ten draws less the one that completed level 1 leave nine counted towards level 3.
    EXPECT_EQ(EquipLevel().exp, 9);
}

TEST_F(ShopDrawListBaseTest, ALevelWithoutWeightRefusesTheWholeBatchBeforeAnythingIsCharged) {
    // Clears level 2 for every draw type, so no group can be chosen there.
    for (auto& g : TableManager::Instance()->Draw_DataTable.Draw_GroupRate)
        if (g.DrawLv == 2) g.DrawGroupRate = 0.0f;
    EquipLevel().lv = 1;
    // Three short of level 2: the first three draws succeed and the fourth finds no group. The
    // refusal therefore comes in the middle of the batch, where charging or levelling draw by draw
    // would leave a trace.
    EquipLevel().exp = NeedAt(1) - 3;
    SetDia(1000);
    // Taken after the setup, so the later comparison covers only what BuyDraw itself stores.
    const std::string before = Stored();

    // Has to exist before the call, since it is what collects the refusal line.
    engine::LogCapture logs;
    EXPECT_FALSE(ShopDrawListBase::BuyDraw(Paid(10, 450)));
    EXPECT_EQ(Dia(), 1000);
    EXPECT_EQ(EquipLevel().lv, 1);
    EXPECT_EQ(EquipLevel().exp, NeedAt(1) - 3);
    EXPECT_EQ(Stored(), before);
    // The message names level 2 although the player is still at level 1: it reports the level the
    // batch had reached when it failed.
    EXPECT_TRUE(std::any_of(logs.Entries().begin(), logs.Entries().end(), [](const engine::LogEntry& e) {
        return e.text == "draw refused: DT_Equipment level 2 has no rarity group to draw";
    }));
}

TEST_F(ShopDrawListBaseTest, ADrawEqualToTheWeightSumStillTakesARow) {
    // The last row of positive weight at level 1 is RT_6; a draw of exactly the sum lands there.
    float total = 0.0f;
    // The sum is used as the draw value itself, which is the upper end of the range and takes
    // chance out of the test.
    for (const auto& g : Tables().Draw_DataTable.Draw_GroupRate)
        if (g.DrawType == eDrawType::DT_Equipment && g.DrawLv == 1) total += g.DrawGroupRate;
    const auto group = ChooseRandomDrawGroup(Tables().Draw_DataTable, eDrawType::DT_Equipment, 1, total);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->RandomFixRewardIDX, 21006);
}

TEST_F(ShopDrawListBaseTest, TheShopsTenItemDrawCountsSummonsAndADrawRepeatedFromTheRevealDoesNot) {
    ASSERT_TRUE(OpenShopPage());
    SetDia(1000);
    // Read before the tap so that only the difference is checked, whatever the record starts at.
    const int64_t summons = Summons();
    // The second button sells ten items for 450 diamonds: 1000 becomes 550.
    ASSERT_TRUE(TapPage(std::string(kRow) + "/buyBtnGrid/buyObjs[1]").ok());
    EXPECT_EQ(Dia(), 550);
    EXPECT_EQ(Summons(), summons + 10);
    auto* reveal = Popups().Get<PopupDrawReward>(ePopupType::DrawReward);
    ASSERT_TRUE(reveal);
    // The popup refuses to buy while its reveal is playing, so the repeat tap has to wait for the
    // end.
    ASSERT_TRUE(H().RunUntil([&] { return !reveal->isPlayAni; }, 600));

    // The repeat costs another 450, leaving 100, yet the mission record stays at ten more than the
    // start instead of twenty.
    ASSERT_TRUE(engine::ui::Driver::Tap("PopupDrawReward/Board/btnGrid/buyObjs[1]").ok());
    EXPECT_EQ(Dia(), 100);
    EXPECT_EQ(Summons(), summons + 10);
}

TEST_F(ShopDrawListBaseTest, AutomaticDrawingStopsAtTheFirstDrawItCannotPay) {
    // Enough for exactly two draws, with 100 left over that cannot pay a third.
    SetDia(2 * 450 + 100);
    auto* reveal =
        Popups().MakePopup<PopupDrawReward>(ePopupType::DrawReward, false, true, ::PopupState::None);
    ASSERT_TRUE(reveal);
    // An empty reward list opens the popup without a purchase, so the diamonds are still untouched
    // when automatic drawing begins.
    reveal->InitDrawEquipItemReward(Tables().Draw_DataTable.Draw_Attribute[0], {});
    ASSERT_TRUE(H().RunUntil([&] { return !reveal->isPlayAni; }, 600));

    ASSERT_TRUE(engine::ui::Driver::Tap("PopupDrawReward/Board/btnGrid/autoObj").ok());
    EXPECT_TRUE(reveal->isAutoDraw);
    // The first automatic draw is paid on the tap itself: 1000 - 450 = 550.
    EXPECT_EQ(Dia(), 550);
    // The second draw takes 550 to 100. The third cannot be paid, which ends automatic drawing and
    // opens the Common popup checked below.
    ASSERT_TRUE(H().RunUntil([&] { return !reveal->isAutoDraw; }, 2000));
    EXPECT_EQ(Dia(), 100);
    EXPECT_FALSE(reveal->isPlayAni);
    EXPECT_TRUE(Popups().IsContain(ePopupType::Common));
    // Stopping also has to restore the button: the automatic label goes and the draw name returns.
    EXPECT_FALSE(reveal->autoCenterLb->gameObject()->activeSelf());
    EXPECT_TRUE(reveal->autoObj.drawName->gameObject()->activeSelf());
}

TEST_F(ShopDrawListBaseTest, BuyAndCloseWaitForTheReveal) {
    SetDia(1000);
    auto* reveal =
        Popups().MakePopup<PopupDrawReward>(ePopupType::DrawReward, false, true, ::PopupState::None);
    ASSERT_TRUE(reveal);
    // Several items keep the reveal running past the single frame stepped below, so both the close
    // and the tap arrive in the middle of it.
    std::vector<cRandomFixReward> items(5);
    for (auto& item : items) {
        item.ItemType = eItemType::IT_Weapon_1;
        item.ItemValue = 1;
    }
    reveal->InitDrawEquipItemReward(Tables().Draw_DataTable.Draw_Attribute[0], items);
    Frame();
    reveal->ClosePopup();
    EXPECT_EQ(Notice(), "Please wait until the items are revealed.");
    EXPECT_TRUE(Popups().IsContain(ePopupType::DrawReward));
    // Clears the first notice, so the text read after the tap can only come from the tap.
    CloseNotices();
    // The tap itself succeeds because the button stays tappable; the refusal shows in the notice
    // and the unchanged diamonds.
    ASSERT_TRUE(engine::ui::Driver::Tap("PopupDrawReward/Board/btnGrid/buyObjs[0]").ok());
    EXPECT_EQ(Dia(), 1000);
    EXPECT_EQ(Notice(), "Please wait until the items are revealed.");
}

TEST_F(ShopDrawListBaseTest, SevenItemsPlayTheThirdItemSoundOnTheThirdAndSixth) {
    auto* reveal =
        Popups().MakePopup<PopupDrawRewardAD>(ePopupType::DrawRewardAD, false, true, ::PopupState::None);
    ASSERT_TRUE(reveal);
    // Entry 0 is the cost and gets no cell, so seven items are revealed and the sound positions
    // count from entry 1.
    std::vector<cRandomFixReward> items(8);
    items[0].ItemType = eItemType::IT_Dia;
    items[0].ItemValue = -50;
    for (size_t k = 1; k < items.size(); ++k) {
        items[k].ItemType = eItemType::IT_Armor_1;
        items[k].ItemValue = 1;
    }
    // A channel started in this frame has advanced by one frame's step at the end of it.
    std::vector<std::string> played;
    // Registered before InitReward so that the first item's sound is not missed.
    H().OnPhase(engine::FramePhase::EndOfFrame, [&] {
        for (const SoundResource& r : SoundPlay::instance()->PlayResources) {
            const engine::AudioSource* source = r._SoundSource.Get();
            // A channel that started earlier is already past one frame's step of 1/60 s, so each
            // start is recorded once. The small margin absorbs float rounding.
            if (r._SoundName.rfind("SpawnSound", 0) == 0 && source && source->isPlaying() &&
                source->time() <= 1.0f / 60.0f + 1e-5f)
                played.push_back(r._SoundName);
        }
    });
    reveal->InitReward(items);
    ASSERT_TRUE(H().RunUntil([&] { return !reveal->isPlayAni; }, 600));
    EXPECT_EQ(reveal->itemGrid->transform()->childCount(), 7);
    const std::vector<std::string> expected = {"SpawnSound01", "SpawnSound01", "SpawnSound03", "SpawnSound01",
                                               "SpawnSound01", "SpawnSound03", "SpawnSound01"};
    EXPECT_EQ(played, expected);
}

TEST_F(ShopDrawListBaseTest, BelowTheLastAdStepTheAdButtonOpensTheInformationPopupThatDrawsTheCurrentStep) {
    ASSERT_TRUE(OpenShopPage());
    // Seven ads watched falls in the step that gives two items, with the three-item step still
    // ahead.
    SetShowCount(7);
    ASSERT_TRUE(TapPage(std::string(kRow) + "/buyBtnGrid/adBuy").ok());
    auto* info = Popups().Get<PopupEquipmentDrawShowAD>(ePopupType::EquipmentDrawShowAD);
    ASSERT_TRUE(info);
    Frame();
    EXPECT_EQ(info->drawExplain->text(),
              "Each ad draw now gives 2 items. Keep watching to reach 3 items per ad!");
    ASSERT_TRUE(info->adBuy.buyData);
    EXPECT_EQ(info->adBuy.buyData->DrawCount, 2);

    // Reports a finished ad without playing one; the open information popup then makes the draw.
    GM().Notify_OnSuccessShowAD(eAdsType::ADT_EquipmentDraw);
    auto* reveal = Popups().Get<PopupDrawRewardAD>(ePopupType::DrawRewardAD);
    ASSERT_TRUE(reveal);
    ASSERT_TRUE(H().RunUntil([&] { return !reveal->isPlayAni; }, 600));
    EXPECT_EQ(reveal->itemGrid->transform()->childCount(), 2);
    EXPECT_EQ(Doc().GetADShowCount(eAdsType::ADT_EquipmentDraw), 8);
}

TEST_F(ShopDrawListBaseTest, FromTheLastAdStepTheAdButtonPlaysTheAdAtOnce) {
    ShopInfo* page = OpenShopPage();
    ASSERT_TRUE(page);
    // Ten ads watched reaches the last step, which gives three items.
    SetShowCount(10);
    // The page was opened before the count changed, so the row has to look at the ad state again
    // before the tap.
    page->drawList->CheckAdBtn();
    ASSERT_TRUE(TapPage(std::string(kRow) + "/buyBtnGrid/adBuy").ok());
    EXPECT_FALSE(Popups().IsContain(ePopupType::EquipmentDrawShowAD));
    ASSERT_TRUE(page->drawList->adBuy.buyData);
    EXPECT_EQ(page->drawList->adBuy.buyData->DrawCount, 3);
}

}  // namespace
