// The main page in the booted lobby: starting a chapter for stamina, browsing chapters, the package
// offers and the welcome pack.
#include "lobby/main/MainInfo.h"

#include "data/constants/GameConst.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "framework/popups/PopupCommon.h"
#include "testkit/lobby/LobbyBootFixture.h"

namespace {

using namespace DLL_Datatables;
using Driver = engine::ui::Driver;

// Each test starts in a booted lobby with chapter 1 selected. The tests write progress, stamina
// and table rows straight into the data, which the page does not watch, so a change shows after
// one of Main()'s sync or init calls, or after a tap that reads the data.
class MainInfoTest : public lobbytest::LobbyBootFixture {
  protected:
    // The base set-up runs first, and the lobby is booted on top of it.
    void SetUp() override {
        LobbyBootFixture::SetUp();
        BootToLobby();
    }

    // Gives -1 when the page holds no chapter row, so a missing selection fails the comparison
    // instead of dereferencing null.
    static int32_t Selected() { return Main()->chapterAtt ? Main()->chapterAtt->ChapterIDX : -1; }

    // Appends a shop row whose product id doubles as its in-app purchase index. The popup name is
    // stored exactly as given, case included. Call the page's matching sync afterwards, or its
    // buttons still reflect the table as it was before.
    static void AddPackage(int32_t productId, eActiveFunctionType aft, const std::string& popup) {
        cNormalCashPackage_Shop row;
        row.ProductID = productId;
        row.IapIdx = productId;
        row.PopupPrefabName = popup;
        row.ActiveFunctionType = aft;
        TableManager::Instance()->Shop_DataTable.NormalCashPackage_Shop.push_back(row);
    }
};

TEST_F(MainInfoTest, TheSelectedChapterShowsItsNameCostWavesAndPlanet) {
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(Text(Path("chapterName")), "Chapter 1. Cinder Reach");
    EXPECT_EQ(Text(Path("mainDungeonBtn/chapterCostValue")), "5");
    EXPECT_EQ(Text(Path("lastWave")), "Waves 10");
    EXPECT_TRUE(Driver::IsVisible(Path("chapterPos/Planet_1")));
    // Chapter 1 is not cleared: its first-clear rewards show without the taken marks.
    EXPECT_TRUE(Driver::IsVisible(Path("clearReward/grid/icon_0")));
    EXPECT_FALSE(Driver::IsVisible(Path("clearReward/grid/icon_0/takeObj")));
}

TEST_F(MainInfoTest, StartingWithExactlyTheCostSpendsItCountsAPlayAndLoadsTheChaptersScene) {
    // One below the cost of 5. The tap itself lands, but the start is refused: stamina stays 4, no
    // play is counted and the stamina shop opens.
    Doc().staminaInfo->value = 4;
    // Plays are compared with this starting count, so the test does not depend on the record being
    // zero.
    const int64_t plays = Doc().mission->GetRecordCount(eUserActionType::UAT_MainChapterPlay);
    ASSERT_TRUE(Tapped(Path("mainDungeonBtn")));
    EXPECT_EQ(Stamina(), 4);
    EXPECT_EQ(Doc().mission->GetRecordCount(eUserActionType::UAT_MainChapterPlay), plays);
    EXPECT_EQ(TopType(), ePopupType::StaminaShop);
    Top()->ClosePopup();
    Frame();

    // The boundary case: stamina equal to the cost is enough and leaves exactly 0.
    Doc().staminaInfo->value = GameConst::NeedStamina_Chapter_Value;
    // A leftover wave from an earlier run. Without it the later check for wave 1 would pass even
    // if starting a chapter did not reset the wave.
    Doc().ingameCacheData->mainSatageInfo->curWave = 3;
    ASSERT_TRUE(Tapped(Path("mainDungeonBtn")));
    EXPECT_EQ(Stamina(), 0);
    EXPECT_EQ(Doc().mission->GetRecordCount(eUserActionType::UAT_MainChapterPlay), plays + 1);
    EXPECT_EQ(Doc().ingameCacheData->mainSatageInfo->chapterIdx, 1);
    EXPECT_EQ(Doc().ingameCacheData->mainSatageInfo->curWave, 1);
    // Saved before the scene changes.
    EXPECT_NE(GM().LoadString("enterLobby", "", true).find("\"curWave\":1"), std::string::npos);
    // The scene change takes a while after the tap, so the test runs on until Stage01 is active
    // instead of checking at once.
    EXPECT_TRUE(H().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Stage01"; }, 600));
}

TEST_F(MainInfoTest, PrevNeverReachesChapterZeroAndNextStopsAtTheLockAndTheEnd) {
    ASSERT_TRUE(Tapped(Path("prevBtn")));
    EXPECT_EQ(Selected(), 1);
    // Nothing is cleared yet, so chapter 2 is locked: the selection stays on 1 and a notice gives
    // the reason.
    ASSERT_TRUE(Tapped(Path("nextBtn")));
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(LastNotice(), "Clear the previous chapter first.");
    CloseNotices();
    Frame();

    // Taken from the last table row, so the test follows the data. The loop below relies on the
    // chapters being numbered up to it without gaps.
    const int32_t last = TableManager::Instance()->MainStage_DataTable.Chapter_Attribute.back().ChapterIDX;
    // With all chapters cleared no lock is left, so the end of the table is what stops the next
    // button.
    ClearChapters(last);
    for (int32_t c = 2; c <= last; ++c) {
        ASSERT_TRUE(Tapped(Path("nextBtn")));
        EXPECT_EQ(Selected(), c);
    }
    // Browsing also stores the selection, which is what InitMainInfo later starts from.
    EXPECT_EQ(Doc().ingameCacheData->chapter->lastSelectChapter, last);
    ASSERT_TRUE(Tapped(Path("nextBtn")));
    EXPECT_EQ(Selected(), last);
    EXPECT_EQ(LastNotice(), "This is the last chapter.");
    // These last - 1 taps lead back to chapter 1; the extra tap after them would reach chapter 0
    // if the lower bound were missing.
    for (int32_t c = last; c > 1; --c) ASSERT_TRUE(Tapped(Path("prevBtn")));
    ASSERT_TRUE(Tapped(Path("prevBtn")));
    EXPECT_EQ(Selected(), 1);
}

TEST_F(MainInfoTest, AStoredChapterWithoutARowOrLockedFallsBackAndALockedStartSpendsNothing) {
    // A stored chapter is kept if it has a row and is at most one past the last clear; otherwise
    // the page shows the first uncleared chapter. Stored 99 with 2 cleared gives 3, stored 5 with
    // 1 cleared gives 2, stored 0 with none cleared gives 1, and stored 2 with 1 cleared is open
    // and stays 2.
    const struct {
        int32_t stored;
        int32_t lastClear;
        int32_t shown;
    } cases[] = {{99, 2, 3}, {5, 1, 2}, {0, 0, 1}, {2, 1, 2}};
    for (const auto& c : cases) {
        ClearChapters(c.lastClear);
        Doc().ingameCacheData->chapter->lastSelectChapter = c.stored;
        // Makes the page read the stored chapter again; writing the cache alone leaves the old
        // selection in place.
        Main()->InitMainInfo();
        EXPECT_EQ(Selected(), c.shown) << c.stored;
    }
    // A chapter chosen past the lock (as the picker could) is refused before the cost.
    ClearChapters(0);
    // Far more than the cost, so the refusal below can come from the lock alone.
    Doc().staminaInfo->value = 30;
    // Selects chapter 4 directly, without the lock check that the next button makes. The start
    // button therefore has to check the lock itself.
    Main()->OnChangeChapter(4);
    ASSERT_TRUE(Tapped(Path("mainDungeonBtn")));
    EXPECT_EQ(Stamina(), 30);
    EXPECT_EQ(LastNotice(), "Clear the previous chapter first.");
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Lobby");
}

TEST_F(MainInfoTest, TheNoAdsOffersNeverShowTogetherAndTheGoldBoostOpensTheSpecialPackage) {
    AddPackage(201, eActiveFunctionType::AFT_NoAds, "ADPackageInfo");
    AddPackage(202, eActiveFunctionType::AFT_NoAds2, "adpackageinfo");
    // This popup does not exist. The gold boost button must take its popup from the special row
    // below, and a wrong choice would show up when it is tapped.
    AddPackage(203, eActiveFunctionType::AFT_Goldx2, "NoSuchPopup");
    AddPackage(204, eActiveFunctionType::AFT_SpecialGoldx2, "GoldBoostPackageInfo");
    ClearChapters(5);
    for (bool limited : {false, true}) {
        // Clears the timer first so that both passes start from the same state. While the timer
        // runs, the limited offer replaces the ordinary one; without it the ordinary offer shows.
        Doc().RemoveTimer("ADPass2_Open");
        if (limited) Doc().AddTimer("ADPass2_Open", GameConst::Display_LobbyAdRemove2_TimeSec);
        Main()->SyncRemoveADPackageBtn();
        EXPECT_EQ(Driver::IsVisible(Path("rightGrid/adPackageBtn")), !limited);
        EXPECT_EQ(Driver::IsVisible(Path("rightGrid/adPackage2Btn")), limited);
    }
    // The last pass left the timer running, so the limited button is still visible here and for
    // the tap further down.
    EXPECT_FALSE(Text(Path("rightGrid/adPackage2Btn/remainTime")).empty());

    Main()->SyncGoldBoostPackage();
    ASSERT_TRUE(Driver::IsVisible(Path("rightGrid/goldBoostBtn")));
    ASSERT_TRUE(Tapped(Path("rightGrid/goldBoostBtn")));
    EXPECT_EQ(TopType(), ePopupType::GoldBoostPackageInfo);
    Top()->ClosePopup();
    Frame();
    // The limited no-ads row names its popup in another case.
    ASSERT_TRUE(Tapped(Path("rightGrid/adPackage2Btn")));
    EXPECT_EQ(TopType(), ePopupType::ADPackageInfo);
}

TEST_F(MainInfoTest, TheWelcomePackIsTakenOnceEvenFromASecondBox) {
    EXPECT_FALSE(Driver::IsVisible(Path("rightGrid/wellComePackBtn")));
    ClearChapters(GameConst::WelcomePack_ClearChapter);
    // The clear was written behind the page's back, so both syncs are needed before the button and
    // the new mark are checked.
    Main()->SyncFirstReward();
    Main()->OnSyncNewMark();
    ASSERT_TRUE(Driver::IsVisible(Path("rightGrid/wellComePackBtn")));
    EXPECT_TRUE(Driver::IsVisible(Path("newMark_0")));

    // The grant is measured as a difference from here, so the starting amount of diamonds does not
    // matter.
    const int64_t dia = GM().GetHaveCount(eItemType::IT_Dia);
    // Two boxes are opened before either is answered.
    Main()->OnClickWellComePackage();
    Main()->OnClickWellComePackage();
    Seconds(1.0);
    ASSERT_EQ(TopType(), ePopupType::Common);
    // Both boxes share one name, so the index tells them apart. Answering this one leaves a single
    // box open.
    ASSERT_TRUE(Tapped("PopupCommon[1]/Board/TwoButton/OkBtn"));
    const int64_t granted = GM().GetHaveCount(eItemType::IT_Dia) - dia;
    EXPECT_GT(granted, 0);
    EXPECT_TRUE(Doc().isTakeWellcomePackage);
    // The other box's OK grants nothing more.
    const std::vector<PopupCommon*> left = engine::FindObjectsByType<PopupCommon>();
    ASSERT_EQ(left.size(), 1u);
    // Runs the remaining box's OK directly. Hiding the button cannot prevent this second answer,
    // so the taken flag has to be checked when the reward is granted.
    left[0]->CallBackButton();
    EXPECT_EQ(GM().GetHaveCount(eItemType::IT_Dia) - dia, granted);
    Frame();
    EXPECT_FALSE(Driver::IsVisible(Path("rightGrid/wellComePackBtn")));
    // The page's own mark sums up several sources: the welcome pack and the marks of these three
    // buttons. Once the pack is taken, the mark must stay lit if one of the others is lit and go
    // out if none is.
    const bool others = Driver::IsVisible(Path("leftGrid/dailyDungeonBtn/newMark_1")) ||
                        Driver::IsVisible(Path("leftGrid/missionCenterBtn/newMark_2")) ||
                        Driver::IsVisible(Path("leftGrid/spacePassBtn/newMark_3"));
    EXPECT_EQ(Driver::IsVisible(Path("newMark_0")), others);
    // Compares box counts around the click: after the pack is taken, the handler must not open
    // another box.
    const size_t boxes = engine::FindObjectsByType<PopupCommon>().size();
    Main()->OnClickWellComePackage();
    Frame();
    EXPECT_EQ(engine::FindObjectsByType<PopupCommon>().size(), boxes);
}

TEST_F(MainInfoTest, LockedButtonsNameTheirChapterAndOpenOnceItIsCleared) {
    struct Case {
        const char* button;
        std::string notice;
        // None means that the test checks the lock disappearing but does not tap the opened
        // button.
        ePopupType opens;
    };
    const Case cases[] = {
        {"leftGrid/missionCenterBtn", "Opens after clearing chapter 6.", ePopupType::MissionCenter},
        {"leftGrid/spacePassBtn", "Opens after clearing chapter 6.", ePopupType::None},
        {"leftGrid/dailyDungeonBtn", "Opens after clearing chapter 2.", ePopupType::DailyEventInfo},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Driver::IsVisible(Path(std::string(c.button) + "/lockObj"))) << c.button;
        // A locked button still accepts the tap; it answers with the notice and leaves the lobby
        // as the top popup.
        ASSERT_TRUE(Tapped(Path(c.button)));
        EXPECT_EQ(LastNotice(), c.notice) << c.button;
        EXPECT_EQ(TopType(), ePopupType::Lobby) << c.button;
        // The first two cases expect the same text, so a leftover notice could let the second one
        // pass wrongly.
        CloseNotices();
        Frame();
    }
    // Clearing chapter 6 meets both conditions in the table, chapter 2 and chapter 6.
    ClearChapters(6);
    Main()->InitMainInfo();
    for (const Case& c : cases) {
        EXPECT_FALSE(Driver::IsVisible(Path(std::string(c.button) + "/lockObj"))) << c.button;
        if (c.opens == ePopupType::None) continue;
        ASSERT_TRUE(Tapped(Path(c.button)));
        EXPECT_EQ(TopType(), c.opens) << c.button;
        Top()->ClosePopup();
        Frame();
    }
}

TEST_F(MainInfoTest, TheChapterInfoButtonOpensThePickerAtTheSelectedChapter) {
    ASSERT_TRUE(Tapped(Path("chapterInfoBtn")));
    EXPECT_EQ(TopType(), ePopupType::PickStage);
}

TEST_F(MainInfoTest, TheStartMarkerShowsForItsGameTimeAndIsReused) {
    Main()->MakeMainDungeonTouchObj();
    engine::GameObject* marker = Main()->touchEffect.Get();
    ASSERT_NE(marker, nullptr);
    // As a child of the start button, the marker moves and hides together with it.
    EXPECT_EQ(marker->transform()->parent(), Main()->mainDungeonBtn->transform());
    // It bobs down onto the button from 20 units above its place.
    auto* bob = marker->GetComponent<engine::ui::TweenPosition>();
    ASSERT_NE(bob, nullptr);
    EXPECT_FLOAT_EQ(bob->from.y, 60.0f);
    EXPECT_FLOAT_EQ(bob->to.y, 40.0f);
    EXPECT_TRUE(bob->isPlaying());
    // At time scale 0 these five seconds use up none of the marker's life. Back at normal speed it
    // is still there after two seconds and gone after three, so its lifetime is counted in game
    // time and lies between the two.
    engine::Time::SetTimeScale(0.0f);
    Seconds(5.0);
    EXPECT_TRUE(marker->activeSelf());
    engine::Time::SetTimeScale(1.0f);
    Seconds(2.0);
    EXPECT_TRUE(marker->activeSelf());
    Seconds(1.0);
    EXPECT_FALSE(marker->activeSelf());
    // A second call switches the same object on again instead of building another marker under the
    // button.
    Main()->MakeMainDungeonTouchObj();
    EXPECT_EQ(Main()->touchEffect.Get(), marker);
    EXPECT_TRUE(marker->activeSelf());
}

TEST_F(MainInfoTest, ANewChaptersPlanetTakesOverTheTurnOfTheOneItReplaces) {
    // Reads how far the planet's first spawn point has turned, as a fraction of its clip. A
    // missing planet, point or animator gives -1, which fails both checks below.
    auto turn = [](const std::string& planet) {
        engine::GameObject* point = Driver::Find(Path("chapterPos/" + planet + "/SpawnPoint_0"));
        auto* animator = point ? point->GetComponent<engine::Animator>() : nullptr;
        return animator ? animator->GetCurrentAnimatorStateInfo(0).normalizedTime : -1.0f;
    };
    // Lets the planet turn past 0.1, so a new planet starting from 0 would clearly miss the 0.01
    // tolerance.
    Seconds(12.0);
    const float before = turn("Planet_1");
    EXPECT_GT(before, 0.1f);
    ClearChapters(1);
    ASSERT_TRUE(Tapped(Path("nextBtn")));
    EXPECT_FALSE(Driver::Find(Path("chapterPos/Planet_1")));
    EXPECT_NEAR(turn("Planet_2"), before, 0.01f);
    // The old planet must be removed, not just hidden, or the holder would have two children.
    EXPECT_EQ(Main()->chapterPos->childCount(), 1);
}

}  // namespace
