// A store that holds nothing yet is ours to set up, however the first start that made it ended; a file
// another program has claimed is still refused and left as it was.
#include "engine/platform/Prefs.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/DataDir.h"
#include "testkit/Process.h"

namespace engine {
namespace {

using testkit::ReadBytes;
using testkit::TempFolder;
using testkit::WriteBytes;

constexpr int kKilled = 77;

// The process dies the moment SQLite removes a rollback journal, i.e. inside the commit that creates
// the table, after the database file has been written and before the commit is final.
sqlite3_vfs* g_realVfs = nullptr;
int DieAtJournalDelete(sqlite3_vfs*, const char* name, int syncDir) {
    if (std::string_view(name).ends_with("-journal")) _exit(kKilled);
    return g_realVfs->xDelete(g_realVfs, name, syncDir);
}

// A first start in a child process, killed inside the commit of its table.
void KillFirstStartInItsFirstCommit(const std::filesystem::path& dir) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        static sqlite3_vfs dying;
        g_realVfs = sqlite3_vfs_find(nullptr);
        dying = *g_realVfs;  // the same methods and data; only the delete differs
        dying.zName = "die-at-journal-delete";
        dying.xDelete = DieAtJournalDelete;
        sqlite3_vfs_register(&dying, 1);
        try {
            Prefs::Open(dir);
        } catch (...) {
        }
        _exit(0);  // not killed: the test would not show the window
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), kKilled);
    // What the kill left: a written database and the journal that undoes it.
    ASSERT_GT(std::filesystem::file_size(dir / Prefs::kFileName), 0u);
    ASSERT_TRUE(std::filesystem::exists(dir / (std::string(Prefs::kFileName) + "-journal")));
}

void MakeDatabase(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

struct EmptyStoreCase {
    const char* name;
    std::function<void(const std::filesystem::path& dir)> make;
};

class PrefsFirstStartTest : public ::testing::TestWithParam<EmptyStoreCase> {
  protected:
    void SetUp() override { Prefs::Close(); }
    void TearDown() override { Prefs::Close(); }
};

TEST_P(PrefsFirstStartTest, AnEmptyStoreOfOursIsSetUpAndWorks) {
    TempFolder dir;
    GetParam().make(dir.Path());
    ASSERT_NO_THROW(Prefs::Open(dir.Path()));
    EXPECT_TRUE(Prefs::Keys().empty());
    Prefs::SetString("player_token", "t");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();
    Prefs::Open(dir.Path());
    EXPECT_EQ(Prefs::GetString("player_token"), "t");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsFirstStartTest,
    ::testing::Values(EmptyStoreCase{"ZeroLengthFile",
                                     [](const auto& dir) { WriteBytes(dir / Prefs::kFileName, ""); }},
                      EmptyStoreCase{"SqliteFileWithoutTables",
                                     [](const auto& dir) {
                                         MakeDatabase(dir / Prefs::kFileName,
                                                      "CREATE TABLE t (a); DROP TABLE t;");
                                         ASSERT_GT(std::filesystem::file_size(dir / Prefs::kFileName), 0u);
                                     }},
                      EmptyStoreCase{"KilledInsideItsFirstCommit",
                                     [](const auto& dir) { KillFirstStartInItsFirstCommit(dir); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsFirstStart, AnEmptyDatabaseAnotherProgramHasClaimedIsRefusedUntouched) {
    for (const char* sql : {"PRAGMA application_id = 1234;", "PRAGMA user_version = 3;",
                            "CREATE TABLE players (id INTEGER);"}) {
        SCOPED_TRACE(sql);
        TempFolder dir;
        const auto file = dir.Path() / Prefs::kFileName;
        MakeDatabase(file, sql);
        const std::string before = ReadBytes(file);
        EXPECT_THROW(Prefs::Open(dir.Path()), StartupError);
        EXPECT_FALSE(Prefs::IsOpen());
        EXPECT_EQ(ReadBytes(file), before);
    }
}

// Two starts on one folder at once: while the first is still creating the table, the second waits for
// it and opens the store it made, instead of failing to create the table again.
TEST(PrefsFirstStartRaceTest, AStartThatMeetsAnotherSettingUpTheStoreWaitsAndOpensIt) {
    Prefs::Close();
    TempFolder dir;
    const auto file = dir.Path() / Prefs::kFileName;
    WriteBytes(file, "");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other,
                     "BEGIN IMMEDIATE; CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);",
                     nullptr, nullptr, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(other);
    std::string error;
    std::thread second([&] {
        try {
            Prefs::Open(dir.Path());
        } catch (const StartupError& e) {
            error = e.what();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    second.join();
    sqlite3_close(other);
    EXPECT_EQ(error, "");
    ASSERT_TRUE(Prefs::IsOpen());
    Prefs::SetString("player_token", "t");
    Prefs::Save();
    EXPECT_EQ(Prefs::GetString("player_token"), "t");
    Prefs::Close();
}

}  // namespace
}  // namespace engine
