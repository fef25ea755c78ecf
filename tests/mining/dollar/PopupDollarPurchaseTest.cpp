// The dollar purchase: the first amount is the shortfall in whole diamonds, the arrows step through
// multiples of 500 diamonds and show only what the diamonds held allow, and buying pays and credits.
#include "mining/dollar/PopupDollarPurchase.h"

#include "framework/popups/PopupShowReward.h"
#include "testkit/mining/BaseScreenFixture.h"

namespace {

using namespace DLL_Datatables;
using engine::ui::Driver;

// The tests open the purchase popup with a shortfall in dollars and a number of diamonds held,
// then step with the arrows or buy. One diamond buys 1000 dollars, and the opening amount is the
// fewest whole diamonds that cover the shortfall. Stepping changes needDia and takeDollar
// together, and the purchase uses the amount currently shown. The last test reaches the popup
// through the general cost check instead of opening it itself.
class PopupDollarPurchaseTest : public minetest::BaseScreenFixture {
  protected:
    PopupDollarPurchase* Open(int64_t shortfall, int64_t dia) {
        // The diamonds are set before InitPurchase, because they decide which arrows show on
        // opening.
        SetDia(dia);
        auto* popup = Popups().MakePopup<PopupDollarPurchase>(ePopupType::DollarPurchase, false, true,
                                                              ::PopupState::None);
        if (popup) popup->InitPurchase(shortfall);
        return popup;
    }
    static bool Shown(const engine::Ref<engine::ui::EventTrigger>& arrow) {
        return arrow->gameObject()->activeSelf();
    }
};

TEST_F(PopupDollarPurchaseTest, TheArrowsRunThroughMultiplesOfFiveHundredAndBackToTheFirstAmount) {
    PopupDollarPurchase* popup = Open(1234, 5000);
    ASSERT_TRUE(popup);
    struct Step {
        int dir;  // 0 the opening, +1 increase, -1 decrease
        int64_t dia, dollars;
        bool left, right;
    };
    // A shortfall of 1234 rounds up to 2 diamonds. The first increase goes to 500 and not to 502,
    // and the decrease from 500 returns to 2 and not to 0.
    const Step steps[] = {{0, 2, 2000, false, true},
                          {+1, 500, 500000, true, true},
                          {+1, 1000, 1000000, true, true},
                          {-1, 500, 500000, true, true},
                          {-1, 2, 2000, false, true}};
    for (const Step& s : steps) {
        // The handlers return whether the step was taken; the opening row has direction 0 and
        // calls neither.
        if (s.dir > 0) {
            EXPECT_TRUE(popup->OnClickRight());
        }
        if (s.dir < 0) {
            EXPECT_TRUE(popup->OnClickLeft());
        }
        EXPECT_EQ(popup->needDia, s.dia);
        EXPECT_EQ(popup->takeDollar, s.dollars);
        EXPECT_EQ(Shown(popup->left), s.left) << s.dia;
        EXPECT_EQ(Shown(popup->right), s.right) << s.dia;
    }
    // The first amount is kept as the lower end throughout the stepping.
    EXPECT_EQ(popup->minimumDia, 2);
    EXPECT_EQ(popup->cost->text(), "2");
}

TEST_F(PopupDollarPurchaseTest, AnExactThousandsShortfallIsNotRoundedUp) {
    PopupDollarPurchase* popup = Open(3000, 100);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->needDia, 3);
    EXPECT_EQ(popup->takeDollar, 3000);
}

TEST_F(PopupDollarPurchaseTest, TheArrowsFollowTheDiamondsHeld) {
    // 503 are not held, so the increase hides although 500 would be affordable.
    PopupDollarPurchase* popup = Open(2500, 501);
    ASSERT_TRUE(popup);
    // The opening amount is 3. The arrow's visibility is judged by 3 + 500 = 503 against 501 held,
    // while the step itself lands on 500.
    EXPECT_FALSE(Shown(popup->right));
    EXPECT_TRUE(popup->OnClickRight()) << "the step itself is affordable";
    EXPECT_EQ(popup->needDia, 500);
    PopupDollarPurchase* poor = Open(5000, 4);
    ASSERT_TRUE(poor);
    // The opening amount of 5 is already the lowest, which hides the decrease; 4 diamonds cannot
    // pay for 500 either, so the refused step leaves 5 in place.
    EXPECT_FALSE(Shown(poor->left));
    EXPECT_FALSE(Shown(poor->right));
    EXPECT_FALSE(poor->OnClickRight());
    EXPECT_EQ(poor->needDia, 5);
}

TEST_F(PopupDollarPurchaseTest, BuyingPaysTheDiamondsAndShowsTheDollars) {
    SetDollars(100);
    PopupDollarPurchase* popup = Open(1234, 10);
    ASSERT_TRUE(popup);
    popup->OnClickPurchase();
    EXPECT_EQ(GM().GetHaveCount(eItemType::IT_Dia), 8);
    // The full 2000 for two diamonds are credited, not just the shortfall of 1234: 100 + 2000 =
    // 2100.
    EXPECT_EQ(Dollars(), 2100);
    EXPECT_TRUE(Popups().Get<PopupShowReward>(ePopupType::ShowReward));
    EXPECT_FALSE(Popups().Get<PopupDollarPurchase>(ePopupType::DollarPurchase));
}

TEST_F(PopupDollarPurchaseTest, WithoutTheDiamondsBuyingChangesNothing) {
    SetDollars(100);
    PopupDollarPurchase* popup = Open(5000, 4);
    ASSERT_TRUE(popup);
    // Five diamonds are needed and four held, so neither balance may move.
    popup->OnClickPurchase();
    EXPECT_EQ(GM().GetHaveCount(eItemType::IT_Dia), 4);
    EXPECT_EQ(Dollars(), 100);
}

TEST_F(PopupDollarPurchaseTest, ADollarShortfallOpensThePurchaseWithTheMissingAmount) {
    SetDollars(766);
    // The missing amount is 2000 - 766 = 1234, which the popup rounds up to 2 diamonds. The check
    // itself still returns false, so the caller does not go on with its purchase.
    EXPECT_FALSE(GM().CheckEnoughCost(eItemType::IT_Dollar, 2000, true));
    auto* popup = Popups().Get<PopupDollarPurchase>(ePopupType::DollarPurchase);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->needDia, 2);
    EXPECT_EQ(popup->takeDollar, 2000);
}

}  // namespace
