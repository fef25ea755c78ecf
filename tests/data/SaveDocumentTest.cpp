// The whole stored form of a new player's document is the contract: it is compared byte for byte with
// tests/golden/save/new_player.json (STARHOLD_UPDATE_GOLDEN=1 rewrites the file).
#include "testkit/Golden.h"
#include "testkit/save/SaveTestFixture.h"

namespace {

using savetest::SaveFixture;

class SaveDocumentTest : public SaveFixture {};

TEST_F(SaveDocumentTest, NewPlayerDocumentMatchesTheGoldenFile) {
    NewPlayer();
    const std::string text = Stored();
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(testkit::MatchesGolden(text, "save/new_player.json"));
}

TEST_F(SaveDocumentTest, GoldenTextReadsAndWritesBackToTheSameBytes) {
    const std::string golden = testkit::ReadGolden("save/new_player.json");
    ASSERT_FALSE(golden.empty());
    EnterLobbyData first;
    std::string error;
    SaveJson::ReadLog log;
    ASSERT_TRUE(SaveJson::Read(golden, first, error, &log)) << error;
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
    const std::string once = SaveJson::Write(first);
    EXPECT_EQ(once, golden);
    // The direct writer and the tree give the same text.
    EXPECT_EQ(SaveJson::Dump(SaveJson::ToJson(first)), golden);
    EnterLobbyData second;
    ASSERT_TRUE(SaveJson::Read(once, second, error)) << error;
    EXPECT_EQ(SaveJson::Write(second), golden);
}

TEST_F(SaveDocumentTest, NewPlayerStartsFromTheStartUpTables) {
    NewPlayer();
    const EnterLobbyData& doc = Doc();
    using DLL_Datatables::eFinanceType;
    // Start-up item values, truncated; a currency without a row starts at 0.
    EXPECT_EQ(doc.financeAsset.GetValueOr(eFinanceType::FT_Gold, -1), 1000);
    EXPECT_EQ(doc.financeAsset.GetValueOr(eFinanceType::FT_Dia, -1), 50);
    EXPECT_EQ(doc.financeAsset.GetValueOr(eFinanceType::FT_Tin, -1), 12);
    EXPECT_EQ(doc.financeAsset.GetValueOr(eFinanceType::FT_Dollar, -1), 0);
    EXPECT_EQ(doc.financeAsset.Count(), 6);
    // One unfinished entry per tutorial type, in table order.
    ASSERT_EQ(doc.tutorials.size(), 2u);
    EXPECT_EQ(doc.tutorials[0].tutoType, DLL_Datatables::eTutorialType::TT_IngameBasic);
    EXPECT_EQ(doc.tutorials[1].tutoType, DLL_Datatables::eTutorialType::TT_LobbyBasic);
    EXPECT_FALSE(doc.tutorials[0].isEnd || doc.tutorials[1].isEnd);
    // The first load counts one login and runs no mission reset: attendance stays at day 1.
    EXPECT_EQ(doc.mission->records.loginCnt, 1);
    EXPECT_EQ(doc.attendance->possibleDay, 1);
    // The daily reset of the first load refills the day's fast rewards; stamina starts full.
    EXPECT_EQ(doc.fastCharge->staminaCnt, 3);
    EXPECT_EQ(doc.staminaInfo->value, 30);
    // Two starting robots mine tin; the equipment start-up item is owned, not equipped.
    ASSERT_TRUE(doc.buildInfo->robotList.has_value());
    EXPECT_EQ((*doc.buildInfo->robotList)[1].robotType, DLL_Datatables::eItemType::IT_RobotCommon);
    EXPECT_EQ((*doc.buildInfo->robotList)[2].robotType, DLL_Datatables::eItemType::IT_None);
    ASSERT_EQ(doc.equipItems->haveItems.size(), 1u);
    EXPECT_EQ(doc.equipItems->haveItems[0].cnt, 2);
    EXPECT_EQ(doc.equipItems->equipItemSlots[0].itemType, DLL_Datatables::eItemType::IT_None);
    // Stamped with this build, which has loaded it once.
    EXPECT_EQ(doc.playerData->subVersion, "28");
    EXPECT_EQ(doc.playerData->firbaseToken, "tok");
    EXPECT_EQ(doc.migrationVersions, std::vector<std::string>{"1.0.0"});
    EXPECT_FALSE(GM().isEnterLobbyLock);
    EXPECT_EQ(GM().LoadString("FirstLaunchTimeAfterDay", "", false), "12/19/2026 12:00:00");
}

TEST_F(SaveDocumentTest, EveryWriteOfTheDocumentIsCommittedToStorage) {
    NewPlayer();
    Doc().mission->dailyMissionPoint = 77;
    GM().SaveEnterLobby();
    EXPECT_FALSE(engine::Prefs::HasPendingChanges());
    // What a new process reads back from the file.
    engine::Prefs::Close();
    engine::Prefs::Open(H().DataDir());
    EnterLobbyData read;
    std::string error;
    ASSERT_TRUE(SaveJson::Read(Stored(), read, error)) << error;
    EXPECT_EQ(read.mission->dailyMissionPoint, 77);
}

TEST_F(SaveDocumentTest, ExpiredTimersAreDroppedAtLoad) {
    NewPlayer();
    Doc().AddTimer("GoldPackOpenTime", 1800);
    Doc().AddTimer("ADPass2_Open", 3600);
    GM().SaveEnterLobby();
    engine::DeviceClock::Advance(2000);
    Reload(Stored());
    ASSERT_EQ(Doc().timerInfo.size(), 1u);
    EXPECT_EQ(Doc().timerInfo[0].timerKey, "ADPass2_Open");
    EXPECT_DOUBLE_EQ(Doc().GetElapsedTime("ADPass2_Open"), 1600.0);
    EXPECT_EQ(Doc().GetElapsedTime("GoldPackOpenTime"), 0.0);
}

TEST_F(SaveDocumentTest, DailyMissionPointsAreCappedAndTheLastChapterStaysSelected) {
    NewPlayer();
    Doc().buyShopInfo->OnUpdateBuyData(ShopType::SpacePass, 901, eBuyType::BT_Mission,
                                       DLL_Datatables::eActiveFunctionType::AFT_None);
    Doc().mission->dailyMissionPoint = 1990;
    Doc().OnTakeDailyMission(Doc().mission->daily.at(0));
    EXPECT_EQ(Doc().mission->dailyMissionPoint, 2000);
    EXPECT_TRUE(Doc().mission->daily[0].isTake);

    ChapterBasicInfo& chapter = *Doc().ingameCacheData->chapter;
    chapter.lastSelectChapter = 2;  // the table's last chapter
    chapter.SetClearChapter(2);
    EXPECT_EQ(chapter.lastSelectChapter, 2);
    EXPECT_EQ(chapter.lastClearChapter, 2);
}

}  // namespace
