// The game manager's save store: which stored documents stay in use, the backup of a replaced one, the
// migrations by version, the per-player keys and the settings entries.
#include "testkit/save/SaveTestFixture.h"

namespace {

using savetest::SaveFixture;

// A stored document of an earlier run with 777 gold and a resume cache at wave 5.
std::string StoredDocument(const std::string& playerJson) {
    // The argument is pasted in unquoted as the value of playerData, so it must be complete JSON:
    // "null" gives a valid document without player data.
    return R"({"playerData":)" + playerJson +
           R"(,"lastConnectDay":"2026-12-18T09:00:00.0000000+09:00","financeAsset":{"FT_Gold":777},)"
           R"("ingameCacheData":{"chapter":{"lastClearChapter":0,"lastSelectChapter":1,"chapterInfo":{}},)"
           R"("mainSatageInfo":{"chapterIdx":1,"maxWave":3,"curWave":5},"coin":40},"attendance":{"possibleDay":1}})";
}

struct KeepCase {
    const char* name;
    std::string text;
    bool kept;
};

class GameManagerSaveKeepTest : public SaveFixture, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(GameManagerSaveKeepTest, KeepsOrReplacesTheStoredDocumentAndBacksUpWhatItReplaces) {
    const KeepCase& c = GetParam();
    // Capturing starts before the load, since the backup line is logged during it.
    engine::LogCapture log;
    GM().InitLobbyData(c.text);
    ASSERT_TRUE(GM().enterLobby);
    EXPECT_FALSE(GM().isEnterLobbyLock);
    // The fallback -1 keeps a missing gold entry apart from a stored zero. 777 can only come from
    // the stored text and 1000 from a new player, so the amount tells which document is in use.
    const int64_t gold = Doc().financeAsset.GetValueOr(DLL_Datatables::eFinanceType::FT_Gold, -1);
    if (c.kept) {
        EXPECT_EQ(gold, 777);
        EXPECT_EQ(Backup(), "");
        EXPECT_FALSE(log.Contains("enterLobby_backup"));
    } else {
        EXPECT_EQ(gold, 1000);  // a new player's start value
        EXPECT_EQ(Backup(), c.text);
        EXPECT_TRUE(log.Contains("myGameData_enterLobby_backup_tok"));
    }
    // Either way the document in the store is the one in use, stamped with this build.
    EXPECT_EQ(Doc().playerData->subVersion, "28");
    // Both sides go through the same writer, so the comparison covers the content and does not
    // depend on how the stored text is laid out.
    EnterLobbyData stored;
    std::string error;
    ASSERT_TRUE(SaveJson::Read(Stored(), stored, error)) << error;
    EXPECT_EQ(SaveJson::Write(stored), SaveJson::Write(Doc()));
}

// The limit lies between subVersion 8 and 9. "9a" shows that a leading number is not enough.
// NotJson lacks both closing braces, while NotAnObject is valid JSON of the wrong kind.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameManagerSaveKeepTest,
    ::testing::Values(
        KeepCase{"SubVersion9", StoredDocument(R"({"gameVersion":"1.0.0","subVersion":"9"})"), true},
        KeepCase{"SubVersion28", StoredDocument(R"({"gameVersion":"1.0.0","subVersion":"28"})"), true},
        KeepCase{"SubVersion8", StoredDocument(R"({"gameVersion":"1.0.0","subVersion":"8"})"), false},
        KeepCase{"NoPlayerData", StoredDocument("null"), false},
        KeepCase{"EmptyGameVersion", StoredDocument(R"({"gameVersion":"","subVersion":"28"})"), false},
        KeepCase{"SubVersionNotANumber", StoredDocument(R"({"gameVersion":"1.0.0","subVersion":"9a"})"),
                 false},
        KeepCase{"NotJson", "{\"playerData\":{\"gameVersion\":\"1.0.0\",\"subVersion\":\"28\"", false},
        KeepCase{"NotAnObject", "[1,2,3]", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The TEST_F tests on this fixture run without a parameter, so they must not call GetParam.
TEST_F(GameManagerSaveKeepTest, TheLatestReplacedDocumentIsTheBackup) {
    GM().InitLobbyData("first broken text");
    // The second load takes the newest slot, the one Backup reads, from the first text.
    GM().InitLobbyData("second broken text");
    EXPECT_EQ(Backup(), "second broken text");
}

TEST_F(GameManagerSaveKeepTest, AnAppUpdateClearsTheResumeCacheBeforeTheSetUp) {
    const std::string text = StoredDocument(R"({"gameVersion":"1.0.0","subVersion":"9"})");
    // The first load runs without the flag and keeps wave 5 and 40 coins, which shows that the
    // reset further down comes from the flag and not from the older subVersion 9.
    GM().InitLobbyData(text);
    EXPECT_EQ(Doc().ingameCacheData->mainSatageInfo->curWave, 5);
    EXPECT_EQ(Doc().ingameCacheData->coin, 40);

    // The flag is static and outlives a load. The load that acts on it must also reset it, or the
    // next one would wipe the resume cache again.
    GameStarter::isNeedCleanCache = true;
    Reload(text);
    // The cache is set up afresh rather than left null: wave 5 becomes 1 and 40 coins become 0,
    // while the chapter is 1 as before.
    EXPECT_EQ(Doc().ingameCacheData->mainSatageInfo->curWave, 1);
    EXPECT_EQ(Doc().ingameCacheData->mainSatageInfo->chapterIdx, 1);
    EXPECT_EQ(Doc().ingameCacheData->coin, 0);
    EXPECT_FALSE(GameStarter::isNeedCleanCache);
}

class GameManagerSaveMigrationTest : public SaveFixture {};

TEST_F(GameManagerSaveMigrationTest, AnOldDocumentIsMigratedOnceAndNotAgainAtTheNextLoad) {
    // Saved by build 22: a no-ads package and a diamond offer bought, ability AT_ATK at gold level 3,
    // equipment draws at level 3 with 4 EXP.
    const std::string text =
        R"({"playerData":{"gameVersion":"0.9.0","subVersion":"22"},"migrationVersions":["0.9.0"],)"
        R"("lastConnectDay":"2026-12-18T09:00:00.0000000+09:00",)"
        R"("adInfo":{"dicAdsChecker":{"ADT_EquipmentDraw":{"limitType":1,"max":5,"cur":0,"showCnt":1}}},)"
        R"("buyShopInfo":{"dicBuyInfo":{"NormalCashPackage":[{"shopIdx":7,"buyType":0,"eActiveType":1}],)"
        R"("Dia":[{"shopIdx":300,"buyType":0}]}},)"
        R"("mainAbility":{"dicAbilityLv":{"AT_ATK":3}},)"
        R"("drawLvInfo":{"dicDrawLv":{"DT_Equipment":{"lv":3,"exp":4}}},"attendance":{"possibleDay":1}})";
    GM().InitLobbyData(text);
    const PlayingRecords& records = Doc().mission->records;
    EXPECT_EQ(records.IapPurchase, 2);             // the no-ads package and the diamond offer
    EXPECT_EQ(records.researchAbilityLevelup, 2);  // gold level 3 is two levels above the first
    EXPECT_EQ(records.drawEquipmentCnt, 34);       // levels 1 and 2 (10 + 20) and the 4 EXP
    // The document stored a showCnt of 1, so 3 was set by the migration.
    EXPECT_EQ(Doc().GetADShowCount(DLL_Datatables::eAdsType::ADT_EquipmentDraw), 3);
    EXPECT_EQ(Doc().playerData->subVersion, "28");
    // The stored entry stays first and this build's version is appended; the same list after the
    // second load shows that it is not added twice.
    EXPECT_EQ(Doc().migrationVersions, (std::vector<std::string>{"0.9.0", "1.0.0"}));

    // 9 differs from the stored 1 and the migrated 3, so a migration that ran again would show by
    // putting 3 back.
    Doc().adInfo->dicAdsChecker[DLL_Datatables::eAdsType::ADT_EquipmentDraw].showCnt = 9;
    // Reload gets the stored text, so without this save the 9 would exist only in memory.
    GM().SaveEnterLobby();
    Reload(Stored());
    // Counting the same purchases and levels a second time would raise these two records above 2.
    EXPECT_EQ(Doc().mission->records.IapPurchase, 2);
    EXPECT_EQ(Doc().mission->records.researchAbilityLevelup, 2);
    EXPECT_EQ(Doc().GetADShowCount(DLL_Datatables::eAdsType::ADT_EquipmentDraw), 9);
    EXPECT_EQ(Doc().migrationVersions, (std::vector<std::string>{"0.9.0", "1.0.0"}));
}

TEST_F(GameManagerSaveMigrationTest, BuildsFrom23To27OnlySetTheAdDrawStep) {
    // The diamond offer is the same as in the build 22 document, where it counted as a purchase.
    // Here the record stays 0, so that step is skipped from build 27. The text has no adInfo, so
    // the show count of 3 is not read from it.
    GM().InitLobbyData(
        R"({"playerData":{"gameVersion":"0.9.5","subVersion":"27"},"lastConnectDay":"2026-12-18T09:00:00.0000000+09:00",)"
        R"("buyShopInfo":{"dicBuyInfo":{"Dia":[{"shopIdx":300,"buyType":0}]}},"attendance":{"possibleDay":1}})");
    EXPECT_EQ(Doc().mission->records.IapPurchase, 0);
    EXPECT_EQ(Doc().GetADShowCount(DLL_Datatables::eAdsType::ADT_EquipmentDraw), 3);
}

class GameManagerSaveStoreTest : public SaveFixture {};

TEST_F(GameManagerSaveStoreTest, PerPlayerKeysNameTheEntryAndTheToken) {
    EXPECT_EQ(GM().ConvertKey("enterLobby"), "myGameData_enterLobby_tok");
    EXPECT_EQ(GM().ConvertKey("RobotPauseDate"), "myGameData_RobotPauseDate_tok");
    // An empty token still gives a key, one that ends in the underscore. Only a missing player
    // gives an empty key.
    GM().InitPlayerData("");
    EXPECT_EQ(GM().ConvertKey("enterLobby"), "myGameData_enterLobby_");
    GM().player.reset();
    EXPECT_EQ(GM().ConvertKey("enterLobby"), "");
}

TEST_F(GameManagerSaveStoreTest, ReadersAnswerTheirDefaultsWithoutWriting) {
    EXPECT_EQ(GM().LoadInt("RobotOffRewardTimeSec", 0, true), 0);
    // Unlike the settings below, a per-player default is returned without being stored.
    EXPECT_FALSE(engine::Prefs::HasKey("myGameData_RobotOffRewardTimeSec_tok"));
    EXPECT_EQ(GM().LoadDateTime("RobotPauseDate", true), engine::DateTime::MinValue());
    // Text that is not a date reads as MinValue, the same answer as for a missing entry.
    GM().SaveString("RobotPauseDate", "yesterday", true);
    EXPECT_EQ(GM().LoadDateTime("RobotPauseDate", true), engine::DateTime::MinValue());
    // The last argument is the offset from UTC in minutes: 540 is nine hours, written as +09:00 in
    // the stored text.
    const engine::DateTime when = engine::DateTime::Local(2026, 12, 18, 2, 3, 4, 540);
    GM().SaveDateTime("RobotPauseDate", when, true);
    EXPECT_EQ(GM().LoadString("RobotPauseDate", "", true), "2026-12-18T02:03:04.0000000+09:00");
    EXPECT_TRUE(GM().LoadDateTime("RobotPauseDate", true).ExactlyEquals(when));
}

// Settings are stored under their bare names, without the prefix and token of the per-player keys,
// so they do not depend on the player.
TEST_F(GameManagerSaveStoreTest, SettingsAreWrittenOnFirstReadAndLogged) {
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(GM().GetSettingFloatValue(SettingOption::Sound_BGM, 1.0f), 1.0f);
    // Reading with another default, -1, proves that the first read stored the 1.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Sound_BGM", -1.0f), 1.0f);
    EXPECT_TRUE(log.Contains("Sound_BGM : 1 -> 저장"));
    GM().SetSettingFloatValue(SettingOption::Sound_Effect, 0.25f);
    // A stored value wins over the default passed in, here 0.25 over 1.
    EXPECT_FLOAT_EQ(GM().GetSettingFloatValue(SettingOption::Sound_Effect, 1.0f), 0.25f);
    GM().SetSettingBoolValue("Agree_GDPR", true);
    EXPECT_EQ(engine::Prefs::GetString("Agree_GDPR"), "True");
    EXPECT_TRUE(log.Contains("Agree_GDPR : True -> 저장"));

    // With no entry yet the notice counts as on, and asking stores "TRUE". This entry is in
    // capitals, unlike the "True" written for the consent above.
    EXPECT_TRUE(GM().IsPushNoticeOn());
    EXPECT_EQ(engine::Prefs::GetString("PushNotice"), "TRUE");
    engine::Prefs::SetString("PushNotice", "FALSE");
    EXPECT_FALSE(GM().IsPushNoticeOn());
}

}  // namespace
