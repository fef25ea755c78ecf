// The draw-chance popup on the shipped equipment draw: it opens on the player's level, lists that
// level's rarity rates and stops at the lowest and highest level with a notice.
#include "lobby/popups/PopupDrawChance.h"

#include <gtest/gtest.h>

#include "framework/popups/PopupManager.h"
#include "lobby/shop/DrawChanceList.h"
#include "testkit/lobby/ShopFixture.h"

namespace {

using namespace DLL_Datatables;

// Drives the popup through its click handlers and reads back the level it caches, its label and
// the rows in its grid.
class PopupDrawChanceTest : public lobbytest::ShopFixture {
  protected:
    // A frame runs after the popup is filled, so callers can read the rows at once. The result is
    // null when the popup cannot be made.
    PopupDrawChance* Open(eDrawType type) {
        auto* popup =
            Popups().MakePopup<PopupDrawChance>(ePopupType::DrawChance, false, true, ::PopupState::None);
        if (popup) popup->InitChance(type);
        Frame();
        return popup;
    }
    // Returns the rate texts in grid order. Each child of the grid must carry a DrawChanceList,
    // since the component is used without a null check.
    static std::vector<std::string> Rates(PopupDrawChance* popup) {
        std::vector<std::string> out;
        for (engine::Transform* child : popup->grid->transform()->children())
            out.push_back(child->gameObject()->GetComponent<DrawChanceList>()->value->text());
        return out;
    }
};

TEST_F(PopupDrawChanceTest, StepsThroughTheLevelsAndStopsAtBothEnds) {
    PopupDrawChance* popup = Open(eDrawType::DT_Equipment);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->cacheLv, 1);
    EXPECT_EQ(popup->lv->text(), "Draw Lv.1");
    // One rate per rarity, and the six add up to 100%: 60 + 25 + 10 + 3 + 1 + 1.
    const std::vector<std::string> first = {"60.0%", "25.0%", "10.0%", "3.0%", "1.0%", "1.0%"};
    EXPECT_EQ(Rates(popup), first);

    popup->OnClickLeft();
    EXPECT_EQ(popup->cacheLv, 1);
    EXPECT_EQ(Notice(), "This is the lowest level.");
    // Clears the notice of the lower end, so the one read at the end of the test belongs to the
    // upper end.
    CloseNotices();

    popup->OnClickRight();
    Frame();
    EXPECT_EQ(popup->cacheLv, 2);
    EXPECT_EQ(Rates(popup).front(), "56.7%");
    // The popup is at level 2 here, and eight more steps reach 10 exactly. The click after this
    // loop is therefore the first one that is refused.
    for (int k = 0; k < 8; ++k) popup->OnClickRight();
    Frame();
    EXPECT_EQ(popup->cacheLv, 10);
    EXPECT_EQ(Rates(popup).back(), "8.0%");
    popup->OnClickRight();
    EXPECT_EQ(popup->cacheLv, 10);
    EXPECT_EQ(Notice(), "This is the highest level.");
}

TEST_F(PopupDrawChanceTest, OpensOnThePlayersLevelAndLabelsACostumeDrawApart) {
    // The level must be set before the popup opens, because opening is when it picks the level to
    // show.
    EquipLevel().lv = 4;
    PopupDrawChance* popup = Open(eDrawType::DT_Equipment);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->cacheLv, 4);
    EXPECT_EQ(Rates(popup).size(), 6u);
    // The second popup has the same type, so the first is closed before it is opened.
    popup->ClosePopup();

    PopupDrawChance* costume = Open(eDrawType::DT_Costume);
    ASSERT_TRUE(costume);
    // A costume draw has its own label, shows level 0 and lists no rates, whatever the equipment
    // level is.
    EXPECT_EQ(costume->lv->text(), "Costume Draw Lv.0");
    EXPECT_TRUE(Rates(costume).empty());
}

}  // namespace
