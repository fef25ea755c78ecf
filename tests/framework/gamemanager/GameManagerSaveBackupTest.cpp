// No stored document text is lost to the save that follows a load: whatever the reader had to pass over
// is logged naming the member, and the text is first kept as the newest of four distinct backups.
#include <sqlite3.h>

#include <string>
#include <vector>

#include "testkit/save/SaveTestFixture.h"

namespace {

using DLL_Datatables::eFinanceType;
using savetest::SaveFixture;

// A document of this build with 55 diamonds (a new player starts with 50), so a kept one shows.
std::string Document(const std::string& finance, const std::string& subVersion = "28",
                     const std::string& more = "") {
    return R"({"playerData":{"gameVersion":"1.0.0","subVersion":")" + subVersion +
           R"("},"lastConnectDay":"2026-12-18T09:00:00.0000000+09:00","financeAsset":)" + finance + more +
           R"(,"attendance":{"possibleDay":1}})";
}

// A text nested this deep in one member; no reader may recurse through it.
std::string Nested(int levels) {
    return std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']');
}

class GameManagerSaveBackupTest : public SaveFixture {
  protected:
    static std::string BackupSlot(int i) {
        return GM().LoadString(
            i == 0 ? std::string("enterLobby_backup") : "enterLobby_backup_" + std::to_string(i), "", true);
    }
    static std::vector<std::string> Backups() {
        std::vector<std::string> slots;
        for (int i = 0; i < 4; ++i) slots.push_back(BackupSlot(i));
        return slots;
    }
    static int64_t Finance(eFinanceType type) { return Doc().financeAsset.GetValueOr(type, -1); }
    static bool AnyWarningNames(const engine::LogCapture& log, const std::string& text) {
        for (const auto& e : log.Entries())
            if (e.level == engine::LogLevel::Warning && e.text.find(text) != std::string::npos) return true;
        return false;
    }
};

struct DamagedCase {
    const char* name;
    std::string text;
    // Text the warning holds: the member's path, or the reason.
    const char* named;
};

class GameManagerSaveDamagedTest : public GameManagerSaveBackupTest,
                                   public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(GameManagerSaveDamagedTest, IsReadAsFarAsItGoesWithAWarningAndABackupOfTheStoredText) {
    const DamagedCase& c = GetParam();
    engine::LogCapture log;
    GM().InitLobbyData(c.text);
    EXPECT_TRUE(AnyWarningNames(log, c.named)) << "no warning names " << c.named;
    EXPECT_EQ(Backup(), c.text);
    // The document stays in use as read, and the save after the load has replaced the stored text.
    EXPECT_EQ(Finance(eFinanceType::FT_Dia), 55);
    EXPECT_NE(Stored(), c.text);
    EXPECT_FALSE(engine::Prefs::HasPendingChanges());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameManagerSaveDamagedTest,
    ::testing::Values(
        DamagedCase{"GoldAsText", Document(R"({"FT_Gold":"777","FT_Dia":55})"), "financeAsset.FT_Gold"},
        DamagedCase{"GoldWithAFraction", Document(R"({"FT_Gold":12.5,"FT_Dia":55})"), "financeAsset.FT_Gold"},
        DamagedCase{"UnknownEnumKey", Document(R"({"FT_Gold":777,"FT_Bogus":5,"FT_Dia":55})"),
                    "financeAsset.FT_Bogus"},
        DamagedCase{
            "UnknownEnumName",
            Document(R"({"FT_Dia":55})", "28", R"(,"tutorials":[{"tutoType":1},{"tutoType":"TT_Nope"}])"),
            "tutorials[1].tutoType"},
        DamagedCase{"RecordOfTheWrongKind", Document(R"({"FT_Dia":55})", "28", R"(,"staminaInfo":[1,2])"),
                    "staminaInfo"},
        DamagedCase{"WrittenByANewerBuild",
                    Document(R"({"FT_Dia":55})", "29", R"(,"featureOfBuild29":{"level":3})"), "newer build"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerSaveBackupTest, ADocumentReadWithoutProblemsTakesNoBackupAndNoWarning) {
    engine::LogCapture log;
    GM().InitLobbyData(Document(R"({"FT_Gold":777,"FT_Dia":55})"));
    EXPECT_EQ(Finance(eFinanceType::FT_Dia), 55);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(Backups(), std::vector<std::string>(4));
    // Nor does a second start on the text this build wrote.
    Reload(Stored());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(Backups(), std::vector<std::string>(4));
}

TEST_F(GameManagerSaveBackupTest, ADocumentStoredUnderAnotherKindIsBackedUpAndReadAsText) {
    const std::string text = Document(R"({"FT_Gold":777,"FT_Dia":55})");
    ASSERT_TRUE(engine::Prefs::Save());
    engine::Prefs::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((H().DataDir() / engine::Prefs::kFileName).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES ('myGameData_enterLobby_tok', 'int', ?1)", -1,
                                 &st, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(st, 1, text.c_str(), -1, SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(db);
    engine::Prefs::Open(H().DataDir());

    engine::LogCapture log;
    // What the title hands over: the entry does not read as text.
    const std::string data = GM().LoadString("enterLobby", "", true);
    ASSERT_EQ(data, "");
    GM().InitLobbyData(data);
    EXPECT_TRUE(AnyWarningNames(log, "kind \"int\""));
    EXPECT_EQ(Backup(), text);
    EXPECT_EQ(Finance(eFinanceType::FT_Dia), 55);
    // Saved back as text.
    EXPECT_EQ(engine::Prefs::GetStoredEntry("myGameData_enterLobby_tok")->kind, "string");
}

TEST_F(GameManagerSaveBackupTest, FourDistinctBackupsAreKeptNewestFirst) {
    // The real progress first, then four starts on texts that are not documents.
    const std::string progress = Document(R"({"FT_Gold":"777","FT_Dia":55})");
    GM().InitLobbyData(progress);
    for (const char* broken : {"broken 1", "broken 2", "broken 3"}) Reload(broken);
    EXPECT_EQ(Backups(), (std::vector<std::string>{"broken 3", "broken 2", "broken 1", progress}));

    // A text that a slot already holds is not stored again, wherever it is.
    Reload("broken 2");
    Reload(progress);
    EXPECT_EQ(Backups(), (std::vector<std::string>{"broken 3", "broken 2", "broken 1", progress}));

    // A fifth distinct text pushes out the oldest.
    Reload("broken 4");
    EXPECT_EQ(Backups(), (std::vector<std::string>{"broken 4", "broken 3", "broken 2", "broken 1"}));

    // They are committed with the document that replaced them.
    engine::Prefs::Close();
    engine::Prefs::Open(H().DataDir());
    EXPECT_EQ(Backups(), (std::vector<std::string>{"broken 4", "broken 3", "broken 2", "broken 1"}));
}

struct DeepCase {
    const char* name;
    std::string text;
};

class GameManagerSaveDeepTest : public GameManagerSaveBackupTest,
                                public ::testing::WithParamInterface<DeepCase> {};

TEST_P(GameManagerSaveDeepTest, ADocumentNestedTooDeepIsBackedUpAndReplaced) {
    const DeepCase& c = GetParam();
    engine::LogCapture log;
    GM().InitLobbyData(c.text);
    EXPECT_TRUE(AnyWarningNames(log, "nested deeper than"));
    EXPECT_EQ(Backup(), c.text);
    EXPECT_EQ(Finance(eFinanceType::FT_Dia), 50);  // a new player's
    // The next start reads what was saved.
    Reload(Stored());
    EXPECT_EQ(Backup(), c.text);
    EXPECT_EQ(Finance(eFinanceType::FT_Dia), 50);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameManagerSaveDeepTest,
    ::testing::Values(DeepCase{"InAnUnknownMember",
                               Document(R"({"FT_Dia":55})", "28", ",\"x\":" + Nested(100000))},
                      DeepCase{"InAKnownMember", Document(Nested(100000))},
                      DeepCase{"InAnUnclosedText",
                               Document(R"({"FT_Dia":55})", "28", ",\"x\":" + std::string(100000, '{'))}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
