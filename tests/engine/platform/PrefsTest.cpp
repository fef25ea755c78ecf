/*
 * Checks the preference store from two sides: through its static calls, and through raw SQLite
 * connections that read, alter or lock its prefs.db file. The store is shared by the whole
 * process, so the fixture closes it around each test. Getters see a change at once, but it stays
 * pending until Save commits it, and closing drops what was not saved. Many tests therefore write,
 * save, close and open again, so that the values they read come from the file. A parameterized
 * suite sends several orders of deleting and writing down that same path.
 */
#include "engine/platform/Prefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Debug.h"
#include "testkit/Process.h"

namespace engine {
namespace {

using testkit::TempFolder;

// Prefs has no instance to create, so a store left open by one test would be seen by the next;
// hence the Close on both sides. GoogleTest builds a new fixture for each test, which gives each
// its own folder, and TearDown runs before the members are destroyed, so the store is closed while
// dir still exists.
class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override { Prefs::Close(); }
    void TearDown() override { Prefs::Close(); }
    // Close discards pending changes and the in-memory values, so whatever is read after this call
    // was loaded from the file. A test that forgets Save before it sees its writes vanish.
    void Reopen() {
        Prefs::Close();
        Prefs::Open(dir.Path());
    }
    TempFolder dir;
};

// A type mismatch behaves like a missing key: the caller's default comes back, with no conversion.
// Reading the int 7 as a float gives -1.0, not 7.0. Each default differs from the stored value, so
// a wrong conversion cannot pass unnoticed.
TEST_F(PrefsTest, EachKeyHoldsOneTypeAndOtherTypesReadAsTheDefault) {
    Prefs::OpenInMemory();
    Prefs::SetString("s", "text");
    Prefs::SetInt("i", 7);
    Prefs::SetFloat("f", 2.5f);

    EXPECT_EQ(Prefs::GetString("s", "d"), "text");
    EXPECT_EQ(Prefs::GetInt("s", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("s", -1.0f), -1.0f);

    EXPECT_EQ(Prefs::GetInt("i", -1), 7);
    EXPECT_EQ(Prefs::GetString("i", "d"), "d");
    EXPECT_EQ(Prefs::GetFloat("i", -1.0f), -1.0f);

    EXPECT_EQ(Prefs::GetFloat("f", -1.0f), 2.5f);
    EXPECT_EQ(Prefs::GetString("f", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("f", -1), -1);

    EXPECT_EQ(Prefs::GetString("missing", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("missing", 3), 3);
    // A getter that returned a default must not have created the key.
    EXPECT_FALSE(Prefs::HasKey("missing"));

    // Writing another type replaces the entry and its type.
    Prefs::SetInt("s", 9);
    EXPECT_EQ(Prefs::GetInt("s", -1), 9);
    EXPECT_EQ(Prefs::GetString("s", "d"), "d");
    EXPECT_TRUE(Prefs::HasKey("s"));
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    Prefs::OpenInMemory();
    Prefs::SetString("a", "1");
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("a");
    // Deleting an absent key is a no-op; it must not disturb "b".
    Prefs::DeleteKey("never-there");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_TRUE(Prefs::Keys().empty());
    // The store stays usable after a delete-all, and the wipe must not swallow writes made later.
    Prefs::SetInt("c", 3);
    EXPECT_EQ(Prefs::Keys(), std::vector<std::string>{"c"});
    // An in-memory store counts as open, so Save reports success even though no folder was given.
    EXPECT_TRUE(Prefs::Save());
}

TEST_F(PrefsTest, SavedValuesComeBackExactlyAfterReopening) {
    Prefs::Open(dir.Path());
    // Values that text or a careless conversion would damage. 16777217 is 2^24 + 1, which a float
    // cannot hold, so the literal itself becomes 16777216; the stored value has to match that
    // rounded float.
    const float floats[] = {0.1f,
                            -0.0f,
                            1.0e-45f,  // smallest subnormal
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            16777217.0f,
                            0.3333333f};
    for (size_t i = 0; i < std::size(floats); ++i) Prefs::SetFloat("f" + std::to_string(i), floats[i]);
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetInt("min", std::numeric_limits<int32_t>::min());
    Prefs::SetInt("max", std::numeric_limits<int32_t>::max());
    // The embedded NUL needs the explicit length 10 (3 + 1 + 6 characters), because building the
    // string from a plain char pointer would stop after "nul". The SQL fragments must be stored as
    // data, and the last string is 1 MiB long.
    const std::string strings[] = {"",
                                   "Sound_BGM",
                                   "한국어 ✓",
                                   std::string("nul\0inside", 10),
                                   "'); DROP TABLE prefs; --",
                                   std::string(1 << 20, 'x')};
    for (size_t i = 0; i < std::size(strings); ++i) Prefs::SetString("s" + std::to_string(i), strings[i]);
    Prefs::SetString("'; DELETE FROM prefs; --", "key with SQL in it");
    ASSERT_TRUE(Prefs::Save());

    Reopen();
    for (size_t i = 0; i < std::size(floats); ++i) {
        // The default 12345 is not in the table, so a lost key shows up as a mismatch.
        float back = Prefs::GetFloat("f" + std::to_string(i), 12345.0f);
        // -0.0f == 0.0f is true, so the equality check below would miss a lost sign.
        EXPECT_EQ(std::signbit(back), std::signbit(floats[i])) << i;
        EXPECT_EQ(back, floats[i]) << i;
    }
    // NaN compares unequal even to itself, so it is kept out of the table and tested with isnan.
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan", 0.0f)));
    EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Prefs::GetInt("max"), std::numeric_limits<int32_t>::max());
    for (size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(Prefs::GetString("s" + std::to_string(i), "?"), strings[i]) << i;
    EXPECT_EQ(Prefs::GetString("'; DELETE FROM prefs; --"), "key with SQL in it");
    EXPECT_EQ(Prefs::GetInt("s1", -5), -5);  // types survive too
}

TEST_F(PrefsTest, OnlySavedChangesReachStorage) {
    Prefs::Open(dir.Path());
    Prefs::SetString("kept", "yes");
    Prefs::SetInt("removed", 1);
    ASSERT_TRUE(Prefs::Save());
    // A successful Save clears the pending state; the deletion and the write below set it again.
    EXPECT_FALSE(Prefs::HasPendingChanges());

    Prefs::DeleteKey("removed");
    Prefs::SetString("unsaved", "lost");
    EXPECT_TRUE(Prefs::HasPendingChanges());
    Prefs::Close();  // without Save

    Prefs::Open(dir.Path());
    EXPECT_EQ(Prefs::GetString("kept"), "yes");
    // The deletion was still pending at Close, so the row saved earlier is back.
    EXPECT_TRUE(Prefs::HasKey("removed"));
    EXPECT_FALSE(Prefs::HasKey("unsaved"));

    Prefs::DeleteKey("removed");
    ASSERT_TRUE(Prefs::Save());
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("removed"));
    EXPECT_EQ(Prefs::Keys(), std::vector<std::string>{"kept"});
}

TEST_F(PrefsTest, DeleteAllThenSaveLeavesOnlyLaterWrites) {
    Prefs::Open(dir.Path());
    for (int i = 0; i < 100; ++i) Prefs::SetInt("old" + std::to_string(i), i);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("old5", 55);  // pending write swept away by the delete below
    Prefs::DeleteAll();
    Prefs::SetString("player_token", "new");
    ASSERT_TRUE(Prefs::Save());

    Reopen();
    // Comparing the whole key list catches any survivor of the 100 old rows, including "old5",
    // whose pending write must not be replayed after the wipe.
    EXPECT_EQ(Prefs::Keys(), std::vector<std::string>{"player_token"});
    EXPECT_EQ(Prefs::GetString("player_token"), "new");
}

// Deletions are the store's most dangerous changes to lose: an account deletion is a delete-all and a
// commit with nothing else, and what it leaves on disk is the player's data.
struct DeletionCase {
    // Becomes part of the test's name through the generator at the end of the suite, so it must be
    // unique and made of letters and digits.
    const char* name;
    // Runs on a saved store holding a=1, b="two", c=3.5; Save() is called after it.
    std::function<void()> change;
    // "key=value" of every entry after reopening, in key order.
    std::vector<std::string> entriesAfterReopen;
};

// Takes the open and close handling from PrefsTest and adds the DeletionCase that each run reads
// through GetParam.
class PrefsDeletionTest : public PrefsTest, public ::testing::WithParamInterface<DeletionCase> {};

TEST_P(PrefsDeletionTest, DeletionsReachTheFile) {
    Prefs::Open(dir.Path());
    Prefs::SetInt("a", 1);
    Prefs::SetString("b", "two");
    Prefs::SetFloat("c", 3.5f);
    ASSERT_TRUE(Prefs::Save());
    GetParam().change();
    ASSERT_TRUE(Prefs::Save());
    EXPECT_FALSE(Prefs::HasPendingChanges());
    Reopen();
    std::vector<std::string> entries;
    // The stored entry gives its value as text whatever its type, so int, string and float rows
    // can share one list: key "c" with 3.5 becomes "c=3.5".
    for (const auto& key : Prefs::Keys()) entries.push_back(key + "=" + Prefs::GetStoredEntry(key)->text);
    EXPECT_EQ(entries, GetParam().entriesAfterReopen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsDeletionTest,
    ::testing::Values(DeletionCase{"DeleteAllAlone", [] { Prefs::DeleteAll(); }, {}},
                      DeletionCase{"DeleteAllAfterAPendingWrite",
                                   [] {
                                       // "d" exists only as a pending write here; the delete-all
                                       // has to cancel it as well as clear the saved rows.
                                       Prefs::SetInt("d", 4);
                                       Prefs::DeleteAll();
                                   },
                                   {}},
                      DeletionCase{"DeleteAllThenAnOldKeyAgain",
                                   [] {
                                       // The wipe must reach the file before the new write. Done
                                       // the other way round, "a" would be lost too; if the wipe
                                       // were skipped, "b" and "c" would remain.
                                       Prefs::DeleteAll();
                                       Prefs::SetInt("a", 9);
                                   },
                                   {"a=9"}},
                      DeletionCase{"DeleteAllSavedThenMoreWritesAndAnotherDeleteAll",
                                   [] {
                                       Prefs::DeleteAll();
                                       // ASSERT_TRUE leaves just the lambda when it fails; the
                                       // test body then carries on with its own Save, and the
                                       // failure is still recorded.
                                       ASSERT_TRUE(Prefs::Save());
                                       Prefs::SetInt("e", 5);
                                       ASSERT_TRUE(Prefs::Save());
                                       // A second delete-all has to work after the first was
                                       // committed, and must remove "e", which was saved between
                                       // the two.
                                       Prefs::DeleteAll();
                                   },
                                   {}},
                      DeletionCase{"DeleteOneKey", [] { Prefs::DeleteKey("b"); }, {"a=1", "c=3.5"}},
                      DeletionCase{"DeleteThenWriteAgain",
                                   [] {
                                       // For a single key the last change wins: the row ends up as
                                       // 9 and its neighbours are untouched.
                                       Prefs::DeleteKey("a");
                                       Prefs::SetInt("a", 9);
                                   },
                                   {"a=9", "b=two", "c=3.5"}},
                      DeletionCase{"WriteThenDeleteBeforeSaving",
                                   [] {
                                       // "new" never gets a row in the file, so its deletion finds
                                       // nothing there. That must not stop the deletion of "c" in
                                       // the same commit.
                                       Prefs::SetInt("new", 1);
                                       Prefs::DeleteKey("new");
                                       Prefs::DeleteKey("c");
                                   },
                                   {"a=1", "b=two"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, ADeleteAllWhoseCommitFailedStaysPendingUntilOneSucceeds) {
    Prefs::Open(dir.Path());
    Prefs::SetInt("a", 1);
    ASSERT_TRUE(Prefs::Save());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir.Path() / "prefs.db").c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock right away, without waiting for a first write, so
    // the store's commit is blocked for as long as this transaction is open.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Prefs::DeleteAll();
    {
        // The scope limits the capture to the save that is expected to fail.
        LogCapture log;
        EXPECT_FALSE(Prefs::Save());
    }
    // Releases the lock without changing any row, so whatever the file loses later is the work of
    // the retried Save.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(Prefs::HasPendingChanges());
    // The retry succeeds without a second DeleteAll call, so the store itself must remember that a
    // wipe is due.
    ASSERT_TRUE(Prefs::Save());
    Reopen();
    EXPECT_TRUE(Prefs::Keys().empty());
}

TEST_F(PrefsTest, ARowTheLoadCouldNotReadIsStillFoundAndDeleted) {
    Prefs::Open(dir.Path());
    Prefs::SetInt("i", 7);
    Prefs::SetFloat("f", 0.5f);
    Prefs::SetString("s", "text");
    ASSERT_TRUE(Prefs::Save());
    // The rows below are added while the store is closed, so the next Open meets them during its
    // load.
    Prefs::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir.Path() / "prefs.db").c_str(), &db), SQLITE_OK);
    // Two rows the typed getters cannot serve: "doc" claims to be an int but holds JSON text, and
    // "odd" has a kind the store does not know.
    ASSERT_EQ(
        sqlite3_exec(db, "INSERT INTO prefs VALUES ('doc', 'int', '{\"a\":1}'), ('odd', 'colour', 'red')",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    {
        LogCapture log;
        Prefs::Open(dir.Path());
    }
    // The typed view treats the unreadable row as absent, while GetStoredEntry still returns its
    // kind and raw text. That keeps the data reachable instead of silently hiding it.
    EXPECT_FALSE(Prefs::HasKey("doc"));
    EXPECT_EQ(Prefs::GetString("doc", "none"), "none");
    ASSERT_TRUE(Prefs::GetStoredEntry("doc").has_value());
    EXPECT_EQ(Prefs::GetStoredEntry("doc")->kind, "int");
    EXPECT_EQ(Prefs::GetStoredEntry("doc")->text, "{\"a\":1}");
    EXPECT_EQ(Prefs::GetStoredEntry("i")->text, "7");
    EXPECT_EQ(Prefs::GetStoredEntry("f")->kind, "float");
    EXPECT_EQ(Prefs::GetStoredEntry("f")->text, "0.5");
    EXPECT_EQ(Prefs::GetStoredEntry("s")->text, "text");
    EXPECT_FALSE(Prefs::GetStoredEntry("missing").has_value());

    // A write replaces the row; a delete removes it, from the file too.
    Prefs::SetString("odd", "blue");
    // HasKey("doc") is false at this point, so a deletion that looked only at the loaded values
    // would leave the row in the file.
    Prefs::DeleteKey("doc");
    EXPECT_FALSE(Prefs::GetStoredEntry("doc").has_value());
    ASSERT_TRUE(Prefs::Save());
    Reopen();
    EXPECT_FALSE(Prefs::GetStoredEntry("doc").has_value());
    EXPECT_EQ(Prefs::GetString("odd"), "blue");
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(Prefs::Keys(), (std::vector<std::string>{"f", "i", "odd", "s"}));
}

TEST_F(PrefsTest, FileIsReadableAsOneTableWithKinds) {
    Prefs::Open(dir.Path());
    Prefs::SetString("s", "v");
    Prefs::SetInt("i", 4);
    Prefs::SetFloat("f", 0.5f);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Close();

    sqlite3* db = nullptr;
    // Read-only mode does not create a missing file, so this open fails if Save wrote no database.
    ASSERT_EQ(sqlite3_open_v2((dir.Path() / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // typeof reports how SQLite holds each value, which shows that numbers are stored as real and
    // integer and not as text.
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "SELECT key, kind, typeof(value) FROM prefs ORDER BY key", -1, &st, nullptr),
        SQLITE_OK);
    std::vector<std::string> rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
        // SQLite returns unsigned char pointers that last only until the next step, so each row is
        // copied into a string at once.
        rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + " " +
                       reinterpret_cast<const char*>(sqlite3_column_text(st, 1)) + " " +
                       reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
    }
    // The statement must be finalized first; sqlite3_close refuses with SQLITE_BUSY while one is
    // outstanding.
    sqlite3_finalize(st);
    sqlite3_close(db);
    EXPECT_EQ(rows, (std::vector<std::string>{"f float real", "i int integer", "s string text"}));
}

TEST_F(PrefsTest, FailedSaveReportsFailureAndKeepsTheChangesPending) {
    Prefs::Open(dir.Path());
    Prefs::SetInt("a", 1);
    ASSERT_TRUE(Prefs::Save());

    // Another writer holds the database: the commit cannot happen.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir.Path() / "prefs.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Prefs::SetInt("a", 2);
    {
        LogCapture log;
        EXPECT_FALSE(Prefs::Save());
        // One failed save logs exactly one error, with no extra lines for its inner steps.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    EXPECT_TRUE(Prefs::HasPendingChanges());
    // The failed commit must not roll back memory: getters keep returning 2 while the file still
    // holds 1.
    EXPECT_EQ(Prefs::GetInt("a"), 2);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(Prefs::Save());
    Reopen();
    EXPECT_EQ(Prefs::GetInt("a"), 2);
}

TEST_F(PrefsTest, SaveWithoutAnOpenStoreFails) {
    // The capture starts before SetInt, so the count of one covers both calls: writing without a
    // store logs no error, and saving logs one.
    LogCapture log;
    Prefs::SetInt("x", 1);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
