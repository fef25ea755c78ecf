// The contents page (the mining lock, the marks, the robots' offline reward on centring, the instant
// reward) and the chapter picker.
#include "lobby/contents/ContentsInfo.h"

#include <string>

#include "lobby/contents/PopupPickStage.h"
#include "lobby/contents/StageList.h"
#include "mining/BuildController.h"
#include "mining/PopupOfflineInstantReward.h"
#include "mining/PopupRobotOfflineReward.h"
#include "services/ADInfo.h"
#include "services/ADcount.h"
#include "testkit/lobby/LobbyProgressFixture.h"

namespace {

using engine::ui::Driver;

class ContentsInfoTest : public lobbytest::LobbyProgressFixture {
  protected:
    // Opens the page, runs InitContents and lets one frame pass. Chapters and robot time are set
    // before this call, so the lock and the marks are drawn from them. Returns null if the page
    // did not open.
    ContentsInfo* Open() {
        ContentsInfo* page = OpenPage<ContentsInfo>();
        if (page) page->InitContents();
        Frame();
        return page;
    }
    static void SetRobotTime(int32_t sec) { Doc().buildInfo->offRewardTimeSec = sec; }
    // Seconds of robot work not yet handed over. The tests read 0 as "given out" and an unchanged
    // value as "still waiting".
    static int32_t RobotTime() { return Doc().buildInfo->offRewardTimeSec; }
    // Null while the reward popup is not open, which is how the tests see that nothing was handed
    // over.
    static PopupRobotOfflineReward* RewardPopup() {
        return Popups().Get<PopupRobotOfflineReward>(ePopupType::RobotOfflineReward);
    }
    // The pager brings the contents page to the centre.
    static void SwipeToContents(bool isSame = false) {
        // The state is set before the broadcast because the reward depends on which page is
        // centred at the moment the hook arrives.
        LobbyScrollObject::CurUIState = LobbyUIState::Contents;
        GM().Notify_OnChangeCenter(LobbyUIState::Contents, isSame, -1, false);
    }
};

TEST_F(ContentsInfoTest, BeforeTheMiningChapterThePageIsLockedWithoutMarks) {
    // One chapter short of the mining base.
    ClearChapters(11);
    // Ten minutes is far above the one minute the reward needs, so the missing marks and popup
    // below can only come from the lock.
    SetRobotTime(600);
    ContentsInfo* page = Open();
    ASSERT_TRUE(page);
    EXPECT_EQ(Driver::Text("PopupLobby/Board/Page_Contents/lockObj/lockLb"),
              "Clear chapter 12 to open the mining base.");
    EXPECT_TRUE(Driver::IsVisible("PopupLobby/Board/Page_Contents/lockObj"));
    ASSERT_TRUE(page->controller);
    // The controller is initialised even behind the lock; isLock is a separate state on top of
    // that.
    EXPECT_TRUE(page->controller->isInit);
    EXPECT_TRUE(page->controller->isLock);
    // The count is asserted first, so the loop cannot pass by running over an empty list.
    ASSERT_EQ(page->newMarkObjs.size(), 5u);
    for (const auto& mark : page->newMarkObjs) EXPECT_FALSE(mark->activeSelf());
    // Robot time waits too: the reward needs the base.
    SwipeToContents();
    EXPECT_FALSE(RewardPopup());
    EXPECT_EQ(RobotTime(), 600);
}

TEST_F(ContentsInfoTest, OnceTheMiningChapterIsClearedTheLockGoesAndStoredTimeMarksThePage) {
    ClearChapters(12);
    // The smallest amount that can be handed over, and so enough for the page's first mark.
    SetRobotTime(60);
    ContentsInfo* page = Open();
    ASSERT_TRUE(page);
    EXPECT_FALSE(Driver::IsVisible("PopupLobby/Board/Page_Contents/lockObj"));
    EXPECT_FALSE(page->controller->isLock);
    EXPECT_TRUE(page->newMarkObjs[0]->activeSelf());
}

// One amount of waiting time and whether it opens the popup. The same flag decides what is left
// afterwards: 0 if it opened, the full amount if not.
struct RobotTimeCase {
    const char* name;
    int32_t seconds;
    bool opens;
};

class ContentsInfoRobotTime : public ContentsInfoTest, public ::testing::WithParamInterface<RobotTimeCase> {};

TEST_P(ContentsInfoRobotTime, SwipingToThePageHandsOverAMinuteOrMore) {
    const RobotTimeCase& c = GetParam();
    ClearChapters(12);
    SetRobotTime(c.seconds);
    ASSERT_TRUE(Open());
    // Starts from another page, so the swipe is a real arrival on the contents page.
    LobbyScrollObject::CurUIState = LobbyUIState::Main;
    SwipeToContents();
    PopupRobotOfflineReward* popup = RewardPopup();
    EXPECT_EQ(popup != nullptr, c.opens);
    // The popup is null in the 59-second case, so its time is read only when it opened.
    if (popup) {
        EXPECT_EQ(popup->offlineSec, c.seconds);
    }
    // Time is taken only when it is handed over: 3600 s drops to 0, while 59 s stays and can grow
    // towards the minute.
    EXPECT_EQ(RobotTime(), c.opens ? 0 : c.seconds);
}

// 59 and 60 stand on either side of the limit; the hour shows that the whole amount is passed on
// and not one minute of it.
INSTANTIATE_TEST_SUITE_P(ContentsInfoTest, ContentsInfoRobotTime,
                         ::testing::Values(RobotTimeCase{"FiftyNineSeconds", 59, false},
                                           RobotTimeCase{"SixtySeconds", 60, true},
                                           RobotTimeCase{"AnHour", 3600, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContentsInfoTest, TheRewardWaitsUnderAnotherPopupOrOnAnotherPageAndComesOnTheNextVisit) {
    ClearChapters(12);
    // Three situations hold the reward back in turn. The 120 s have to survive each of them for
    // the last visit to find them.
    SetRobotTime(120);
    ASSERT_TRUE(Open());
    // Another popup lies over the lobby.
    PopupBase* cover = Popups().MakePopup<PopupBase>(ePopupType::PickStage, false, true, ::PopupState::None);
    ASSERT_TRUE(cover);
    SwipeToContents();
    EXPECT_FALSE(RewardPopup());
    EXPECT_EQ(RobotTime(), 120);
    // The cover is gone before the next step, so that refusal can only be due to isSame.
    Popups().RemovePopup(cover);
    Frame();
    // The page's own button while it is already in view.
    SwipeToContents(true);
    EXPECT_FALSE(RewardPopup());
    // The hook raised while another page is centred.
    LobbyScrollObject::CurUIState = LobbyUIState::Main;
    // Raises the hook directly, without a page change, so the centred page is the only thing that
    // can stop the reward.
    GM().Notify_OnPossibleRobotOffReward();
    EXPECT_FALSE(RewardPopup());
    EXPECT_EQ(RobotTime(), 120);
    // The next visit hands it over.
    SwipeToContents();
    // Asserted, as the next line dereferences the popup.
    ASSERT_TRUE(RewardPopup());
    EXPECT_EQ(RewardPopup()->offlineSec, 120);
    EXPECT_EQ(RobotTime(), 0);
}

TEST_F(ContentsInfoTest, TheInstantRewardOpensOnlyWhileAnAdIsLeft) {
    ClearChapters(12);
    ContentsInfo* page = Open();
    ASSERT_TRUE(page);
    ADInfo& ads = *Doc().adInfo;
    // The quota of the instant reward: one view a day.
    ADcount quota;
    quota.limitType = DLL_Datatables::eBuyLimitType::BLT_Daily;
    quota.max = 1;
    // Replaces the document's quota for this ad, so the test starts with exactly one unused view.
    ads.dicAdsChecker[DLL_Datatables::eAdsType::ADT_RobotOff_Instant] = quota;
    ASSERT_TRUE(ads.IsPossible(DLL_Datatables::eAdsType::ADT_RobotOff_Instant));
    ASSERT_TRUE(Driver::Tap("PopupLobby/Board/Page_Contents/instantReward/btn"));
    auto* popup = Popups().Get<PopupOfflineInstantReward>(ePopupType::OfflineInstantReward);
    ASSERT_TRUE(popup);
    // Two hours of robot work, 2 x 3600 s.
    EXPECT_EQ(popup->instantSec, 7200);
    // Removed so that the last lookup cannot find this first popup.
    Popups().RemovePopup(popup);
    Frame();
    // Spends views until none is left; with a maximum of 1 and none used, that is a single pass.
    while (ads.IsPossible(DLL_Datatables::eAdsType::ADT_RobotOff_Instant))
        ads.AddCount(DLL_Datatables::eAdsType::ADT_RobotOff_Instant, 1);
    // Calls the handler directly: the refusal must come from the handler itself, whatever state
    // the button is in.
    page->OnClickInstantReward();
    EXPECT_FALSE(Popups().Get<PopupBase>(ePopupType::OfflineInstantReward));
}

// ---- Chapter picker ----------------------------------------------------------------------------------

class ChapterListener : public GameNotification {
  public:
    // -1 means that no change has been heard. Chapter 0 would not do, as it is the tutorial's.
    int32_t chapter = -1;
    void OnChangeChapter(int32_t cIdx) override { chapter = cIdx; }
};

class ContentsInfoTestPicker : public ContentsInfoTest {
  protected:
    // The base SetUp runs first, since the loop below walks the tables.
    void SetUp() override {
        ContentsInfoTest::SetUp();
        // Bare planets: the picker shows them without monsters.
        for (const auto& c : Tables().MainStage_DataTable.Chapter_Attribute) {
            // Copied into a string that the factory captures by value: the factory runs later,
            // when the loop variable is gone.
            const std::string name = c.PrefabName;
            // Registered under "Effect/" plus the prefab name, while the object created carries
            // the bare name, which the list test compares with the table.
            engine::Resources::RegisterTemplate("Effect/" + name,
                                                [name] { return engine::GameObject::Create(name); });
        }
    }
    // SetStage picks the chapter in focus after the popup is made. The three frames let the rows
    // be built and laid out before a test reads or taps them.
    PopupPickStage* OpenPicker(int32_t cIdx) {
        auto* popup =
            Popups().MakePopup<PopupPickStage>(ePopupType::PickStage, false, true, ::PopupState::None);
        if (popup) popup->SetStage(cIdx);
        Frames(3);
        return popup;
    }
    // Rows count from 0 and the tutorial has none, so Row(1) is chapter 2 and Row(2) is chapter 3.
    static std::string Row(int k) {
        return "PopupPickStage/Board/scrollview/grid/StageList[" + std::to_string(k) + "]/btn";
    }
};

TEST_F(ContentsInfoTestPicker, ListsEveryChapterButTheTutorialAndFocusesTheAskedOne) {
    ClearChapters(2);
    PopupPickStage* popup = OpenPicker(2);
    ASSERT_TRUE(popup);
    std::vector<int32_t> listed;
    for (const auto& row : popup->stageList) listed.push_back(row->att->ChapterIDX);
    // Taken from the table in its own order, leaving out chapter 0, so both the choice of rows and
    // their order are checked.
    std::vector<int32_t> expected;
    for (const auto& c : Tables().MainStage_DataTable.Chapter_Attribute)
        if (c.ChapterIDX != 0) expected.push_back(c.ChapterIDX);
    EXPECT_EQ(listed, expected);
    ASSERT_TRUE(popup->selectAttr);
    EXPECT_EQ(popup->selectAttr->ChapterIDX, 2);
    EXPECT_EQ(Driver::Text("PopupPickStage/Board/chapterName"),
              "Chapter 2. " + NuvLocalization::Format("ui_name", popup->selectAttr->NameKey));
    EXPECT_EQ(Driver::Text("PopupPickStage/Board/lastWave"),
              "Waves " + std::to_string(popup->selectAttr->MaxWave));
    // Each row holds its chapter's planet; rows beyond the next chapter are locked.
    for (const auto& row : popup->stageList) {
        ASSERT_EQ(row->chapterPos->childCount(), 1);
        EXPECT_EQ(row->chapterPos->GetChild(0)->gameObject()->name, row->att->PrefabName);
        // With two chapters cleared, chapter 3 is the next and open; from chapter 4 on the lock
        // shows.
        EXPECT_EQ(row->lockObj->activeSelf(), row->att->ChapterIDX > 3);
    }
    // The list centred itself on the chapter in focus once laid out.
    Seconds(1.0);
    // Index 1 is chapter 2, the one passed to the picker.
    EXPECT_EQ(popup->centerOn->centeredObject(), popup->stageList[1]->gameObject());
}

TEST_F(ContentsInfoTestPicker, TwoBeyondTheLastClearIsRefusedAndTheNextOneCloses) {
    // With one chapter cleared, chapter 2 may be chosen and chapter 3 is one too far.
    ClearChapters(1);
    // Created before the popup, so it would hear a change from the first confirmation on.
    ChapterListener* listener = engine::GameObject::Create("Listener")->AddComponent<ChapterListener>();
    PopupPickStage* popup = OpenPicker(1);
    ASSERT_TRUE(popup);
    Seconds(0.5);
    // The third planet comes into reach once the list centres on the second.
    ASSERT_TRUE(Driver::Tap(Row(1)));
    Seconds(0.5);
    ASSERT_TRUE(Driver::Tap(Row(2)));
    // A chapter out of reach can still be selected and looked at. The refusal comes only when the
    // choice is confirmed.
    EXPECT_EQ(popup->selectAttr->ChapterIDX, 3);
    ASSERT_TRUE(Driver::Tap("PopupPickStage/Board/okBtn"));
    EXPECT_EQ(Notice(), NuvLocalization::Format("ui_lobby", 35));
    EXPECT_TRUE(Popups().IsContain(ePopupType::PickStage));
    // The refused confirmation told no listener of a new chapter, and the picker stayed open for
    // another try.
    EXPECT_EQ(listener->chapter, -1);
    // The notice is closed before the next tap, so that the tap is meant for the row and not for
    // the notice on top.
    CloseNotices();
    Frame();
    ASSERT_TRUE(Driver::Tap(Row(1)));
    Seconds(0.5);
    EXPECT_EQ(popup->selectAttr->ChapterIDX, 2);
    ASSERT_TRUE(Driver::Tap("PopupPickStage/Board/okBtn"));
    Frames(2);
    EXPECT_EQ(listener->chapter, 2);
    EXPECT_FALSE(Popups().IsContain(ePopupType::PickStage));
}

}  // namespace
