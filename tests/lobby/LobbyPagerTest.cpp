// The lobby pager in the booted lobby: where it opens, what each move broadcasts, moves that are refused,
// interrupted or paused, swipes, and the tab bar's geometry.
#include "lobby/LobbyScrollObject.h"

#include <cmath>

#include "testkit/lobby/LobbyBootFixture.h"

namespace {

using lobbytest::CenterRecorder;
using Driver = engine::ui::Driver;

// Every test starts from a finished boot on the main page, and moves are then judged by the
// recorder's calls, the static CurUIState and the page's distance from the centre.
class LobbyPagerTest : public lobbytest::LobbyBootFixture {
  protected:
    void SetUp() override {
        LobbyBootFixture::SetUp();
        BootToLobby();
    }

    // The page is the tail of a tab's object name, such as "Shop" in Tab_Shop. The result of Find
    // is used without a check, so the tab must exist.
    engine::Vector3 TabPos(const char* page) const {
        return Driver::Find(std::string(kLobby) + "/Tab_" + page + "/Tab")->transform()->localPosition();
    }
    int TabWidth(const char* page) const {
        return Driver::Find(std::string(kLobby) + "/Tab_" + page + "/Tab/Button")
            ->GetComponent<engine::ui::Widget>()
            ->width();
    }
};

TEST_F(LobbyPagerTest, ANewSaveOpensOnTheMainPageWithTheBarAtItsPage) {
    EXPECT_EQ(LobbyScrollObject::CurUIState, LobbyUIState::Main);
    EXPECT_NEAR(OffCentre(LobbyUIState::Main), 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(Pager()->ScrollBarMaxValue, 1.0f);
    // The bar values fit five evenly spaced pages from 0 to 1: Main is third, so 2 / 4 = 0.5, and
    // Contents is last, so 4 / 4 = 1.
    EXPECT_FLOAT_EQ(Pager()->GetUIStateInfo(LobbyUIState::Main).ScrollBarValue, 0.5f);
    EXPECT_FLOAT_EQ(Pager()->GetUIStateInfo(LobbyUIState::Contents).ScrollBarValue, 1.0f);
    EXPECT_NEAR(Pager()->ScrollBar->value(), 0.5f, 1e-4f);
    EXPECT_TRUE(Driver::IsVisible(Path("mainDungeonBtn")));
}

// Four tabs of 180 and one of 360 add up to 1080 without gaps: Shop covers -540 to -360, Equip
// -360 to -180 and Main -180 to 180. The current tab is twice as wide and sits at 48 instead of
// 20.
TEST_F(LobbyPagerTest, TheTabBarOfTheMainPageFillsTheWidthAroundARaisedCurrentTab) {
    const struct {
        const char* page;
        float x, y;
        int width;
    } cases[] = {
        {"Shop", -450.0f, 20.0f, 180},   {"Equip", -270.0f, 20.0f, 180},   {"Main", 0.0f, 48.0f, 360},
        {"Ability", 270.0f, 20.0f, 180}, {"Contents", 450.0f, 20.0f, 180},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(TabPos(c.page).x, c.x, 1e-3f) << c.page;
        EXPECT_NEAR(TabPos(c.page).y, c.y, 1e-3f) << c.page;
        EXPECT_EQ(TabWidth(c.page), c.width) << c.page;
    }
    EXPECT_TRUE(Driver::Find(std::string(kLobby) + "/Tab_Main/Tab/Button/Select"));
    EXPECT_FALSE(Driver::Find(std::string(kLobby) + "/Tab_Shop/Tab/Button/Select"));
}

TEST_F(LobbyPagerTest, TheCurrentPagesButtonMovesNothingAndBroadcastsIsSameWithItsTab) {
    ASSERT_TRUE(Tapped(std::string(kLobby) + "/Tab_Main"));
    ASSERT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(recorder->calls[0].state, LobbyUIState::Main);
    EXPECT_TRUE(recorder->calls[0].isSame);
    EXPECT_EQ(recorder->calls[0].tab, 0);

    // The ability page's button asks for no section.
    ASSERT_TRUE(Tapped(std::string(kLobby) + "/Tab_Ability"));
    // The move must be over before the second tap, so that the tap falls on a page already
    // centred.
    Seconds(1.0);
    ASSERT_TRUE(Tapped(std::string(kLobby) + "/Tab_Ability"));
    ASSERT_EQ(recorder->calls.size(), 3u);
    EXPECT_FALSE(recorder->calls[1].isSame);
    EXPECT_EQ(recorder->calls[1].tab, -1);
    EXPECT_FALSE(recorder->calls[1].isImmediate);
    EXPECT_TRUE(recorder->calls[2].isSame);
    EXPECT_EQ(recorder->calls[2].state, LobbyUIState::Ability);
    EXPECT_EQ(recorder->calls[2].tab, -1);
    EXPECT_NEAR(OffCentre(LobbyUIState::Ability), 0.0f, 0.01f);
    EXPECT_EQ(LobbyScrollObject::CurUIState, LobbyUIState::Ability);
}

TEST_F(LobbyPagerTest, AMoveToAnInactivePageOrWithOnePageLeftIsRefusedSilently) {
    engine::GameObject* shop = Pager()->GetUIStateInfo(LobbyUIState::Shop).UIObject.Get();
    shop->SetActive(false);
    // The refusal is tried with an animated move here and with an immediate one below, and neither
    // may reach the recorder.
    Pager()->OnMove(LobbyUIState::Shop, 0, false);
    Seconds(1.0);
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_EQ(LobbyScrollObject::CurUIState, LobbyUIState::Main);

    // Only the target left in the grid.
    shop->SetActive(true);
    for (LobbyUIState other :
         {LobbyUIState::Equip, LobbyUIState::Main, LobbyUIState::Ability, LobbyUIState::Contents})
        Pager()->GetUIStateInfo(other).UIObject->SetActive(false);
    Pager()->OnMove(LobbyUIState::Shop, 0, true);
    Seconds(1.0);
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_EQ(LobbyScrollObject::CurUIState, LobbyUIState::Main);
}

TEST_F(LobbyPagerTest, AMoveDuringAMoveEndsExactlyOnTheNewPage) {
    Pager()->OnMove(LobbyUIState::Shop, 0, false);
    Frames(10);
    const float midway = OffCentre(LobbyUIState::Main);
    // Being off centre shows that the first move is still under way, so the next OnMove really
    // interrupts it.
    EXPECT_GT(std::fabs(midway), 1.0f);
    EXPECT_LT(std::fabs(midway), 2160.0f);
    Pager()->OnMove(LobbyUIState::Contents, 0, false);
    Seconds(1.0);
    EXPECT_NEAR(OffCentre(LobbyUIState::Contents), 0.0f, 0.01f);
    EXPECT_EQ(LobbyScrollObject::CurUIState, LobbyUIState::Contents);
    // The interrupted move has broadcast as well: one call for Shop and one for Contents.
    ASSERT_EQ(recorder->calls.size(), 2u);
    EXPECT_EQ(recorder->calls[1].state, LobbyUIState::Contents);
    // The bar glides to the page's value.
    EXPECT_NEAR(Pager()->ScrollBar->value(), 1.0f, 1e-2f);
}

TEST_F(LobbyPagerTest, AtTimeScaleZeroAnAnimatedMoveHoldsAndThenFinishes) {
    Pager()->OnMove(LobbyUIState::Equip, 0, false);
    Frames(5);
    const float held = OffCentre(LobbyUIState::Equip);
    // Stopping scaled time freezes the page where it was after five frames, and two more seconds
    // of running must not shift it.
    engine::Time::SetTimeScale(0.0f);
    Seconds(2.0);
    EXPECT_FLOAT_EQ(OffCentre(LobbyUIState::Equip), held);
    // Time has to run again before the wait, or the move would never finish; it also leaves the
    // normal scale behind for later tests.
    engine::Time::SetTimeScale(1.0f);
    Seconds(1.0);
    EXPECT_NEAR(OffCentre(LobbyUIState::Equip), 0.0f, 0.01f);
}

TEST_F(LobbyPagerTest, ASwipeBroadcastsOnlyWhenItCentresAnotherPage) {
    const std::string pager = std::string(kLobby) + "/DragArea";
    // A short drag springs back to the current page.
    ASSERT_TRUE(Dragged(pager, engine::Vector2(-150.0f, 0.0f)));
    Seconds(1.0);
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_EQ(LobbyScrollObject::CurUIState, LobbyUIState::Main);
    EXPECT_NEAR(OffCentre(LobbyUIState::Main), 0.0f, 0.5f);

    // Dragging to the left brings in the page on the right, so from Main a drag of -700 lands on
    // Ability, while -150 was too short to leave.
    ASSERT_TRUE(Dragged(pager, engine::Vector2(-700.0f, 0.0f)));
    // The broadcast is checked right after the drag, before the page is given time to settle; the
    // position and CurUIState are checked after the wait.
    ASSERT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(recorder->calls[0].state, LobbyUIState::Ability);
    EXPECT_FALSE(recorder->calls[0].isSame);
    // A swipe names no section, so the tab is -1, as with the Ability button.
    EXPECT_EQ(recorder->calls[0].tab, -1);
    Seconds(2.0);
    EXPECT_EQ(LobbyScrollObject::CurUIState, LobbyUIState::Ability);
    EXPECT_NEAR(OffCentre(LobbyUIState::Ability), 0.0f, 0.5f);
    EXPECT_FALSE(Pager()->IsScrollDrag);
    EXPECT_NEAR(TabPos("Ability").y, 48.0f, 1e-3f);
}

}  // namespace
