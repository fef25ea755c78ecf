// The space pass popup: the two ladders' marks, taking free and paid rewards with their refusals, the
// time-box slot check, buying through the grant's broadcast, and restarting the mission ladder.
#include "lobby/pass/PopupSpacePass.h"

#include <string>

#include <gtest/gtest.h>

#include "lobby/pass/SpaceChapterPassList.h"
#include "lobby/pass/SpaceMissionPassList.h"
#include "services/NuvIAP.h"
#include "testkit/lobby/PassDungeonFixture.h"

namespace {

using namespace DLL_Datatables;
using engine::ui::Driver;

// Builds a pass state in the document, opens the popup on it, and then taps rewards, grants a
// purchase or restarts the mission ladder. Results are read from the visible marks, the pass
// entries, the currency and the saved text. Steps are numbered from 1 in the data but from 0 in
// the widget paths, and the path helpers convert between the two. State changed while the popup is
// open shows up only through a broadcast, so record first and notify second.
constexpr auto kChapter = eSpacePassType::SPT_ChapterPass;
constexpr auto kMission = eSpacePassType::SPT_MissionPass;
constexpr const char* kChapterRows = "PopupSpacePass/Board/chapterPage/chapterPassScroll/chapterPassGrid/";
constexpr const char* kMissionRows = "PopupSpacePass/Board/missionPage/missionPassScroll/missionPassGrid/";

// Counts the take broadcasts.
class PassListener : public GameNotification {
  public:
    int syncs = 0;
    // Starts at a value that no ladder uses, so a broadcast that never came cannot look like one
    // for the chapter pass.
    eSpacePassType lastType = eSpacePassType::SPT_None;
    int32_t lastStep = 0;
    void OnSyncPass(eSpacePassType sPT, int32_t stepIdx) override {
        ++syncs;
        lastType = sPT;
        lastStep = stepIdx;
    }
};

class PopupSpacePassTest : public lobbytest::PassDungeonFixture {
  protected:
    // Creates the popup, fills it and runs two frames before anything is read. On failure it marks
    // the test failed and returns null, so callers assert the result before using it.
    PopupSpacePass* Open() {
        auto* popup =
            Popups().MakePopup<PopupSpacePass>(ePopupType::SpacePass, false, true, ::PopupState::None);
        EXPECT_TRUE(popup);
        if (popup) popup->InitPass();
        Frames(2);
        return popup;
    }
    // Finds the popup already open, for tests that did not keep the pointer from Open.
    static PopupSpacePass* Popup() { return Popups().Get<PopupSpacePass>(ePopupType::SpacePass); }
    // Step k (1-based) of a ladder, with the rest of the path.
    static std::string ChapterRow(int step, const std::string& rest) {
        // Step 3 becomes item [2]. An empty rest leaves a path ending in a slash, ready for
        // PaidIcon to extend.
        return std::string(kChapterRows) + "SpaceChapterPassList[" + std::to_string(step - 1) + "]/" + rest;
    }
    static std::string MissionRow(int step, const std::string& rest) {
        return std::string(kMissionRows) + "SpaceMissionPassList[" + std::to_string(step - 1) + "]/" + rest;
    }
    // A paid reward can hold several items, so its icons carry an index, unlike the single icon of
    // the free side. The row must already end in a slash.
    static std::string PaidIcon(const std::string& row, int k, const std::string& mark) {
        return row + "paidTakeBtn/PassRewardIcon[" + std::to_string(k) + "]/" + mark;
    }
    void ShowMissionTab() {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(Driver::Tap("PopupSpacePass/Board/missionTab"));
        Frame();
    }
    // The package grant's record and broadcast for the pass row.
    static void Grant(eSpacePassType type) {
        const cPass_Shop* row = PopupSpacePass::FirstShopRow(type);
        ASSERT_TRUE(row);
        // The purchase is recorded before the broadcast, because the open popup redraws on the
        // broadcast and would otherwise still see the pass as not bought.
        NuvIAP::Instance()->OnUpdatePassCashPackage(row->IapIdx);
        GM().Notify_OnSyncShop(row->IapIdx);
    }
    static const SpacePassData& Entry(eSpacePassType type, int32_t step) {
        const auto& list = type == kChapter ? *Doc().passInfo->chapterPass : *Doc().passInfo->missionPass;
        for (const auto& d : list)
            if (d.step == step) return d;
        // Static, so the reference handed back for an unknown step stays valid after the call.
        static const SpacePassData none;
        return none;
    }
    // Closes old notices and reward popups first, so nothing covers the button and a notice read
    // afterwards belongs to this tap. The last frame lets the result settle.
    void Take(const std::string& button) {
        CloseNotices();
        CloseRewards();
        Frame();
        const engine::ui::TapResult tap = Driver::Tap(button);
        ASSERT_TRUE(tap) << tap.message;
        Frame();
    }
};

TEST_F(PopupSpacePassTest, AReachedFreeRewardShowsNewAndTakingItMarksItTakenAndBroadcasts) {
    ClearChapters(3);
    // The listener is only added as a component; nothing else is needed here for it to receive the
    // broadcast.
    auto* listener = engine::GameObject::Create("Listener")->AddComponent<PassListener>();
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Visible(ChapterRow(3, "freeTakeBtn/PassRewardIcon/newObj")));
    // Three cleared chapters reach steps 1 to 3, so step 4 is the first locked one.
    EXPECT_FALSE(Visible(ChapterRow(4, "freeTakeBtn/PassRewardIcon/newObj")));
    EXPECT_TRUE(Visible(ChapterRow(4, "lockObj")));
    EXPECT_TRUE(Visible("PopupSpacePass/Board/chapterTab/newMark"));
    const int64_t gold = Gold();
    Take(ChapterRow(3, "freeTakeBtn"));
    EXPECT_TRUE(Entry(kChapter, 3).isFreeTake);
    EXPECT_FALSE(Visible(ChapterRow(3, "freeTakeBtn/PassRewardIcon/newObj")));
    EXPECT_TRUE(Visible(ChapterRow(3, "freeTakeBtn/PassRewardIcon/finishObj")));
    // One take sends one broadcast, carrying the ladder and the step.
    EXPECT_EQ(listener->syncs, 1);
    EXPECT_EQ(listener->lastType, kChapter);
    EXPECT_EQ(listener->lastStep, 3);
    EXPECT_EQ(Gold(), gold + 3000);
    EXPECT_TRUE(Popups().IsContain(ePopupType::ShowReward));
    // Taken already, and a step still locked.
    Take(ChapterRow(3, "freeTakeBtn"));
    EXPECT_EQ(Notice(), "Already taken.");
    Take(ChapterRow(4, "freeTakeBtn"));
    EXPECT_EQ(Notice(), "Clear chapter 4 to take this reward.");
}

TEST_F(PopupSpacePassTest, WithoutThePassThePaidRewardsAreLockedAndAfterTheGrantEveryReachedOneIsNew) {
    ClearChapters(3);
    ASSERT_TRUE(Open());
    for (int step = 1; step <= 3; ++step) {
        EXPECT_TRUE(Visible(PaidIcon(ChapterRow(step, ""), 0, "lockObj"))) << step;
        EXPECT_FALSE(Visible(PaidIcon(ChapterRow(step, ""), 0, "newObj"))) << step;
    }
    EXPECT_TRUE(Visible("PopupSpacePass/Board/chapterPage/buyBtn"));
    EXPECT_EQ(TextAt("PopupSpacePass/Board/chapterPage/buyBtn/btn/Label"), "$9.99");
    const int64_t dia = Dia();
    // Step 1 is reached, so the missing pass is the only ground for the refusal.
    Take(ChapterRow(1, "paidTakeBtn"));
    EXPECT_EQ(Notice(), "Get the chapter pass to take this reward.");
    EXPECT_EQ(Dia(), dia);

    Grant(kChapter);
    // The popup stays open through the grant, so the changed marks prove that it redraws on the
    // broadcast.
    Frame();
    for (int step = 1; step <= 3; ++step) {
        EXPECT_FALSE(Visible(PaidIcon(ChapterRow(step, ""), 0, "lockObj"))) << step;
        EXPECT_TRUE(Visible(PaidIcon(ChapterRow(step, ""), 0, "newObj"))) << step;
    }
    // Owning the pass does not open steps by itself: chapter 4 is still not cleared.
    EXPECT_FALSE(Visible(PaidIcon(ChapterRow(4, ""), 0, "newObj")));
    EXPECT_FALSE(Visible("PopupSpacePass/Board/chapterPage/buyBtn"));
    EXPECT_TRUE(Visible("PopupSpacePass/Board/chapterPage/buyEffect"));
    Take(ChapterRow(2, "paidTakeBtn"));
    EXPECT_TRUE(Entry(kChapter, 2).isPaidTake);
    EXPECT_EQ(Dia(), dia + 70);
}

TEST_F(PopupSpacePassTest, MissionStepsFollowThePointsAStepAboveThemAnswersLocked) {
    // 120 points lie between step 2 at 100 and step 3 at 150, which puts one step on each side of
    // the limit.
    Doc().mission->dailyMissionPoint = 120;
    ASSERT_TRUE(Open());
    ShowMissionTab();
    EXPECT_EQ(TextAt("PopupSpacePass/Board/missionPage/missionPoint"), "120");
    EXPECT_EQ(TextAt(MissionRow(2, "point")), "100");
    EXPECT_EQ(TextAt(MissionRow(3, "point")), "150");
    Take(MissionRow(2, "freeTakeBtn"));
    EXPECT_TRUE(Entry(kMission, 2).isFreeTake);
    Take(MissionRow(3, "freeTakeBtn"));
    EXPECT_EQ(Notice(), "Collect more mission points to reach this step.");
    EXPECT_FALSE(Entry(kMission, 3).isFreeTake);
    // The points suffice for step 2, so the notice asks for the pass and not for more points.
    Take(MissionRow(2, "paidTakeBtn"));
    EXPECT_EQ(Notice(), "Get the mission pass to take this reward.");
}

TEST_F(PopupSpacePassTest, ARewardWithATimeBoxIsRefusedWhileEverySlotIsFullAndStaysTakeable) {
    ClearChapters(5);
    // The purchase is written without a broadcast, which is enough here because the popup is not
    // open yet and its first draw will find it.
    Doc().buyShopInfo->OnUpdateBuyData(ShopType::SpacePass, PopupSpacePass::FirstShopRow(kChapter)->GoodsIDX,
                                       eBuyType::BT_Infinity, eActiveFunctionType::AFT_None);
    FillBoxSlots();
    // Saved before the snapshot so that it holds all of the preparation; the equality further down
    // then means the refused take wrote nothing.
    GM().SaveEnterLobby();
    const std::string stored = Stored();
    const int64_t dia = Dia();
    ASSERT_TRUE(Open());
    // Step 5's paid reward holds diamonds and a time box.
    Take(ChapterRow(5, "paidTakeBtn"));
    EXPECT_EQ(Notice(), "Not enough free time box slots.");
    EXPECT_FALSE(Entry(kChapter, 5).isPaidTake);
    // The diamonds need no slot, yet they are held back as well: a reward is given whole or not at
    // all.
    EXPECT_EQ(Dia(), dia);
    EXPECT_EQ(Stored(), stored);
    EXPECT_TRUE(Visible(PaidIcon(ChapterRow(5, ""), 0, "newObj")));
    // A reward without boxes is not held back by the full slots.
    Take(ChapterRow(4, "paidTakeBtn"));
    EXPECT_TRUE(Entry(kChapter, 4).isPaidTake);

    Doc().boxInfo->ChangeState(0, BoxActiveState::None);
    Take(ChapterRow(5, "paidTakeBtn"));
    EXPECT_TRUE(Entry(kChapter, 5).isPaidTake);
    // 90 from step 4 and 100 from step 5; the refused attempt added nothing.
    EXPECT_EQ(Dia(), dia + 90 + 100);
    // The box has gone into the slot just emptied, so none is free again.
    EXPECT_EQ(Doc().boxInfo->GetEmptySlotCount(), 0);
}

TEST_F(PopupSpacePassTest, RestartingAnOwnedMissionPassStartsItOverAndKeepsTheChapterPass) {
    Doc().mission->dailyMissionPoint = 300;
    ClearChapters(2);
    Grant(kChapter);
    Grant(kMission);
    // The last argument picks the side: true marks the free reward, false the paid one.
    Doc().passInfo->Take(kMission, 1, true);
    Doc().passInfo->Take(kMission, 1, false);
    Doc().passInfo->Take(kChapter, 1, true);
    ASSERT_TRUE(Open());
    ShowMissionTab();
    // Called directly, because with only step 1 taken the ladder is not finished and the test
    // should not depend on the button being shown.
    Popup()->OnClickResetMissionPass();
    Frame();
    EXPECT_EQ(Notice(), "The mission pass has started over.");
    EXPECT_EQ(Doc().mission->dailyMissionPoint, 0);
    // The restart also ends the ownership of the mission pass, so it has to be bought again for
    // the new round, while the chapter purchase stays.
    EXPECT_FALSE(PopupSpacePass::IsBuy(PopupSpacePass::FirstShopRow(kMission)));
    EXPECT_TRUE(PopupSpacePass::IsBuy(PopupSpacePass::FirstShopRow(kChapter)));
    // The ladder is filled again with one entry for each table row; an empty list would let the
    // loop below pass without checking anything.
    EXPECT_EQ(Doc().passInfo->missionPass->size(), Tables().Pass_DataTable.MissionPass.size());
    for (const auto& d : *Doc().passInfo->missionPass) {
        EXPECT_FALSE(d.isFreeTake) << d.step;
        EXPECT_FALSE(d.isPaidTake) << d.step;
    }
    EXPECT_TRUE(Entry(kChapter, 1).isFreeTake);
    EXPECT_EQ(TextAt("PopupSpacePass/Board/missionPage/missionPoint"), "0");
    EXPECT_TRUE(Visible(PaidIcon(MissionRow(1, ""), 0, "lockObj")));
    EXPECT_TRUE(Visible("PopupSpacePass/Board/missionPage/buyBtn/btn"));
    // The old points must be gone from the saved text too, or a reload would bring them back.
    EXPECT_EQ(Stored().find("\"dailyMissionPoint\":300"), std::string::npos);
}

TEST_F(PopupSpacePassTest, ANeverBoughtMissionPassShowsItsRestartOnceEveryFreeRewardIsTaken) {
    Doc().mission->dailyMissionPoint = 2000;
    // Leaves one free reward open, which is enough to keep the restart hidden.
    for (const auto& d : *Doc().passInfo->missionPass)
        if (d.step != 20) Doc().passInfo->Take(kMission, d.step, true);
    ASSERT_TRUE(Open());
    ShowMissionTab();
    const std::string reset = "PopupSpacePass/Board/missionPage/buyBtn/missionPassResetBtn";
    EXPECT_FALSE(Visible(reset));
    Doc().passInfo->Take(kMission, 20, true);
    // Take alone changes only the document. The broadcast redraws the popup at once, so the check
    // follows without a frame in between.
    GM().Notify_OnSyncPass(kMission, 20);
    EXPECT_TRUE(Visible(reset));
    EXPECT_TRUE(Visible("PopupSpacePass/Board/missionPage/buyBtn/btn"));
    // Without the pass the restart first offers it.
    ASSERT_TRUE(Driver::Tap(reset));
    Frame();
    ASSERT_TRUE(Popups().IsContain(ePopupType::SpacePass_MissionBuy));
    // The offer can be passed over: its own reset button restarts the ladder without a purchase.
    ASSERT_TRUE(Driver::Tap("PopupSpacePass_MissionBuy/Board/resetBtn"));
    Frame();
    EXPECT_FALSE(Popups().IsContain(ePopupType::SpacePass_MissionBuy));
    EXPECT_EQ(Doc().mission->dailyMissionPoint, 0);
    EXPECT_FALSE(Visible(reset));
}

TEST_F(PopupSpacePassTest, AnOwnedMissionPassShowsItsRestartInPlaceOfTheBuyButtonOnceAllIsTaken) {
    Doc().mission->dailyMissionPoint = 2000;
    Grant(kMission);
    for (const auto& d : *Doc().passInfo->missionPass) {
        Doc().passInfo->Take(kMission, d.step, true);
        // With the pass owned, the paid rewards are taken along with the free ones, so nothing is
        // left on the ladder.
        Doc().passInfo->Take(kMission, d.step, false);
    }
    ASSERT_TRUE(Open());
    ShowMissionTab();
    const std::string group = "PopupSpacePass/Board/missionPage/buyBtn";
    EXPECT_TRUE(Visible(group + "/missionPassResetBtn"));
    EXPECT_FALSE(Visible(group + "/btn"));
    // A zero local position puts the button at the group's origin, in place of the hidden buy
    // button.
    EXPECT_EQ(Popup()->missionPassResetBtn->transform()->localPosition(), engine::Vector3());
}

TEST_F(PopupSpacePassTest, OpeningScrollsTheChapterLadderToTheFirstStepWithSomethingToTake) {
    ClearChapters(12);
    // Of 12 reached steps the first 9 have their free reward taken and the pass is not owned, so
    // step 10 is the first with something to take.
    for (int32_t step = 1; step <= 9; ++step) Doc().passInfo->Take(kChapter, step, true);
    PopupSpacePass* popup = Open();
    ASSERT_TRUE(popup);
    // Gives the scroll time to come to rest before positions are compared.
    Seconds(2.0);
    engine::ui::Panel* panel = popup->chapterPassScroll->panel();
    const engine::Rect view = panel->WorldViewRect();
    // Item 9 is step 10. Its position and the view rectangle are both in world coordinates, so
    // they can be compared directly.
    const engine::Vector3 focus = popup->chapterPassList[9]->transform()->position();
    EXPECT_TRUE(view.Contains(engine::Vector2(focus.x, focus.y)))
        << "step 10 at " << focus.y << ", view " << view.yMin() << ".." << view.yMax();
    // Step 1 must lie outside the view; otherwise a view tall enough for both rows would pass
    // without scrolling.
    EXPECT_FALSE(view.Contains(engine::Vector2(popup->chapterPassList[0]->transform()->position().x,
                                               popup->chapterPassList[0]->transform()->position().y)));
}

}  // namespace
